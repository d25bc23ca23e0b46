#pragma once
// How an engraver sets a stack of notes on one staff (an interval or a chord sharing one
// stem): the stem direction, which heads go to the other side of the stem (seconds and
// clusters), the columns of the accidentals, how far the stem reaches and which ledger
// lines the stack shares. Pure layout in staff steps and columns; the note glyph turns it
// into pixels.

#include <vector>

// One head of a stack as it stands on the staff.
struct StapelKopf {
    int Y = 0;           // staff step
    int VorZeichen = 0;  // accidental printed: 0 none, 1 sharp, 2 flat, 3 natural
};

// One ledger line of a stack: its step, and whether it reaches under the heads set on the
// other side of the stem as well.
struct StapelLinie {
    int Y = 0;
    bool Breit = false;
    bool operator==(const StapelLinie&) const = default;
};

struct StapelBild {
    int Hals = 0;  // 0 up, 1 down
    // Per head, in the order given: 1 on the other side of the stem (right of an up-stem,
    // left of a down-stem), else 0.
    std::vector<int> Seite;
    // Per head: the column of its accidental counted from the heads (0 nearest), -1 none.
    std::vector<int> Spalte;
    int Spalten = 0;             // columns used
    int Fuehrer = 0;             // the head at the stem's end (top for up, bottom for down)
    int Fern = 0;                // the head farthest from the stem's end; the stem starts there
    bool LinksVersetzt = false;  // a head stands left of a down-stem: accidentals move left
    std::vector<StapelLinie> Linien;  // ledger lines, outward from the staff
};

// The layout of a stack; `hals` -1 lets the stack choose its stem (the head farthest from
// the middle line decides, down when they are as far), 0 or 1 forces it (a beamed pair).
// `mitHals` false: whole notes, no stem, but seconds still take the other side.
StapelBild SetzeStapel(const std::vector<StapelKopf>& koepfe, int hals = -1, bool mitHals = true);

// The stem direction a stack would choose by itself.
int StapelHals(const std::vector<StapelKopf>& koepfe);

// Whether two accidentals, the upper `oben` steps `abstand` above the lower `unten`, fit
// one above the other in one column without touching (their glyphs' heights).
bool VorzeichenPassenUntereinander(int oben, int unten, int abstand);
