// The floor the game's process figures are divided by: a bare SDL2 + OpenGL window on the same driver, with
// the same context attributes and window size as the game, and nothing of the game in it.
//   bare_window --first-frame   clears, swaps once, prints "first frame N ms after launch" and exits
//   bare_window --idle          clears and swaps 60 times a second until SIGTERM
//   bare_window --quad          draws one textured full-window quad 60 times a second until SIGTERM
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A signal handler may portably write only a volatile sig_atomic_t or a lock-free atomic, so
// OnStop just sets this and the frame loop reads it once a frame.
volatile std::sig_atomic_t stopRequested = 0;
void OnStop(int) {
    stopRequested = 1;
}

constexpr int Width = 540, Height = 960;

// `#version` has to come first in the source, so it follows the opening parenthesis directly.
// Corners run from -1 to 1 and uv from 0 to 1: corner (-1, 1) samples (0, 1).
const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";
const char* const FragmentSource = R"(#version 330 core
in vec2 uv;
uniform sampler2D picture;
out vec4 colour;
void main() { colour = texture(picture, uv); })";

// Needs a current GL context. The null length tells GL that the source ends at its terminating
// zero.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// A full-window texture, as big as the window, and the quad that shows it.
struct Quad {
    GLuint program = 0, texture = 0, vao = 0, vbo = 0;
    // Call once, after the context is current and before the first Draw.
    void Build() {
        program = glCreateProgram();
        glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexSource));
        glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentSource));
        glLinkProgram(program);
        std::vector<unsigned char> texels(static_cast<std::size_t>(Width) * Height * 4);
        // The cast keeps the low byte, so the values wrap: byte 37 holds 259 - 256 = 3.
        for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<unsigned char>(i * 7);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width, Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        // Only level 0 is uploaded. GL's default minifying filter reads mipmaps, which would leave
        // the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Strip order: bottom left, bottom right, top left, top right, so four corners make both
        // triangles.
        const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Attribute 0 is the shader's `corner`. This call stores the bound vbo in the vao, so Draw
        // binds only the vao.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    // `picture` is never assigned, so it keeps its initial 0 and samples texture unit 0, the unit
    // active by default.
    void Draw() const {
        glUseProgram(program);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Read before any SDL work, so the first-frame figure includes opening the window and creating
    // the context.
    const Clock::time_point launched = Clock::now();
    // An unknown mode matches neither test below and runs as --idle.
    const char* mode = argc > 1 ? argv[1] : "--idle";
    const bool firstFrameOnly = std::strcmp(mode, "--first-frame") == 0;
    const bool quad = std::strcmp(mode, "--quad") == 0;
    std::signal(SIGTERM, OnStop);
    std::signal(SIGINT, OnStop);

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    // A failed window leaves gl null too, so one check covers both failures.
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    Quad picture;
    if (quad) picture.Build();

    // Whole microseconds: 1000000 / 60 gives 16666.
    const auto frameTime = std::chrono::microseconds(1000000 / 60);
    Clock::time_point due = Clock::now();
    bool running = true;
    while (running && !stopRequested) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        glViewport(0, 0, Width, Height);
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (quad) picture.Draw();
        SDL_GL_SwapWindow(window);
        if (firstFrameOnly) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
            std::printf("first frame %.0f ms after launch\n", ms);
            break;
        }
        // Stepping from the previous due time keeps sleep overshoot from adding up. A late frame
        // restarts the schedule instead of causing a burst: due at 17 ms but done at 40, the next
        // is due near 57.
        due += frameTime;
        const Clock::time_point now = Clock::now();
        if (due > now)
            std::this_thread::sleep_until(due);
        else
            due = now;
    }
    // The context goes before the window it was created for, and SDL_Quit comes last.
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
