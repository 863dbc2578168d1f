// A cairo image surface for the tests to draw on and to read back pixel by pixel.
#pragma once

#include "views.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace picture::testing {

// An image surface and a context on it, both released with the fixture.
class Screen {
  public:
    Screen(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height),
                   cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy)
    {
    }
    cairo_t* context() { return context_.get(); }
    cairo_surface_t* surface() { return surface_.get(); }

    uint32_t pixel(int x, int y)
    {
        cairo_surface_flush(surface_.get());
        const unsigned char* data = cairo_image_surface_get_data(surface_.get());
        const int stride = cairo_image_surface_get_stride(surface_.get());
        return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
    }
    // The columns and rows where the pixel differs from background, as L T R B; all -1 when none.
    plat::Rect ink(uint32_t background)
    {
        plat::Rect box{-1, -1, -1, -1};
        const int width = cairo_image_surface_get_width(surface_.get());
        const int height = cairo_image_surface_get_height(surface_.get());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (pixel(x, y) == background) continue;
                if (box.left < 0 || x < box.left) box.left = x;
                if (box.top < 0) box.top = y;
                box.right = std::max(box.right, x + 1);
                box.bottom = y + 1;
            }
        return box;
    }

  private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace picture::testing
