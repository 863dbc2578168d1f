// The desktop people get on a display: the real Program Manager, which shows the host's
// applications. Their desktop entries and icons are the benchmark's own, in a data folder that
// the machine reads as its XDG_DATA_DIRS, so that a figure does not depend on what the machine
// running the benchmark has installed.
#pragma once

#include "bench_world.h"

#include "machine.h"

#include <memory>

namespace bench {

inline constexpr int kDesktopApplications = 60;

// n desktop entries, each of a program that exists (xlogo) with a 32 x 32 PNG icon of its own in
// the hicolor theme, every icon a picture of its own, in a temporary data folder.
class ApplicationsFolder {
  public:
    // With Icons::Unfound each entry names an icon that no folder holds, so that none is decoded.
    enum class Icons { OwnPictures, Unfound };
    explicit ApplicationsFolder(int applications, Icons icons = Icons::OwnPictures);

    // Reads the applications as Program Manager finds them at boot: through the data folder.
    plat::Machine::HostApplicationSource source() const;

  private:
    TemporaryFolder data_;
};

// The world with the real Program Manager, and a machine on it for the display that shows the
// applications of the folder.
std::unique_ptr<plat::Machine> desktopMachine(const World& world,
                                              const ApplicationsFolder& applications);

} // namespace bench
