#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/Scene.h"
#include "play/fx/FXFactory.h"

// Builds the trail effect templates of effects.json into `templates` and returns a factory over them.
// Throws ContentError naming the file and the field.
[[nodiscard]] std::unique_ptr<FXFactory> LoadFXFactory(const std::filesystem::path& file,
                                                       engine::Scene& templates);
