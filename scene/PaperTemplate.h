#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "scene/Paper.h"

namespace Quillory::Mono {

// Builds the sheet template described by `document` (as in assets/paper.json) into `templates`: a root
// carrying Paper, the paint layer, the film over it and the sheet's effects as children. Returns the root's
// Paper. Bad content throws ContentError naming `file` and the field.
Paper& BuildPaperTemplate(const nlohmann::json& document, const std::string& file, engine::Scene& templates);

// Reads `file` and builds it into the current context's templates.
Paper& LoadPaperTemplate(const std::filesystem::path& file);

}  // namespace Quillory::Mono
