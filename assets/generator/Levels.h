#pragma once
#include "Level.h"

namespace levelart {

// One builder per level, each in its own file.
LevelArt BalloonLevel();
LevelArt IceCreamLevel();
LevelArt FishLevel();
LevelArt HouseLevel();
LevelArt FlowerLevel();
LevelArt RocketLevel();
LevelArt ButterflyLevel();
LevelArt RainbowLevel();

}  // namespace levelart
