#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

// The build's named resources (materials, textures, sprites, data), one store per context. The game
// registers them at start-up and code reads them by path. A resource keeps the exact type it was
// registered with: reading it as another type is an error, not a conversion.
class Resources {
public:
    [[nodiscard]] static Resources& Current();

    // Replaces whatever was registered under `path`.
    template <class T>
    void Register(std::string path, std::shared_ptr<T> resource) {
        entries.insert_or_assign(std::move(path), Entry{std::move(resource), typeid(T)});
    }

    // Null when nothing is registered under `path`; throws std::bad_cast when it was registered as
    // another type.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Load(std::string_view path) const {
        const Entry* entry = Find(path);
        if (!entry) return nullptr;
        if (entry->type != std::type_index(typeid(T))) throw std::bad_cast();
        return std::static_pointer_cast<T>(entry->resource);
    }

    [[nodiscard]] bool Contains(std::string_view path) const { return Find(path) != nullptr; }
    void Remove(std::string_view path);

private:
    struct Entry {
        std::shared_ptr<void> resource;
        std::type_index type;
    };
    [[nodiscard]] const Entry* Find(std::string_view path) const;

    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace engine
