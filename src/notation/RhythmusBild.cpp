#include "notation/RhythmusBild.h"

#include <algorithm>
#include <cmath>

#include "data/Daten.h"
#include "music/Schluessel.h"
#include "notation/Note.h"

namespace {

constexpr float kMarkeSpanne = 16;  // a mark at the window's edge moves this far from the head
constexpr int kTinte = 1;           // near black, as the note sheet's ink

// Draws in the note frame at scale 1 pixels; `s` is the window's scale.
struct Stift {
    Canvas& c;
    float s;
    void rect(float x, float y, float w, float h) const { c.rect(x * s, y * s, w * s, h * s); }
    void dot(float cx, float cy, float d) const {
        c.oval((cx - d / 2) * s, (cy - d / 2) * s, d * s, d * s);
    }
    // A stroke of round pen dots, thickness from `d1` to `d2`.
    void stroke(float x1, float y1, float x2, float y2, float d1, float d2) const {
        const float len = std::hypot(x2 - x1, y2 - y1);
        const int steps = std::max(2, static_cast<int>(len * 2));
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            dot(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, d1 + (d2 - d1) * t);
        }
    }
    // A quadratic curve through a control point, thickness swelling towards its middle.
    void curve(float x1, float y1, float cx, float cy, float x2, float y2, float dEnd,
               float dMid) const {
        const float len = std::hypot(x2 - x1, y2 - y1) + std::abs(cy - y1);
        const int steps = std::max(4, static_cast<int>(len * 2));
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const float u = 1 - t;
            const float x = u * u * x1 + 2 * u * t * cx + t * t * x2;
            const float y = u * u * y1 + 2 * u * t * cy + t * t * y2;
            dot(x, y, dEnd + (dMid - dEnd) * std::sin(3.14159265f * t));
        }
    }
    // A beam: a parallelogram between two stem ends, drawn column by column.
    void beam(float x1, float y1, float x2, float y2, float dicke) const {
        DrawStateGuard guard(c);
        const float left = x1 * s, right = x2 * s;
        for (float px = left; px < right; px += 1) {
            const float y = y1 + (y2 - y1) * (px - left) / std::max(1.0f, right - left);
            c.rect(px, y * s, 1, dicke * s);
        }
    }
};

void drawHead(const Stift& p, const SatzZeichen& z) {
    const Image* bild = Note::NotenBild.get();
    if (z.Basis == 1) {
        p.c.setScale(p.s, p.s);
        p.c.image(bild, z.X * p.s, (z.KopfY() - 69) * p.s, Note::kGanze);
        p.c.setScale(1, 1);
        return;
    }
    if (!bild) return;
    // The head alone (rows 59 to 79), cut from the cell whose stem leaves it where this
    // note's own stem is drawn: the stem's first pixels there meet the head's edge unseen.
    const int kind = z.Basis == 2 ? Note::kHalbeHoch : Note::kViertelHoch;
    int sx = 0, sy = 0;
    bild->cellOrigin(z.Hals == 1 ? kind + 1 : kind, sx, sy);
    p.c.imagePart(bild, z.X * p.s, (z.KopfY() - 10) * p.s, 24 * p.s, 21 * p.s, sx, sy + 59, 24, 21);
}

// A ledger line stands out 8 pixels on both sides of the head; the whole note's wider head
// (ink 3 to 37 of its cell) takes a longer one.
void drawLedgers(const Stift& p, const SatzZeichen& z) {
    const bool whole = z.Basis == 1;
    for (int schritt : z.Hilfslinien)
        p.rect(z.X - (whole ? 5 : 8), 240.0f - 10.0f * static_cast<float>(schritt), whole ? 50 : 40,
               1.2f);
}

void drawAccidental(const Stift& p, const SatzZeichen& z) {
    if (z.Vorzeichen <= 0) return;
    p.c.setScale(p.s, p.s);
    p.c.image(Note::NotenBild.get(), (z.VorzeichenLinks() - 1) * p.s, (z.KopfY() - 69) * p.s,
              z.Vorzeichen + 8);
    p.c.setScale(1, 1);
}

void drawStem(const Stift& p, const SatzZeichen& z) {
    if (z.Hals < 0) return;
    const float from = z.KopfY() + (z.Hals == 0 ? -2.0f : 2.0f);
    p.rect(z.HalsX, std::min(from, z.HalsEnde), 3, std::abs(z.HalsEnde - from));
}

// Flags from the eighth cells of the note sheet; two of them, a little compressed, for a
// sixteenth.
void drawFlags(const Stift& p, const SatzZeichen& z) {
    const Image* bild = Note::NotenBild.get();
    if (z.Faehnchen == 0 || z.Hals < 0 || !bild) return;
    int sx = 0, sy = 0;
    const bool up = z.Hals == 0;
    bild->cellOrigin(up ? Note::kAchtelHoch : Note::kAchtelHoch + 1, sx, sy);
    const float height = z.Faehnchen == 2 ? 44.0f : 60.0f;
    for (int i = 0; i < z.Faehnchen; ++i) {
        const float versatz = 15.0f * static_cast<float>(i);
        if (up)
            p.c.imagePart(bild, (z.HalsX + 3) * p.s, (z.HalsEnde + versatz) * p.s, 24 * p.s,
                          height * p.s, sx + 24, sy, 24, 60);
        else
            p.c.imagePart(bild, (z.HalsX + 3) * p.s, (z.HalsEnde - versatz - height) * p.s,
                          24 * p.s, height * p.s, sx + 3, sy + 80, 24, 60);
    }
}

// The eighth rest: a round hook at the top left and a stem slanting down to the left; the
// sixteenth rest has a second hook on the same stem, one space lower.
void drawShortRest(const Stift& p, const SatzZeichen& z, float mitte) {
    const int haken = z.Basis >= 16 ? 2 : 1;
    const float x = z.X + (haken == 2 ? 7.0f : 2.0f), top = mitte - 17;
    const float stemTopX = x + 19, stemBottom = mitte + (haken == 2 ? 28.0f : 18.0f);
    const float stemBottomX = stemTopX - (stemBottom - top) * 0.25f;
    p.stroke(stemTopX, top, stemBottomX, stemBottom, 3.0f, 2.6f);
    for (int i = 0; i < haken; ++i) {
        const float dy = 20.0f * static_cast<float>(i);
        const float hx = x - 5.0f * static_cast<float>(i);
        const float sx = stemTopX - (dy + 1) * 0.25f;
        p.dot(hx + 4, top + dy + 3, 8.5f);
        p.curve(hx + 4, top + dy + 7, hx + 11, top + dy + 9, sx, top + dy, 2.0f, 2.6f);
    }
}

void drawRest(const Stift& p, const SatzZeichen& z, bool eineLinie) {
    const Image* bild = Note::NotenBild.get();
    p.c.setScale(p.s, p.s);
    switch (z.Basis) {
        case 1:  // hangs from the line above the middle; on one line from that line
            p.c.image(bild, z.X * p.s, (41.0f + (eineLinie ? 20.0f : 0.0f)) * p.s,
                      Note::kGanzePause);
            break;
        case 2:  // sits on the middle line
            p.c.image(bild, z.X * p.s, 41 * p.s, Note::kHalbePause);
            break;
        case 4:
            p.c.image(bild, z.X * p.s, 41 * p.s, Note::kViertelPause);
            break;
        default:
            p.c.setScale(1, 1);
            drawShortRest(p, z, 110);
            break;
    }
    p.c.setScale(1, 1);
}

void drawDot(const Stift& p, const SatzZeichen& z) {
    if (z.Punktiert) p.dot(z.PunktX, z.PunktY, 7);
}

void drawTie(const Stift& p, const SatzBogen& b) {
    const float tiefe = std::min(14.0f, 5.0f + (b.X2 - b.X1) * 0.08f);
    const float cy = b.Y + (b.Unten ? tiefe : -tiefe) * 2;
    p.curve(b.X1, b.Y, (b.X1 + b.X2) / 2, cy, b.X2, b.Y, 1.2f, 3.6f);
}

void drawTriplet(const Stift& p, const SatzTriole& t) {
    const float ziffer = 20;  // the figure's height
    if (t.Klammer) {
        const float gap = 9;
        p.rect(t.X1, t.Y, t.ZifferX - gap - t.X1, 1.5f);
        p.rect(t.ZifferX + gap, t.Y, t.X2 - t.ZifferX - gap, 1.5f);
        p.rect(t.X1, t.Y, 1.5f, 7);
        p.rect(t.X2 - 1.5f, t.Y, 1.5f, 7);
    }
    // The large font scaled down keeps the figure's strokes full.
    const ImageFont* font = ArialRiesig ? ArialRiesig.get() : ArialNormal.get();
    if (!font) return;
    const ImageFont::Glyph& drei = font->glyph(U'3');
    if (drei.height <= 0) return;
    DrawStateGuard guard(p.c);
    const float size = ziffer / static_cast<float>(drei.height) * p.s;
    p.c.setFont(font);
    p.c.setScale(size, size);
    const float width = static_cast<float>(p.c.textWidth("3")) * size;
    const float inkTop = t.Unten ? t.Y - ziffer / 2 : t.Y - ziffer / 2 + (t.Klammer ? 1.0f : -4.0f);
    p.c.text("3", t.ZifferX * p.s - width / 2, inkTop * p.s - static_cast<float>(drei.top) * size);
}

void drawBarLines(const Stift& p, const RhythmusSatzBild& satz) {
    const float top = satz.EineLinie ? 90.0f : 70.0f, height = satz.EineLinie ? 40.0f : 80.0f;
    for (size_t i = 0; i < satz.Taktstrich.size(); ++i) {
        const float x = satz.Taktstrich[i];
        if (i + 1 < satz.Taktstrich.size()) {
            p.rect(x, top, 2, height);
        } else {  // the closing double bar: thin, then thick
            p.rect(x - 9, top, 2, height);
            p.rect(x - 4, top, 6, height);
        }
    }
}

void drawCursor(const Stift& p, const RhythmusSatzBild& satz, double taktPosition) {
    const float x = CursorX(satz, taktPosition);
    if (x < 0) return;
    DrawStateGuard guard(p.c);
    p.c.setColour(30, 110, 230);
    p.c.setAlpha(0.8f);
    p.rect(x - 1, satz.EineLinie ? 40.0f : 30.0f, 2, satz.EineLinie ? 120.0f : 160.0f);
}

// A ring of pen dots around a head that was not played.
void drawRing(const Stift& p, float cx, float cy) {
    for (int i = 0; i < 48; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 24;
        p.dot(cx + 19 * std::cos(a), cy + 15 * std::sin(a), 3);
    }
}

void drawMark(const Stift& p, const RhythmusSatzBild& satz, const RhythmusMarke& m) {
    const float x = RhythmusBild::MarkenX(satz, m);
    if (x < -1000) return;
    DrawStateGuard guard(p.c);
    const Colour colour = m.Art == 0 ? kMarkePuenktlich : m.Art <= 2 ? kMarkeDaneben : kMarkeFehler;
    p.c.setColour(colour.r, colour.g, colour.b);
    float top = satz.EineLinie ? 60.0f : 50.0f;
    if (m.Index >= 0 && m.Index < static_cast<int>(satz.Zeichen.size()))
        top = std::min(top, satz.Zeichen[m.Index].Oben - 8);
    if (m.Art == 3) {
        const SatzZeichen& z = satz.Zeichen[m.Index];
        drawRing(p, z.Mitte(), z.Pause ? 110.0f : z.KopfY());
        return;
    }
    p.rect(x - 2, top - 16, 4, 16);
}

}  // namespace

void RhythmusBild::Setze(const std::vector<Rhythmus::RhythmusTakt>& takte) {
    takte_ = takte;
    marken_.clear();
    cursor_ = -1;
}

void RhythmusBild::SetzeCursor(double taktPosition) {
    cursor_ = taktPosition;
}

void RhythmusBild::SetzeMarken(std::vector<RhythmusMarke> marken) {
    marken_ = std::move(marken);
}

bool RhythmusBild::NurRhythmus() const {
    return ::NurRhythmus(takte_);
}

RhythmusSatzBild RhythmusBild::Satz(const NotenFenster& fenster) const {
    const float scale = fenster.Scale > 0 ? fenster.Scale : 1.0f;
    const float breite =
        (static_cast<float>(fenster.FensterX + fenster.EchtFensterB) - fenster.NoteOriginX()) /
            scale -
        30;
    const Schluessel& schluessel = SchluesselNr(fenster.SchluesselOben);
    const std::array<int, 9> vorzeichen = fenster.VorzeichenGesetzt;
    return SetzeRhythmus(takte_, breite, [&schluessel, vorzeichen](int schritt) {
        return vorzeichen[schluessel.BuchstabeBei(schritt)] == 1 ? vorzeichen[8] : 0;
    });
}

float RhythmusBild::MarkenX(const RhythmusSatzBild& satz, const RhythmusMarke& m) {
    const int n = static_cast<int>(satz.Zeichen.size());
    if (m.Art == 4) {  // extra: at its place in the bar
        double position = m.TaktPosition;
        if (m.Index >= 0 && m.Index < n)
            position = satz.Zeichen[m.Index].Takt + std::clamp(m.TaktPosition, 0.0f, 0.999f);
        return CursorX(satz, position);
    }
    if (m.Index < 0 || m.Index >= n) return -10000;
    return satz.Zeichen[m.Index].Mitte() + std::clamp(m.Versatz, -1.0f, 1.0f) * kMarkeSpanne;
}

void RhythmusBild::Zeichne(Canvas& canvas, const NotenFenster& fenster) const {
    if (takte_.empty()) return;
    const RhythmusSatzBild satz = Satz(fenster);
    DrawStateGuard guard(canvas);
    canvas.setClip(fenster.FensterX + 2, fenster.FensterY + 2, fenster.EchtFensterB - 4,
                   fenster.FensterH - 4);
    canvas.setOrigin(fenster.NoteOriginX(), fenster.StaffOriginY());
    canvas.setScale(1, 1);
    canvas.setAlpha(1);
    canvas.setBlend(Blend::Alpha);
    canvas.setColour(kTinte, kTinte, kTinte);
    const Stift p{canvas, fenster.Scale > 0 ? fenster.Scale : 1.0f};
    drawBarLines(p, satz);
    for (const SatzZeichen& z : satz.Zeichen) {
        if (z.Pause) {
            drawRest(p, z, satz.EineLinie);
        } else {
            drawLedgers(p, z);
            drawAccidental(p, z);
            drawHead(p, z);
            drawStem(p, z);
            drawFlags(p, z);
        }
        drawDot(p, z);
    }
    for (const SatzBalken& b : satz.Balken)
        p.beam(b.X1, b.Oben ? b.Y1 : b.Y1 - 7, b.X2, b.Oben ? b.Y2 : b.Y2 - 7, 7);
    for (const SatzBogen& b : satz.Boegen) drawTie(p, b);
    for (const SatzTriole& t : satz.Triolen) drawTriplet(p, t);
    drawCursor(p, satz, cursor_);
    for (const RhythmusMarke& m : marken_) drawMark(p, satz, m);
}
