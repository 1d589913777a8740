#pragma once
#include <vector>

#include "engine/backend/GlApi.h"
#include "engine/backend/RenderStats.h"
#include "engine/backend/plan/Billboards.h"

namespace engine {

// Geometry made on the CPU every frame (lines, particles, UI), drawn from one persistent buffer that the
// draws fill one after another (orphaned only when full).
class GlStream {
public:
    GlStream();
    GlStream(const GlStream&) = delete;
    GlStream& operator=(const GlStream&) = delete;
    ~GlStream();

    // Draws a triangle list.
    void Draw(const std::vector<StreamVertex>& vertices, RenderStats& stats);

private:
    GLuint vao = 0, buffer = 0;
    static constexpr std::size_t MinimumVertices = 1 << 15;
    std::size_t capacity = 0, head = 0;  // in vertices
};

}  // namespace engine
