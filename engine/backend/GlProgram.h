#pragma once
#include <string>

#include "engine/backend/GlApi.h"

namespace engine {

// Vertex attribute slots shared by every program and every vertex layout.
enum GlAttribute : GLuint { AttributePosition = 0, AttributeUv = 1, AttributeColor = 2, AttributeNormal = 3 };

// A linked vertex + fragment program. Sources are written in the common subset of GLSL 3.30 and GLSL ES
// 3.00 without a #version line; the right one is put in front for the context at hand.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False with `error` set (naming `name` and the compiler's log) when compiling or linking fails.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
               std::string& error);
    void Use() const { glUseProgram(program); }
    [[nodiscard]] GLint Uniform(const char* uniformName) const {
        return glGetUniformLocation(program, uniformName);
    }
    [[nodiscard]] GLuint Id() const { return program; }

    // "#version 330 core" on desktop GL, "#version 300 es" on GL ES.
    [[nodiscard]] static const char* VersionLine();

private:
    GLuint program = 0;
};

}  // namespace engine
