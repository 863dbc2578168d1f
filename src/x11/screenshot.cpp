// The screen as a PNG file, read back from the server so that it shows what a person sees.
#include "connection.h"
#include "display.h"
#include "frame_set.h"

#include <cairo.h>

namespace x11 {

std::string LiveDisplay::savePicture(const std::filesystem::path& file)
{
    if (broken()) return "the X display " + displayName() + " went away";
    // The programs on the display paint in their own time: what they had to draw is given a
    // moment to reach the screen.
    for (int round = 0; round < 5; ++round) pump(40);
    x_->roundTrip();
    const uint16_t width = x_->screen()->width_in_pixels;
    const uint16_t height = x_->screen()->height_in_pixels;
    const Reply<xcb_get_image_reply_t> image{xcb_get_image_reply(
        x_->xcb(),
        xcb_get_image(x_->xcb(), XCB_IMAGE_FORMAT_Z_PIXMAP, x_->root(), 0, 0, width, height, ~0u),
        nullptr)};
    if (!image) return "the X display " + displayName() + " gave no image of its screen";
    std::string error;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    const int length = xcb_get_image_data_length(image.get());
    if (image->depth != 24 || length < stride * height) {
        error = "the screen of " + displayName() + " is not 24-bit colour";
    } else {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            xcb_get_image_data(image.get()), CAIRO_FORMAT_RGB24, width, height, stride);
        if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
            error = "cannot write the picture " + file.string();
        cairo_surface_destroy(surface);
    }
    return error;
}

} // namespace x11
