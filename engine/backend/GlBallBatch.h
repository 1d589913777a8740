#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/backend/GlApi.h"
#include "engine/backend/GlProgram.h"
#include "engine/backend/RenderStats.h"
#include "engine/core/Color.h"

namespace engine {

// Unlit, untextured balls (trail bubbles) drawn as what they stand for: each a quad facing the eye that
// covers the ball's outline, where the fragment stage finds the ball along its ray and writes its depth.
// One instanced draw for them all: a software driver then sets up four vertices a ball, not a sphere's
// worth of triangles, and the outline is round instead of faceted.
class GlBallBatch {
public:
    GlBallBatch() = default;
    GlBallBatch(const GlBallBatch&) = delete;
    GlBallBatch& operator=(const GlBallBatch&) = delete;
    ~GlBallBatch();

    // False with `error` set when the program does not build.
    bool Build(std::string& error);
    // A ball at `centre` of `radius`, in world units, of one colour.
    void Add(const glm::vec3& centre, float radius, const Color& color);
    [[nodiscard]] bool Empty() const { return balls.empty(); }
    [[nodiscard]] const GlProgram& Program() const { return program; }
    // Draws what was added, with the program in use, as the camera (`eye`, `forward`, projection) sees
    // it; then empty.
    void Flush(const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& forward,
               bool orthographic, RenderStats& stats);

private:
    struct Ball {
        glm::vec4 centreRadius;
        glm::vec4 color;
    };
    GlProgram program;
    GLint viewProjectionLocation = -1, eyeLocation = -1, forwardLocation = -1, orthographicLocation = -1;
    GLuint vao = 0, cornerBuffer = 0, ballBuffer = 0;
    std::vector<Ball> balls;
};

}  // namespace engine
