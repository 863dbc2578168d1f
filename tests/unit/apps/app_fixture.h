// A small host for the applications' tests: programs on a $PATH, folders of desktop entries (the
// user's and the system's), an icon theme and plain icons, all in one temporary folder.
#pragma once

#include "disk/temp_folder.h"
#include "host_applications.h"

#include <cairo.h>
#include <sys/stat.h>

#include <string>

class HostFixture {
  public:
    HostFixture()
    {
        for (const char* folder : {"bin", "user/applications", "system/applications"})
            std::filesystem::create_directories(root_.path() / folder);
    }

    const std::filesystem::path& root() const { return root_.path(); }

    plat::HostApplicationFolders folders() const
    {
        return {{root() / "user/applications", root() / "system/applications"},
                {root() / "icons"},
                {root() / "pixmaps"},
                {root() / "bin"}};
    }

    void file(const std::string& relative, const std::string& text) const
    {
        root_.write(relative, text);
    }

    std::filesystem::path program(const std::string& name) const
    {
        root_.write("bin/" + name, "#!/bin/sh\nexit 0\n");
        ::chmod((root() / "bin" / name).c_str(), 0755);
        return root() / "bin" / name;
    }

    // An entry of the system's folder ("system/...") or the user's ("user/..."), by its path
    // below applications/.
    void entry(const std::string& where, const std::string& text) const
    {
        const std::size_t slash = where.find('/');
        root_.write(where.substr(0, slash) + "/applications/" + where.substr(slash + 1), text);
    }

    // A PNG of one colour (0xAARRGGBB, not premultiplied) at a path below the root.
    void png(const std::string& relative, int side, uint32_t colour) const
    {
        root_.write(relative, "");
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        cairo_t* cr = cairo_create(surface);
        const auto channel = [&](int shift) { return ((colour >> shift) & 0xFF) / 255.0; };
        cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), channel(24));
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(surface, (root() / relative).c_str());
        cairo_surface_destroy(surface);
    }

    std::vector<plat::HostApplication> read() const
    {
        return plat::readHostApplications(folders());
    }

  private:
    TempFolder root_;
};

// The Z: path of a host path, as the machine's drive Z: names it.
inline std::string onZ(const std::filesystem::path& path)
{
    std::string dos = "Z:";
    for (char c : path.string()) dos += c == '/' ? '\\' : (c >= 'a' && c <= 'z') ? char(c - 32) : c;
    return dos;
}
