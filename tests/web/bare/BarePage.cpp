// The least an SDL2 + WebGL 2 page can do: open the canvas's context, clear it, swap. The browser test
// times the game's first frame against this page's, both built by the same toolchain.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

// clang-format off
EM_JS(void, bare_first_frame, (), { Module.bareFirstFrameMs = performance.now(); });
// clang-format on

namespace {

SDL_Window* window = nullptr;
int frames = 0;

void Frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glClearColor(0.85f, 0.78f, 0.65f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (++frames == 1) bare_first_frame();
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 390, 844,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
