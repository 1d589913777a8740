#include "Levels.h"

namespace levelart {

std::vector<LevelArt> AllLevels() {
    return {BalloonLevel(), IceCreamLevel(), FishLevel()};
}

}  // namespace levelart
