#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;
class Scene;

// One thing a camera draws.
struct DrawItem {
    enum class Kind { Mesh, Line, Particles };
    Kind kind = Kind::Mesh;
    const MeshRenderer* renderer = nullptr;     // Kind::Mesh
    MeshPtr mesh;                               // Kind::Mesh
    const LineRenderer* line = nullptr;         // Kind::Line
    const ParticleEffect* particles = nullptr;  // Kind::Particles
    glm::mat4 model{1.0f};                      // Kind::Mesh: local to world
    glm::vec3 center{0.0f};                     // world centre, for sorting
    int layer = 0;
    bool transparent = false;
    int renderQueue = 0;
    int sortingOrder = 0;
    float distance = 0;       // from the camera, set per camera
    std::uint64_t order = 0;  // scene order, the last tie-break
};

// What one camera draws, in drawing order: the opaque things (near to far, so hidden pixels are skipped
// early), then the transparent ones back to front.
struct CameraPass {
    const Camera* camera = nullptr;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
};

// Everything a frame draws: each active camera in ascending depth, then the canvases.
struct FramePlan {
    std::vector<CameraPass> passes;  // may hold more than `passCount` for reuse: only the first count
    std::size_t passCount = 0;
    std::vector<Canvas*> canvases;
    // Gathering room, kept between frames so planning into the same plan allocates nothing once warm.
    std::vector<DrawItem> gathered;
    std::vector<const Camera*> cameras;

    [[nodiscard]] const CameraPass* begin() const { return passes.data(); }
    [[nodiscard]] const CameraPass* end() const { return passes.data() + passCount; }
};

// Gathers the scene's active cameras, mesh renderers (with a mesh to draw), lines of two points or more and
// particle effects with live particles. Each camera takes the things whose layer is in its culling mask.
// Within a pass, items sort by material render queue first; the transparent ones then by distance from the
// camera, farthest first, then by sorting order; the opaque ones by distance, nearest first.
// Reads the scene's type indexes: nothing walks the whole scene.
[[nodiscard]] FramePlan PlanFrame(const Scene& scene);
// The same into a plan kept from frame to frame, reusing its room.
void PlanFrame(const Scene& scene, FramePlan& plan);

// Whether a camera's culling mask lets a layer through.
[[nodiscard]] bool LayerVisible(int cullingMask, int layer);

}  // namespace engine
