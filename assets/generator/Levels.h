#pragma once
#include "Level.h"

namespace levelart {

// One builder per level, each in its own file.
LevelArt BalloonLevel();
LevelArt IceCreamLevel();
LevelArt MushroomLevel();
LevelArt FishLevel();
LevelArt HouseLevel();
LevelArt SailboatLevel();
LevelArt FlowerLevel();
LevelArt RocketLevel();
LevelArt ButterflyLevel();
LevelArt RainbowLevel();

}  // namespace levelart
