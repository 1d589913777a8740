#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace QUARN::Manager {

// A first-in first-out queue that keeps its storage. A pool takes from the front and gives back at the
// back every frame; once the queue has grown to its working size, neither allocates.
template <class T>
class PoolQueue {
public:
    [[nodiscard]] std::size_t size() const { return items.size() - head; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] const T& front() const { return items[head]; }

    void pop_front() {
        if (++head == items.size()) clear();
    }
    void push_back(T item) {
        // Full: close up the slots taken from the front when they are at least half, else grow.
        if (items.size() == items.capacity() && head > 0 && head >= items.size() / 2) {
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
            head = 0;
        }
        items.push_back(std::move(item));
    }
    void clear() {
        items.clear();
        head = 0;
    }

    [[nodiscard]] auto begin() const { return items.begin() + static_cast<std::ptrdiff_t>(head); }
    [[nodiscard]] auto end() const { return items.end(); }

private:
    std::vector<T> items;
    std::size_t head = 0;  // items before it have been taken
};

}  // namespace QUARN::Manager
