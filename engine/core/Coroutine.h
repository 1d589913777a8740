#pragma once
// The one place the engine reaches coroutines. clang 14's libc++ (the web build's) still keeps them in
// <experimental/coroutine> under std::experimental; everything else has C++20's <coroutine>. Code names
// them as engine::coro::handle, engine::coro::suspend_always, ...
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#else
#error "this compiler has no coroutine header"
#endif
