/*
 * Keeps closers in the order they were added and offers a key press to the newest first.
 */
#include "engine/ui/BackKey.h"

#include <algorithm>

#include "engine/core/Context.h"

namespace engine {

BackKey& BackKey::Get() {
    return Context::Current().Service<BackKey>();
}

int BackKey::Add(Closer closer) {
    closers.push_back({nextId, std::move(closer)});
    return nextId++;
}

void BackKey::Remove(int id) {
    std::erase_if(closers, [id](const Entry& e) { return e.id == id; });
}

bool BackKey::Press() {
    for (auto it = closers.rbegin(); it != closers.rend(); ++it)
        if (it->closer && it->closer()) return true;
    return false;
}

}  // namespace engine
