#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "content/loader/JsonFile.h"
#include "engine/render/Mesh.h"

namespace Quillory::Mono {

// An item's body as one mesh: its authored parts (lathes, boxes, rounded boxes, extrusions, rings,
// cylinders, spheres), each placed and coloured. Throws ContentError naming `field` and the part.
[[nodiscard]] engine::MeshPtr BuildItemBody(const JsonReader& in, const nlohmann::json& parts,
                                            const std::string& field, const std::string& name);

}  // namespace Quillory::Mono
