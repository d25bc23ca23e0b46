/*
 * Builds images from PNG bytes or raw RGBA pixels and divides them into a grid of equal cells that
 * drawing code picks by index. fromPng decodes to 8-bit RGBA and hands the pixels to fromPixels,
 * which makes the whole picture a single cell. cutIntoCells then sets the cell size and count, and
 * cellOrigin maps a cell index back to its top-left pixel, counting row by row.
 */
#include "platform/Image.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "platform/Diagnostics.h"

std::shared_ptr<Image> Image::fromPng(const std::string& bytes, const std::string& name,
                                      int cellWidth, int cellHeight, int cells) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    // An empty buffer is refused before libpng sees it. On any decode failure the caller gets no
    // image and a diagnostic.
    if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        diagnostic() << "image: cannot decode '" << name << "'";
        return nullptr;
    }
    // Asking for RGBA after the header is read makes libpng convert any source format, so the
    // buffer holds 4 bytes per pixel.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        diagnostic() << "image: broken PNG data in '" << name << "': " << png.message;
        png_image_free(&png);
        return nullptr;
    }
    auto image = fromPixels(static_cast<int>(png.width), static_cast<int>(png.height),
                            std::move(pixels), name);
    image->cutIntoCells(cellWidth, cellHeight, cells);
    return image;
}

void Image::cutIntoCells(int cellWidth, int cellHeight, int cells) {
    // A non-positive cell size leaves the whole image as one cell, as fromPixels set it.
    if (cellWidth <= 0 || cellHeight <= 0) return;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    // Example: a 100x40 image in 30x20 cells fits 3 per row and 2 rows, so 6 cells. Asking for 8
    // keeps 6 and logs it; asking for 0 keeps 1.
    int fit = (width_ / cellWidth) * (height_ / cellHeight);
    cellCount_ = std::max(1, std::min(cells, fit));
    if (fit < cells)
        diagnostic() << "image: '" << name_ << "' holds " << fit << " of " << cells << " cells";
}

std::shared_ptr<Image> Image::fromPixels(int width, int height, std::vector<uint8_t> rgba,
                                         const std::string& name) {
    auto image = std::make_shared<Image>();
    image->name_ = name;
    image->width_ = width;
    image->height_ = height;
    image->cellWidth_ = width;
    image->cellHeight_ = height;
    image->rgba_ = std::move(rgba);
    return image;
}

void Image::cellOrigin(int cell, int& x, int& y) const {
    int perRow = std::max(1, width_ / std::max(1, cellWidth_));
    if (cell < 0 || cell >= cellCount_) cell = 0;
    x = (cell % perRow) * cellWidth_;
    y = (cell / perRow) * cellHeight_;
}
