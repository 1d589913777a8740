#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/backend/plan/Letterbox.h"
#include "engine/backend/plan/PointerRouter.h"
#include "engine/core/Input.h"

namespace engine {

class PreferenceStore;
class Texture;

struct WindowOptions {
    int width = 0;  // window units; 0 takes the last size the player left it at, else the default
    int height = 0;
    bool fullscreen = false;
    std::string title = "Quillory";
};

// The window, its OpenGL context and its events. The game sees a portrait view fitted into the window's
// drawable (FitView: the whole of any phone or tablet shape; high-DPI aware); pointer positions arrive in
// that view's pixels, origin bottom left. Mouse and touch make one pointer: the first finger down is it,
// other fingers are ignored, and the mouse events SDL makes up from touches are dropped. The window's size is
// remembered in the preferences under "WindowWidth" / "WindowHeight", written shortly after it stops changing
// (a drag resizes many times), and reopened fitted to the display (see FitWindowSize).
class SdlPlatform {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr const char* WidthKey = "WindowWidth";
    static constexpr const char* HeightKey = "WindowHeight";

    // Starts SDL's video, finding the display; false with `error` set to one line when there is none. Open
    // does it too; called first, before any thread of the game's starts: SDL's start may fork a helper
    // (D-Bus's autolaunch), and a child forked while another thread allocates can hang before it execs.
    [[nodiscard]] static bool StartVideo(std::string& error);
    // Starts SDL, opens the window with a GL 3.3 core context and asks for vsync. Null with `error` set to
    // one line that says what is missing (a display, a window, OpenGL 3.3).
    [[nodiscard]] static std::unique_ptr<SdlPlatform> Open(const WindowOptions& options,
                                                           PreferenceStore& prefs, std::string& error);
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform();

    // Handles every waiting event: pointer and keys into `input`, window changes. False once quitting is
    // asked (the window closed).
    bool PumpEvents(Input& input);
    // Minimised, hidden, in the background or without focus: the game's time should stand still.
    [[nodiscard]] bool Paused() const { return minimised || unfocused; }
    [[nodiscard]] bool Minimised() const { return minimised; }
    // Fills the screen, or goes back to the window it was.
    [[nodiscard]] bool Fullscreen() const;
    void SetFullscreen(bool on);
    // Whether the window needs drawing again though the game stands still (shown again, resized); clears it.
    [[nodiscard]] bool TakeRedraw();
    // Sleeps until an event comes or `timeoutMs` pass.
    void WaitForEvents(int timeoutMs);
    // Whether the window's content was lost (uncovered, resized, restored) since the last call: the picture
    // must be drawn again even if nothing in the game changed.
    [[nodiscard]] bool TakeExposed() {
        const bool was = exposed;
        exposed = false;
        return was;
    }

    [[nodiscard]] Viewport View() const { return view; }
    // The view's size, with the safe area's insets as far as they reach into the view.
    [[nodiscard]] Screen ViewScreen() const;
    // How far a notch, rounded corners or the system's bars reach in from each window edge, in window
    // units (a page's CSS pixels: its env(safe-area-inset-*)).
    void SetSafeInsets(int top, int right, int bottom, int left);
    [[nodiscard]] glm::ivec2 DrawableSize() const { return drawable; }
    [[nodiscard]] glm::ivec2 WindowSize() const { return windowSize; }  // window units (a page's CSS pixels)
    [[nodiscard]] bool Vsync() const { return vsync; }
    void Present();
    // The window's icon, from an RGBA texture (row 0 at the bottom).
    void SetIcon(const Texture& icon);
    // Saves the window size and takes the window off the screen at once, before a fast exit.
    void HideForExit();

    // Why no window can be shown here, "" when a display may be there: on the desktop, neither DISPLAY nor
    // WAYLAND_DISPLAY is set and SDL_VIDEODRIVER does not name a driver.
    [[nodiscard]] static std::string NoDisplayReason();

    // SDL's per-user data folder for an application, "" when it cannot tell.
    [[nodiscard]] static std::string PrefPath(const char* organisation, const char* application);
    // "offscreen", "x11", "wayland", ...
    [[nodiscard]] std::string VideoDriver() const;

private:
    SdlPlatform() = default;
    struct Window;
    void Resized();
    void RememberSize(bool now);
    [[nodiscard]] glm::vec2 ToView(glm::vec2 windowPoint) const;
    [[nodiscard]] glm::vec2 FingerToView(float x, float y) const;

    std::unique_ptr<Window> window;
    PreferenceStore* prefs = nullptr;
    Viewport view;
    glm::ivec4 safeInsets{0};  // top, right, bottom, left in window units
    glm::ivec2 drawable{0};
    glm::ivec2 windowSize{0};
    PointerRouter pointer;
    bool minimised = false;
    bool exposed = true;  // nothing shown yet
    bool unfocused = false;
    bool vsync = false;
    bool redraw = false;
    glm::ivec2 windowedSize{0};        // the window's size when it went full screen
    glm::ivec2 unsavedSize{0};         // a size not yet written to the preferences
    unsigned long long resizedAt = 0;  // SDL ticks of the last size change
};

}  // namespace engine
