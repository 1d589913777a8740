#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace engine {

// Every collider created in a context, so a cast need not walk the whole scene. Destroyed colliders drop
// out as the list is walked.
class ColliderRegistry {
public:
    [[nodiscard]] static ColliderRegistry& Get();  // the current context's

    void Add(Collider& collider) { colliders.emplace_back(collider); }

    // Calls visit(Collider&) for every collider still alive, in creation order.
    template <class Visit>
    void ForEach(Visit&& visit) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            Collider* collider = colliders[i].Get();
            if (!collider) continue;
            colliders[kept++] = colliders[i];
            visit(*collider);
        }
        colliders.resize(kept);
    }

private:
    std::vector<Handle<Collider>> colliders;
};

}  // namespace engine
