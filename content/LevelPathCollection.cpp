#include "content/LevelPathCollection.h"

#include <memory>
#include <string>

#include "framework/tools/Extend.h"

using QUARN::Util::Tools::Extend;
using Quillory::Base::Path;
using Quillory::Base::PathArray;
using Quillory::Base::Stroke;

namespace {

Stroke WorldPositionsOfChildren(const engine::Transform& parent) {
    Stroke stroke;
    stroke.reserve(parent.Children().size());
    for (const engine::Transform* point : parent.Children()) stroke.push_back(point->Position());
    return stroke;
}

// The strokes of one path object. Its first child alone decides the form: with children of its own, every
// child is a stroke (a childless one gives an empty stroke); without, every child is a point of one stroke.
std::vector<Stroke> ReadStrokes(const engine::Transform& pathObject) {
    std::vector<Stroke> strokes;
    if (pathObject.GetChild(0)->ChildCount() > 0) {
        strokes.reserve(pathObject.Children().size());
        for (const engine::Transform* stroke : pathObject.Children())
            strokes.push_back(WorldPositionsOfChildren(*stroke));
    } else {
        strokes.push_back(WorldPositionsOfChildren(pathObject));
    }
    return strokes;
}

}  // namespace

PathArray LevelPathCollection::GetPath(int level) {
    const std::string at = "level path at " + std::to_string(level);
    if (level < 0 || level >= LevelCount()) {
        Extend::Error(at + " not found: Replace return null");
        return nullptr;
    }
    if (auto cached = PathMap.find(level); cached != PathMap.end()) return cached->second;

    const Quillory::Base::PathData& data = PathDatas[static_cast<std::size_t>(level)];
    const engine::Transform* root = data.LevelPath.Get();
    if (!root) {
        Extend::Error(at + " has no path tree: Replace return null");
        return nullptr;
    }
    // A tree the paths cannot be read from is reported and left uncached, so a fixed tree builds next time.
    const int n = root->ChildCount();
    if (static_cast<int>(data.LevelColors.size()) < n) {
        Extend::Error(at + " has " + std::to_string(n) + " paths but " +
                      std::to_string(data.LevelColors.size()) + " colours: Replace return null");
        return nullptr;
    }
    for (int k = 0; k < n; ++k) {
        if (root->GetChild(k)->ChildCount() == 0) {
            Extend::Error(at + ": path " + std::to_string(k) + " has no points: Replace return null");
            return nullptr;
        }
    }

    auto paths = std::make_shared<std::vector<Path>>();
    paths->reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        paths->emplace_back(ReadStrokes(*root->GetChild(k)), data.Radius,
                            data.LevelColors[static_cast<std::size_t>(k)]);

    PathArray built = std::move(paths);
    PathMap.emplace(level, built);
    return built;
}
