#pragma once
#include <functional>
#include <vector>

namespace engine {

// Who answers the back key (Esc on a desktop, Back on a phone) before the game pauses: open menus. Each
// closer returns true when it closed something, which uses the key up; the latest added asks first.
class BackKey {
public:
    using Closer = std::function<bool()>;

    [[nodiscard]] static BackKey& Get();  // the current context's

    // Returns an id for Remove.
    int Add(Closer closer);
    void Remove(int id);
    // True when a closer used the key up.
    bool Press();

private:
    struct Entry {
        int id;
        Closer closer;
    };
    std::vector<Entry> closers;
    int nextId = 1;
};

}  // namespace engine
