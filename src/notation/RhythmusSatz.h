#pragma once
// How rhythm bars are engraved: bars side by side turned into positioned glyphs (heads,
// stems, flags, beams, dots, ties, triplet figures, rests, bar lines). Pure layout, testable
// without a canvas; RhythmusBild turns it into pixels.
//
// Positions are pixels at scale 1 in the staff window's note frame: x from the note origin,
// y from the staff origin, where staff step s lies at y = 240 - 10 s (lines at steps 9 to 17,
// the middle line at 13 and y 110; a one-line staff has only that middle line).

#include <functional>
#include <vector>

#include "music/Rhythmus.h"

// A judged attack or played event to mark above the bars.
struct RhythmusMarke {
    int Index = -1;     // symbol counted across all bars; for an extra one any symbol of its bar
    int Art = 0;        // 0 on time, 1 early, 2 late, 3 missed, 4 extra
    float Versatz = 0;  // -1..1 of the catch window (negative early)
    float TaktPosition = 0;  // extra: where in the bar, 0..1 (with Index -1: bar + fraction)
};

// One symbol as set.
struct SatzZeichen {
    int Index = 0;  // across all bars
    int Takt = 0;   // bar index
    int Start = 0;  // ticks from the start of its bar
    int Dauer = 0;
    int Basis = 4;
    bool Punktiert = false;
    bool Pause = false;
    float X = 0;                   // left edge of the head (of a rest's glyph)
    int Schritt = 13;              // staff step of the head; a rest stands on the middle line
    int Vorzeichen = 0;            // printed: 0 none, 1 sharp, 2 flat, 3 natural
    int Hals = -1;                 // -1 none (whole note, rest), 0 up, 1 down
    float HalsX = 0;               // left edge of the stem (3 wide)
    float HalsEnde = 0;            // y of the stem's free end (at the beam when beamed)
    int Faehnchen = 0;             // flags of an unbeamed eighth (1) or sixteenth (2)
    float PunktX = 0, PunktY = 0;  // the dot's centre, when dotted
    std::vector<int> Hilfslinien;  // steps of its ledger lines
    float Oben = 0;                // the highest y any of its glyphs reaches
    // Across the head's centre; the whole note's head is wider (its ink 3 to 37 from X).
    float Mitte() const { return X + (Basis == 1 && !Pause ? 20.0f : 12.0f); }
    float VorzeichenLinks() const { return X - 23; }  // the printed accidental's left ink edge
    float KopfY() const { return 240.0f - 10.0f * static_cast<float>(Schritt); }
};

// One beam: the primary (Ebene 0) from stem to stem of a group, or a secondary one (Ebene 1)
// between sixteenths or as a stub at one stem. Y at its edge on the stem's end.
struct SatzBalken {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Ebene = 0;
    bool Oben = true;  // stems up: the beam grows down from Y
    int Takt = 0, Gruppe = 0;
};

// A tie from the head of one symbol to the next symbol's head (perhaps over the bar line).
struct SatzBogen {
    int Von = 0, Bis = 0;  // symbol indices
    float X1 = 0, X2 = 0, Y = 0;
    bool Unten = true;  // below the heads (stems up), bulging down
};

// A triplet's figure "3", over a bracket unless its three notes share a beam.
struct SatzTriole {
    int Von = 0, Bis = 0;
    float X1 = 0, X2 = 0, Y = 0;  // the bracket's span and height (or the figure's baseline)
    bool Klammer = true;
    bool Unten = false;  // under a beam below the heads (then Y is the figure's centre line)
    float ZifferX = 0;   // the figure's centre
};

struct RhythmusSatzBild {
    bool EineLinie = true;  // every chroma 0: rhythm only on one line
    std::vector<SatzZeichen> Zeichen;
    std::vector<SatzBalken> Balken;
    std::vector<SatzBogen> Boegen;
    std::vector<SatzTriole> Triolen;
    std::vector<float> TaktAnfang;  // x where each bar begins (after its bar line)
    std::vector<float> Taktstrich;  // x of the bar line closing each bar
    std::vector<int> TaktTicks;     // ticks each bar holds
    float Breite = 0;               // what the bars take; at least the width asked for
};

// The accidental the key signature gives the letter at a staff step (0, 1 sharp, 2 flat).
using GrundVorzeichen = std::function<int(int schritt)>;

// Rhythm only (a one-line staff): every note of the bars is unpitched.
bool NurRhythmus(const std::vector<Rhythmus::RhythmusTakt>& takte);

// Sets the bars side by side in `breite` pixels (more when that is too narrow for the
// shortest values). Without `grund` no step carries a key-signature accidental.
RhythmusSatzBild SetzeRhythmus(const std::vector<Rhythmus::RhythmusTakt>& takte, float breite,
                               const GrundVorzeichen& grund = {});

// Where the cursor stands for a bar position (bar index + fraction of the bar), moving
// evenly in time between the symbols' heads; none (-1) outside the bars.
float CursorX(const RhythmusSatzBild& satz, double taktPosition);
