#pragma once
#include <functional>
#include <map>
#include <vector>

#include "content/base/LevelData.h"
#include "content/base/PathData.h"

// The paths of every catalogue level, and the paths built from them (built once per level). A level added
// deferred is read when its paths are first asked for: start-up then reads no level's points.
class LevelPathCollection {
public:
    // Reads one level's paths; throws std::exception, naming the file and the field, when it cannot.
    using Reader = std::function<Quillory::Base::PathData()>;

    std::vector<Quillory::Base::PathData> PathDatas;
    std::map<int, Quillory::Base::PathArray> PathMap;

    [[nodiscard]] int LevelCount() const { return static_cast<int>(PathDatas.size()); }

    // Appends a level whose paths `read` gives on its first GetPath.
    void AddDeferred(Reader read);
    // Whether `level` could not be read: it has no paths, and says so once.
    [[nodiscard]] bool IsLeftOut(int level) const;

    // The level's paths, built from its tree or flat arrays on first request and the same array ever after;
    // nothing (and an error line) for a level outside the catalogue, one that cannot be read or built.
    [[nodiscard]] Quillory::Base::PathArray GetPath(int level);
    void ResetMap() { PathMap = {}; }

private:
    // Reads a deferred level into PathDatas; false (reported) when its reader fails.
    bool ReadDeferred(std::size_t level);

    std::vector<Reader> readers;  // by level; empty once read, or for a level given whole
    std::vector<bool> leftOut;    // by level: its reader failed
};
