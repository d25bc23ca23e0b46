#include "clefs.h"

#include "notes.h"
#include "painting.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace picturegen {

namespace {

const QColor INK(0, 0, 0);
// The octave figure is drawn at this share of the font's own, so that it stays small
// beside the clef and, under the treble clef's tail, inside the cell.
constexpr double EIGHT_SCALE = 0.7;
// Room between the figure and the treble clef's stem, where the cell leaves little.
constexpr double EIGHT_BESIDE_STEM = 1.5;

// The closed shapes of an outline, each with its curves kept.
std::vector<QPainterPath> subpaths(const QPainterPath& path) {
    std::vector<QPainterPath> parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            parts.emplace_back();
            parts.back().setFillRule(path.fillRule());
            parts.back().moveTo(e.x, e.y);
        } else if (e.isLineTo()) {
            parts.back().lineTo(e.x, e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            parts.back().cubicTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
            i += 2;
        }
    }
    return parts;
}

// The octave figure of an 8vb clef of the music font: the shapes the 8vb glyph has beyond
// those of the plain clef (it holds the clef's shapes first), in the font's own place.
QPainterPath octaveFigure(char32_t plain, char32_t octave) {
    const size_t clefParts = subpaths(Fonts::music(plain)).size();
    const std::vector<QPainterPath> parts = subpaths(Fonts::music(octave));
    QPainterPath eight;
    eight.setFillRule(Qt::WindingFill);
    for (size_t i = clefParts; i < parts.size(); ++i) eight.addPath(parts[i]);
    return eight;
}

QPainterPath scaledAbout(const QPainterPath& p, double k, QPointF at) {
    QTransform t;
    t.translate(at.x(), at.y());
    t.scale(k, k);
    t.translate(-at.x(), -at.y());
    return t.map(p);
}

// The C clef with its centre, where the two curls meet, on the given cell row. In the font
// the clef spans the staff from the baseline (bottom line) up four spaces, so its centre is
// the middle line; its bars, the shape at the left, mark that span exactly.
void drawCClef(QPainter& p, double x0, double line) {
    const QPainterPath c = Fonts::music(glyph::C_CLEF);
    double top = 0, bottom = -MUSIC_EM;
    for (const QPainterPath& part : subpaths(c)) {
        const QRectF b = part.boundingRect();
        if (b.left() <= c.boundingRect().left() + 0.01) {
            top = b.top();
            bottom = b.bottom();
        }
    }
    const double centre = (top + bottom) / 2;
    p.fillPath(c.translated(x0 + 2.0 - c.boundingRect().left(), line - centre), INK);
}

void drawTreble8vb(QPainter& p, double x0) {
    using namespace notecell;
    const QPainterPath clef = trebleClef(x0);
    p.fillPath(clef, INK);
    // The cell ends where the clef's tail does, so the figure stands at the foot of the
    // clef, right of the descending stem, its base on the tail's lowest point.
    QPainterPath eight = octaveFigure(glyph::G_CLEF, glyph::G_CLEF_8VB);
    eight = scaledAbout(eight, EIGHT_SCALE, eight.boundingRect().center());
    QPainterPath band;
    band.addRect(QRectF(x0, TREBLE_G_LINE + 30.0, W, H));  // below the bottom line
    const double stemRight = clef.intersected(band).boundingRect().right();
    const QRectF e = eight.boundingRect();
    p.fillPath(eight.translated(stemRight + EIGHT_BESIDE_STEM - e.left(),
                                clef.boundingRect().bottom() - e.bottom()),
               INK);
}

void drawBass8vb(QPainter& p, double x0) {
    using namespace notecell;
    const QPainterPath clef = bassClef(x0);
    p.fillPath(clef, INK);
    // The figure keeps the font's place across the clef and stands in the lowest space,
    // under the hook, which ends on the second line; two spaces below the F line and three.
    QPainterPath eight = likeBassClef(octaveFigure(glyph::F_CLEF, glyph::F_CLEF_8VB))
                             .translated(bassClefShift(x0), BASS_F_LINE);
    const QRectF e = eight.boundingRect();
    eight = scaledAbout(eight, EIGHT_SCALE, e.center());
    const double lowestSpace = BASS_F_LINE + 2.5 * STAFF_SPACE;
    p.fillPath(eight.translated(0, lowestSpace - eight.boundingRect().center().y()), INK);
}

}  // namespace

QImage makeClefSheet() {
    using namespace clefcell;
    QImage img = blank(W * COUNT, H);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawCClef(p, ALTO * W, ALTO_C_LINE);
        drawTreble8vb(p, TREBLE_8VB * W);
        drawBass8vb(p, BASS_8VB * W);
    }
    // The tenor clef is the alto clef a staff space higher, pixel for pixel.
    const QImage alto = img.copy(ALTO * W, 0, W, H);
    QPainter p(&img);
    p.drawImage(QPointF(TENOR * W, TENOR_C_LINE - ALTO_C_LINE), alto);
    return img;
}

}  // namespace picturegen
