#include "Levels.h"

namespace levelart {

std::vector<LevelArt> AllLevels() {
    return {BalloonLevel(),  IceCreamLevel(), MushroomLevel(), FishLevel(),      HouseLevel(),
            SailboatLevel(), FlowerLevel(),   RocketLevel(),   ButterflyLevel(), RainbowLevel()};
}

}  // namespace levelart
