#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/ui/UiNodeDef.h"

namespace quillory {

// A panel's layout as assets/layouts/*.json authors it: the document is the panel's root element. Every
// element has a name and names only what differs from engine::DefaultUiNodeDef():
//   anchor [x, y] (both anchors) or anchorMin/anchorMax, or stretch: true (covers its parent);
//   offset, size, pivot; scale; active; pressable (a button on its own image); children (made and drawn
//   in order);
//   image { sprite, color, preserveAspect, raycastTarget, sliceScale, fill, fillOrigin, fillAmount },
//   text { text, size, color, alignment, outline { width, color } },
//   button { sprite, label, icon } (the button brings its own image, so it takes no image).
// Unknown keys are refused, so a misspelt one cannot fall back to its default unseen.
struct UiLayoutRanges {
    static constexpr float Reach = 4000.0f;  // canvas units either way: twice the reference's height
    static constexpr float MaxScale = 10.0f;
    static constexpr float MinFontSize = 1.0f, MaxFontSize = 1000.0f;
    static constexpr float MaxOutline = 2.0f;  // 1 is a tenth of the font size
    static constexpr float MinSliceScale = 0.01f, MaxSliceScale = 100.0f;
    static constexpr int MaxDepth = 16;
    static constexpr std::size_t MaxElements = 2000;
};

// Throws ContentError naming the file and the field ("children[2].image.color[1]").
[[nodiscard]] engine::UiNodeDef ReadUiLayout(const nlohmann::json& doc, const std::string& file);
[[nodiscard]] engine::UiNodeDef ParseUiLayout(std::string_view text, const std::string& file);
[[nodiscard]] engine::UiNodeDef ReadUiLayoutFile(const std::filesystem::path& file);

// A layout with the file it came from, for the panel that binds to it to name in its errors.
struct UiLayout {
    engine::UiNodeDef root;
    std::string file;
};
// assets/layouts/<name>.json under `assetDir`.
[[nodiscard]] UiLayout ReadPanelLayout(const std::filesystem::path& assetDir, std::string_view name);

}  // namespace quillory
