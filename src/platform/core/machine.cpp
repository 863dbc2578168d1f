// The operator's door: the world, boot and the end of the session, and time.
#include "dialog_boxes.h"
#include "end_session.h"
#include "host_session_end.h"
#include "loader.h"
#include "machine_impl.h"
#include "messaging.h"
#include "windowing.h"

namespace plat {

Machine::Machine(std::filesystem::path drivesRoot, MachineSettings settings,
                 std::vector<BuiltinProgram> builtins, TranscriptSink transcript)
    : impl_(std::make_unique<Impl>(std::move(drivesRoot), std::move(settings), std::move(builtins),
                                   std::move(transcript)))
{
}

// Defined here, where Impl is a complete type, because deleting it needs the whole type.
Machine::~Machine() = default;

// Lets the tasks run until none can go on, then moves the end of the session one step further, and
// repeats while such a step gives the tasks new work. The profiles are flushed last, so that they
// include what the tasks wrote on the way.
void Machine::Impl::settle()
{
    for (;;) {
        state.scheduler->runUntilIdle();
        if (state.endSession && advanceEndSession()) continue;
        break;
    }
    state.profile.flush();
    state.privateProfiles.flush();
}

void Machine::setSettings(const MachineSettings& settings)
{
    // Only stored: boot() copies these into the running settings, so until then the session keeps
    // its old ones while settings() already answers with the new.
    impl_->state.pendingSettings = settings;
}
const MachineSettings& Machine::settings() const
{
    return impl_->state.pendingSettings;
}

Outcome Machine::writeFile(std::string_view dosPath, std::string_view contents)
{
    MachineState& m = impl_->state;
    DiskError error = DiskError::None;
    std::optional<DosPath> path = m.disk.parse(dosPath, &error);
    // One variable serves both steps: the write runs only for a path that parsed, so it cannot
    // replace the reason parse gave.
    if (path) error = m.disk.writeFile(*path, contents);
    if (error != DiskError::None)
        return Outcome::failure("cannot write " + std::string(dosPath) + ": " +
                                diskErrorText(error));
    return {};
}

Outcome Machine::readFile(std::string_view dosPath, std::string& contents) const
{
    const MachineState& m = impl_->state;
    DiskError error = DiskError::None;
    std::optional<DosPath> path = m.disk.parse(dosPath, &error);
    if (path) error = m.disk.readFile(*path, contents);
    if (error != DiskError::None)
        return Outcome::failure("cannot read " + std::string(dosPath) + ": " +
                                diskErrorText(error));
    return {};
}

Outcome Machine::removeFile(std::string_view dosPath)
{
    MachineState& m = impl_->state;
    DiskError error = DiskError::None;
    std::optional<DosPath> path = m.disk.parse(dosPath, &error);
    if (path) error = m.disk.removeFile(*path);
    if (error != DiskError::None)
        return Outcome::failure("cannot remove " + std::string(dosPath) + ": " +
                                diskErrorText(error));
    return {};
}

Outcome Machine::profileWrite(std::string_view section, std::optional<std::string_view> key,
                              std::optional<std::string_view> value)
{
    MachineState& m = impl_->state;
    // A string_view need not end in a zero, so copies are made for the C strings. An absent key or
    // value goes on as null, which keeps it apart from an empty one.
    std::string sectionText(section), keyText(key.value_or("")), valueText(value.value_or(""));
    bool written = m.profile.writeString(sectionText.c_str(), key ? keyText.c_str() : nullptr,
                                         value ? valueText.c_str() : nullptr);
    m.profile.flush();
    if (!written) return Outcome::failure("WIN.INI refused the write to [" + sectionText + "]");
    return {};
}

std::optional<std::string> Machine::profileRead(std::string_view section, std::string_view key)
{
    return impl_->state.profile.value(section, key);
}

std::vector<std::string> Machine::profileKeys(std::string_view section)
{
    return impl_->state.profile.keys(section);
}

bool Machine::profileHasSection(std::string_view section)
{
    return impl_->state.profile.hasSection(section);
}

Outcome Machine::profileText(std::string& text)
{
    MachineState& m = impl_->state;
    // Flushed first, so that the text read from the disk includes writes the store still holds.
    m.profile.flush();
    std::string dosPath = profilePath();
    std::optional<DosPath> path = m.disk.parse(dosPath);
    text.clear();
    DiskError error = path ? m.disk.readFile(*path, text) : DiskError::InvalidPath;
    // A WIN.INI that does not exist counts as an empty one, not as a failure.
    if (error == DiskError::FileNotFound) return {};
    if (error != DiskError::None)
        return Outcome::failure("cannot read " + dosPath + ": " + diskErrorText(error));
    return {};
}

std::string Machine::profilePath() const
{
    std::string directory = impl_->state.settings.windowsDirectory;
    // A root directory already ends in a backslash: "C:\" gives "C:\WIN.INI", and "C:\WINDOWS"
    // gives "C:\WINDOWS\WIN.INI".
    if (directory.empty() || directory.back() != '\\') directory += '\\';
    return directory + "WIN.INI";
}

bool Machine::booted() const
{
    return impl_->state.booted;
}

namespace {

std::vector<std::string> startupNames(MachineState& m, const char* key)
{
    char line[1024];
    m.profile.getString("windows", key, "", line, int(sizeof line));
    std::vector<std::string> names;
    std::string name;
    // Separators in a row give no empty names: "CLOCK, CALC" ends CLOCK at the comma and finds
    // nothing to add at the space. The closing zero counts as a separator too, so the last name is
    // added before the loop ends.
    for (const char* c = line;; ++c) {
        if (*c == '\0' || *c == ' ' || *c == '\t' || *c == ',') {
            if (!name.empty()) names.push_back(name);
            name.clear();
            if (*c == '\0') break;
        } else {
            name.push_back(*c);
        }
    }
    return names;
}

} // namespace

void Machine::Impl::startFromList(const char* key, int cmdShow)
{
    MachineState& m = state;
    // The list is read once, before its first program starts, so a program that changes WIN.INI
    // does not alter the run.
    for (const std::string& name : startupNames(m, key)) {
        // A name without a directory lies in the Windows directory.
        std::string path =
            name.find_first_of("\\:") == std::string::npos
                ? m.windowsDirectory() + (m.windowsDirectory().back() == '\\' ? "" : "\\") + name
                : name;
        UINT result = execProgram(path, cmdShow, nullptr);
        // WinExec results below 32 are error codes. The failure is told and the next name still
        // gets its turn.
        if (result < 32)
            m.say(std::string(key) + "=: cannot start " + name + ": WinExec gives " +
                  std::to_string(result));
        // Each program runs until it has nothing to do before the next one is started, which keeps
        // the order of the list.
        settle();
    }
}

// Starts a session anew: ends a running one, takes up the pending settings, resets what the last
// session left, loads USER, and then starts the programs of WIN.INI and the shell. When the
// Windows directory is missing it returns early and the machine stays not booted.
void Machine::boot()
{
    MachineState& m = impl_->state;
    if (m.booted) {
        m.say("Windows is restarted: the running session ends without asking");
        impl_->finishSession();
    }
    m.settings = m.pendingSettings;
    m.setUpHostDrive();
    std::optional<DosPath> windowsDirectory = m.disk.parse(m.windowsDirectory());
    if (!windowsDirectory || !m.disk.isDirectory(*windowsDirectory)) {
        m.say("Windows cannot start: its directory " + m.windowsDirectory() + " is missing");
        return;
    }
    m.clock = 0;
    m.handles.reset();
    m.desktop.reset(m.settings.screenWidth, m.settings.screenHeight);
    m.modules.reset();
    m.menus.reset();
    m.timers.reset();
    m.icons.clear();
    m.iconsToRead.clear();
    m.fonts.clear();
    m.files.clear();
    m.searches.clear();
    m.privateProfiles.reset();
    m.focus = 0;
    m.shownMenus.clear();
    // The records themselves outlast a boot; only their start mark is cleared.
    for (auto& [path, record] : m.records) record.started = 0;
    m.endSession.reset();
    // A WIN.INI with no place on the disk leaves the store without a file, never with the last one.
    m.profile.setFile(m.profileHostPath().value_or(std::filesystem::path()));
    m.disk.resetDosState(*windowsDirectory);
    // The host's applications are read anew at each boot, so that a new desktop entry shows.
    m.hostApplications.clear();
    if (m.hostDisplay && m.hostApplicationSource) m.hostApplications = m.hostApplicationSource();

    // The table was emptied just now: USER's handles are always free.
    m.userModule = m.modules.load(m.systemDirectory() + "\\USER.EXE", nullptr, true, true);
    registerSystemClasses(*m.userModule);
    m.arrowCursor = m.handles.allocate();
    m.waitCursor = m.handles.allocate();
    m.cursor = m.arrowCursor;
    m.applicationIcon = m.handles.allocate();
    for (HGDIOBJ& object : m.stockObjects) object = m.handles.allocate();
    m.booted = true;
    m.say("Windows " + std::to_string(m.settings.versionMajor) + "." +
          (m.settings.versionMinor < 10 ? "0" : "") + std::to_string(m.settings.versionMinor) +
          " starts: " + std::to_string(m.settings.screenWidth) + " x " +
          std::to_string(m.settings.screenHeight) + ", " + m.windowsDirectory());

    // Programs under load= start minimized and without activation, those under run= in a normal
    // window. Both lists have settled before the shell starts.
    impl_->startFromList("load", SW_SHOWMINNOACTIVE);
    impl_->startFromList("run", SW_SHOWNORMAL);
    std::string shell =
        m.windowsDirectory() + (m.windowsDirectory().back() == '\\' ? "" : "\\") + "PROGMAN.EXE";
    if (UINT result = execProgram(shell, SW_SHOWNORMAL, nullptr); result < 32)
        m.say("cannot start the shell " + shell + ": WinExec gives " + std::to_string(result));
    impl_->settle();
}

namespace {

// Makes the directory current, with its drive. It is checked first, so that a path which is no
// directory leaves the current drive as it was. Drives count from zero: 'C' - 'A' selects 2.
bool enterDirectory(Disk& disk, const std::string& directory)
{
    std::optional<DosPath> path = disk.parse(directory);
    if (!path || !disk.isDirectory(*path)) return false;
    disk.selectDisk(path->drive - 'A');
    return disk.changeDirectory(directory) == DiskError::None;
}

std::string programDirectoryOf(Disk& disk, std::string_view commandLine)
{
    // The program's name ends at the first space or tab: "C:\APPS\EDIT.EXE A.TXT" is judged by
    // "C:\APPS\EDIT.EXE". A name without a backslash gives an empty result, and start() then
    // leaves the current directory alone.
    std::string name(commandLine.substr(0, commandLine.find_first_of(" \t")));
    if (name.find('\\') == std::string::npos) return {};
    std::optional<DosPath> path = disk.parse(name);
    return path ? path->directoryText() : std::string();
}

} // namespace

bool Machine::hasDirectory(std::string_view dosPath)
{
    Disk& disk = impl_->state.disk;
    std::optional<DosPath> path = disk.parse(dosPath);
    return path && disk.isDirectory(*path);
}

// Returns 0 when Windows is not running, 3 when the given working directory cannot be entered, and
// otherwise what execProgram gave. That result is taken before the tasks settle, so the program
// may already have ended when the caller sees it.
UINT Machine::start(std::string_view commandLine, std::string_view workingDirectory)
{
    MachineState& m = impl_->state;
    if (!m.booted) return 0;
    if (!workingDirectory.empty()) {
        if (!enterDirectory(m.disk, std::string(workingDirectory))) return 3;
    } else if (std::string own = programDirectoryOf(m.disk, commandLine); !own.empty()) {
        // Unlike a working directory that was asked for, a failure here does not stop the start;
        // execProgram still judges the command line.
        enterDirectory(m.disk, own);
    }
    UINT result = execProgram(commandLine, SW_SHOWNORMAL, nullptr);
    impl_->settle();
    return result;
}

void Machine::Impl::finishSession()
{
    // The tasks end first, while the desktop still stands, and the profiles are flushed last, so
    // that what a task wrote before its end is kept.
    state.scheduler->killAll();
    state.endSession.reset();
    state.booted = false;
    state.desktop.reset(state.settings.screenWidth, state.settings.screenHeight);
    state.profile.flush();
    state.privateProfiles.flush();
}

// Takes one step of the end of the session. True means that the tasks may have new work, so
// settle() runs them and calls again; false means that the end waits for someone or is over.
bool Machine::Impl::advanceEndSession()
{
    MachineState& m = state;
    // Asked again, the end waits no more for the host programs, but every question of the
    // machine's programs is still put and answered: the one that waits is still the one to answer.
    if (m.endSession->askedAgain && !m.endSession->pending) {
        endAtOnce();
        return false;
    }
    if (continueEndSession(m)) return true;
    EndSessionProcedure& procedure = *m.endSession;
    // A box waits for the user, or the host programs are closing on the display.
    if (procedure.pending || procedure.hostsClosing) return false;
    // The host programs close first, while Windows still runs: one may ask the person.
    if (beginClosingHostPrograms(m, procedure)) return false;
    // This resets endSession, so procedure refers to nothing afterwards and must not be used.
    endTheSession();
    return false;
}

// The person asked again for an end that waits for the host programs (one that keeps asking
// may never let it come): what every program answered stands (Dorvalet saved if it was answered
// Yes), and what still runs on the display is asked to close and then cut off as the session's
// end does (endAllHostPrograms).
void Machine::Impl::endAtOnce()
{
    state.say("the end of the session was asked again: Windows ends now");
    endTheSession();
}

void Machine::Impl::endTheSession()
{
    MachineState& m = state;
    // A window may have gone since it agreed, so each is looked up again before the message is
    // sent.
    for (HWND agreed : m.endSession->agreed)
        if (m.desktop.find(agreed)) sendFromSystem(agreed, WM_ENDSESSION, TRUE, 0);
    // The tasks run once more before finishSession() kills them, so that they can act on what was
    // just sent.
    m.scheduler->runUntilIdle();
    m.endSession.reset();
    finishSession();
    m.say("Windows ends");
}

bool Machine::closingHostPrograms() const
{
    const MachineState& m = impl_->state;
    return m.endSession && m.endSession->hostsClosing;
}

// The first call begins the end, and a further call while it is under way marks it as asked again,
// which advanceEndSession() acts on. The result is whether Windows has ended by now; false leaves
// the session running, perhaps with a question open.
bool Machine::endSession()
{
    MachineState& m = impl_->state;
    if (!m.booted) return true;
    if (!m.endSession)
        beginEndSession(m, nullptr);
    else
        m.endSession->askedAgain = true;
    impl_->settle();
    return !m.booted;
}

// Moves the machine's clock without real waiting, from one due timer to the next, and lets the
// tasks settle after each. From 1000 with ms 500 and a single one-shot timer due at 1200, the
// clock goes to 1200, the timer fires, and the clock ends at 1500. A box that waits for an answer
// stops it early, with the clock left where it was.
void Machine::wait(std::optional<uint32_t> ms)
{
    MachineState& m = impl_->state;
    Impl& impl = *impl_;
    impl.settle();
    if (!m.booted) return;
    // Without a given time, the wait lasts until no timers are left, but at most 60000 ms, since a
    // repeating timer would never let it end.
    uint64_t limit = m.clock + (ms ? *ms : 60000);
    auto boxWaits = [&] { return topBox().has_value(); };
    while (!boxWaits()) {
        if (!ms && m.timers.empty()) return;
        Timer* timer = m.timers.nextDue(limit);
        if (!timer) break;
        // A timer that is already overdue fires at the present time; the clock never goes back.
        if (timer->due > m.clock) {
            m.clock = timer->due;
            m.say("time " + std::to_string(m.clock) + " ms");
        }
        m.timers.fire(*timer);
        // Marked before settling, as the scheduler looks only at marked tasks and would otherwise
        // leave this one asleep.
        if (timer->task) m.scheduler->markMayRun(*timer->task);
        impl.settle();
    }
    if (!boxWaits() && m.clock < limit) {
        m.clock = limit;
        m.say("time " + std::to_string(m.clock) + " ms");
    }
}

uint32_t Machine::now() const
{
    // Only the low 32 bits are given, so the value starts again from zero after 4294967296 ms,
    // about 49.7 days.
    return uint32_t(impl_->state.clock);
}

} // namespace plat
