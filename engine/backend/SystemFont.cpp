/*
 * Asks fontconfig for the file of the font that best matches a pattern, with a configuration
 * loaded and destroyed within the same call; in a web build the answer is an empty string.
 */
#include "engine/backend/SystemFont.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

namespace engine {

std::string SystemFontFile(const char* pattern) {
#ifdef __EMSCRIPTEN__
    (void)pattern;
    return {};
#else
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string file;
    if (FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern))) {
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
            FcChar8* path = nullptr;
            if (result == FcResultMatch && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
                path)
                file = reinterpret_cast<const char*>(path);
            // `path` points into `match`, so the copy into `file` has to be made before the
            // pattern is destroyed.
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
    }
    FcConfigDestroy(config);
    return file;
#endif
}

}  // namespace engine
