#pragma once
// Rhythm bars drawn on a staff window's staff as engraved music (heads and flags from the note
// sheet, the glyphs it lacks drawn with the canvas's primitives), with a cursor moving through
// them and the marks of a played bar above the notes.

#include <vector>

#include "music/Rhythmus.h"
#include "notation/NotenFenster.h"
#include "notation/RhythmusSatz.h"
#include "platform/Canvas.h"

class RhythmusBild {
  public:
    // Bars shown side by side on the window's staff (one-line staff when every chroma is 0:
    // the caller sets the window's EineLinie from NurRhythmus()).
    void Setze(const std::vector<Rhythmus::RhythmusTakt>& takte);
    void SetzeCursor(double taktPosition);  // -1 none; else bar index + fraction
    // Index counts symbols across all bars; an extra event names any symbol of its bar (or -1
    // with TaktPosition as bar index + fraction).
    void SetzeMarken(std::vector<RhythmusMarke> marken);
    // Draws over the window (after its own Draw: paper, staff, clef, time signature).
    void Zeichne(Canvas& canvas, const NotenFenster& fenster) const;

    bool NurRhythmus() const;
    // The layout drawn on this window.
    RhythmusSatzBild Satz(const NotenFenster& fenster) const;
    // Where a mark stands: x of its tick (note frame, scale 1).
    static float MarkenX(const RhythmusSatzBild& satz, const RhythmusMarke& marke);

  private:
    std::vector<Rhythmus::RhythmusTakt> takte_;
    double cursor_ = -1;
    std::vector<RhythmusMarke> marken_;
};

// Colours of the marks: on time, early or late, missed or extra.
inline constexpr Colour kMarkePuenktlich{40, 160, 60};
inline constexpr Colour kMarkeDaneben{235, 140, 20};
inline constexpr Colour kMarkeFehler{210, 40, 40};
