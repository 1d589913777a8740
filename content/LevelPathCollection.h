#pragma once
#include <map>
#include <vector>

#include "content/base/LevelData.h"
#include "content/base/PathData.h"

// The path trees of every catalogue level, and the paths built from them (built once per level).
class LevelPathCollection {
public:
    std::vector<Quillory::Base::PathData> PathDatas;
    std::map<int, Quillory::Base::PathArray> PathMap;

    [[nodiscard]] int LevelCount() const { return static_cast<int>(PathDatas.size()); }

    // The level's paths, built from its tree on first request and the same array ever after; nothing (and an
    // error line) for a level outside the catalogue or a tree that cannot be read.
    [[nodiscard]] Quillory::Base::PathArray GetPath(int level);
    void ResetMap() { PathMap = {}; }
};
