/*
 * Declares the level builders so that the list in Levels.cpp can call them across files. A builder
 * takes no input and returns a complete LevelArt by value. A new level needs a declaration here, a
 * definition and an entry in AllLevels; without that entry it compiles but is not generated.
 */
#pragma once
#include "Level.h"

namespace levelart {

// One builder per level, each in its own file.
LevelArt BalloonLevel();
// The order here has no effect on play: AppleLevel is eleventh in this list but second in
// AllLevels.
LevelArt IceCreamLevel();
LevelArt MushroomLevel();
LevelArt FishLevel();
LevelArt HouseLevel();
LevelArt SailboatLevel();
LevelArt FlowerLevel();
LevelArt RocketLevel();
LevelArt ButterflyLevel();
LevelArt RainbowLevel();
LevelArt AppleLevel();
LevelArt WhaleLevel();
LevelArt LadybugLevel();
LevelArt CupcakeLevel();
LevelArt CarLevel();
LevelArt CatLevel();
LevelArt CactusLevel();
LevelArt SnailLevel();
LevelArt BusLevel();
LevelArt PizzaLevel();
LevelArt OwlLevel();
LevelArt RobotLevel();
LevelArt TrainLevel();
LevelArt CakeLevel();
LevelArt TurtleLevel();
LevelArt ParrotLevel();
LevelArt HotAirBalloonLevel();
LevelArt ClownLevel();
LevelArt FruitBowlLevel();
LevelArt ReefLevel();
LevelArt UmbrellaLevel();
LevelArt WatermelonLevel();
LevelArt KiteLevel();
LevelArt SnowmanLevel();
LevelArt BeeLevel();
LevelArt TeapotLevel();
LevelArt LighthouseLevel();
LevelArt PenguinLevel();
LevelArt HamburgerLevel();
LevelArt FrogLevel();
LevelArt SubmarineLevel();
LevelArt CampfireLevel();
LevelArt GuitarLevel();
LevelArt HedgehogLevel();
LevelArt WindmillLevel();
LevelArt JellyfishLevel();
LevelArt FoxLevel();
LevelArt HelicopterLevel();
LevelArt CastleLevel();
LevelArt OctopusLevel();
LevelArt DinosaurLevel();
LevelArt PlanetLevel();
LevelArt FlamingoLevel();
LevelArt GiftsLevel();
LevelArt DragonLevel();
LevelArt PeacockLevel();
LevelArt SunflowersLevel();
LevelArt CarouselLevel();
LevelArt TreasureLevel();
LevelArt ChameleonLevel();

}  // namespace levelart
