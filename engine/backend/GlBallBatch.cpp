/*
 * Draws many single-coloured balls with one instanced call, each as a quad on which the fragment
 * stage solves for the ball's near surface and writes its depth. Build compiles the program and
 * records the vertex layout in a vertex array. Add only appends to a list in main memory, and
 * Flush uploads that list, draws it and empties it. Build must have succeeded before Flush, which
 * relies on the uniform locations and buffers made there.
 */
#include "engine/backend/GlBallBatch.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// The quad lies across the line from the eye to the centre, through the centre, as large as the cone of
// rays that touch the ball cuts it there: it covers the outline exactly, wherever the ball is in the view.
const char* const BallVertexShader = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreRadius;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uForward;
uniform float uOrthographic;
out vec3 vWorld;
flat out vec4 vCentreRadius;
flat out vec4 vColor;
void main() {
    vec3 centre = aCentreRadius.xyz;
    float radius = aCentreRadius.w;
    vec3 toEye = uEye - centre;
    float distance = length(toEye);
    vec3 back = uOrthographic > 0.5 ? -uForward : toEye / max(distance, 1e-6);
    float reach = uOrthographic > 0.5 ? radius
                                      : radius * distance / sqrt(max(distance * distance - radius * radius, 1e-12));
    vec3 side = normalize(cross(back, abs(back.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0)));
    vec3 up = cross(side, back);
    vWorld = centre + (aCorner.x * side + aCorner.y * up) * reach;
    vCentreRadius = aCentreRadius;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// highp: depths of small balls far off need the precision.
const char* const BallFragmentShader = R"(
precision highp float;
in vec3 vWorld;
flat in vec4 vCentreRadius;
flat in vec4 vColor;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uForward;
uniform float uOrthographic;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 centre = vCentreRadius.xyz;
    float radius = vCentreRadius.w;
    vec3 direction = uOrthographic > 0.5 ? uForward : normalize(vWorld - uEye);
    vec3 origin = uOrthographic > 0.5 ? vWorld - uForward * (2.0 * radius) : uEye;
    vec3 fromCentre = origin - centre;
    float b = dot(fromCentre, direction);
    float h = b * b - (dot(fromCentre, fromCentre) - radius * radius);
    if (h < 0.0) discard;
    vec3 hit = origin + direction * (-b - sqrt(h));
    vec4 clip = uViewProjection * vec4(hit, 1.0);
    gl_FragDepth = clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
    fragColor = vColor;
}
)";

// These must equal the layout(location) numbers in BallVertexShader. The numbering is this
// program's own (slot 1 is AttributeUv elsewhere), so the vertex array fits no other layout.
constexpr GLuint AttributeCorner = 0, AttributeCentreRadius = 1, AttributeBallColor = 2;

}  // namespace

// Names start at 0, which GL's delete calls ignore, so a batch that was never built can be
// destroyed too.
GlBallBatch::~GlBallBatch() {
    glDeleteBuffers(1, &cornerBuffer);
    glDeleteBuffers(1, &ballBuffer);
    glDeleteVertexArrays(1, &vao);
}

// The program comes first, so a failure returns before any buffer or vertex array exists.
bool GlBallBatch::Build(std::string& error) {
    if (!program.Build("ball", BallVertexShader, BallFragmentShader, error)) return false;
    viewProjectionLocation = program.Uniform("uViewProjection");
    eyeLocation = program.Uniform("uEye");
    forwardLocation = program.Uniform("uForward");
    orthographicLocation = program.Uniform("uOrthographic");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &cornerBuffer);
    glGenBuffers(1, &ballBuffer);
    glBindVertexArray(vao);
    // Corners in strip order, making triangles 0-1-2 and 1-2-3. The vertex stage scales them by
    // its reach: for radius 3 seen in perspective from distance 5, that is 3 * 5 / sqrt(25 - 9) =
    // 3.75, more than the radius because near rays graze the ball in front of its centre.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(AttributeCorner);
    glVertexAttribPointer(AttributeCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // An attribute pointer captures the buffer bound when it is set, so this bind must come before
    // the two per-ball pointers. Flush later refills the same buffer name, which keeps them valid.
    glBindBuffer(GL_ARRAY_BUFFER, ballBuffer);
    constexpr GLsizei stride = sizeof(Ball);
    glEnableVertexAttribArray(AttributeCentreRadius);
    glVertexAttribPointer(AttributeCentreRadius, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Ball, centreRadius)));
    // Divisor 1 steps this attribute once per ball, while the corner keeps the default 0 and steps
    // per vertex.
    glVertexAttribDivisor(AttributeCentreRadius, 1);
    glEnableVertexAttribArray(AttributeBallColor);
    glVertexAttribPointer(AttributeBallColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Ball, color)));
    glVertexAttribDivisor(AttributeBallColor, 1);
    return true;
}

// Makes no GL call. The list order is the instance order, so blended balls must be added in the
// order they should blend.
void GlBallBatch::Add(const glm::vec3& centre, float radius, const Color& color) {
    balls.push_back({glm::vec4(centre, radius), glm::vec4(color.r, color.g, color.b, color.a)});
}

// Depth, blend and mask state are left as the caller set them.
void GlBallBatch::Flush(const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& forward,
                        bool orthographic, RenderStats& stats) {
    if (balls.empty()) return;
    glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(eyeLocation, eye.x, eye.y, eye.z);
    glUniform3f(forwardLocation, forward.x, forward.y, forward.z);
    glUniform1f(orthographicLocation, orthographic ? 1.0f : 0.0f);
    glBindVertexArray(vao);
    // The vertex array does not remember the GL_ARRAY_BUFFER binding, so the upload below needs
    // its own.
    glBindBuffer(GL_ARRAY_BUFFER, ballBuffer);
    // A fresh store each time: the driver need not wait for the draw that read the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(balls.size() * sizeof(Ball)), balls.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(balls.size()));
    // A hundred balls count as one draw and a hundred batched meshes.
    ++stats.drawCalls;
    ++stats.batchedDraws;
    stats.batchedMeshes += static_cast<int>(balls.size());
    // Clearing keeps the vector's capacity for the next run of balls.
    balls.clear();
}

}  // namespace engine
