#pragma once
// Brings in the coroutine library under the standard names: <coroutine> where the standard
// library has it, else the older <experimental/coroutine> (Emscripten's libc++) aliased into std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
