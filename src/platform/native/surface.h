/*
 * Wraps a cairo image surface and a drawing context as owning objects that turn into plain cairo
 * pointers wherever a cairo call wants one. Pixels can be reached directly as words or drawn
 * through a context, and both ways touch the same memory. The pixel spans are worked out from the
 * size given at construction.
 */
#pragma once

#include "platform/geometry.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace quillaby {

// Premultiplied ARGB pixels that cairo can draw from and to.
class Surface {
public:
    enum class Format { translucent, opaque };

    explicit Surface(Size size, Format format = Format::translucent)
        : size_(size),
          surface_(cairo_image_surface_create(format == Format::opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                              size.width, size.height)) {}

    operator cairo_surface_t*() const { return surface_.get(); }

    Size size() const { return size_; }
    std::size_t bytes() const { return std::size_t{4} * size_.width * size_.height; }

    std::span<std::uint32_t> pixels() const {
        return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(*this)), bytes() / 4};
    }
    // Rows follow each other without padding, since both formats take four bytes a pixel and cairo
    // aligns rows to four. The leading factor makes the product a std::size_t instead of an int.
    std::span<std::uint32_t> row(int y) const {
        return pixels().subspan(std::size_t{1} * y * size_.width, size_.width);
    }

    bool writePng(const std::string& file) const {
        return cairo_surface_write_to_png(*this, file.c_str()) == CAIRO_STATUS_SUCCESS;
    }

private:
    struct Destroy {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };

    Size size_;
    std::unique_ptr<cairo_surface_t, Destroy> surface_;
};

// A cairo context on a surface.
class Brush {
public:
    explicit Brush(const Surface& surface) : context_(cairo_create(surface)) {}
    // A copy would destroy the same context twice.
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    ~Brush() { cairo_destroy(context_); }

    operator cairo_t*() const { return context_; }

private:
    cairo_t* context_;
};

} // namespace quillaby
