/*
 * Turns a checked level into a tree of scene objects: BuildPathTree creates the root and the path
 * objects, and AddPoints fills a path or stroke object with its points in stroke order.
 */
#include "content/loader/PathTree.h"

#include "engine/core/GameObject.h"

namespace {

void AddPoints(engine::Scene& scene, engine::Transform& parent, const std::vector<glm::vec2>& stroke) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        engine::GameObject& point = scene.CreateObject("Point " + std::to_string(i), &parent);
        // The sheet's y becomes local z: point (1.5, -2) lands at (1.5, 0, -2).
        point.transform().SetLocalPosition({stroke[i].x, 0.0f, stroke[i].y});
    }
}

}  // namespace

engine::Transform& BuildPathTree(engine::Scene& scene, engine::Transform& parent, const LevelSource& level,
                                 const std::string& rootName) {
    engine::Transform& root = scene.CreateObject(rootName, &parent).transform();
    for (std::size_t k = 0; k < level.paths.size(); ++k) {
        const PathSource& source = level.paths[k];
        engine::Transform& path = scene.CreateObject("Path " + std::to_string(k), &root).transform();
        // A single stroke gets no object of its own; its points hang directly under the path.
        if (source.strokes.size() == 1) {
            AddPoints(scene, path, source.strokes.front());
            continue;
        }
        for (std::size_t s = 0; s < source.strokes.size(); ++s)
            AddPoints(scene, scene.CreateObject("Stroke " + std::to_string(s), &path).transform(),
                      source.strokes[s]);
    }
    return root;
}
