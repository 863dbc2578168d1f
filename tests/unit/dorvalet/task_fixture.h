// Dorvalet's functions keep their state in per-task globals, so a test runs them where they run
// for real: inside a task of the machine. The probe program's WinMain runs the test's body and
// ends; the test reads what the body recorded once the start has returned.
#pragma once

#include "core/machine_fixture.h"

#include <functional>
#include <utility>

namespace dorvalet::test {

// Set by the test before it starts the probe; read on the probe's task thread, which runs only
// while the test's thread waits inside Machine::start.
inline std::function<void()> probeBody;

inline int PASCAL ProbeMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    probeBody();
    return 0;
}

class TaskTest : public plat::test::MachineTest {
  protected:
    plat::Machine& bootWithProbe(std::vector<plat::BuiltinProgram> programs = {})
    {
        programs.push_back({"PROBE", ProbeMain, nullptr});
        machine_ = &boot(std::move(programs));
        program("C:\\TEST\\PROBE.EXE", {"builtin=PROBE"});
        return *machine_;
    }

    // Runs body as the WinMain of a fresh task, so that it sees a fresh set of Dorvalet's
    // globals, and returns when that task has ended.
    void runInTask(std::function<void()> body)
    {
        probeBody = std::move(body);
        ASSERT_GE(machine_->start("C:\\TEST\\PROBE.EXE"), 32u);
        EXPECT_EQ(machine_->module("C:\\TEST\\PROBE.EXE").running, 0) << "the probe ended";
    }

    // The top-level windows of a module, top-most first.
    std::vector<HWND> handlesOf(const std::string& module)
    {
        std::vector<HWND> handles;
        for (const plat::WindowView& window : windowsOf(module)) handles.push_back(window.handle);
        return handles;
    }

  private:
    plat::Machine* machine_ = nullptr;
};

} // namespace dorvalet::test
