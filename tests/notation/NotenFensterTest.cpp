/*
 * Checks NotenFenster, a staff window built by the static factory CreateIt from a position, a
 * width, a note spacing, a scale, a staff selection (1 treble, 2 bass, 3 both) and a key. Each
 * test either reads the window's public fields after creating it, adding notes or scrolling, or
 * draws it into a RecordingCanvas and filters the recorded calls by kind, image name, sprite cell
 * or colour. Static settings on Spiel and NotenFenster (SpielMode, AktGrade, VorTaktpos, HeadLine,
 * NameLine, FrageWort and others) are set before CreateIt or Draw, because the expected layouts
 * differ with them. Expected coordinates are mostly relative to the drawing origin recorded in
 * each call's state, so tests that check absolute places add state.originX and state.originY
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "NotationFixture.h"
#include "i18n/Sprache.h"
#include "music/Akkord.h"

namespace {

using S = Spiel;

// The subclass adds nothing; it only gives these tests their own suite name, with all setup coming
// from NotationTest.
class NotenFensterTest : public NotationTest {};

// The defaulted == compares every field, so two vectors of Placed match only with the same glyphs
// in the same draw order.
struct Placed {
    float x, y;
    int cell;
    bool operator==(const Placed&) const = default;
};

// Lets gtest print a mismatching Placed as readable coordinates and cell instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "(" << p.x << ", " << p.y << ", cell " << p.cell << ")";
}

// Only Noten.png images on cells 9 and 10 count, the cells the cases below expect for sharp and
// flat keys. Notes, clefs and other glyphs from the same sheet are left out, so a signature can be
// compared on its own. The result keeps the canvas's draw order.
std::vector<Placed> signatureOf(const RecordingCanvas& canvas) {
    std::vector<Placed> placed;
    for (const DrawCall& call : callsOf(canvas, DrawCall::Image, "Noten.png"))
        if (call.cell == 9 || call.cell == 10) placed.push_back({call.x, call.y, call.cell});
    return placed;
}

// systeme uses the window's staff selection and tonart its key number; what names the case for the
// failure message.
struct SignatureCase {
    const char* what;
    int systeme, tonart;
    float scale;
    std::vector<Placed> expected;  // relative to the staff origin
};

TEST_F(NotenFensterTest, KeySignaturesSitOnTheirLinesInBothClefs) {
    // The bass staff gets the same accidentals 220 lower than the treble: 200 for the second staff
    // plus two steps of 10. On the grand staff the treble and bass copies of each accidental
    // alternate, each pair 20 further right from 60. Scale multiplies both x and y, so at 1.5 the
    // D major pair moves from (60, 0) and (80, 30) to (90, 0) and (120, 45). Keys 0 and 6 draw
    // nothing.
    const std::vector<SignatureCase> cases = {
        {"treble D major: F on the top line, C in the third space",
         1,
         2,
         1.0f,
         {{60, 0, 9}, {80, 30, 9}}},
        {"bass D major: two steps lower", 2, 2, 1.0f, {{60, 220, 9}, {80, 250, 9}}},
        {"grand staff B major",
         3,
         11,
         1.0f,
         {{60, 0, 9},
          {60, 220, 9},
          {80, 30, 9},
          {80, 250, 9},
          {100, -10, 9},
          {100, 210, 9},
          {120, 20, 9},
          {120, 240, 9},
          {140, 50, 9},
          {140, 270, 9}}},
        {"treble E flat major", 1, 3, 1.0f, {{60, 40, 10}, {80, 10, 10}, {100, 50, 10}}},
        {"bass E flat major", 2, 3, 1.0f, {{60, 260, 10}, {80, 230, 10}, {100, 270, 10}}},
        {"treble D flat major",
         1,
         1,
         1.0f,
         {{60, 40, 10}, {80, 10, 10}, {100, 50, 10}, {120, 20, 10}, {140, 60, 10}}},
        {"bass F major", 2, 5, 1.0f, {{60, 260, 10}}},
        {"treble D major at scale 1.5", 1, 2, 1.5f, {{90, 0, 9}, {120, 45, 9}}},
        {"C major has none", 3, 0, 1.0f, {}},
        {"key 6 has none", 3, 6, 1.0f, {}},
    };
    for (const SignatureCase& c : cases) {
        // The arguments are x 10, y 10, width 700, note spacing 70, then scale, staves and key.
        auto staff = NotenFenster::CreateIt(10, 10, 700, 70, c.scale, c.systeme, c.tonart);
        RecordingCanvas canvas;
        staff->Draw(canvas);
        EXPECT_EQ(signatureOf(canvas), c.expected) << c.what;
        for (const DrawCall& call : callsOf(canvas, DrawCall::Image, "Noten.png")) {
            // Every Noten.png glyph is drawn against one shared origin, so the offsets in the
            // cases stay staff-relative. With three staves NotenY is 15, giving originY 25 at
            // scale 1, the same origin the staff lines use in the empty-window test.
            EXPECT_FLOAT_EQ(call.state.originX, 30) << c.what;
            EXPECT_FLOAT_EQ(call.state.originY, 10 + staff->NotenY * c.scale) << c.what;
        }
    }
}

// The head of a signature accidental (69.5 below its cell top) lies on the line or in the
// space of the letter it alters, in the clef of its staff.
TEST_F(NotenFensterTest, SignatureAccidentalsMarkTheirLetters) {
    struct Case {
        int tonart, art;
        std::vector<int> letters;  // 0 C ... 6 B, in the written order
    };
    for (Case c : std::vector<Case>{{11, 1, {3, 0, 4, 1, 5}}, {1, 2, {6, 2, 5, 1, 4}}}) {
        // Three staves are used so that each accidental shows up twice, treble at even and bass at
        // odd indices, as in the grand staff B major case above.
        auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 3, c.tonart);
        RecordingCanvas canvas;
        staff->Draw(canvas);
        auto placed = signatureOf(canvas);
        // The letters are the standard orders: sharps of B major are F C G D A, flats of D flat
        // major are B E A D G.
        ASSERT_EQ(placed.size(), 2 * c.letters.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            const bool bass = i % 2 == 1;
            // Adds the head's offset below the cell top and moves a bass glyph up 200, so both
            // staves use treble steps. Example: the first B major sharp at y 0 gives headY 70,
            // step (240 - 70) / 10 = 17, letter 17 % 7 = 3, F; its bass copy at y 220 gives 220 +
            // 70 - 200 = 90, step 15, letter (15 + 2) % 7 = 3, F too.
            const float headY = placed[i].y + 70 - (bass ? 200 : 0);
            const int step = static_cast<int>(240 - headY) / 10;  // staff step of the head
            // The truncating division alone would hide a head placed between steps; this check
            // makes sure the head lies exactly on a line or in a space.
            EXPECT_FLOAT_EQ(240 - 10 * step, headY);
            // The bass clef writes each letter two steps lower, hence the +2; the double modulo
            // keeps a negative step inside 0 to 6.
            const int letter = ((bass ? step + 2 : step) % 7 + 7) % 7;
            EXPECT_EQ(letter, c.letters[i / 2]) << "accidental " << i;
            // High sharps and flats stay within the staff and the space above it.
            EXPECT_GE(step, 9) << "accidental " << i;
            // Steps 9 to 18 bound where signature heads may sit, in the staff's own step numbers.
            EXPECT_LE(step, 18) << "accidental " << i;
        }
    }
}

TEST_F(NotenFensterTest, WindowShapeFollowsStavesScaleAndMethod) {
    struct Case {
        int systeme, tonart, mode;
        float scale;
        int hoehe, notenY, echtB;
    };
    // Height: one or two staves give 300, the grand staff 460, at scale 1.5 690, and the word
    // exercise adds its row (440 - 300 = 140 here). NotenY for the bass staff alone is 40 - 200 =
    // -160, so it is drawn where the treble staff would stand. EchtFensterB widens with the number
    // of accidentals and with the scale.
    for (Case c : std::vector<Case>{{1, 0, S::KeinSpiel, 1.0f, 300, 40, 810},
                                    {2, 2, S::KeinSpiel, 1.0f, 300, -160, 850},
                                    {3, 11, S::KeinSpiel, 1.0f, 460, 15, 910},
                                    {3, 11, S::KeinSpiel, 1.5f, 690, 15, 1005},
                                    {1, 0, S::Woerter, 1.0f, 440, 40, 810},
                                    {3, 0, S::Woerter, 1.0f, 600, 15, 810}}) {
        // Set before CreateIt, since the height under test differs per mode.
        Spiel::SpielMode = c.mode;
        auto staff = NotenFenster::CreateIt(10, 20, 700, 70, c.scale, c.systeme, c.tonart);
        EXPECT_EQ(staff->FensterH, c.hoehe);
        EXPECT_EQ(staff->NotenY, c.notenY);
        EXPECT_EQ(staff->EchtFensterB, c.echtB);
        EXPECT_EQ(staff->FensterX, 10);
        EXPECT_EQ(staff->FensterY, 20);
        EXPECT_EQ(staff->MitSchatten + staff->MitGruen + staff->MitWeissBlatt, 3);
        EXPECT_EQ(staff->SystemDistanz, 200);
    }
}

TEST_F(NotenFensterTest, ChangingTheWindowKeepsItsPlaceWhenXIsNotAbove0) {
    auto staff = NotenFenster::CreateIt(10, 20, 700, 70, 1.0f, 1, 0);
    NotenFenster::HeadLine = "Kopf";
    NotenFenster::VorTaktpos = 0;
    staff->AddChromaNote(28, 2, 1, 0);
    // With x 0 the new y 99 and width 300 are not taken: place and width stay, while staves and
    // key change.
    staff->ChangeWindow(0, 99, 300, 2, 7);
    EXPECT_EQ(staff->FensterX, 10);
    EXPECT_EQ(staff->FensterY, 20);
    EXPECT_EQ(staff->FensterB, 700);
    EXPECT_EQ(staff->Systeme, 2);
    // After the key change the accidental table at index 8 holds 1, as expected for key 7.
    EXPECT_EQ(staff->VorzeichenGesetzt[8], 1);
    EXPECT_TRUE(staff->Liste.empty());
    // ChangeWindow also clears the notes, the head line and the write position, which is why a
    // note and a head line were set up first.
    EXPECT_EQ(NotenFenster::HeadLine, "");
    EXPECT_FLOAT_EQ(staff->SchreibX, 30);
}

TEST_F(NotenFensterTest, TheWritePositionStartsPerStepAndAdvancesByLength) {
    Spiel::AktGrade = Spiel::Lernen;
    auto learn = NotenFenster::CreateIt(10, 10, 950, 70, 1.0f, 1, 0);
    // The learning grade starts the write position near the right edge (900 on a 950 window);
    // other grades start it at 30.
    EXPECT_FLOAT_EQ(learn->SchreibX, 900);
    Spiel::AktGrade = Spiel::Ueben;
    learn->ResetSchreibX();
    EXPECT_FLOAT_EQ(learn->SchreibX, 30);

    // noteX is where the note lands, after where SchreibX ends. A bar start (taktPos 0) puts the
    // note 30 right of the write position. The advance is 100 for length 2 (one spacing), 70 for
    // 1, 140 for 4, 200 for 8; with eng set, 4 gives 105 and 8 gives 150. weiter 0 places the note
    // without advancing.
    struct Case {
        int taktPos, lang, weiter, eng;
        float noteX, after;
    };
    // From a write position of 100 with a note spacing of 100.
    for (Case c : std::vector<Case>{{0, 2, 1, 0, 130, 230},
                                    {2, 2, 1, 0, 100, 200},
                                    {1, 1, 1, 0, 100, 170},
                                    {4, 4, 1, 0, 100, 240},
                                    {4, 4, 1, 1, 100, 205},
                                    {0, 8, 1, 0, 130, 330},
                                    {0, 8, 1, 1, 130, 280},
                                    {2, 2, 0, 0, 100, 100},
                                    {0, 2, 0, 1, 130, 130}}) {
        // The fourth argument sets the note spacing to 100, as the comment above the cases says.
        auto staff = mainStaff(1, 0, 1.0f, 100);
        // The extra 0.6 shows that the note's X comes out whole (100, not 100.6) while SchreibX
        // keeps the fraction, checked by adding 0.6 to each expected end.
        staff->SchreibX = 100.6f;
        NotenFenster::VorTaktpos = c.taktPos;
        staff->AddChromaNote(28, c.lang, c.weiter, c.eng);
        SCOPED_TRACE(testing::Message() << "position " << c.taktPos << " length " << c.lang);
        ASSERT_EQ(staff->Liste.size(), 1u);
        EXPECT_FLOAT_EQ(staff->Liste.front()->X, c.noteX);
        EXPECT_NEAR(staff->SchreibX, c.after + 0.6f, 1e-3);
    }
}

TEST_F(NotenFensterTest, ANegativeValueAddsNothing) {
    auto staff = mainStaff(1, 0);
    const float before = staff->SchreibX;
    NotenFenster::VorTaktpos = 0;
    // A negative chroma is rejected before anything moves: no note is added and the write position
    // stays.
    staff->AddChromaNote(-1, 2, 1, 0);
    EXPECT_TRUE(staff->Liste.empty());
    EXPECT_FLOAT_EQ(staff->SchreibX, before);
}

TEST_F(NotenFensterTest, PlacedNotesAreAppendedAsTheyCome) {
    auto staff = mainStaff(3, 0);
    auto upper = std::make_shared<Note>(), lower = std::make_shared<Note>();
    // Chroma 28 goes to the treble and 134 to the bass, the same values the bar-line test uses for
    // each staff.
    upper->CreateMe(28, 4, 90, staff->VorzeichenGesetzt, 0);
    lower->CreateMe(134, 4, 90, staff->VorzeichenGesetzt, 0);
    staff->AddMultiChroma(upper);
    staff->AddMultiChroma(lower);
    // A null pointer is ignored, so the list keeps only the two real notes in the order added.
    staff->AddMultiChroma(nullptr);
    ASSERT_EQ(staff->Liste.size(), 2u);
    EXPECT_EQ(staff->Liste.front(), upper);
    EXPECT_EQ(staff->Liste.back(), lower);
}

// mode and speed are passed to ScrollIt and spielMode is set as Spiel::SpielMode; notes give each
// note's start X and Aktiv flag; result is the expected return value; after lists the X of the
// notes that remain and schreibXAfter the write position afterwards.
struct ScrollCase {
    const char* what;
    int mode, speed, spielMode;
    std::vector<std::pair<float, int>> notes;  // X, Aktiv
    float schreibX;
    int result;
    std::vector<float> after;  // X of the notes left
    float schreibXAfter;
};

TEST_F(NotenFensterTest, ScrollingMovesByTheModesAmount) {
    // Traced numbers: fast learn-and-see moves by 80 to bring the only note to 20, or by 100 to
    // bring the first of two to 0. Eased, SchreibX 1000 moves 6.2, 695 moves 0.1 and 694.5 stays.
    // Fast single notes move 18 (100.7 to 82.7) but a note at 14 does not move. Eased scrolling
    // moves 2 toward HeuteFirstX + 20 = 70. A write position of 770 returns 0, 769 still returns
    // 1.
    const std::vector<ScrollCase> cases = {
        {"empty", 0, 0, 2, {}, 500, 1, {}, 500},
        {"learn and see fast, one note stops 20 in", 1, 1, 2, {{100, 1}}, 500, 0, {20}, 420},
        {"learn and see fast, the first note to the edge",
         1,
         1,
         2,
         {{100, 1}, {200, 1}},
         500,
         0,
         {0, 100},
         400},
        {"learn and see eases the write position in",
         1,
         0,
         2,
         {{300, 1}},
         1000,
         0,
         {293.8f},
         993.8f},
        {"learn and see at 0.1 still moves", 1, 0, 2, {{300, 1}}, 695, 0, {299.9f}, 694.9f},
        {"learn and see below 0.1 stands", 1, 0, 2, {{300, 1}}, 694.5f, 0, {300}, 694.5f},
        {"single notes fast, in fifths", 0, 1, 1, {{100.7f, 1}}, 300, 1, {82.7f}, 282},
        {"single notes fast, whole pixels only", 0, 1, 1, {{14, 1}}, 300, 1, {14}, 300},
        {"scrolling notes ease toward HeuteFirstX + 20", 0, 0, 2, {{170, 1}}, 300, 1, {168}, 298},
        {"answered notes are skipped", 0, 0, 2, {{50, 0}, {170, 1}}, 300, 1, {48, 168}, 298},
        {"a note leaving the paper is dropped", 0, 1, 1, {{5, 0}, {100, 1}}, 300, 1, {82}, 282},
        {"with every note answered the notes scroll on toward the write position",
         0,
         0,
         2,
         {{300, 0}},
         300,
         1,
         {295.4f},
         295.4f},
        {"no room when the write position reaches the right",
         0,
         0,
         2,
         {{70, 1}},
         770,
         0,
         {70},
         770},
        {"room just before it", 0, 0, 2, {{70, 1}}, 769, 1, {70}, 769},
    };
    for (const ScrollCase& c : cases) {
        Spiel::SpielMode = c.spielMode;
        auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 1, 0);
        // HeuteFirstX is the reference the scrolling cases measure their target from.
        staff->HeuteFirstX = 50;
        for (auto [x, aktiv] : c.notes) {
            auto note = std::make_shared<Note>();
            note->X = x;
            note->Aktiv = aktiv;
            staff->AddMultiChroma(note);
        }
        staff->SchreibX = c.schreibX;
        // The return value is checked together with the positions, since some cases move nothing
        // and differ only in the result.
        EXPECT_EQ(staff->ScrollIt(c.mode, c.speed), c.result) << c.what;
        std::vector<float> after;
        // Reading Liste afterwards also shows which notes were dropped, as in the note at 5 that
        // leaves the paper.
        for (const auto& note : staff->Liste) after.push_back(note->X);
        ASSERT_EQ(after.size(), c.after.size()) << c.what;
        for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], c.after[i], 1e-3) << c.what;
        EXPECT_NEAR(staff->SchreibX, c.schreibXAfter, 1e-3) << c.what;
    }
}

TEST_F(NotenFensterTest, SpreadingShareTheWidthPerStaff) {
    auto staff = mainStaff(3, 0);
    // Each X forms a column: 28 and 134 at 60 are a chord on both staves, and so are 29 and 135 at
    // 130.
    for (auto [chroma, x] : std::vector<std::pair<int, float>>{
             {28, 60}, {134, 60}, {29, 130}, {135, 130}, {31, 200}}) {
        auto note = std::make_shared<Note>();
        note->CreateMe(chroma, 4, x, {}, 0);
        staff->AddMultiChroma(note);
    }
    // SpreizeAlle is expected to spread the columns over the free width: the first stays, each
    // later column moves one more share.
    staff->SpreizeAlle();
    // The free width is 700 minus 70 * 1.5 + 200 = 305, giving 395 / 3 ≈ 131.67 per column, since
    // the three columns share it.
    const float add = (700 - (70 * 1.5f + 200)) / 3;
    std::vector<float> expected = {60, 60, 130 + add, 130 + add, 200 + 2 * add};
    std::vector<float> got;
    for (const auto& note : staff->Liste) got.push_back(note->X);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-3) << i;

    auto empty = mainStaff(3, 0);
    // An empty list must not fail and stays empty.
    empty->SpreizeAlle();
    EXPECT_TRUE(empty->Liste.empty());
}

TEST_F(NotenFensterTest, AnEmptyWindowDrawsPaperStavesClefsAndSignature) {
    Spiel::AktGrade = Spiel::Ueben;
    Spiel::SpielMode = Spiel::LaufendeNoten;
    auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 3, 2);
    RecordingCanvas canvas;
    staff->Draw(canvas);
    // The shadow is drawn in three parts: a right strip, a corner and a bottom strip, cut from
    // Schatten.png.
    auto shadow = callsOf(canvas, DrawCall::ImagePart, "Schatten.png");
    ASSERT_EQ(shadow.size(), 3u);
    // The right strip starts at 10 + 850, the paper's right edge (EchtFensterB for D major), and
    // spans the full height of 460.
    EXPECT_EQ(std::make_tuple(shadow[0].x, shadow[0].y, shadow[0].width, shadow[0].height),
              std::make_tuple(10.0f + 850, 10.0f, 85.0f, 460.0f));
    EXPECT_EQ(std::make_tuple(shadow[0].sourceX, shadow[0].sourceWidth, shadow[0].sourceHeight),
              std::make_tuple(615, 85, 200));
    // The corner sits at the paper's lower right (860, 470) and uses the source row from 200.
    EXPECT_EQ(std::make_tuple(shadow[1].x, shadow[1].y, shadow[1].sourceY),
              std::make_tuple(860.0f, 470.0f, 200));
    // The bottom strip runs the paper's width of 850 from x 10.
    EXPECT_EQ(std::make_tuple(shadow[2].x, shadow[2].y, shadow[2].width, shadow[2].sourceWidth),
              std::make_tuple(10.0f, 470.0f, 850.0f, 615));
    EXPECT_EQ(shadow[0].state.colour, (Colour{3, 3, 3}));

    auto rects = callsOf(canvas, DrawCall::Rect);
    ASSERT_FALSE(rects.empty());
    // The first rect is the paper itself, in the cream colour, covering the window exactly.
    EXPECT_EQ(rects[0].state.colour, (Colour{255, 245, 235}));
    EXPECT_EQ(std::make_tuple(rects[0].x, rects[0].y, rects[0].width, rects[0].height),
              std::make_tuple(10.0f, 10.0f, 850.0f, 460.0f));

    std::vector<float> lineHeights;
    for (const DrawCall& line : callsOf(canvas, DrawCall::Line)) {
        // Staff lines run from 0 to 850 in staff coordinates; originY 25 is 10 + NotenY 15.
        EXPECT_FLOAT_EQ(line.x, 0);
        EXPECT_FLOAT_EQ(line.width, 850);  // the line's end
        EXPECT_FLOAT_EQ(line.state.originY, 25);
        lineHeights.push_back(line.y);
    }
    EXPECT_EQ(lineHeights, (std::vector<float>{70, 90, 110, 130, 150, 270, 290, 310, 330, 350}));

    // Cell 0 and cell 1 are drawn once each, at y 43 and 252, one per staff.
    EXPECT_EQ(cellsOf(canvas, 0).size(), 1u);
    EXPECT_EQ(cellsOf(canvas, 1).size(), 1u);
    EXPECT_FLOAT_EQ(cellsOf(canvas, 0)[0].y, 43);
    EXPECT_FLOAT_EQ(cellsOf(canvas, 1)[0].y, 252);
    // Four cell-9 glyphs: D major's two sharps on each of the two staves; no notes means none of
    // the other cells appear.
    EXPECT_EQ(cellsOf(canvas, 9).size(), 4u);
    for (int cell : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14})
        EXPECT_TRUE(cellsOf(canvas, cell).empty());
    // Draw leaves no clip and no origin shift behind.
    EXPECT_EQ(canvas.state().clip, ClipRect{});
    EXPECT_FLOAT_EQ(canvas.state().originX, 0);
}

TEST_F(NotenFensterTest, DrawingLeavesTheCallersDrawingStateAsItWas) {
    // Scale 1.5 and a key with accidentals exercise more state changes during Draw.
    auto staff = mainStaff(3, 2, 1.5f);
    for (int pos : {0, 2, 4, 6}) {
        NotenFenster::VorTaktpos = pos;
        // Chroma 1 at bar position 4 puts one note far below the treble, so ledger lines are drawn
        // too.
        staff->AddChromaNote(pos == 4 ? 1 : 28, 2, 1, 0);  // one note on ledger lines
    }
    RecordingCanvas canvas;
    // Every part of the state is set to an unusual value, so a part Draw forgets to restore shows
    // up in the comparison.
    canvas.setColour(12, 34, 56);
    canvas.setAlpha(0.3f);
    canvas.setBlend(Blend::Light);
    canvas.setScale(0.5f, 2.0f);
    canvas.setOrigin(7, 9);
    canvas.setClip(1, 2, 300, 400);
    const DrawState before = canvas.state();
    staff->Draw(canvas);
    // Makes sure notes were drawn, so the check below covers their state changes too.
    ASSERT_GT(callsOf(canvas, DrawCall::Image, "Noten.png").size(), 4u);
    EXPECT_EQ(canvas.state(), before);
    // A call after Draw must carry the caller's state, not only the state query.
    canvas.rect(0, 0, 1, 1);
    EXPECT_EQ(canvas.calls.back().state, before) << "what is drawn next is drawn as before";
}

TEST_F(NotenFensterTest, AGrandStaffIsJoinedByABar) {
    auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.5f, 3, 0);
    RecordingCanvas canvas;
    staff->Draw(canvas);
    bool found = false;
    // The bar starts at the treble top line (70) and is 280 high, down to the bass bottom line at
    // 350, both scaled; x -3 and width 2 stay unscaled.
    for (const DrawCall& rect : callsOf(canvas, DrawCall::Rect))
        if (rect.x == -3 && rect.y == 70 * 1.5f && rect.width == 2 && rect.height == 280 * 1.5f)
            found = true;
    EXPECT_TRUE(found);
}

TEST_F(NotenFensterTest, BarLinesStand35BeforeTheFirstNoteOfABar) {
    struct Case {
        int systeme;
        float scale, y, height;
    };
    for (Case c : std::vector<Case>{
             {1, 1.0f, 71, 80}, {2, 1.0f, 270, 80}, {3, 1.0f, 71, 280}, {1, 1.5f, 71 * 1.5f, 80}}) {
        auto staff = mainStaff(c.systeme, 0, c.scale);
        // The bass-only window needs a bass note, the others use a treble one.
        const int chroma = c.systeme == 2 ? 134 : 28;
        // Two bars of four notes, each of length 2, with positions 0 to 6 marking bar starts at 0.
        for (int bar = 0; bar < 2; ++bar)
            for (int pos : {0, 2, 4, 6}) {
                NotenFenster::VorTaktpos = pos;
                staff->AddChromaNote(chroma, 2, 1, 0);
            }
        RecordingCanvas canvas;
        staff->Draw(canvas);
        std::vector<DrawCall> barLines;
        for (const DrawCall& rect : callsOf(canvas, DrawCall::Rect))
            if (rect.state.colour == Colour{55, 55, 55}) barLines.push_back(rect);
        // The first bar's note stands at 60, too close to the clef for a line.
        ASSERT_EQ(barLines.size(), 1u) << c.systeme;
        // The first note of bar one stands at 60 (write start 30 plus 30 for the bar start); four
        // notes of 70 and another 30 put bar two at 370, and its line stands 35 before that, at
        // 335, scaled.
        const float secondBarX = 60 + 4 * 70 + 30;
        EXPECT_FLOAT_EQ(barLines[0].x, (secondBarX - 35) * c.scale);
        EXPECT_FLOAT_EQ(barLines[0].y, c.y);
        EXPECT_FLOAT_EQ(barLines[0].width, 2);
        EXPECT_FLOAT_EQ(barLines[0].height, c.height);
        EXPECT_FLOAT_EQ(barLines[0].state.scaleX, c.scale);
        EXPECT_FLOAT_EQ(barLines[0].state.originX, staff->NoteOriginX());
        // Bar lines are clipped to the paper inside the shadow and the clef area.
        EXPECT_EQ(barLines[0].state.clip,
                  (ClipRect{90, 12, staff->EchtFensterB - 84, staff->FensterH - 4}));
    }
}

TEST_F(NotenFensterTest, TheGreenColumnMarksTheNoteToAnswer) {
    struct Case {
        int grade, mode;
        float firstX;
        float x, width;
    };
    // Window at x 10, width 700, spacing 70, scale 1, C major: note origin at 120.
    for (Case c : std::vector<Case>{{S::Lernen, S::LaufendeNoten, 300, 690, 130},
                                    {S::Ueben, S::LaufendeNoten, 60, 120 + 30, 90},
                                    {S::Ueben, S::LaufendeNoten, 300, 120 + 50, 90},
                                    {S::Pruefung, S::EinzelNoten, 300, 90, 100},
                                    {S::Ueben, S::Woerter, 300, 90, 100}}) {
        Spiel::AktGrade = c.grade;
        Spiel::SpielMode = c.mode;
        auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 1, 0);
        staff->HeuteFirstX = 50;
        auto note = std::make_shared<Note>();
        // The note is made with the case's first X; whether it is the note to answer is what the
        // column follows.
        note->CreateMe(28, 2, c.firstX, {}, 2);
        staff->AddMultiChroma(note);
        RecordingCanvas canvas;
        staff->Draw(canvas);
        std::vector<DrawCall> green;
        for (const DrawCall& rect : callsOf(canvas, DrawCall::Rect))
            if (rect.state.colour == Colour{200, 240, 200}) green.push_back(rect);
        ASSERT_EQ(green.size(), 1u);
        EXPECT_FLOAT_EQ(green[0].x, c.x) << c.grade << " " << c.mode;
        EXPECT_FLOAT_EQ(green[0].width, c.width) << c.grade << " " << c.mode;
        EXPECT_FLOAT_EQ(green[0].y, 10);
        // The column always spans the window's full height from its top.
        EXPECT_FLOAT_EQ(green[0].height, static_cast<float>(staff->FensterH));
    }
}

TEST_F(NotenFensterTest, TextsStandAtTheirPlaces) {
    // The learning grade is used here; the name texts are checked in it.
    Spiel::AktGrade = Spiel::Lernen;
    auto staff = NotenFenster::CreateIt(10, 10, 950, 70, 1.0f, 3, 0);
    NotenFenster::HeadLine = "Lernen";
    NotenFenster::NameLine = "Du spielst";
    NotenFenster::NameText = "c'";
    NotenFenster::NameUnten = 1;
    RecordingCanvas canvas;
    staff->Draw(canvas);
    auto texts = callsOf(canvas, DrawCall::Text);
    // Three texts in draw order: the name, the name line, the head line.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].imageName, "c'");
    EXPECT_EQ(texts[0].state.font, ArialRiesig.get());
    // The name, in the large font, ends 100 past the window's right edge minus its own width, and
    // stands 90 above the bottom of the 460-high window because NameUnten is 1.
    EXPECT_FLOAT_EQ(texts[0].x, 10 + 950 - texts[0].width + 100);
    EXPECT_FLOAT_EQ(texts[0].y, 10 + 460 - 90);
    EXPECT_EQ(texts[1].imageName, "Du spielst");
    EXPECT_FLOAT_EQ(texts[1].x, 10 + 950 - 275);
    EXPECT_FLOAT_EQ(texts[1].y, 10 + 460 - 50 + 10);
    EXPECT_EQ(texts[2].imageName, "Lernen");
    EXPECT_FLOAT_EQ(texts[2].x, 110);
    EXPECT_FLOAT_EQ(texts[2].y, 20);
    // All three texts share one colour and stay unscaled when they fit.
    for (const DrawCall& text : texts) {
        EXPECT_EQ(text.state.colour, (Colour{1, 1, 1}));
        EXPECT_FLOAT_EQ(text.state.scaleX, 1);
    }
}

// The widest chord name of the current language at the name line's size: every type on
// every root of the treble staff's middle octave in every inversion it has.
std::string widestChordName(Canvas& canvas) {
    // Widths are measured in ArialNormal, so the font must be set before the first textWidth.
    // Roots run over 21 spellings from 21 and inversions over 0 to 3; empty results mean that
    // chord type has no such inversion and are skipped. On equal widths the first name found is
    // kept.
    canvas.setFont(ArialNormal.get());
    std::string widest;
    for (int akkord = 0; akkord < akkord::kAnzahl; ++akkord)
        for (int spelling = 0; spelling < 21; ++spelling)
            for (int umkehrung = 0; umkehrung <= 3; ++umkehrung) {
                const int grundton = 21 + spelling;
                std::vector<int> chroma = BaueAkkord(grundton, akkord, umkehrung);
                if (chroma.empty()) continue;
                const std::string name =
                    StapelName({std::move(chroma), -1, akkord, grundton, umkehrung});
                if (canvas.textWidth(name) > canvas.textWidth(widest)) widest = name;
            }
    return widest;
}

// The longest chord names of every language stay on the paper, above or below the staff, in
// a size still easy to read and in at most two lines.
TEST_F(NotenFensterTest, TheLongestChordNamesOfEveryLanguageStayOnThePaper) {
    S::AktGrade = S::Lernen;
    // Loads every language table, so the loop below can switch between them.
    LadeSprachen();
    // The paper of learn and see on a treble staff in C major.
    auto staff = NotenFenster::CreateIt(10, 10, 950, 70, 1.0f, 1, 0);
    // The name line's x is the only way its text calls are told apart from other texts below.
    const float nameX = static_cast<float>(staff->FensterX + staff->FensterB - 275);
    const float right = static_cast<float>(staff->FensterX + staff->EchtFensterB);
    const float top = static_cast<float>(staff->FensterY);
    const float bottom = top + static_cast<float>(staff->FensterH);
    // Each language gets its own widest name, drawn once above and once below the staff.
    for (int sprache = 0; sprache < 7; ++sprache) {
        SetCurrentLanguage(SprachTabelle(sprache));
        RecordingCanvas canvas;
        const std::string name = widestChordName(canvas);
        ASSERT_FALSE(name.empty()) << sprache;
        for (int unten : {0, 1}) {
            NotenFenster::NameLine = name;
            NotenFenster::NameUnten = unten;
            // The same canvas served for the width measurement, so its calls are cleared before
            // each draw.
            canvas.calls.clear();
            staff->Draw(canvas);
            std::string joined, firstLine;
            int lines = 0;
            for (const DrawCall& text : callsOf(canvas, DrawCall::Text)) {
                if (text.x != nameX) continue;
                if (++lines == 1) firstLine = text.imageName;
                // Joining with single spaces must give back the whole name, so a line break may
                // only replace a space.
                joined += (joined.empty() ? "" : " ") + text.imageName;
                EXPECT_GE(text.state.scaleX, 0.8f) << name;
                // Each line's scaled width must end 8 inside the paper's right edge, and its
                // scaled height must end 4 above the bottom.
                EXPECT_LE(text.x + text.width * text.state.scaleX, right - 8) << text.imageName;
                EXPECT_GE(text.y, top) << text.imageName;
                EXPECT_LE(text.y + text.height * text.state.scaleY, bottom - 4) << text.imageName;
            }
            EXPECT_EQ(joined, name);
            EXPECT_LE(lines, 2) << name;
            // Two lines part the chord from its inversion.
            if (lines == 2) EXPECT_EQ(joined.rfind(", "), firstLine.size() - 1) << name;
        }
    }
    // Clears the current language so later tests do not run with the last one of the loop.
    SetCurrentLanguage(nullptr);
}

TEST_F(NotenFensterTest, TheWordExerciseShowsTheAskedWord) {
    Spiel::SpielMode = Spiel::Woerter;
    auto staff = NotenFenster::CreateIt(10, 10, 700, 90, 1.0f, 1, 0);
    // The word exercise adds WORT_ZEILE to the usual height of 300.
    EXPECT_EQ(staff->FensterH, 300 + NotenFenster::WORT_ZEILE);
    RecordingCanvas before;
    staff->Draw(before);
    // Without FrageWort set, no places for letters are drawn.
    EXPECT_TRUE(callsOf(before, DrawCall::Text, "_").empty());

    // Abgas with C D E F G A H: A, B, G, A, S; B and S stand as rests.
    NotenFenster::FrageWort = [] {
        // The bild holds the parts, the texts shown for them, the typed letters and a flag; here
        // the flag is false and "AB" is typed.
        return std::optional<FrageWortBild>(
            FrageWortBild{{"16", "B", "13", "16", "S"}, {"A", "B", "G", "A", "S"}, "AB", false});
    };
    RecordingCanvas canvas;
    staff->Draw(canvas);
    auto lines = callsOf(canvas, DrawCall::Text, "_");
    ASSERT_EQ(lines.size(), 5u);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Places are 64 wide from 40 inside the window, each underscore centred in its place:
        // place 2 at 10 + 40 + 128 + 32 = 210.
        EXPECT_NEAR(lines[i].x + lines[i].width / 2, 10 + 40 + 64 * i + 32, 0.5f);
        EXPECT_FLOAT_EQ(lines[i].y, 10 + staff->FensterH - 165);
        EXPECT_EQ(lines[i].state.colour, (Colour{111, 111, 111}));
        // The word row is drawn on the canvas without the staff's origin or scale.
        EXPECT_FLOAT_EQ(lines[i].state.originX, 0) << "placed on the canvas, not the staff";
        EXPECT_FLOAT_EQ(lines[i].state.scaleX, 1);
    }
    auto letters = callsOf(canvas, DrawCall::Text, "B");
    // The first B is grey, the typed answer over it dark and 5 higher.
    ASSERT_EQ(letters.size(), 2u);  // the uncovered letter, and the typed answer over it
    EXPECT_EQ(letters[0].state.colour, (Colour{170, 170, 170}));
    EXPECT_EQ(letters[1].state.colour, (Colour{2, 2, 2}));
    EXPECT_FLOAT_EQ(letters[1].y, 10 + staff->FensterH - 170);
    EXPECT_EQ(callsOf(canvas, DrawCall::Text, "S").size(), 1u);
    // The typed A is shown once; the part's name is not printed besides it, nor is the part "16".
    EXPECT_EQ(callsOf(canvas, DrawCall::Text, "A").size(), 1u) << "a name is not printed";
    EXPECT_TRUE(callsOf(canvas, DrawCall::Text, "16").empty());
}

TEST_F(NotenFensterTest, EveryTypedLetterIsShownAndAWrongAnswerTurnsRed) {
    Spiel::SpielMode = Spiel::Woerter;
    auto staff = NotenFenster::CreateIt(10, 10, 700, 90, 1.0f, 1, 0);
    // Fisch with FIS, C, H: three parts, five places; seven letters typed.
    NotenFenster::FrageWort = [] {
        return std::optional<FrageWortBild>(
            FrageWortBild{{"11", "1", "19"}, {"FIS", "C", "H"}, "FISCHXY", true});
    };
    RecordingCanvas canvas;
    staff->Draw(canvas);
    EXPECT_EQ(callsOf(canvas, DrawCall::Text, "_").size(), 5u);
    for (const char* letter : {"F", "I", "S", "C", "H", "X", "Y"}) {
        auto typed = callsOf(canvas, DrawCall::Text, letter);
        ASSERT_EQ(typed.size(), 1u) << letter;
        // With the flag set every typed letter is drawn once and in red, including the two beyond
        // the places.
        EXPECT_EQ(typed[0].state.colour, (Colour{200, 30, 30})) << letter;
    }
    auto last = callsOf(canvas, DrawCall::Text, "Y");
    EXPECT_LT(last[0].x + last[0].width, 10 + staff->EchtFensterB) << "inside the paper";
}

TEST_F(NotenFensterTest, ALongWordNarrowsItsPlacesToStayOnThePaper) {
    Spiel::SpielMode = Spiel::Woerter;
    auto staff = NotenFenster::CreateIt(10, 10, 700, 90, 1.0f, 1, 0);
    NotenFenster::FrageWort = [] {
        FrageWortBild bild;
        // Twenty one-letter parts are wider than the paper at the normal place width of 64.
        for (int i = 0; i < 20; ++i) bild.Teile.push_back("X"), bild.Texte.push_back("X");
        return std::optional<FrageWortBild>(bild);
    };
    RecordingCanvas canvas;
    staff->Draw(canvas);
    auto lines = callsOf(canvas, DrawCall::Text, "_");
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_LT(lines.back().x + lines.back().width, 10 + staff->EchtFensterB);
    // The places shrink but stay more than 30 apart.
    EXPECT_GT(lines[1].x - lines[0].x, 30) << "places stay apart";
}

TEST_F(NotenFensterTest, MissingPicturesAndFontsDrawNoImagesAndNeverCrash) {
    // All images and fonts are released, so Draw must skip every glyph and every text and still
    // draw the lines.
    NotenFenster::NotenBild.reset();
    Note::NotenBild.reset();
    Note::BalkenBild.reset();
    Schatten.reset();
    ArialNormal.reset();
    ArialRiesig.reset();
    NotenFenster::HeadLine = "Kopf";
    auto staff = mainStaff(3, 11);
    for (int pos = 0; pos < 8; ++pos) {
        NotenFenster::VorTaktpos = pos;
        // Alternating chroma 23 and 32 with length 1 fill a bar on both staves with notes to be
        // drawn.
        staff->AddChromaNote(pos % 2 ? 32 : 23, 1, 1, 0);
    }
    RecordingCanvas canvas;
    staff->Draw(canvas);
    EXPECT_TRUE(callsOf(canvas, DrawCall::Image).empty());
    EXPECT_TRUE(callsOf(canvas, DrawCall::ImagePart).empty());
    EXPECT_TRUE(callsOf(canvas, DrawCall::Text).empty());
    // Only the ten staff lines of the grand staff remain, since they need no image.
    EXPECT_EQ(callsOf(canvas, DrawCall::Line).size(), 10u);
}

}  // namespace

namespace {

TEST_F(NotenFensterTest, ANewBarHoldsTheKeySignatureOnEveryLine) {
    struct Case {
        int tonart;
        int letter;  // 0 C ... 6 B
        // held is what FrageVersetzung must return for that letter after a reset: 1 in D major for
        // F and C, 2 in E flat major for B, E and A, and 0 for any other letter or key.
        int held;
    };
    for (Case c : std::vector<Case>{{2, 3, 1},
                                    {2, 0, 1},
                                    {2, 4, 0},
                                    {3, 6, 2},
                                    {3, 2, 2},
                                    {3, 5, 2},
                                    {3, 3, 0},
                                    {0, 3, 0},
                                    {6, 3, 0}}) {
        auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 3, c.tonart);
        // Fills the table with 7 first, so the test also shows that ResetVersetzungen overwrites
        // every entry it covers.
        for (int i = 0; i < 130; ++i) staff->AktNotenlinieVersetzt[i] = 7;
        staff->ResetVersetzungen();
        // The treble clef's steps 0 to 34 use the letter y % 7.
        for (int y = 0; y <= 34; ++y)
            if (y % 7 == c.letter) EXPECT_EQ(staff->FrageVersetzung(y, 0), c.held) << y;
        for (int y = -2; y <= 28; ++y)  // the bass clef writes each letter two steps lower
            if ((y + 2) % 7 == c.letter) EXPECT_EQ(staff->FrageVersetzung(y, 1), c.held) << y;
    }
}

TEST_F(NotenFensterTest, PositionsOutsideTheStavesHoldNothing) {
    auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 3, 2);
    staff->ResetVersetzungen();
    // Writes at 40 and -3 are outside the table and must leave nothing behind.
    staff->SetzeVersetzung(40, 1, 2);  // beyond the table: ignored
    staff->SetzeVersetzung(-3, 0, 2);
    EXPECT_EQ(staff->FrageVersetzung(40, 1), 0);
    EXPECT_EQ(staff->FrageVersetzung(-3, 0), 0);
    // Reading far outside, at 1000, returns 0 too.
    EXPECT_EQ(staff->FrageVersetzung(1000, 0), 0);
}

// The grand staff is joined by a brace in the margin left of its common line, reaching
// from the top line of the treble staff to the bottom line of the bass staff; a single
// staff has none.
TEST_F(NotenFensterTest, OnlyTheGrandStaffHasABrace) {
    for (int systeme : {1, 2, 3}) {
        auto staff = mainStaff(systeme, 0);
        RecordingCanvas canvas;
        staff->Draw(canvas);
        // The box starts inverted, so without ovals top stays above bottom, which is how the
        // single staves show no brace.
        float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
        for (const DrawCall& call : callsOf(canvas, DrawCall::Oval)) {
            const float x = call.state.originX + call.x, y = call.state.originY + call.y;
            top = std::min(top, y);
            bottom = std::max(bottom, y + call.height);
            left = std::min(left, x);
            right = std::max(right, x + call.width);
        }
        if (systeme != 3) {
            EXPECT_GT(top, bottom) << systeme << ": no brace";
            continue;
        }
        const float origin = staff->StaffOriginY();
        // The brace must come within 3 of the treble top line at 70 and of the bass bottom line at
        // 200 + 150.
        EXPECT_NEAR(top, origin + 70, 3) << "the treble staff's top line";
        EXPECT_NEAR(bottom, origin + staff->SystemDistanz + 150, 3) << "the bass staff's bottom";
        EXPECT_GE(left, staff->FensterX + 2) << "inside the paper";
        EXPECT_LT(right, staff->StaffOriginX() - 2) << "left of the common line";
    }
}

// While notes scroll in bars, every staff shows 4/4 after its key signature: two figures
// filling the upper and the lower two spaces, before the first note's place.
TEST_F(NotenFensterTest, ScrollingNotesShowAFourFourTimeSignature) {
    // staves is how many staves show the figures: one for treble or bass alone, two for the grand
    // staff.
    const struct { int systeme, tonart, staves; } cases[] = {{1, 0, 1}, {2, 11, 1}, {3, 1, 2}};
    for (const auto& c : cases) {
        auto staff = mainStaff(c.systeme, c.tonart);
        // The same window is drawn first in single-note mode, which must show no figure 4.
        Spiel::SpielMode = Spiel::EinzelNoten;
        RecordingCanvas single;
        staff->Draw(single);
        EXPECT_TRUE(callsOf(single, DrawCall::Text, "4").empty()) << "single notes have no bars";
        Spiel::SpielMode = Spiel::LaufendeNoten;
        RecordingCanvas canvas;
        staff->Draw(canvas);
        const auto figures = callsOf(canvas, DrawCall::Text, "4");
        ASSERT_EQ(figures.size(), 2u * c.staves) << c.systeme;
        // The glyph's top and height locate the ink inside the text call, so the check measures
        // the visible figure.
        const ImageFont::Glyph& four = ArialRiesig->glyph(U'4');
        for (size_t i = 0; i < figures.size(); ++i) {
            const DrawCall& figure = figures[i];
            const float scale = figure.state.scaleY;
            const float x = figure.state.originX + figure.x;
            const float inkTop = figure.state.originY + figure.y + four.top * scale;
            const float inkBottom = inkTop + four.height * scale;
            // Figures 2 and 3 of the grand staff, and both figures of a bass-only window, belong
            // to the staff 200 below.
            const int staffTop = (i >= 2 || c.systeme == 2 ? staff->SystemDistanz : 0) + 70;
            // Even figures fill the upper two spaces from the top line, odd ones the lower two, 40
            // further down.
            const float lineTop = staff->StaffOriginY() + staffTop + (i % 2) * 40;
            EXPECT_GE(inkTop, lineTop) << c.systeme << " figure " << i;
            EXPECT_LE(inkBottom, lineTop + 40 + 0.5f) << c.systeme << " figure " << i;
            EXPECT_GT(x, staff->StaffOriginX() + 60 + 20 * (staff->VorzeichenGesetzt[7] / 20))
                << "after the clef and the signature";
            // The figure's scaled advance must end before the first note's place, 30 past the note
            // origin.
            EXPECT_LT(x + four.advance * scale, staff->NoteOriginX() + 30) << "before the notes";
        }
    }
}

}  // namespace
