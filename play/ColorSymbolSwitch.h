#pragma once
#include <cstdint>

namespace Quillory::Manager {

// The player's switch for colour-blind symbols: off until turned on, stored under "ColorSymbols" as 1 or 0.
// While on, every pen wears its colour's symbol and the preview marks each region with the symbol of its pen.
class ColorSymbolSwitch {
public:
    static constexpr const char* Key = "ColorSymbols";

    ColorSymbolSwitch() = delete;

    [[nodiscard]] static bool Enabled();
    static void SetEnabled(bool on);
    static void Toggle() { SetEnabled(!Enabled()); }
    // Grows with every change made here, so what shows the symbols can catch up without reading the store
    // every frame.
    [[nodiscard]] static std::uint64_t Revision();
};

}  // namespace Quillory::Manager
