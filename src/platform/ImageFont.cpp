/*
 * Loads a TrueType face with FreeType at one pixel size and renders glyphs on demand into coverage
 * bitmaps, cached per character. fromBytes keeps the bytes inside the font because FreeType reads
 * the face from that memory. Each font owns its own FreeType library and face, and the destructor
 * releases both. glyph() fills the cache on first use and borrows from the fallback font for
 * non-ASCII characters the face lacks. textWidth sums the glyph advances, and textHeight is the
 * line height whatever the text.
 */
#include "platform/ImageFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/Diagnostics.h"
#include "text/Text.h"

std::shared_ptr<ImageFont> ImageFont::fromBytes(std::string bytes, const std::string& name,
                                                int pixelSize, bool smoothed) {
    std::shared_ptr<ImageFont> font(new ImageFont());
    font->name_ = name;
    font->bytes_ = std::move(bytes);
    font->pixelSize_ = pixelSize;
    font->smoothed_ = smoothed;
    FT_Library library = nullptr;
    // On this failure no library has been stored yet, so the dropped font's destructor frees
    // nothing.
    if (FT_Init_FreeType(&library) != 0) {
        diagnostic() << "font: FreeType does not start";
        return nullptr;
    }
    font->library_ = library;
    FT_Face face = nullptr;
    // Returning here drops the font, and its destructor shuts down the library already kept in
    // library_.
    if (font->bytes_.empty() ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font->bytes_.data()),
                           static_cast<FT_Long>(font->bytes_.size()), 0, &face) != 0) {
        diagnostic() << "font: '" << name << "' is not a font";
        return nullptr;
    }
    font->face_ = face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // FreeType metrics are 26.6 fixed point, and shifting by 6 drops the fraction. For example, an
    // ascender of 832 becomes 13 pixels.
    font->ascent_ = static_cast<int>(face->size->metrics.ascender >> 6);
    font->lineHeight_ = static_cast<int>(face->size->metrics.height >> 6);
    return font;
}

ImageFont::~ImageFont() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

const ImageFont::Glyph& ImageFont::glyph(char32_t code) const {
    auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;
    // The cache entry is made before rendering. A character that fails to load therefore stays
    // cached as an empty glyph with zero advance and is not tried again.
    Glyph& glyph = glyphs_[code];
    auto face = static_cast<FT_Face>(face_);
    // Only codes above 127 are borrowed, and only when the face has no index for them. The
    // borrowed top is shifted by the difference in ascents: a fallback with ascent 10 under a font
    // with ascent 13 moves down 3 pixels, so both share one baseline.
    if (fallback_ && code > 127 && FT_Get_Char_Index(face, code) == 0) {
        const Glyph& borrowed = fallback_->glyph(code);
        glyph.width = borrowed.width;
        glyph.height = borrowed.height;
        glyph.left = borrowed.left;
        glyph.top = borrowed.top + ascent_ - fallback_->ascent();  // the same baseline
        glyph.advance = borrowed.advance;
        glyph.coverage = borrowed.coverage;
        return glyph;
    }
    FT_Int32 flags = FT_LOAD_RENDER | (smoothed_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Char(face, code, flags) != 0) return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = face->glyph->bitmap_left;
    // bitmap_top is the height above the baseline, so a letter with bitmap_top 9 in a font with
    // ascent 13 starts 4 rows below the line's top.
    glyph.top = ascent_ - face->glyph->bitmap_top;
    glyph.advance = static_cast<int>(face->glyph->advance.x >> 6);
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
        const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
        for (int column = 0; column < glyph.width; ++column) {
            // Monochrome bitmaps pack eight pixels per byte, most significant bit first, and each
            // set bit becomes full coverage 255. Rows are stepped by pitch, which can exceed the
            // width.
            uint8_t value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                ? ((source[column >> 3] >> (7 - (column & 7))) & 1) * 255
                                : source[column];
            glyph.coverage[static_cast<size_t>(row) * glyph.width + column] = value;
        }
    }
    return glyph;
}

int ImageFont::textWidth(const std::string& utf8) const {
    int width = 0;
    for (char32_t code : text::decodeUtf8(utf8)) width += glyph(code).advance;
    return width;
}

int ImageFont::textHeight(const std::string&) const {
    return lineHeight_;
}
