// Stacks laid out as an engraver sets them, against layouts drawn by hand: the heads of a
// second on both sides of the stem, clusters alternating, accidental columns, the stem's
// reach and the ledger lines a stack shares.
#include <gtest/gtest.h>

#include <vector>

#include "notation/StapelSatz.h"

namespace {

// One stack of heads without accidentals, with the stem and the sides it should get. Side 1 means
// the head is moved to the far side of the stem: right of an up-stem, left of a down-stem.
struct SideCase {
    const char* what;
    std::vector<int> steps;  // heads in the order given
    int stem;                // expected: 0 up, 1 down
    std::vector<int> side;   // expected per head
};

// Seite follows the order the heads are given in, not their height. So {15, 16} gives {1, 0} and
// {16, 15} gives {0, 1}: in both, the head at step 15 is the one moved. The last case, steps 9 and
// 17, is four steps from the middle line on each side, and that tie sets the stem down.
TEST(StackLayout, SecondsAndClustersTakeTheOtherSideOfTheStem) {
    // Steps: the lines of a staff are 9 11 13 15 17; 13 is the middle line.
    const std::vector<SideCase> cases = {
        {"third low in the staff: stem up, both heads left", {9, 11}, 0, {0, 0}},
        {"second low in the staff: upper head right of the up-stem", {9, 10}, 0, {0, 1}},
        {"second high in the staff: lower head left of the down-stem", {15, 16}, 1, {1, 0}},
        {"second given top first: the same heads move", {16, 15}, 1, {0, 1}},
        {"cluster of three low: the middle head alone on the right", {6, 7, 8}, 0, {0, 1, 0}},
        {"cluster of four low: the second and fourth right", {4, 5, 6, 7}, 0, {0, 1, 0, 1}},
        {"cluster of three high: the middle head alone on the left", {18, 19, 20}, 1, {0, 1, 0}},
        {"triad with a second on top (C E F) up-stem", {7, 9, 10}, 0, {0, 0, 1}},
        {"seventh chord in third inversion (F G B D) up-stem", {3, 4, 6, 8}, 0, {0, 1, 0, 0}},
        {"the same high: down-stem, the second at the bottom", {17, 18, 20, 22}, 1, {1, 0, 0, 0}},
        {"as far above as below the middle line: stem down", {9, 17}, 1, {0, 0}},
    };
    // Each stack is laid out with the default arguments, so the stem direction is SetzeStapel's
    // own choice.
    for (const SideCase& c : cases) {
        std::vector<StapelKopf> heads;
        for (int y : c.steps) heads.push_back({y, 0});
        const StapelBild bild = SetzeStapel(heads);
        EXPECT_EQ(bild.Hals, c.stem) << c.what;
        EXPECT_EQ(bild.Seite, c.side) << c.what;
    }
}

// Fuehrer and Fern are indices into the heads as given, not steps. The stack is given as 9, 5, 7.
// With the stem up, index 0 (step 9, the top) carries the stem's end and index 1 (step 5) is the
// head the stem reaches down to. Forcing the stem down swaps the two.
TEST(StackLayout, TheStemRunsFromTheFarthestHeadToTheEndOfTheNearest) {
    const std::vector<StapelKopf> low = {{9, 0}, {5, 0}, {7, 0}};
    StapelBild bild = SetzeStapel(low);
    EXPECT_EQ(bild.Hals, 0);
    EXPECT_EQ(bild.Fuehrer, 0) << "the top head carries the stem's end";
    EXPECT_EQ(bild.Fern, 1) << "the stem reaches down to the lowest head";
    bild = SetzeStapel(low, 1);  // forced down, as in a beamed pair
    EXPECT_EQ(bild.Fuehrer, 1);
    EXPECT_EQ(bild.Fern, 0);
}

// Column 0 stands nearest the heads, and higher numbers stand farther out. Columns is the count of
// columns used.
struct ColumnCase {
    const char* what;
    std::vector<StapelKopf> heads;  // step, accidental (1 sharp, 2 flat, 3 natural)
    std::vector<int> column;        // expected per head, -1 none
    int columns;
};

// Two accidentals may share a column only if VorzeichenPassenUntereinander allows their distance.
// For F# A# C# at steps 10, 12 and 14, C# takes column 0 and F# column 1. A# is too close to
// either, so it goes outmost in column 2. In Eb G Bb Db, Db (15) and Eb (9) are six steps apart,
// enough for flats, so both take column 0 and Bb takes column 1.
TEST(StackLayout, AccidentalsStandInColumnsAsEngraversStackThem) {
    const std::vector<ColumnCase> cases = {
        {"one accidental: next to the heads", {{9, 0}, {11, 1}}, {-1, 0}, 1},
        {"a third apart: the higher nearest", {{9, 2}, {11, 2}}, {1, 0}, 2},
        {"F# A# C#: highest nearest, then lowest, the middle outmost",
         {{10, 1}, {12, 1}, {14, 1}},
         {1, 2, 0},
         3},
        {"flats a sixth apart share a column", {{8, 2}, {13, 2}}, {0, 0}, 1},
        {"flats a fifth apart do not", {{8, 2}, {12, 2}}, {1, 0}, 2},
        {"sharps a seventh apart share a column", {{8, 1}, {14, 1}}, {0, 0}, 1},
        {"sharps a sixth apart are too tall to share", {{8, 1}, {13, 1}}, {1, 0}, 2},
        {"Eb G Bb Db: top and bottom share a column, Bb goes outward",
         {{9, 2}, {11, 0}, {13, 2}, {15, 2}},
         {0, -1, 1, 0},
         2},
        {"a natural between two flats of a seventh chord",
         {{8, 2}, {10, 3}, {12, 2}, {14, 2}},
         {0, 2, 1, 0},
         3},
    };
    for (const ColumnCase& c : cases) {
        const StapelBild bild = SetzeStapel(c.heads);
        EXPECT_EQ(bild.Spalte, c.column) << c.what;
        EXPECT_EQ(bild.Spalten, c.columns) << c.what;
    }
}

// The least distance depends on both glyphs. Flat over flat needs 5 steps, sharp over sharp and
// natural over natural 6, flat over sharp 4, and sharp over flat 7.
TEST(StackLayout, AccidentalsFitOneAboveTheOtherByTheirGlyphsHeights) {
    // upper, lower, steps apart, fits
    const std::vector<std::tuple<int, int, int, bool>> cases = {
        {2, 2, 5, true},  {2, 2, 4, false}, {1, 1, 6, true},  {1, 1, 5, false}, {3, 3, 6, true},
        {3, 3, 5, false}, {2, 1, 4, true},  {2, 1, 3, false}, {1, 2, 7, true},  {1, 2, 6, false},
    };
    for (auto [upper, lower, apart, fits] : cases)
        EXPECT_EQ(VorzeichenPassenUntereinander(upper, lower, apart), fits)
            << upper << " over " << lower << ", " << apart << " steps";
}

// Each expected line holds its step and a flag. The flag is true only for the lengthened line in
// the B3 C4 up-stem case.
struct LedgerCase {
    const char* what;
    std::vector<int> steps;
    std::vector<StapelLinie> lines;
};

TEST(StackLayout, AStackSharesItsLedgerLines) {
    const std::vector<LedgerCase> cases = {
        {"inside the staff: none", {9, 11, 13}, {}},
        {"middle C and E below: one line", {7, 9}, {{7, false}}},
        {"A3 C4 E4 below the treble staff: two lines", {5, 7, 9}, {{7, false}, {5, false}}},
        {"C4 D4: the head right of the stem stands above the line, which stays short",
         {7, 8},
         {{7, false}}},
        {"B3 C4 with the stem up: the line under C reaches right", {6, 7}, {{7, true}}},
        {"above the staff: lines 19 and 21", {17, 19, 21}, {{19, false}, {21, false}}},
    };
    for (const LedgerCase& c : cases) {
        std::vector<StapelKopf> heads;
        for (int y : c.steps) heads.push_back({y, 0});
        EXPECT_EQ(SetzeStapel(heads).Linien, c.lines) << c.what;
    }
}

// Direction -1 leaves the choice to SetzeStapel, and false draws no stem. The second still parts,
// with the upper head moved right, and the accidentals stay in place.
TEST(StackLayout, WholeNotesPartTheirSecondsWithoutAStem) {
    const StapelBild bild = SetzeStapel({{15, 0}, {16, 0}}, -1, false);
    EXPECT_EQ(bild.Seite, (std::vector<int>{0, 1})) << "the upper head to the right";
    EXPECT_FALSE(bild.LinksVersetzt);
}

// Accidentals move left only when a down-stem pushes a head to the left. With an up-stem the moved
// head goes right and cannot collide with them.
TEST(StackLayout, ADownStemWithAHeadOnTheLeftMovesTheAccidentalsLeft) {
    EXPECT_TRUE(SetzeStapel({{15, 1}, {16, 0}}).LinksVersetzt);
    EXPECT_FALSE(SetzeStapel({{9, 1}, {10, 0}}).LinksVersetzt) << "up-stem: the head goes right";
}

}  // namespace

// Stacks drawn on a staff: one stem per stack reaching every head, heads beside the stem.
#include "NotationFixture.h"

namespace {

// stems draws the staff once and keeps two kinds of calls. The first is image parts 60 pixels wide
// and 59 to 60 tall, taken from the note sheet's stem rows. The second is rectangles 3 pixels
// wide.
class StackDrawing : public NotationTest {
  protected:
    // The stems drawn: pieces of the note sheet's stem rows and the stem rectangles, as
    // (x, top, bottom) from the note origin (where notes are drawn), at scale 1.
    struct Piece {
        float x, top, bottom;
    };
    std::vector<Piece> stems(NotenFenster& staff) {
        RecordingCanvas canvas(1600, 800);
        staff.Draw(canvas);
        std::vector<Piece> pieces;
        for (const DrawCall& call : canvas.calls) {
            if (call.kind == DrawCall::ImagePart && call.sourceHeight >= 59 &&
                call.sourceHeight <= 60 && call.sourceWidth == 60) {
                // Row 0 of the sheet is taken as the up-stem row. Its stem sits 21 pixels into the
                // image, so the piece is moved to the same x that the test computes for an
                // up-stem.
                const bool up = call.sourceY == 0;
                pieces.push_back({call.x + (up ? 21 : 0), call.y, call.y + call.sourceHeight});
            } else if (call.kind == DrawCall::Rect && call.width == 3) {
                pieces.push_back({call.x, call.y, call.y + call.height});
            }
        }
        return pieces;
    }
};

// The cases with lang 1 are the beamed ones. The check that stems reach the middle line is skipped
// for them.
TEST_F(StackDrawing, EveryStackHasOneStemReachingAllItsHeads) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> stacks;  // treble chroma values, lowest first
        int lang;
    };
    const int E3 = 7, G3 = 13, C4 = 22, D4 = 25, E4 = 28, F4 = 31, G4 = 34, A4 = 37, C5 = 43,
              E5 = 49, G5 = 55, A5 = 58, B5 = 61, C6 = 64, E6 = 70;
    const std::vector<Case> cases = {
        {"quarters, up and down", {{C4, E4, G4}, {E5, G5, C6}}, 2},
        {"halves", {{C4, D4, F4}, {A5, B5}}, 4},
        {"a beamed pair going up", {{C4, D4, E4}, {D4, F4, A4}}, 1},
        {"a beamed pair high", {{G5, A5, B5}, {E5, G5, C6}}, 1},
        {"a lone stack and a beamed pair", {{C4, E4, G4}, {C5, E5}, {F4, A4, C5}}, 1},
        {"far below and far above the staff", {{E3, G3}, {C6, E6}}, 2},
    };
    for (const Case& c : cases) {
        auto staff = mainStaff(1, 0);
        int pos = 0;
        for (const auto& stack : c.stacks) {
            // VorTaktpos is set before each stack is added and then advanced by the length, so the
            // stacks fall on successive positions.
            NotenFenster::VorTaktpos = pos;
            staff->AddChromaStapel(stack, c.lang, 1, 0);
            pos += c.lang;
        }
        const std::vector<Piece> pieces = stems(*staff);
        // Group the notes by stack: each stack's stem must cover its heads' centres.
        std::vector<const NotenStapel*> seen;
        // All notes of one stack point to the same NotenStapel. The seen list makes each stack
        // checked only once.
        for (const auto& note : staff->Liste) {
            const NotenStapel* stapel = note->Stapel.get();
            ASSERT_NE(stapel, nullptr) << c.what;
            if (std::find(seen.begin(), seen.end(), stapel) != seen.end()) continue;
            seen.push_back(stapel);
            const bool up = stapel->Bild.Hals == 0;
            const float stemX = note->X + (up ? 21 : 0);
            // These starting values are replaced by the first piece found at the stem's x.
            float top = 1e9, bottom = -1e9;
            int atThisX = 0;
            // A piece counts as part of this stem if it lies within half a pixel of the stem's x.
            for (const Piece& p : pieces)
                if (std::abs(p.x - stemX) < 0.5f) {
                    top = std::min(top, p.top), bottom = std::max(bottom, p.bottom), ++atThisX;
                }
            ASSERT_GT(atThisX, 0) << c.what << ": a stem at x " << stemX;
            for (const StapelKopf& kopf : stapel->Koepfe) {
                // Each step is 10 pixels. At step 13, the middle line, this gives 171 - 130 + 69 =
                // 110, the middle-line height used below.
                const float centre = 171 - 10.0f * kopf.Y + 69;
                EXPECT_LE(top, centre) << c.what << ": head at step " << kopf.Y;
                EXPECT_GE(bottom, centre) << c.what << ": head at step " << kopf.Y;
            }
            // The stem reaches on past the stem-end head by the usual length.
            int outer = stapel->Koepfe.front().Y;
            for (const StapelKopf& k : stapel->Koepfe)
                outer = up ? std::max(outer, k.Y) : std::min(outer, k.Y);
            const float outerCentre = 171 - 10.0f * outer + 69;
            if (up)
                EXPECT_LE(top, outerCentre - 55) << c.what;
            else
                EXPECT_GE(bottom, outerCentre + 55) << c.what;
            // Quarters and halves far outside the staff reach the middle line (at 110).
            if (c.lang != 1) {
                if (up)
                    EXPECT_LE(top, 110) << c.what;
                else
                    EXPECT_GE(bottom, 110) << c.what;
            }
        }
        // Each stack found must match a stack that was added, with none merged or lost.
        EXPECT_EQ(seen.size(), c.stacks.size()) << c.what;
    }
}

}  // namespace
