/*
 * Gives each sound a readable name and tells the looping sounds from the one-shots.
 */
#include "engine/audio/Sound.h"

namespace engine {

const char* SoundName(Sound sound) {
    switch (sound) {
        case Sound::PenPickUp:
            return "pen pick-up";
        case Sound::Snap:
            return "snap";
        case Sound::Scribble:
            return "scribble";
        case Sound::StarDing1:
            return "star ding 1";
        case Sound::StarDing2:
            return "star ding 2";
        case Sound::StarDing3:
            return "star ding 3";
        case Sound::Tear:
            return "tear";
        case Sound::OfferPop:
            return "offer pop";
        case Sound::Hammer:
            return "hammer";
        case Sound::CoinLand:
            return "coin landing";
        case Sound::Count:
            break;
    }
    // Reached for Count and for values outside the enum, so the result is never null.
    return "?";
}

// A sound not listed here counts as a one-shot, so a new loop must be added.
bool IsLoop(Sound sound) {
    return sound == Sound::Scribble || sound == Sound::Tear;
}

}  // namespace engine
