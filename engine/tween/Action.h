#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine::tween {
namespace detail {
template <class D>
inline constexpr bool IsFunction = false;
template <class S>
inline constexpr bool IsFunction<std::function<S>> = true;
}  // namespace detail

// A completion action kept inside its tween. Closures up to Capacity bytes (a few handles, a position, a
// std::function) live in place, so a pooled tween takes a new action without touching the heap; larger
// ones are boxed.
class Action {
public:
    static constexpr std::size_t Capacity = 48;

    Action() noexcept = default;
    Action(std::nullptr_t) noexcept {}
    template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, Action> && std::is_invocable_v<D&>)
        Action(F&& f) {  // converts like std::function
        if constexpr (Nullable<D>)
            if (!f) return;
        if constexpr (Fits<D>)
            Emplace<D>(std::forward<F>(f));
        else
            Emplace<Boxed<D>>(Boxed<D>{std::make_unique<D>(std::forward<F>(f))});
    }
    Action(Action&& other) noexcept { Take(other); }
    Action& operator=(Action&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    ~Action() { Reset(); }

    explicit operator bool() const { return ops != nullptr; }
    void operator()() { ops->call(buffer); }
    void Reset() noexcept {
        if (ops) ops->destroy(buffer);
        ops = nullptr;
    }

private:
    struct Ops {
        void (*call)(void*);
        void (*move)(void* to, void* from) noexcept;  // leaves `from` destroyed
        void (*destroy)(void*) noexcept;
    };
    template <class D>
    static constexpr Ops OpsFor{
        [](void* p) { (*static_cast<D*>(p))(); },
        [](void* to, void* from) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* p) noexcept { static_cast<D*>(p)->~D(); },
    };
    template <class D>
    struct Boxed {
        std::unique_ptr<D> f;
        void operator()() { (*f)(); }
    };
    template <class D>
    static constexpr bool Fits =
        sizeof(D) <= Capacity &&
        alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;
    // An empty std::function or null pointer makes an empty action, as it would with std::function.
    template <class D>
    static constexpr bool Nullable = std::is_pointer_v<D> || detail::IsFunction<D>;

    template <class D, class F>
    void Emplace(F&& f) {
        ::new (static_cast<void*>(buffer)) D(std::forward<F>(f));
        ops = &OpsFor<D>;
    }
    void Take(Action& other) noexcept {
        ops = other.ops;
        if (ops) ops->move(buffer, other.buffer);
        other.ops = nullptr;
    }

    alignas(std::max_align_t) unsigned char buffer[Capacity];
    const Ops* ops = nullptr;
};

}  // namespace engine::tween
