#include "engine/backend/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/backend/GlApi.h"
#include "engine/backend/plan/WindowSize.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Texture.h"

namespace engine {

// Ties SDL's shutdown to the window: the context goes first, then the window, then SDL itself.
// SDL_Quit runs even with both handles null, which cleans up when Open fails halfway.
struct SdlPlatform::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    ~Window() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

namespace {

// A size change is written once it has held this long.
constexpr unsigned long long RememberDelayMs = 500;

// Applied both when a size is read from the preferences and before one is queued for saving, so a
// damaged entry or a collapsed window does not become the next start size.
bool SaneSize(int w, int h) {
    return w >= 90 && h >= 160 && w <= 16384 && h <= 16384;
}

// SDL's drivers that show nothing on a screen.
bool VirtualDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The user named a video driver: then it is what they want, even one that shows nothing.
bool DriverAsked() {
    return EnvSet("SDL_VIDEODRIVER");
}

// A window the screen cannot hold shrinks to fit it, keeping its shape. Drivers without a real screen
// (offscreen rendering) get a 4K portrait's long side, so large captures still work.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable{0, 0, 3840, 3840};
    if (!VirtualDriver() && SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 3840, 3840};
    if (width <= usable.w && height <= usable.h) return;
    const double scale =
        std::min(static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height);
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

// Under AddressSanitizer only: SDL unloads the GL driver when it quits, and what Mesa keeps in the driver's
// globals would then read as leaks of an unknown module. Keeping every loaded library mapped until the
// process ends leaves those allocations reachable; our own leaks are still found.
void KeepDriversLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // The main program is listed with an empty name and is skipped. RTLD_NOLOAD loads
            // nothing new; it only lets RTLD_NODELETE be added to a library already present.
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero tells dl_iterate_phdr to go on to the next library.
            return 0;
        },
        nullptr);
#endif
}

// Works on key codes, which follow the keyboard layout, not on physical positions. Keys without a
// name here still arrive, as Other.
Key MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        // Android's back button acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_p:
            return Key::P;
        case SDLK_o:
            return Key::O;
        case SDLK_q:
            return Key::Q;
        case SDLK_F11:
            return Key::F11;
        case SDLK_s:
            return Key::S;
        case SDLK_F12:
            return Key::F12;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::Other;
    }
}

}  // namespace

bool SdlPlatform::StartVideo(std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    // One finger is one pointer: no mouse made up from touches, no touches made up from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (error = NoDisplayReason(); !error.empty()) return false;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (SDL: ") + SDL_GetError() + ")";
        return false;
    }
    // SDL falls back to drawing off the screen when no display answers; a player would see nothing.
    if (VirtualDriver() && !DriverAsked()) {
        error = std::string("no display to open a window on (SDL found none and chose its ") +
                SDL_GetCurrentVideoDriver() + " driver)";
        SDL_Quit();
        return false;
    }
    return true;
}

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowOptions& options, PreferenceStore& prefs,
                                               std::string& error) {
    if (!StartVideo(error)) return nullptr;
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    platform->window = std::make_unique<Window>();
    platform->prefs = &prefs;
    // Rumble devices are optional; without them haptics stay silent.
    SDL_InitSubSystem(SDL_INIT_HAPTIC);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    // A size asked for on the command line is taken as it is; a remembered one is fitted to this display.
    int width = options.width, height = options.height;
    const bool remembered = width <= 0 || height <= 0;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    if (remembered) {
        glm::ivec2 saved(prefs.GetInt(WidthKey, DefaultWidth), prefs.GetInt(HeightKey, DefaultHeight));
        if (!SaneSize(saved.x, saved.y)) saved = glm::ivec2(0);
        const glm::ivec2 fitted = FitWindowSize(saved, {usable.w, usable.h}, {DefaultWidth, DefaultHeight});
        width = fitted.x, height = fitted.y;
    }
    FitToDisplay(width, height);

#ifdef __EMSCRIPTEN__
    // WebGL 2: GL ES 3.0. The page sizes the canvas; the window follows it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, flags);
    if (!w) {
        error = std::string("cannot open an OpenGL window (SDL: ") + SDL_GetError() + ")";
        return nullptr;
    }
    platform->window->window = w;
    platform->window->gl = SDL_GL_CreateContext(w);
    KeepDriversLoaded();
    if (!platform->window->gl) {
#ifdef __EMSCRIPTEN__
        error = std::string("this browser offers no WebGL 2 (SDL: ") + SDL_GetError() + ")";
#else
        error = std::string("OpenGL 3.3 core profile is not available (SDL: ") + SDL_GetError() + ")";
#endif
        return nullptr;
    }
    SDL_GL_MakeCurrent(w, platform->window->gl);
    platform->vsync = SDL_GL_SetSwapInterval(1) == 0;
    const glm::ivec2 minimum = glm::min(MinimumWindowSize, glm::ivec2(width, height));
    SDL_SetWindowMinimumSize(w, minimum.x, minimum.y);
    platform->Resized();
    return platform;
}

std::string SdlPlatform::NoDisplayReason() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    if (DriverAsked() || EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY")) return {};
    return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
}

void SdlPlatform::SetIcon(const Texture& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;  // the window keeps the desktop's default icon
    const std::size_t row = static_cast<std::size_t>(icon.Width()) * 4;
    for (int y = 0; y < icon.Height(); ++y)  // SDL's rows run from the top
        std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    icon.Data() + static_cast<std::size_t>(icon.Height() - 1 - y) * row, row);
    SDL_SetWindowIcon(window->window, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
}

// The window and context stay alive, only out of sight. The size is saved here because a fast exit
// may skip the destructor.
void SdlPlatform::HideForExit() {
    if (!window || !window->window) return;
    RememberSize(true);
    SDL_HideWindow(window->window);
}

SdlPlatform::~SdlPlatform() {
    // The members are still alive while this body runs, so a size waiting for its delay can be
    // written before the window is destroyed. After HideForExit there is normally nothing left to
    // write.
    if (window && window->window) RememberSize(true);
}

std::string SdlPlatform::PrefPath(const char* organisation, const char* application) {
    char* path = SDL_GetPrefPath(organisation, application);
    if (!path) return {};
    // The path belongs to SDL's allocator, so it is copied and then released with SDL_free.
    std::string out(path);
    SDL_free(path);
    return out;
}

std::string SdlPlatform::VideoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

void SdlPlatform::Resized() {
    SDL_GL_GetDrawableSize(window->window, &drawable.x, &drawable.y);
    SDL_GetWindowSize(window->window, &windowSize.x, &windowSize.y);
    view = FitView(drawable.x, drawable.y);
    const bool isFullscreen = (SDL_GetWindowFlags(window->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!isFullscreen && !minimised && SaneSize(windowSize.x, windowSize.y)) {
        unsavedSize = windowSize;
        resizedAt = SDL_GetTicks64();
    }
}

void SdlPlatform::RememberSize(bool now) {
#ifdef __EMSCRIPTEN__
    // A page's size is the browser's: nothing to remember.
    unsavedSize = glm::ivec2(0);
    (void)now;
    return;
#endif
    // A zero width marks that nothing is waiting, which makes this cheap to call on every pump.
    if (unsavedSize.x <= 0 || !prefs) return;
    // A change at tick 1000 is held back at tick 1300 and written at tick 1500. With `now` set the
    // wait is skipped.
    if (!now && SDL_GetTicks64() - resizedAt < RememberDelayMs) return;
    // Compared first, so an unchanged side is not written again.
    if (prefs->GetInt(WidthKey, 0) != unsavedSize.x) prefs->SetInt(WidthKey, unsavedSize.x);
    if (prefs->GetInt(HeightKey, 0) != unsavedSize.y) prefs->SetInt(HeightKey, unsavedSize.y);
    unsavedSize = glm::ivec2(0);
}

void SdlPlatform::SetSafeInsets(int top, int right, int bottom, int left) {
    safeInsets = {top, right, bottom, left};
}

Screen SdlPlatform::ViewScreen() const {
    return ViewScreenOf(view, safeInsets, windowSize, drawable);
}

// Mouse events come in window units while the view is in drawable pixels, so the conversion needs
// both sizes as Resized last stored them.
glm::vec2 SdlPlatform::ToView(glm::vec2 windowPoint) const {
    return WindowToView(windowPoint, windowSize, drawable, view);
}

glm::vec2 SdlPlatform::FingerToView(float x, float y) const {
    // Fingers come as fractions of the window.
    return ToView(glm::vec2(x, y) * glm::vec2(windowSize));
}

bool SdlPlatform::PumpEvents(Input& input) {
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        Resized();
                        redraw = true;
                        exposed = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        redraw = true;
                        exposed = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        minimised = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        minimised = false;
                        exposed = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        unfocused = true;
                        pointer.FocusLost(input);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        unfocused = false;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                minimised = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimised = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointer.MouseDown(input, ToView({e.button.x, e.button.y}),
                                      e.button.which == SDL_TOUCH_MOUSEID);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointer.MouseUp(input, ToView({e.button.x, e.button.y}),
                                    e.button.which == SDL_TOUCH_MOUSEID);
                break;
            case SDL_MOUSEMOTION:
                pointer.MouseMove(input, ToView({e.motion.x, e.motion.y}),
                                  e.motion.which == SDL_TOUCH_MOUSEID);
                break;
            case SDL_MOUSEWHEEL:
                // Notches away from the user (up) count positive, whatever the system's direction setting.
                input.Wheel(
                    static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
                break;
            case SDL_FINGERDOWN:
                pointer.FingerDown(input, static_cast<long long>(e.tfinger.fingerId),
                                   FingerToView(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                pointer.FingerMove(input, static_cast<long long>(e.tfinger.fingerId),
                                   FingerToView(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                pointer.FingerUp(input, static_cast<long long>(e.tfinger.fingerId),
                                 FingerToView(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat)
                    input.KeyDown(MapKey(e.key.keysym.sym), (e.key.keysym.mod & KMOD_CTRL) != 0,
                                  (e.key.keysym.mod & KMOD_ALT) != 0);
                break;
            case SDL_KEYUP:
                input.KeyUp((SDL_GetModState() & KMOD_CTRL) != 0, (SDL_GetModState() & KMOD_ALT) != 0);
                break;
            default:
                break;
        }
    }
    // A size change may come without its event (F11 with no window manager, leaving full screen): the
    // sizes are asked for every frame, and a change lays the view out at once.
    if (window && window->window) {
        glm::ivec2 liveDrawable(0), liveWindow(0);
        SDL_GL_GetDrawableSize(window->window, &liveDrawable.x, &liveDrawable.y);
        SDL_GetWindowSize(window->window, &liveWindow.x, &liveWindow.y);
        if (liveDrawable != drawable || liveWindow != windowSize) {
            Resized();
            redraw = true;
            exposed = true;
        }
    }
    RememberSize(false);
    return running;
}

bool SdlPlatform::Fullscreen() const {
    return (SDL_GetWindowFlags(window->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlPlatform::SetFullscreen(bool on) {
    if (on == Fullscreen()) return;
    // Leaving fullscreen brings back the size it was entered from. SDL remembers it, but with no window
    // manager to restore it the window keeps the screen's size: then it is asked for again here.
    if (on) windowedSize = windowSize;
    SDL_SetWindowFullscreen(window->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!on && SaneSize(windowedSize.x, windowedSize.y)) {
        glm::ivec2 now(0);
        SDL_GetWindowSize(window->window, &now.x, &now.y);
        if (now != windowedSize) SDL_SetWindowSize(window->window, windowedSize.x, windowedSize.y);
    }
    Resized();
    redraw = true;
}

// Reading clears the flag, so one change is reported once. It is kept apart from the flag behind
// TakeExposed, and taking one leaves the other.
bool SdlPlatform::TakeRedraw() {
    const bool was = redraw;
    redraw = false;
    return was;
}

void SdlPlatform::WaitForEvents(int timeoutMs) {
    // With a null event SDL leaves what arrived in the queue, so PumpEvents still finds it.
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

// With vsync on, the swap can block until the display's next refresh, which paces the game loop.
void SdlPlatform::Present() {
    SDL_GL_SwapWindow(window->window);
}

}  // namespace engine
