/*
 * Adds up the game's requests for each sound and formats them as one line.
 */
#include "app/platform/SoundSummary.h"

#include "engine/audio/Audio.h"

namespace quillory {

std::string SoundSummary(const engine::Audio& audio) {
    int total = 0;
    std::string parts;
    for (std::size_t i = 0; i < engine::SoundCount; ++i) {
        const auto sound = static_cast<engine::Sound>(i);
        const int n = audio.Requested(sound);
        // Sounds never asked for are left out; if none were, the line ends after "0 sounds"
        // without brackets.
        if (n == 0) continue;
        total += n;
        parts +=
            (parts.empty() ? "" : ", ") + std::string(engine::SoundName(sound)) + " " + std::to_string(n);
    }
    return std::string("sound ") + (audio.SoundEnabled() ? "on" : "off") + ", " + std::to_string(total) +
           " sounds" + (parts.empty() ? "" : " (" + parts + ")");
}

}  // namespace quillory
