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

    // A PNG of one colour (0xAARRGGBB, not premultiplied) at a path below the root, side pixels
    // wide and as high (or height high).
    void png(const std::string& relative, int side, uint32_t colour, int height = 0) const
    {
        root_.write(relative, "");
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, height ? height : side);
        cairo_t* cr = cairo_create(surface);
        const auto channel = [&](int shift) { return ((colour >> shift) & 0xFF) / 255.0; };
        cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), channel(24));
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(surface, (root() / relative).c_str());
        cairo_surface_destroy(surface);
    }

    // A PNG of some 64 KB that says it is width x height pixels: its signature, its header
    // chunk and one chunk of pixels that begins as a compressed stream does, their checksums
    // right.
    void pngHeader(const std::string& relative, uint32_t width, uint32_t height) const
    {
        std::string header;
        for (uint32_t value : {width, height}) header += bigEndian(value);
        header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, no interlace
        const std::string pixels = "\x78\x9c" + std::string(65000, '\0');
        root_.write(relative, "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", pixels));
    }

    std::vector<plat::HostApplication> read() const
    {
        return plat::readHostApplications(folders());
    }

  private:
    static std::string bigEndian(uint32_t value)
    {
        std::string bytes;
        for (int shift = 24; shift >= 0; shift -= 8) bytes += char(value >> shift);
        return bytes;
    }

    static std::string chunk(const std::string& type, const std::string& data)
    {
        return bigEndian(uint32_t(data.size())) + type + data + bigEndian(crc32Of(type + data));
    }

    // The CRC-32 of the PNG format (ISO 3309), over a chunk's type and data.
    static uint32_t crc32Of(const std::string& bytes)
    {
        uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    }

    TempFolder root_;
};

// The Z: path of a host path, as the machine's drive Z: names it.
inline std::string onZ(const std::filesystem::path& path)
{
    std::string dos = "Z:";
    for (char c : path.string()) dos += c == '/' ? '\\' : (c >= 'a' && c <= 'z') ? char(c - 32) : c;
    return dos;
}
