#include "content/LevelPathCollection.h"

#include <exception>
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

// The strokes of path k of the flat arrays; the caller has checked that the ends are in order and in range.
std::vector<Stroke> FlatStrokes(const Quillory::Base::PathData& data, std::size_t k) {
    const std::uint32_t first = k == 0 ? 0 : data.pathEnds[k - 1];
    std::vector<Stroke> strokes;
    strokes.reserve(data.pathEnds[k] - first);
    for (std::uint32_t s = first; s < data.pathEnds[k]; ++s) {
        const std::uint32_t begin = s == 0 ? 0 : data.strokeEnds[s - 1];
        strokes.emplace_back(data.points.begin() + begin, data.points.begin() + data.strokeEnds[s]);
    }
    return strokes;
}

// Why the flat arrays cannot be read as paths, or empty when they can: every end at or after the one before
// it and inside its array, and every path with a stroke.
std::string FlatFault(const Quillory::Base::PathData& data) {
    std::uint32_t last = 0;
    for (const std::uint32_t end : data.strokeEnds) {
        if (end < last || end > data.points.size()) return "a stroke ends outside its points";
        last = end;
    }
    last = 0;
    for (std::size_t k = 0; k < data.pathEnds.size(); ++k) {
        const std::uint32_t end = data.pathEnds[k];
        if (end > data.strokeEnds.size()) return "path " + std::to_string(k) + " ends outside the strokes";
        if (end <= last) return "path " + std::to_string(k) + " has no points";
        last = end;
    }
    return {};
}

}  // namespace

void LevelPathCollection::AddDeferred(Reader read) {
    PathDatas.emplace_back();
    readers.resize(PathDatas.size());
    leftOut.resize(PathDatas.size());
    readers.back() = std::move(read);
}

bool LevelPathCollection::IsLeftOut(int level) const {
    return level >= 0 && static_cast<std::size_t>(level) < leftOut.size() &&
           leftOut[static_cast<std::size_t>(level)];
}

bool LevelPathCollection::ReadDeferred(std::size_t level) {
    Reader read = std::move(readers[level]);
    readers[level] = nullptr;
    try {
        PathDatas[level] = read();
        return true;
    } catch (const std::exception& e) {
        // Said once: a level that cannot be read stays out, as a bad level is at start-up.
        leftOut[level] = true;
        Extend::Error(std::string(e.what()) + "; level left out");
        return false;
    }
}

PathArray LevelPathCollection::GetPath(int level) {
    const std::string at = "level path at " + std::to_string(level);
    if (level < 0 || level >= LevelCount()) {
        Extend::Error(at + " not found: Replace return null");
        return nullptr;
    }
    if (auto cached = PathMap.find(level); cached != PathMap.end()) return cached->second;

    const auto index = static_cast<std::size_t>(level);
    if (IsLeftOut(level)) {
        Extend::Error(at + " was left out: Replace return null");
        return nullptr;
    }
    if (index < readers.size() && readers[index] && !ReadDeferred(index)) return nullptr;

    const Quillory::Base::PathData& data = PathDatas[index];
    const engine::Transform* root = data.LevelPath.Get();
    if (!root && !data.pathEnds.empty()) {
        const std::size_t n = data.pathEnds.size();
        if (data.LevelColors.size() < n) {
            Extend::Error(at + " has " + std::to_string(n) + " paths but " +
                          std::to_string(data.LevelColors.size()) + " colours: Replace return null");
            return nullptr;
        }
        if (const std::string fault = FlatFault(data); !fault.empty()) {
            Extend::Error(at + ": " + fault + ": Replace return null");
            return nullptr;
        }
        auto paths = std::make_shared<std::vector<Path>>();
        paths->reserve(n);
        for (std::size_t k = 0; k < n; ++k)
            paths->emplace_back(FlatStrokes(data, k), data.Radius, data.LevelColors[k]);
        PathArray built = std::move(paths);
        PathMap.emplace(level, built);
        return built;
    }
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
