// The end of the session as the tasks see it: the questions passed from window to window, and
// ExitWindows, by which a program (Program Manager) asks for the end itself.
#include "end_session.h"
#include "machine_state.h"
#include "messaging.h"

namespace plat {

namespace {

// The session goes on: the windows that agreed hear so, and a task waiting in ExitWindows
// gets FALSE.
void goOn(MachineState& m, EndSessionProcedure& procedure)
{
    for (HWND agreed : procedure.agreed) sendFromSystem(agreed, WM_ENDSESSION, FALSE, 0);
    if (SentMessagePtr caller = procedure.caller) {
        caller->result = FALSE;
        caller->done = true;
        if (caller->sender) m.scheduler->markMayRun(*caller->sender);
    }
    m.endSession.reset();
}

std::string asker(MachineState& m, HWND window)
{
    if (Window* asked = m.desktop.find(window); asked && asked->windowClass)
        return asked->windowClass->module->path;
    return "a window";
}

} // namespace

void endSessionGoesOn(MachineState& m)
{
    if (m.endSession) goOn(m, *m.endSession);
}

void beginEndSession(MachineState& m, SentMessagePtr caller)
{
    EndSessionProcedure procedure;
    for (HWND hwnd : m.desktop.zOrder())
        if (Window* window = m.desktop.find(hwnd); window && window->task)
            procedure.windows.push_back(hwnd);
    procedure.caller = std::move(caller);
    m.endSession = std::move(procedure);
}

bool continueEndSession(MachineState& m)
{
    if (!m.endSession) return false;
    EndSessionProcedure& procedure = *m.endSession;
    if (procedure.pending) {
        if (!procedure.pending->done) return false;
        LRESULT answer = procedure.pending->result;
        HWND window = procedure.pendingWindow;
        procedure.pending.reset();
        if (procedure.boxNotMade) {
            m.say("warning: the end of the session is refused: " + asker(m, window) +
                  " could not ask its question; end the session again once windows have gone");
            goOn(m, procedure);
            return true;
        }
        if (answer == 0) {
            m.say("the session goes on: " + asker(m, window) + " refused to end it");
            goOn(m, procedure);
            return true;
        }
        procedure.agreed.push_back(window);
    }
    while (procedure.next < procedure.windows.size()) {
        HWND window = procedure.windows[procedure.next++];
        if (!m.desktop.find(window)) continue;
        procedure.pending = sendFromSystem(window, WM_QUERYENDSESSION, 0, 0);
        procedure.pendingWindow = window;
        return true;
    }
    return false;
}

} // namespace plat

using namespace plat;

// The caller's own windows are asked too, while it waits here handling what is sent to it. When
// every task agrees the machine ends them all, this one with them, so the call returns only
// when the session goes on. The return code (restart Windows, reboot) makes no difference here.
BOOL WINAPI ExitWindows(DWORD, UINT)
{
    MachineState& m = machine();
    Task* task = currentTask();
    if (!task || !m.booted) return FALSE;
    // Exit Windows again while the end waits: it ends now, once the caller has given the lock up.
    if (m.endSession) {
        m.say(task->module->path + " asks again for the end of the Windows session");
        m.endSession->askedAgain = true;
        return FALSE;
    }
    auto answer = std::make_shared<SentMessage>();
    answer->sender = task;
    m.say(task->module->path + " ends the Windows session (ExitWindows)");
    beginEndSession(m, answer);
    while (!answer->done) {
        handleIncomingSends(*task);
        if (answer->done) break;
        task->awaitedReply = answer;
        m.scheduler->block(*task, TaskWait::Reply);
    }
    task->awaitedReply.reset();
    return FALSE;
}
