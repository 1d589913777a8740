// Renders every level's pictures, plans its pen paths and writes the level files, the catalogue and a
// contact sheet for looking the art over.
// Usage: levelart <assets dir> [contact sheet png] [folder for full-size painted previews]
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "ContactSheet.h"
#include "Level.h"
#include "LevelBuilder.h"
#include "LevelWriter.h"
#include "OrderCheck.h"
#include "Palette.h"
#include "Pictures.h"
#include "PngFile.h"
#include "Symbols.h"

namespace fs = std::filesystem;
using namespace levelart;

namespace {

// What a level must meet for its paint to read as the picture whatever order the pens run in.
constexpr double kMinCovered = 0.97;
// Measured in brush radii: for a level with radius 0.1 the limit is 0.05 units.
constexpr double kMaxIntrusionRadii = 0.5;
// A fraction, so 1%; reaching it exactly already warns.
constexpr double kMaxReordered = 0.01;
// Below this a path is as good as out of reach: the generator fails rather than ship it.
constexpr double kMinReachUnits = 0.6;
constexpr int kSymbolPx = 128;

// An infinite distance prints as a dash. It also passes both clearance comparisons in main, so
// such a path raises no warning.
std::string ClearanceText(const Reach& reach) {
    if (std::isinf(reach.best)) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", reach.best);
    return text;
}

// Reports a colour on its second and any further use but does not stop the run. Layers without a
// colour, such as those holding only details, are skipped.
void WarnOnRepeatedColours(const LevelArt& level) {
    std::set<std::string> seen;
    for (const Layer& layer : level.layers) {
        if (!layer.color.empty() && !seen.insert(layer.color).second) {
            std::printf("warning: %s uses %s twice\n", level.id.c_str(), layer.color.c_str());
        }
    }
}

}  // namespace

// Writes the badges, then takes the levels one at a time through planning, rendering and saving,
// and finishes with the catalogue and contact sheet. Returns 2 without an assets directory, 1
// after an exception or an unreachable path, and 0 otherwise; warnings leave the result unchanged.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <assets dir> [contact sheet png] [preview dir]\n", argv[0]);
        return 2;
    }
    try {
        const fs::path assets = argv[1];
        const fs::path levelsDir = assets / "levels";
        const fs::path contactPath = argc > 2 ? fs::path(argv[2]) : levelsDir / "contact_sheet.png";
        const fs::path previewDir = argc > 3 ? fs::path(argv[3]) : fs::path();
        if (!previewDir.empty()) fs::create_directories(previewDir);
        const Palette palette = Palette::Load((assets / "colors.json").string());

        // One badge per pen colour, for players who match pens to regions by shape.
        const fs::path symbolDir = assets / "symbols";
        fs::create_directories(symbolDir);
        for (const std::string& color : SymbolColors()) {
            // Stops the run before any level is rendered; the catch block below prints the
            // message.
            if (!palette.Has(color)) throw std::runtime_error("colors.json has no " + color);
            cairo_surface_t* symbol = RenderSymbol(color, kSymbolPx);
            SaveRgbaPng(symbol, (symbolDir / (color + ".png")).string());
            cairo_surface_destroy(symbol);
        }

        std::vector<std::string> playingOrder;
        std::vector<ContactRow> rows;
        // Holds the surfaces to be destroyed at the end. The contact rows point to the same ones,
        // so none may be freed inside the loop.
        std::vector<cairo_surface_t*> surfaces;
        // Collected here and printed after the loop, so that the two tables do not mix.
        std::vector<std::pair<std::string, OrderCheck>> checks;
        // Only a flag, so the remaining levels are still reported and written before the run
        // fails.
        bool unreachable = false;
        std::printf("%-12s %-11s %7s %9s %8s %9s %6s %6s\n", "level", "pen", "strokes", "covered", "outside",
                    "intrudes", "clear", "spots");
        const std::vector<LevelArt> levels = AllLevels();
        for (size_t index = 0; index < levels.size(); ++index) {
            const LevelArt& level = levels[index];
            WarnOnRepeatedColours(level);
            const BuiltPaths built = BuildPaths(level, palette);
            // Paths, reach and coverage are parallel lists: index p means the same pen in all
            // three.
            for (size_t p = 0; p < built.paths.size(); ++p) {
                const Reach& reach = built.reach[p];
                std::printf("%-12s %-11s %7zu %8.1f%% %7.1f%% %8.2fr %6s %6zu\n", level.id.c_str(),
                            built.paths[p].color.c_str(), built.paths[p].strokes.size(),
                            100 * built.coverage[p].covered, 100 * built.coverage[p].outside,
                            built.coverage[p].intrusion, ClearanceText(reach).c_str(), reach.spots.size());
                if (built.coverage[p].covered < kMinCovered ||
                    built.coverage[p].intrusion > kMaxIntrusionRadii)
                    std::printf("warning: %s %s paints too little or spills too far\n", level.id.c_str(),
                                built.paths[p].color.c_str());
                if (reach.best < kComfortUnits)
                    std::printf("warning: %s %s is hard to pick out from the paths before it\n",
                                level.id.c_str(), built.paths[p].color.c_str());
                if (reach.best < kMinReachUnits) unreachable = true;
            }

            const fs::path pictureDir = levelsDir / level.id;
            fs::create_directories(pictureDir);
            cairo_surface_t* colorful = RenderColorful(level, palette);
            // Must come before the painted, reversed and spots pictures and the order check, which
            // all take it as input.
            cairo_surface_t* grey = RenderGrey(level);
            cairo_surface_t* film = RenderFilm(int(index));
            cairo_surface_t* painted = RenderPainted(grey, built.paths, palette, level.radius);
            // Whatever order the player picks, the last-to-first run is as far from the preview as it gets.
            const std::vector<PenPath> lastFirst(built.paths.rbegin(), built.paths.rend());
            // Uses a reversed copy, since built.paths must keep its order for the level file.
            cairo_surface_t* reversed = RenderPainted(grey, lastFirst, palette, level.radius);
            cairo_surface_t* spots = RenderDropSpots(grey, built.paths, built.reach, palette);
            checks.emplace_back(level.id,
                                CheckPaintOrder(built.regions, built.paths, palette, level.radius, grey));
            SaveRgbaPng(colorful, (pictureDir / "colorful.png").string());
            SaveRgbaPng(grey, (pictureDir / "grey.png").string());
            SaveRgbaPng(film, (pictureDir / "film.png").string());
            // Only saving depends on the preview directory; the pictures are rendered regardless
            // because the contact sheet shows them.
            if (!previewDir.empty()) {
                SaveRgbaPng(painted, (previewDir / (level.id + "_painted.png")).string());
                SaveRgbaPng(reversed, (previewDir / (level.id + "_reversed.png")).string());
                SaveRgbaPng(spots, (previewDir / (level.id + "_spots.png")).string());
            }
            WriteLevelFile((levelsDir / (level.id + ".json")).string(), level, built.paths);
            playingOrder.push_back(level.id + ".json");

            // The pictures must stay in the order of the column headings passed to
            // WriteContactSheet.
            rows.push_back({level.name + "  (" + std::to_string(built.paths.size()) + " pens)",
                            {colorful, grey, film, painted, reversed, spots}});
            surfaces.insert(surfaces.end(), {colorful, grey, film, painted, reversed, spots});
        }
        // Written only once all levels are through, so an exception in the loop leaves the
        // catalogue untouched even though earlier level files are already written.
        WriteCatalogue((levelsDir / "catalogue.json").string(), playingOrder);
        std::printf("\n%-12s %9s %9s %9s %9s\n", "level", "compared", "reorder", "forward", "reverse");
        for (const auto& [id, check] : checks) {
            std::printf("%-12s %8ldpx %8.2f%% %8.2f%% %8.2f%%\n", id.c_str(), check.comparedPx,
                        100 * check.reordered, 100 * check.forward, 100 * check.reverse);
            if (check.reordered >= kMaxReordered)
                std::printf("warning: %s looks different when the pens run in another order\n", id.c_str());
        }
        WriteContactSheet(
            contactPath.string(),
            {"colourful", "grey", "film", "painted first to last", "last to first", "drop spots"}, rows);
        // The surfaces have to be gone before the reset below, which cairo permits only when no
        // cairo objects remain, and they are needed until the contact sheet is written.
        for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
        // Lets leak checkers see a clean exit; cairo otherwise keeps its font caches.
        cairo_debug_reset_static_data();
        std::printf("wrote %zu levels to %s\n", levels.size(), levelsDir.c_str());
        // Checked last, so the files and contact sheet are there to inspect even when the run
        // fails.
        if (unreachable) {
            std::fprintf(stderr,
                         "levelart: a path lies closer than %.2f units to the paths before it everywhere\n",
                         kMinReachUnits);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "levelart: %s\n", e.what());
        return 1;
    }
    return 0;
}
