#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/base/ColorData.h"

// Reads colors.json: {"colors": [{"penColor": "Red", "inSide": [r, g, b, a], "outSide": [r, g, b, a]}, ...]}.
// A bad file throws ContentError; a bad entry is reported through `report` and left out, the rest are kept.
[[nodiscard]] std::vector<Quillory::Base::ColorData> ReadColorTable(
    const std::filesystem::path& file, const std::function<void(const std::string&)>& report);
