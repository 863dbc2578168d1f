// xcb gives its replies and events to the caller, to be freed with std::free: Reply holds one and
// frees it when it goes.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace x11 {

struct FreeWithStdFree {
    void operator()(void* reply) const { std::free(reply); }
};

template <class T> using Reply = std::unique_ptr<T, FreeWithStdFree>;
using Event = Reply<xcb_generic_event_t>;

} // namespace x11
