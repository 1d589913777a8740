#pragma once
#include <string>
#include <vector>

#include "content/loader/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

namespace quillory {

// The elements of a built layout that a panel binds to, by path under the layout's root. One that is not
// there, or lacks what the panel needs of it, is a ContentError naming the layout's file and the path.
class LayoutParts {
public:
    LayoutParts(engine::GameObject& root, std::string file) : root(root), file(std::move(file)) {}

    [[nodiscard]] engine::GameObject& Object(const std::string& path) const {
        engine::Transform* at = path.empty() ? &root.transform() : root.transform().Find(path);
        if (!at) throw ContentError(file, path, "is missing (the panel binds to it)");
        return at->gameObject();
    }
    // The element's `what` (an image, a text) that the panel binds to.
    template <class T>
    [[nodiscard]] T& Get(const std::string& path, const char* what) const {
        T* component = Object(path).GetComponent<T>();
        if (!component)
            throw ContentError(file, path, std::string("has no ") + what + " (the panel binds to it)");
        return *component;
    }
    // The elements named `name` right under `path`, in order; `count` of them, or the file is at fault.
    [[nodiscard]] std::vector<engine::GameObject*> Named(const std::string& path, const std::string& name,
                                                         std::size_t count) const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : Object(path).transform().Children())
            if (child->gameObject().name == name) out.push_back(&child->gameObject());
        if (out.size() != count)
            throw ContentError(
                file, (path.empty() ? "" : path + "/") + name,
                "is there " + std::to_string(out.size()) + " times, not " + std::to_string(count));
        return out;
    }

private:
    engine::GameObject& root;
    std::string file;
};

}  // namespace quillory
