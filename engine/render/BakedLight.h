#pragma once
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

// Soft light baked into a mesh's vertex colours, for the unlit shaders: each vertex gets `base` times
// (ambient + (1 - ambient) x the light falling on it from `towardLight`, in the mesh's own space), with a
// touch of sky light from above. Normals are the area-weighted mean of the triangles at each vertex, so
// boxes keep flat faces and spheres shade smoothly.
void BakeLight(Mesh& mesh, const Color& base, glm::vec3 towardLight, float ambient = 0.55f);

}  // namespace engine
