#include "Levels.h"

namespace levelart {

// In playing order: few pens and wide regions first, many pens, small regions and near colours last.
// The second thirty all have seven or eight pens and ever finer brushes, with more regions nested in others
// and paths that cross.
std::vector<LevelArt> AllLevels() {
    return {BalloonLevel(),   AppleLevel(),         IceCreamLevel(),   WhaleLevel(),     LadybugLevel(),
            MushroomLevel(),  CupcakeLevel(),       CarLevel(),        FishLevel(),      CatLevel(),
            CactusLevel(),    SnailLevel(),         HouseLevel(),      SailboatLevel(),  BusLevel(),
            FlowerLevel(),    PizzaLevel(),         OwlLevel(),        RocketLevel(),    RobotLevel(),
            ButterflyLevel(), TrainLevel(),         CakeLevel(),       TurtleLevel(),    RainbowLevel(),
            ParrotLevel(),    HotAirBalloonLevel(), ClownLevel(),      FruitBowlLevel(), ReefLevel(),
            UmbrellaLevel(),  WatermelonLevel(),    BeeLevel(),        TeapotLevel(),    PenguinLevel(),
            KiteLevel(),      SnowmanLevel(),       LighthouseLevel(), HamburgerLevel(), FrogLevel(),
            SubmarineLevel(), CampfireLevel(),      HedgehogLevel(),   GuitarLevel(),    WindmillLevel(),
            FoxLevel(),       HelicopterLevel(),    CastleLevel(),     JellyfishLevel(), OctopusLevel(),
            DinosaurLevel(),  FlamingoLevel(),      PlanetLevel(),     GiftsLevel(),     SunflowersLevel(),
            CarouselLevel(),  TreasureLevel(),      ChameleonLevel(),  PeacockLevel(),   DragonLevel()};
}

}  // namespace levelart
