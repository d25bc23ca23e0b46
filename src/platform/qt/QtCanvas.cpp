/*
 * Draws the program's rectangles, ovals, lines, pictures and bitmap-font text into an off-screen
 * QImage that a widget shows. Every drawing call goes through painter(), which makes the buffer
 * again when the widget's size has changed and applies the current blend, alpha and clip. Pictures
 * and glyphs keep a TintCache in their backendCache, holding premultiplied copies multiplied by
 * each drawing colour, and blit keeps scaled copies of picture parts. show and showParts end the
 * painter so the buffer is finished before the widget is asked to repaint.
 */
#include "platform/qt/QtCanvas.h"

#include <QRegion>

#include <map>

#include "text/Text.h"

namespace {
QImage tint(const QImage& original, const Colour& colour);

// Converted copies of a picture, one per drawing colour.
struct TintCache {
    // Premultiplied RGBA copy of the picture or glyph, made once by tinted or tintedGlyph.
    QImage original;
    std::map<int, QImage> byColour;

    // The picture in a drawing colour, made on first use.
    const QImage& in(const Colour& colour) {
        // Packs the three channels 8 bits each: r 255, g 128, b 0 gives 0xFF8000.
        int key = (colour.r << 16) | (colour.g << 8) | colour.b;
        auto found = byColour.find(key);
        // A colour's copy is made on first use and stays for the cache's lifetime; nothing is
        // removed.
        if (found == byColour.end()) found = byColour.emplace(key, tint(original, colour)).first;
        return found->second;
    }
};

QImage tint(const QImage& original, const Colour& colour) {
    // White would multiply every channel by 255/255, so the original is returned as it is.
    if (colour.r == 255 && colour.g == 255 && colour.b == 255) return original;
    QImage result = original.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        uchar* pixel = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x, pixel += 4) {
            // Only colour channels shrink and alpha stays, so the pixel remains validly
            // premultiplied: 200 with r 128 gives 200 * 128 / 255 = 100.
            pixel[0] = static_cast<uchar>(pixel[0] * colour.r / 255);
            pixel[1] = static_cast<uchar>(pixel[1] * colour.g / 255);
            pixel[2] = static_cast<uchar>(pixel[2] * colour.b / 255);
        }
    }
    return result;
}

// Light adds to the buffer, Shade multiplies it, and every other blend draws over it normally.
QPainter::CompositionMode compositionOf(Blend blend) {
    switch (blend) {
        case Blend::Light:
            return QPainter::CompositionMode_Plus;
        case Blend::Shade:
            return QPainter::CompositionMode_Multiply;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}
}  // namespace

QtCanvas::~QtCanvas() {
    if (painter_) painter_->end();
}

QPainter& QtCanvas::painter() {
    QSize size = widget_->size();
    // A painter is made when there is none or the widget's size changed; the old one must end
    // before back_ is replaced under it.
    if (!painter_ || back_.size() != size) {
        if (painter_) painter_->end();
        if (back_.size() != size) {
            // expandedTo keeps the buffer at least 1 x 1 for a widget of zero size.
            back_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
            // A new buffer starts black: whatever was drawn before a resize is gone.
            back_.fill(Qt::black);
        }
        painter_ = std::make_unique<QPainter>(&back_);
    }
    QPainter& p = *painter_;
    // Solid ignores alpha; the other blends draw at the state's alpha.
    p.setOpacity(state_.blend == Blend::Solid ? 1.0 : state_.alpha);
    p.setCompositionMode(compositionOf(state_.blend));
    // A negative clip width means no clip.
    if (state_.clip.width >= 0)
        p.setClipRect(state_.clip.x, state_.clip.y, state_.clip.width, state_.clip.height);
    else
        p.setClipping(false);
    // Antialiasing is reset on every call, so oval's setting lasts only for that oval.
    p.setRenderHint(QPainter::Antialiasing, false);
    return p;
}

// Source mode with no clip and full opacity replaces every pixel, ignoring blend and clip; the
// next painter() call restores them.
void QtCanvas::clear(Colour colour) {
    QPainter& p = painter();
    p.setClipping(false);
    p.setOpacity(1.0);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(back_.rect(), QColor(colour.r, colour.g, colour.b));
}

// Position moves by the origin but is not scaled; only the size is: origin x 10, x 5, width 4,
// scaleX 2 fills from 15, 8 wide.
void QtCanvas::rect(float x, float y, float width, float height) {
    QPainter& p = painter();
    p.fillRect(QRectF(state_.originX + x, state_.originY + y, width * state_.scaleX,
                      height * state_.scaleY),
               QColor(state_.colour.r, state_.colour.g, state_.colour.b));
}

void QtCanvas::oval(float x, float y, float width, float height) {
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(state_.colour.r, state_.colour.g, state_.colour.b));
    p.drawEllipse(QRectF(state_.originX + x, state_.originY + y, width * state_.scaleX,
                         height * state_.scaleY));
}

void QtCanvas::line(float x1, float y1, float x2, float y2) {
    QPainter& p = painter();
    p.setPen(QPen(QColor(state_.colour.r, state_.colour.g, state_.colour.b), 1));
    // The start is moved by the origin, and the end lies at the start plus the scaled difference.
    float startX = state_.originX + x1, startY = state_.originY + y1;
    p.drawLine(QPointF(startX, startY),
               QPointF(startX + (x2 - x1) * state_.scaleX, startY + (y2 - y1) * state_.scaleY));
}

const QImage& QtCanvas::tinted(const Image& image) {
    // backendCache lives on a const Image, so it is filled here on first use; the conversion gives
    // the cache pixels of its own.
    if (!image.backendCache) {
        auto cache = std::make_shared<TintCache>();
        cache->original = QImage(image.rgba().data(), image.width(), image.height(),
                                 image.width() * 4, QImage::Format_RGBA8888)
                              .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        image.backendCache = cache;
    }
    return static_cast<TintCache*>(image.backendCache.get())->in(state_.colour);
}

void QtCanvas::image(const Image* image, float x, float y, int cell) {
    if (!image) return;
    int sourceX, sourceY;
    image->cellOrigin(cell, sourceX, sourceY);
    imagePart(image, x, y, static_cast<float>(image->cellWidth()),
              static_cast<float>(image->cellHeight()), sourceX, sourceY, image->cellWidth(),
              image->cellHeight());
}

void QtCanvas::imagePart(const Image* image, float x, float y, float width, float height,
                         int sourceX, int sourceY, int sourceWidth, int sourceHeight) {
    if (!image) return;
    const QImage& source = tinted(*image);
    // Called only for its effect: it makes sure painter_ exists and carries the current state
    // before blit uses it directly.
    painter();
    blit(source,
         QRectF(state_.originX + x, state_.originY + y, width * state_.scaleX,
                height * state_.scaleY),
         QRect(sourceX, sourceY, sourceWidth, sourceHeight));
}

void QtCanvas::blit(const QImage& source, const QRectF& target, const QRect& part) {
    QPainter& p = *painter_;
    // Target corners and size are rounded to whole pixels; a part drawn at its own size skips
    // scaling.
    QPoint at(qRound(target.x()), qRound(target.y()));
    QSize size(qRound(target.width()), qRound(target.height()));
    if (size.isEmpty() || part.isEmpty()) return;
    if (size == part.size()) {
        p.drawImage(at, source, part);
        return;
    }
    // Scaled parts are keyed by the source image, the part and the target size, so each size of a
    // part is scaled once.
    auto key = std::make_tuple(source.cacheKey(), part.x(), part.y(), part.width(), part.height(),
                               size.width(), size.height());
    auto found = scaledParts_.find(key);
    if (found == scaledParts_.end()) {
        // The cache is emptied as a whole once it holds more than 512 parts.
        if (scaledParts_.size() > 512) scaledParts_.clear();  // sizes changed a lot: start anew
        QImage scaled =
            source.copy(part).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        found = scaledParts_.emplace(key, std::move(scaled)).first;
    }
    p.drawImage(at, found->second);
}

const QImage& QtCanvas::tintedGlyph(const ImageFont::Glyph& glyph) {
    if (!glyph.backendCache) {
        auto cache = std::make_shared<TintCache>();
        QImage white(glyph.width, glyph.height, QImage::Format_RGBA8888_Premultiplied);
        for (int y = 0; y < glyph.height; ++y) {
            uchar* pixel = white.scanLine(y);
            for (int x = 0; x < glyph.width; ++x, pixel += 4) {
                uchar coverage = glyph.coverage[static_cast<size_t>(y) * glyph.width + x];
                // Coverage goes into all four channels, giving premultiplied white whose alpha is
                // the coverage; tinting then gives the glyph its colour.
                pixel[0] = pixel[1] = pixel[2] = pixel[3] = coverage;
            }
        }
        cache->original = white;
        glyph.backendCache = cache;
    }
    return static_cast<TintCache*>(glyph.backendCache.get())->in(state_.colour);
}

void QtCanvas::text(const std::string& text, float x, float y) {
    const ImageFont* font = state_.font;
    if (!font) return;
    painter();
    float penX = state_.originX + x;
    float top = state_.originY + y;
    // Bytes are decoded to code points first; a glyph with no pixels, such as a space, still moves
    // the pen by its advance.
    for (char32_t code : text::decodeUtf8(text)) {
        const ImageFont::Glyph& glyph = font->glyph(code);
        if (glyph.width > 0 && glyph.height > 0) {
            blit(tintedGlyph(glyph),
                 QRectF(penX + glyph.left * state_.scaleX, top + glyph.top * state_.scaleY,
                        glyph.width * state_.scaleX, glyph.height * state_.scaleY),
                 QRect(0, 0, glyph.width, glyph.height));
        }
        penX += glyph.advance * state_.scaleX;
    }
}

// Painting ends before the widget reads the buffer; the frame is drawn and shown within
// one event, so the widget never meets a half-drawn buffer.
void QtCanvas::endPainting() {
    // Resetting the painter makes the next drawing call start a new one on the same buffer.
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void QtCanvas::show() {
    endPainting();
    widget_->update();
}

void QtCanvas::showParts(const std::vector<ClipRect>& parts) {
    endPainting();
    QRegion region;
    // Only the union of the given rectangles is repainted by the widget.
    for (const ClipRect& part : parts) region += QRect(part.x, part.y, part.width, part.height);
    widget_->update(region);
}
