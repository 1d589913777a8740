/*
 * Turns two developer keys into a frozen screen capture and a return to running time. Each capture
 * reads the current screen size, derives a folder from the data path and that size, makes the
 * folder, counts the files in it and then asks the engine for the picture. The size starts the
 * file name too, and a fresh UUID keeps captures of one size apart.
 */
#include "tools/ScreenShot.h"

#include <system_error>

#include "engine/core/Context.h"
#include "engine/render/ScreenCapture.h"
#include "tools/Uuid.h"

std::string ScreenShot::SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string ScreenShot::Folder(std::string_view dataPath, std::string_view productName,
                               std::string_view sizeText) {
    const std::string_view marker = "/Assets";
    const std::string replacement = "/" + std::string(productName) + "_Screenshot/" + std::string(sizeText);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = dataPath.find(marker); at != std::string_view::npos;
         at = dataPath.find(marker, from)) {
        out.append(dataPath.substr(from, at - from));
        out += replacement;
        // The search resumes behind the marker in the source, so inserted text is never scanned
        // again, even if the product name contains the marker. With size 8x9 and product Q,
        // "/a/Assets/b" becomes "/a/Q_Screenshot/8x9/b".
        from = at + marker.size();
    }
    out.append(dataPath.substr(from));
    return out;
}

void ScreenShot::OnUpdate(float) {
    engine::Context& context = engine::Context::Current();
    if (context.input.KeyPressed(engine::Key::P)) {
        context.time.timeScale = 0;
        Capture();
    }
    // Tested after P, so with both keys pressed in one frame the capture is requested and the game
    // runs on.
    if (context.input.KeyPressed(engine::Key::O)) context.time.timeScale = 1;
}

void ScreenShot::Capture() {
    engine::Context& context = engine::Context::Current();
    const std::string size = SizeText(context.screen.width, context.screen.height);
    const std::string folder = Folder(dataPath, productName, size);
    const std::string fileName = size + "_" + QUARN::Util::Tools::NewUuidV4() + ".png";

    // A folder we cannot make or read costs this one capture, not the game.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    long long files = 0;
    if (!error) {
        // Both the opening and each step report through `error` instead of throwing, and a failure
        // ends the loop and reaches the check below.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file()) ++files;
    }
    if (error) {
        context.log.Error("screenshot not taken: the folder " + folder + " cannot be made or read (" +
                          error.message() + ")");
        return;
    }
    engine::CaptureScreenshot(folder + "/" + fileName);
    // The count was taken before the new picture was requested, hence the added 1.
    context.log.Info("***截图成功:" + fileName + "  |***存放路径" + folder + "  |***该尺寸数量" +
                     std::to_string(files + 1));
}
