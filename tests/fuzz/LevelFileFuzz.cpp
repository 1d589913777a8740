// Level files are outside input. The loader's contract, for any bytes: it returns a level that keeps every
// promise of LevelSource and the content limits (radius in range, every point on the sheet, two distinct
// points or more in every stroke: a level that can be finished), or it throws ContentError naming the file.
// Nothing else escapes, and nothing crashes, hangs or trips a sanitizer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "content/loader/ContentError.h"
#include "content/loader/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = "fuzz/level.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const LevelSource level = ReadLevelText(text, file);
        FUZZ_PROMISE(level.radius >= MinBrushRadius && level.radius <= MaxBrushRadius);
        FUZZ_PROMISE(!level.paths.empty() && level.paths.size() <= MaxPathsPerLevel);
        for (const auto* picture : {&level.colorful, &level.grey, &level.transparent}) {
            FUZZ_PROMISE(picture->string().starts_with("fuzz/"));
            for (const auto& part : *picture) FUZZ_PROMISE(part != "..");
        }
        std::size_t points = 0;
        for (const PathSource& path : level.paths) {
            FUZZ_PROMISE(!path.strokes.empty() && path.strokes.size() <= MaxStrokesPerPath);
            FUZZ_PROMISE(PenColorFromName(PenColorName(path.color)) == path.color);
            for (const auto& stroke : path.strokes) {
                FUZZ_PROMISE(stroke.size() >= 2 && stroke.size() <= MaxPointsPerStroke);
                points += stroke.size();
                bool distinct = false;
                for (const auto& p : stroke) {
                    // On the sheet, so that a pen can reach every point and finish the level.
                    FUZZ_PROMISE(std::fabs(p.x) <= SheetSize / 2 && std::fabs(p.y) <= SheetSize / 2);
                    distinct = distinct || p != stroke.front();
                }
                FUZZ_PROMISE(distinct);
            }
        }
        FUZZ_PROMISE(points <= MaxPointsPerLevel);
    } catch (const ContentError& e) {
        FUZZ_PROMISE(std::string_view(e.what()).starts_with(file.string() + ": "));
    }
    return 0;
}
