#include "x11_desktop.h"

#include "x11_screen.h"

#include "application_folders.h"
#include "host_applications.h"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace bench {

namespace {

constexpr int kIconSide = 32;

// A picture of its own for each application: a gradient of its own colours, so that every row
// holds many runs of pixels as real icons do, with a transparent corner.
void writeIcon(const fs::path& file, int index)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconSide, kIconSide);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < kIconSide; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < kIconSide; ++x) {
            const bool corner = x + y < 6;
            const uint32_t red = uint32_t(x * 8 + index * 37) & 0xFF;
            const uint32_t green = uint32_t(y * 8 + index * 53) & 0xFF;
            const uint32_t blue = uint32_t((x ^ y) * 8 + index * 11) & 0xFF;
            row[x] = corner ? 0 : 0xFF000000 | red << 16 | green << 8 | blue;
        }
    }
    cairo_surface_mark_dirty(surface);
    const cairo_status_t written = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (written != CAIRO_STATUS_SUCCESS) fail("cannot write the icon " + file.string());
}

void writeEntry(const fs::path& file, int index, const std::string& icon)
{
    std::ofstream entry(file);
    entry << "[Desktop Entry]\nType=Application\nName=Application " << index
          << "\nExec=" << kXlogoFile << "\nIcon=" << icon << '\n';
    if (!entry.flush()) fail("cannot write the desktop entry " + file.string());
}

} // namespace

ApplicationsFolder::ApplicationsFolder(int applications, Icons icons)
{
    const fs::path entries = data_.path() / "applications";
    const fs::path iconFolder = data_.path() / "icons/hicolor/32x32/apps";
    fs::create_directories(entries);
    fs::create_directories(iconFolder);
    for (int i = 0; i < applications; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "bench-app-%02d", i);
        if (icons == Icons::OwnPictures) writeIcon(iconFolder / (std::string(name) + ".png"), i);
        writeEntry(entries / (std::string(name) + ".desktop"), i, name);
    }
}

plat::Machine::HostApplicationSource ApplicationsFolder::source() const
{
    // The user's own data folder is the data folder too, so that nothing of the home of the
    // person running the benchmark is read.
    const std::string data = data_.path().string();
    return [data] {
        return plat::readHostApplications(plat::applicationFoldersFrom(
            {data.c_str(), data.c_str(), std::getenv("PATH"), fs::path(data)}));
    };
}

std::unique_ptr<plat::Machine> desktopMachine(const World& world,
                                              const ApplicationsFolder& applications)
{
    std::unique_ptr<plat::Machine> machine = world.machine(onDisplay);
    machine->setHostApplicationSource(applications.source());
    return machine;
}

} // namespace bench
