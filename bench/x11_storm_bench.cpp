// Storms of a careless client on a real X display (an Xvfb of each benchmark's own), with the
// machine as the window manager: what a burst of n events costs, and how long a new window then
// waits before it is framed. Each should grow with n, not with its square.
//
// X11MapFlood maps n windows at once, X11DestroyFlood destroys n framed windows at once,
// X11TitleStorm changes a framed window's title n times, and X11ConfigureStorm asks n sizes, in
// turn, of 50 framed windows. After the burst the client maps one window more, the probe: the
// time runs from the first request of the burst until the probe is framed, and the counter
// probe_ms is the probe's own wait, from its map to its frame.
//
// The client is a second connection of the benchmark's process, so its windows belong to one
// program started from outside the machine. Every iteration boots a fresh session on the
// display, out of the timing, and the client's windows go at the end of it, out of the timing too.
#include "x11_screen.h"

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConfiguredWindows = 50;

class StormClient {
  public:
    explicit StormClient(const std::string& displayName)
        : c_(xcb_connect(displayName.c_str(), nullptr))
    {
        if (xcb_connection_has_error(c_)) fail("the storm client cannot open " + displayName);
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        netName_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
    }
    ~StormClient() { xcb_disconnect(c_); }
    StormClient(const StormClient&) = delete;
    StormClient& operator=(const StormClient&) = delete;

    xcb_window_t map(const std::string& title)
    {
        const xcb_window_t window = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, screen_->root, 0, 0, 120, 80, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, 0, nullptr);
        setTitle(window, title);
        xcb_map_window(c_, window);
        windows_.push_back(window);
        return window;
    }
    void setTitle(xcb_window_t window, const std::string& title)
    {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, netName_, utf8_, 8,
                            uint32_t(title.size()), title.data());
    }
    void resize(xcb_window_t window, int width, int height)
    {
        const uint32_t size[] = {uint32_t(width), uint32_t(height)};
        xcb_configure_window(c_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    }
    void flush() { xcb_flush(c_); }
    // True once the window manager has put the window into a frame.
    bool framed(xcb_window_t window)
    {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr);
        const bool inFrame = tree && tree->parent != screen_->root;
        std::free(tree);
        return inFrame;
    }
    void destroy(xcb_window_t window)
    {
        xcb_destroy_window(c_, window);
        std::erase(windows_, window);
    }
    void destroyAll()
    {
        for (xcb_window_t window : windows_) xcb_destroy_window(c_, window);
        windows_.clear();
        flush();
    }

  private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    xcb_connection_t* c_;
    xcb_screen_t* screen_ = nullptr;
    xcb_atom_t netName_ = 0;
    xcb_atom_t utf8_ = 0;
    std::vector<xcb_window_t> windows_;
};

// Runs the display until the window is framed; gives up after a minute.
void pumpUntilFramed(x11::LiveDisplay& display, StormClient& client, xcb_window_t window)
{
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    while (!client.framed(window)) {
        if (Clock::now() > deadline) fail("a window was not framed within a minute");
        display.pump(1);
        if (display.broken()) fail("the X display " + display.displayName() + " went away");
    }
}

// Runs the display until the machine has heard that the client's windows went.
void untilNoHostWindow(x11::LiveDisplay& display, const plat::Machine& machine)
{
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    const auto hostWindows = [&machine] {
        int count = 0;
        for (const plat::WindowView& window : machine.desktop().windows)
            if (window.hostClient) ++count;
        return count;
    };
    while (hostWindows() > 0) {
        if (Clock::now() > deadline) fail("the client's windows did not go within a minute");
        display.pump(5);
    }
}

// What a storm does before the probe, given the windows framed for it beforehand.
using Storm = void (*)(StormClient&, const std::vector<xcb_window_t>&, int n);

void mapFlood(StormClient& client, const std::vector<xcb_window_t>&, int n)
{
    for (int i = 0; i < n; ++i) client.map("Flood " + std::to_string(i));
}

void titleStorm(StormClient& client, const std::vector<xcb_window_t>& framed, int n)
{
    for (int i = 0; i < n; ++i) client.setTitle(framed.front(), "Title " + std::to_string(i));
}

void configureStorm(StormClient& client, const std::vector<xcb_window_t>& framed, int n)
{
    for (int i = 0; i < n; ++i)
        client.resize(framed[std::size_t(i) % framed.size()], 100 + i % 200, 60 + i % 100);
}

void destroyFlood(StormClient& client, const std::vector<xcb_window_t>& framed, int)
{
    for (xcb_window_t window : framed) client.destroy(window);
}

// framedBefore < 0: as many as the storm is long.
void measureStorm(benchmark::State& state, int framedBefore, Storm storm)
{
    const int n = int(state.range(0));
    if (framedBefore < 0) framedBefore = n;
    World world;
    Xvfb server;
    std::unique_ptr<x11::LiveDisplay> display = openDisplay(server);
    double probeMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<plat::Machine> machine = world.machine(onDisplay);
        display->attach(*machine);
        machine->boot();
        settle(*display);
        StormClient client(server.displayName());
        std::vector<xcb_window_t> framed;
        for (int i = 0; i < framedBefore; ++i) framed.push_back(client.map("Framed"));
        client.flush();
        for (xcb_window_t window : framed) pumpUntilFramed(*display, client, window);
        state.ResumeTiming();
        storm(client, framed, n);
        const auto probed = Clock::now();
        const xcb_window_t probe = client.map("Probe");
        client.flush();
        pumpUntilFramed(*display, client, probe);
        probeMs += std::chrono::duration<double, std::milli>(Clock::now() - probed).count();
        state.PauseTiming();
        client.destroyAll();
        untilNoHostWindow(*display, *machine);
        display->detach();
        machine.reset();
        state.ResumeTiming();
    }
    state.counters["probe_ms"] = benchmark::Counter(probeMs, benchmark::Counter::kAvgIterations);
    state.SetComplexityN(n);
}

void X11MapFlood(benchmark::State& state)
{
    measureStorm(state, 0, mapFlood);
}

void X11DestroyFlood(benchmark::State& state)
{
    measureStorm(state, -1, destroyFlood);
}

void X11TitleStorm(benchmark::State& state)
{
    measureStorm(state, 1, titleStorm);
}

void X11ConfigureStorm(benchmark::State& state)
{
    measureStorm(state, kConfiguredWindows, configureStorm);
}

// Four sizes of storm, each twice the one before, so that the growth shows; a storm is long
// enough that two iterations are plenty.
void stormSizes(benchmark::internal::Benchmark* storm, int smallest)
{
    for (int n = smallest; n <= 8 * smallest; n *= 2) storm->Arg(n);
    storm->Iterations(2)->Complexity(benchmark::oN)->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(X11MapFlood)->ArgName("windows")->Apply([](auto* b) { stormSizes(b, 250); });
BENCHMARK(X11DestroyFlood)->ArgName("windows")->Apply([](auto* b) { stormSizes(b, 250); });
BENCHMARK(X11TitleStorm)->ArgName("titles")->Apply([](auto* b) { stormSizes(b, 2500); });
BENCHMARK(X11ConfigureStorm)->ArgName("requests")->Apply([](auto* b) { stormSizes(b, 2500); });

} // namespace bench
