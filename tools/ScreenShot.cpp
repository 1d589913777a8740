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
    // Only the "/Assets" that ends the path: the folder the game's data path names may hold the word itself.
    constexpr std::string_view marker = "/Assets";
    if (!dataPath.ends_with(marker)) return std::string(dataPath);
    return std::string(dataPath.substr(0, dataPath.size() - marker.size())) + "/" + std::string(productName) +
           "_Screenshot/" + std::string(sizeText);
}

void ScreenShot::OnUpdate(float) {
    engine::Context& context = engine::Context::Current();
    if (context.input.KeyPressed(engine::Key::P)) {
        context.time.timeScale = 0;
        Capture();
    }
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
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file()) ++files;
    }
    if (error) {
        context.log.Error("screenshot not taken: the folder " + folder + " cannot be made or read (" +
                          error.message() + ")");
        return;
    }
    // Said once the file is on disk: a capture that fails is the platform's one error, not a success.
    engine::Log& log = context.log;
    engine::CaptureScreenshot(folder + "/" + fileName, [&log, fileName, folder, files] {
        log.Info("***截图成功:" + fileName + "  |***存放路径" + folder + "  |***该尺寸数量" +
                 std::to_string(files + 1));
    });
}
