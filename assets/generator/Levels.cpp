#include "Levels.h"

namespace levelart {

// In playing order: few pens and wide regions first, many pens, small regions and near colours last.
std::vector<LevelArt> AllLevels() {
    return {BalloonLevel(),   AppleLevel(),         IceCreamLevel(), WhaleLevel(),     LadybugLevel(),
            MushroomLevel(),  CupcakeLevel(),       CarLevel(),      FishLevel(),      CatLevel(),
            CactusLevel(),    SnailLevel(),         HouseLevel(),    SailboatLevel(),  BusLevel(),
            FlowerLevel(),    PizzaLevel(),         OwlLevel(),      RocketLevel(),    RobotLevel(),
            ButterflyLevel(), TrainLevel(),         CakeLevel(),     TurtleLevel(),    RainbowLevel(),
            ParrotLevel(),    HotAirBalloonLevel(), ClownLevel(),    FruitBowlLevel(), ReefLevel()};
}

}  // namespace levelart
