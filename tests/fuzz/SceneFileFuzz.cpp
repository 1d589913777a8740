// The desk scene's layout (assets/scene.json) is outside input. The reader's contract, for any bytes: it
// returns a layout in which every block was there and every number lies in its stated range (places within
// reach, turns within a round, sizes above zero, a field of view between 1 and 179 degrees, colours 0..1), or
// it throws ContentError naming the file. Nothing else escapes, and nothing crashes, hangs or trips a
// sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "app/game/SceneLayout.h"
#include "content/loader/ContentError.h"

namespace {

using R = quillory::SceneRanges;

bool Within(float v, float min, float max) {
    return v >= min && v <= max;
}

template <typename Vec>
bool Within(const Vec& v, float min, float max) {
    for (int i = 0; i < Vec::length(); ++i)
        if (!Within(v[i], min, max)) return false;
    return true;
}

bool Colour(const engine::Color& c) {
    return Within(c.r, 0, 1) && Within(c.g, 0, 1) && Within(c.b, 0, 1) && Within(c.a, 0, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = "fuzz/scene.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const quillory::SceneLayout s = quillory::ParseSceneLayout(text, file);
        FUZZ_PROMISE(Within(s.camera.position, -R::Reach, R::Reach) &&
                     Within(s.camera.euler, -R::Turn, R::Turn));
        FUZZ_PROMISE(Within(s.camera.fieldOfView, R::MinFieldOfView, R::MaxFieldOfView));
        FUZZ_PROMISE(Colour(s.camera.clearColor));
        FUZZ_PROMISE(Within(s.desk.size, R::MinSize, 2 * R::Reach) && Colour(s.desk.color) &&
                     Colour(s.desk.grain));
        FUZZ_PROMISE(Within(s.paperTrans.position, -R::Reach, R::Reach) &&
                     Within(s.paperTrans.euler, -R::Turn, R::Turn));
        FUZZ_PROMISE(Within(s.rack.position, -R::Reach, R::Reach) &&
                     Within(s.rack.tray, R::MinSize, R::Reach) &&
                     Within(s.rack.trayOffset, -R::Reach, R::Reach) && Colour(s.rack.trayColor) &&
                     Within(s.rack.symbolSize, R::MinSize, R::Reach));
        FUZZ_PROMISE(Within(s.sheetShadow.size, R::MinSize, R::Reach) &&
                     Within(s.sheetShadow.offset, -R::Reach, R::Reach) && Colour(s.sheetShadow.color));
        FUZZ_PROMISE(Within(s.penStart, -R::Reach, R::Reach));
        FUZZ_PROMISE(Colour(s.lightLine.color) && Within(s.lightLine.endWidth, R::MinSize, R::MaxLineWidth));
    } catch (const ContentError& e) {
        FUZZ_PROMISE(std::string_view(e.what()).starts_with(file + ": "));
    }
    return 0;
}
