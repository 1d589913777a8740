#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

// Developer key: P freezes the game and saves a capture of the screen into a folder per screen size beside
// the data path; O lets the game run again. Captures are written by the platform after the frame is drawn,
// and the capture's line is logged once its file is written.
class ScreenShot final : public engine::ComponentOf<ScreenShot> {
public:
    // The application's data path; the "/Assets" that ends it becomes "/<productName>_Screenshot/<W>x<H>".
    std::string dataPath;
    std::string productName = "Quillory";

    // "1080x1920"
    [[nodiscard]] static std::string SizeText(int width, int height);
    // `dataPath` with its closing "/Assets" replaced; unchanged when it does not end so. An "/Assets" further
    // up the path is a folder of the player's and stays.
    [[nodiscard]] static std::string Folder(std::string_view dataPath, std::string_view productName,
                                            std::string_view sizeText);

protected:
    // Every frame, also while frozen (dt is then 0): P first, then O.
    void OnUpdate(float dt) override;

private:
    void Capture();
};
