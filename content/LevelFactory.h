#pragma once
#include <map>

#include "content/LevelPathCollection.h"
#include "content/LevelPictureCollection.h"
#include "content/base/LevelData.h"

// Joins a catalogue level's pictures and paths into one LevelData. The map keeps the levels whose pictures
// the picture catalogue still holds, so a level left behind lets its pictures go.
class LevelFactory {
public:
    LevelPictureCollection* levelPictureCollection = nullptr;
    LevelPathCollection* levelPathCollection = nullptr;
    std::map<int, Quillory::Base::LevelData> LevelDataMap;

    // The level's data; the empty LevelData (with an error line) outside the catalogue.
    [[nodiscard]] Quillory::Base::LevelData GetLevelData(int level);
    // Starts reading the level's file and decoding its pictures in the background, so that the
    // GetLevelData to come finds them made or on their way; whatever goes wrong is reported by it, as
    // without the prefetch.
    void Prefetch(int level);
    // Empties the path catalogue's cache; this factory's own cache stays.
    void ResetMap();
};
