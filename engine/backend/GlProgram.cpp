/*
 * Turns a vertex and a fragment source into a linked GL program, or into a readable error. Build
 * compiles both stages with the matching version line in front, links them and drops the shader
 * objects. Each failure path deletes what was created before it, so a failed Build leaves no
 * program behind.
 */
#include "engine/backend/GlProgram.h"

#include <vector>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null. A length of 0 still gets one zero byte, so
    // the string made below is empty rather than unterminated.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string log(text.data());
    while (!log.empty() && (log.back() == '\n' || log.back() == ' ')) log.pop_back();
    return log;
}

GLuint Compile(GLenum stage, const char* source, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the two strings in order. The version line has to come first, as GLSL allows only
    // comments and white space before it.
    const char* parts[] = {GlProgram::VersionLine(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log = InfoLog(shader, false);
        glDeleteShader(shader);
        // Zero is not a valid shader name, so Build can take it as failure.
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program) glDeleteProgram(program);
}

const char* GlProgram::VersionLine() {
    return gl::IsDesktop() ? "#version 330 core\n" : "#version 300 es\n";
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = "the " + name + " vertex shader does not compile: " + log;
        return false;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        error = "the " + name + " fragment shader does not compile: " + log;
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "the " + name + " shaders do not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        // Back to zero, so the destructor does not delete the same name again.
        program = 0;
        return false;
    }
    return true;
}

}  // namespace engine
