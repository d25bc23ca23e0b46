/*
 * Tests how SetzeRhythmus lays out bars of rhythm events into a RhythmusSatzBild and how
 * RhythmusBild draws that layout on a staff. The Takt builder writes each bar symbol by symbol on
 * a running tick count, and each test passes a list of such bars and a width to SetzeRhythmus. It
 * then checks the positions in Zeichen, Balken, Boegen, Triolen, TaktAnfang and Taktstrich, and
 * the positions CursorX returns. The tests under the NotationTest fixture give the bars pitches,
 * draw them onto a RecordingCanvas and pick the draw calls they check by kind, image, colour or
 * size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "NotationFixture.h"
#include "notation/RhythmusBild.h"
#include "notation/RhythmusSatz.h"

namespace {

using Rhythmus::RhythmusEreignis;
using Rhythmus::RhythmusTakt;

// Writes a bar symbol by symbol: value and marks ('.' dotted, 'p' rest, '~' tied to the
// next, "b<n>" beam group n, "t<n>" triplet group n), an optional chroma value.
struct Takt {
    // The bar being built; each call of n appends one event to its Ereignisse.
    RhythmusTakt takt;
    // Start tick of the next event; each n advances it by the event's Dauer, so the events of a
    // bar follow one another without gaps.
    int tick = 0;
    explicit Takt(int zaehler = 4, int nenner = 4) { takt.Art = {zaehler, nenner}; }
    Takt& n(int basis, const std::string& marks = "", int chroma = 0) {
        RhythmusEreignis e;
        e.Basis = basis;
        e.Start = tick;
        // 192 ticks to a whole note: a quarter (basis 4) gets 48, an eighth 24 and a sixteenth 12.
        e.Dauer = 192 / basis;
        e.Chroma = chroma;
        for (size_t i = 0; i < marks.size(); ++i) {
            const char m = marks[i];
            // The mark scales whatever Dauer holds at that point: a dotted quarter goes from 48 to
            // 72 and a dotted eighth from 24 to 36.
            if (m == '.') e.Punktiert = true, e.Dauer = e.Dauer * 3 / 2;
            if (m == 'p') e.Pause = true;
            if (m == '~') e.BindungZurNaechsten = true;
            // The group number is the single character after the mark, so only groups 0 to 9 can
            // be written; "t0b0" sets triplet group 0 and then beam group 0.
            if (m == 'b') e.Balken = marks[++i] - '0';
            // A triplet note takes 16 ticks whatever its basis, so three of them fill 48, one
            // quarter; a '.' after the 't' would scale the 16 to 24.
            if (m == 't') e.Triole = marks[++i] - '0', e.Dauer = 16;
        }
        tick += e.Dauer;
        takt.Ereignisse.push_back(e);
        return *this;
    }
    // Lets a Takt chain stand where a RhythmusTakt is expected, as in the brace lists passed to
    // SetzeRhythmus and Setze.
    operator RhythmusTakt() const { return takt; }
};

// Keeps the beams of one level in their order in satz.Balken; the tests take the first entry as
// the leftmost group.
std::vector<SatzBalken> beamsOf(const RhythmusSatzBild& satz, int ebene) {
    std::vector<SatzBalken> out;
    for (const SatzBalken& b : satz.Balken)
        if (b.Ebene == ebene) out.push_back(b);
    return out;
}

// The beam's edge at x.
float beamY(const SatzBalken& b, float x) {
    // Linear interpolation between the beam's two ends: with X1 = 100, Y1 = 50, X2 = 140 and Y2 =
    // 60, x = 120 gives 55.
    return b.Y1 + (b.Y2 - b.Y1) * (x - b.X1) / (b.X2 - b.X1);
}

// The step of a y in the note frame; a space has an even step.
float stepAt(float y) {
    // Ten pixels per step, with step 0 at y = 240 and steps rising as y falls: y = 100 gives step
    // 14.
    return (240 - y) / 10;
}

int trebleNaturalAt(int step) {
    return trebleNatural(step);
}

// Three eighths in beam group 0 and two in group 1, then an unbeamed quarter at index 5.
TEST(RhythmusSatz, EachBeamGroupBecomesOneBeamMeetingEveryStem) {
    const RhythmusTakt takt = Takt().n(8, "b0").n(8, "b0").n(8, "b0").n(8, "b1").n(8, "b1").n(4);
    const RhythmusSatzBild satz = SetzeRhythmus({takt}, 800);
    const auto primary = beamsOf(satz, 0);
    ASSERT_EQ(primary.size(), 2u);
    EXPECT_TRUE(beamsOf(satz, 1).empty()) << "eighths have no second beam";
    const std::vector<std::vector<int>> groups = {{0, 1, 2}, {3, 4}};
    for (size_t g = 0; g < groups.size(); ++g) {
        const SatzBalken& b = primary[g];
        const SatzZeichen& first = satz.Zeichen[groups[g].front()];
        const SatzZeichen& last = satz.Zeichen[groups[g].back()];
        EXPECT_FLOAT_EQ(b.X1, first.HalsX) << "starts at the first stem";
        // The beam ends at HalsX + 3, and every stem's end is checked against the beam's edge at
        // that same offset from its HalsX.
        EXPECT_FLOAT_EQ(b.X2, last.HalsX + 3) << "ends past the last stem";
        for (int i : groups[g]) {
            const SatzZeichen& z = satz.Zeichen[i];
            EXPECT_EQ(z.Faehnchen, 0) << "a beamed note has no flag";
            EXPECT_EQ(z.Hals, 0) << "stems up on one line";
            EXPECT_NEAR(z.HalsEnde, beamY(b, z.HalsX + 3), 0.01) << "the stem meets the beam";
            // Smaller y is higher up, so an up-stem must end at least 50 pixels above its head.
            EXPECT_LT(z.HalsEnde, z.KopfY() - 50) << "a stem long enough";
        }
    }
    EXPECT_EQ(satz.Zeichen[5].Faehnchen, 0);
}

TEST(RhythmusSatz, LoneEighthsAndSixteenthsGetFlags) {
    // Without beam marks, the eighth gets one flag and the sixteenth two, and no beam is made.
    const RhythmusSatzBild satz = SetzeRhythmus({Takt().n(8).n(16).n(16).n(4, ".").n(2)}, 800);
    EXPECT_EQ(satz.Zeichen[0].Faehnchen, 1);
    EXPECT_EQ(satz.Zeichen[1].Faehnchen, 2);
    EXPECT_TRUE(satz.Balken.empty());
}

// A flag reaches 21 pixels right of its stem: the next symbol stands clear of it, however
// narrow the bars.
TEST(RhythmusSatz, TheNextSymbolClearsAFlag) {
    const RhythmusTakt takt =
        Takt().n(8).n(16).n(16, "p").n(8, "p").n(8).n(8, "b0").n(8, "b0").n(4);
    // A width of 100 forces the tightest spacing, where a flag is most likely to reach the next
    // symbol.
    const RhythmusSatzBild satz = SetzeRhythmus({takt}, 100);
    for (int i : {0, 1, 4}) {
        ASSERT_GT(satz.Zeichen[i].Faehnchen, 0) << i;
        // Indices 0, 1 and 4 are the flagged eighth, sixteenth and lone eighth; the symbol after
        // each must start at least 2 pixels beyond the flag's end at HalsX + 3 + 21.
        EXPECT_GE(satz.Zeichen[i + 1].X, satz.Zeichen[i].HalsX + 3 + 21 + 2) << i;
    }
}

struct SecondaryCase {
    // Label printed with every failed expectation of the case.
    const char* what;
    // Kept as the builder and converted to a RhythmusTakt where it is passed to SetzeRhythmus.
    Takt takt;
    // Per secondary beam: its left and right ends as the stem (index) they start at or
    // reach; a stub has one end at a stem and the other 13 pixels off.
    std::vector<std::pair<int, int>> spans;  // symbol indices, -1 a stub's free end
    std::vector<int> stubSide;               // per beam: 0 whole, -1 stub to the left, +1 right
};

TEST(RhythmusSatz, SixteenthsGetASecondBeamPartialBesideAnEighth) {
    // A stub's length of 16 is the 13 pixels beyond its stem plus the 3 from HalsX to HalsX + 3: a
    // left stub runs from HalsX - 13 to HalsX + 3, a right one from HalsX to HalsX + 16.
    const std::vector<SecondaryCase> cases = {
        {"four sixteenths",
         Takt()
             .n(16, "b0")
             .n(16, "b0")
             .n(16, "b0")
             .n(16, "b0")
             .n(2, ".")
             .n(16, "p")
             .n(16, "p")
             .n(16, "p")
             .n(16, "p"),
         {{0, 1}, {1, 2}, {2, 3}},
         {0, 0, 0}},
        {"dotted eighth and sixteenth", Takt().n(8, ".b0").n(16, "b0").n(2, "."), {{1, 1}}, {-1}},
        {"sixteenth and dotted eighth", Takt().n(16, "b0").n(8, ".b0").n(2, "."), {{0, 0}}, {+1}},
        {"eighth and two sixteenths",
         Takt().n(8, "b0").n(16, "b0").n(16, "b0").n(2, "."),
         {{1, 2}},
         {0}},
    };
    for (const auto& c : cases) {
        const RhythmusSatzBild satz = SetzeRhythmus({c.takt}, 800);
        ASSERT_EQ(beamsOf(satz, 0).size(), 1u) << c.what;
        const SatzBalken primary = beamsOf(satz, 0).front();
        const auto secondary = beamsOf(satz, 1);
        ASSERT_EQ(secondary.size(), c.spans.size()) << c.what;
        for (size_t i = 0; i < secondary.size(); ++i) {
            const SatzBalken& b = secondary[i];
            const SatzZeichen& a = satz.Zeichen[c.spans[i].first];
            const SatzZeichen& e = satz.Zeichen[c.spans[i].second];
            // Each secondary beam starts 11 pixels lower than the primary beam at the same x,
            // which is toward the heads when stems point up.
            EXPECT_NEAR(b.Y1, beamY(primary, b.X1) + 11, 0.01) << c.what << ": inside the first";
            // Four beamed sixteenths get three whole secondary beams, one between each pair of
            // neighbours; a sixteenth next to an eighth gets a stub on the side away from the
            // eighth.
            if (c.stubSide[i] == 0) {
                EXPECT_FLOAT_EQ(b.X1, a.HalsX) << c.what;
                EXPECT_FLOAT_EQ(b.X2, e.HalsX + 3) << c.what;
            } else if (c.stubSide[i] < 0) {
                EXPECT_FLOAT_EQ(b.X2, e.HalsX + 3) << c.what << ": ends at its stem";
                EXPECT_NEAR(b.X2 - b.X1, 16, 0.01) << c.what << ": a short stub to the left";
            } else {
                EXPECT_FLOAT_EQ(b.X1, a.HalsX) << c.what << ": starts at its stem";
                EXPECT_NEAR(b.X2 - b.X1, 16, 0.01) << c.what << ": a short stub to the right";
            }
        }
    }
}

TEST(RhythmusSatz, ADotStandsRightOfItsHeadInASpace) {
    // Rhythm only: the head on the line, the dot in the space above; with pitch a head in a
    // space keeps its dot in that space, a head on a line moves it up.
    const struct {
        const char* what;
        // 0 leaves the bar rhythm only; the others put the head at the given treble step.
        int chroma;
    } cases[] = {{"one line", 0},
                 {"on the middle line", trebleNaturalAt(13)},
                 {"in a space", trebleNaturalAt(14)},
                 {"below the staff", trebleNaturalAt(6)}};
    for (const auto& c : cases) {
        ChromaTyp::StartUp();
        const RhythmusSatzBild satz =
            SetzeRhythmus({Takt().n(4, ".", c.chroma).n(8, "", c.chroma).n(2, "", c.chroma)}, 800);
        const SatzZeichen& z = satz.Zeichen[0];
        EXPECT_GT(z.PunktX, z.X + 24) << c.what << ": right of the head";
        EXPECT_LT(z.PunktX, satz.Zeichen[1].X - 4) << c.what << ": before the next note";
        // The dot's y must fall exactly on a step, and that step must be even (a space). For a
        // head on the middle line (step 13), the dot at step 14 lies at y = 240 - 140 = 100.
        const float step = stepAt(z.PunktY);
        EXPECT_FLOAT_EQ(step, std::round(step)) << c.what;
        EXPECT_EQ(static_cast<int>(std::round(step)) % 2, 0) << c.what << ": in a space";
        // At most one step from the head: a head in a space keeps its step, and a head on a line
        // moves up by one.
        EXPECT_LE(std::abs(step - z.Schritt), 1) << c.what << ": beside its head";
    }
}

TEST(RhythmusSatz, TiesRunFromHeadToTheNextHeadAlsoOverTheBarLine) {
    // Ties run from 0 to 1 inside the first bar, from the first bar's last half note (2) to the
    // second bar's first quarter (3), and from the dotted quarter (4) to the eighth (5).
    const RhythmusTakt erster = Takt().n(4, "~").n(4).n(2, "~");
    const RhythmusTakt zweiter = Takt().n(4).n(4, ".~").n(8).n(4);
    const RhythmusSatzBild satz = SetzeRhythmus({erster, zweiter}, 900);
    ASSERT_EQ(satz.Boegen.size(), 3u);
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {2, 3}, {4, 5}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const SatzBogen& b = satz.Boegen[i];
        EXPECT_EQ(b.Von, expected[i].first);
        EXPECT_EQ(b.Bis, expected[i].second);
        const SatzZeichen& von = satz.Zeichen[b.Von];
        const SatzZeichen& bis = satz.Zeichen[b.Bis];
        // A black or white head is 24 pixels wide, so a tie leaves about X + 24 and arrives about
        // at the next head's X.
        EXPECT_NEAR(b.X1, von.X + 24, 4) << "at the right of the first head";
        EXPECT_NEAR(b.X2, bis.X, 4) << "at the left of the second head";
        EXPECT_TRUE(b.Unten) << "stems up: the tie curves under the heads";
        EXPECT_GT(b.Y, von.KopfY()) << "below the heads";
    }
    // Taktstrich[0] is the x of the first bar line; the tie from index 2 to 3 must start before it
    // and end after it.
    EXPECT_LT(satz.Boegen[1].X1, satz.Taktstrich[0]);
    EXPECT_GT(satz.Boegen[1].X2, satz.Taktstrich[0]) << "over the bar line";
}

// A whole note's head is wider than the others: a tie leaves it at the right of its ink and
// reaches the next whole note at the left of its ink, not in the middle of the head.
TEST(RhythmusSatz, ATieMeetsAWholeNoteAtTheEdgeOfItsHead) {
    const RhythmusTakt erster = Takt().n(1, "~");
    const RhythmusTakt zweiter = Takt().n(1);
    const RhythmusSatzBild satz = SetzeRhythmus({erster, zweiter}, 900);
    ASSERT_EQ(satz.Boegen.size(), 1u);
    const SatzBogen& b = satz.Boegen[0];
    // Ink of a whole note's head: 3 to 37 pixels right of X.
    EXPECT_NEAR(b.X1, satz.Zeichen[0].X + 37, 8) << "at the right of the first head";
    EXPECT_NEAR(b.X2, satz.Zeichen[1].X + 3, 8) << "at the left of the second head";
}

TEST(RhythmusSatz, ATripletsBracketSpansItsThreeNotes) {
    // The first bar holds a beamed triplet at indices 0 to 2, then a quarter rest (3) and a half
    // (4), so the second bar's triplet starts at index 5.
    const RhythmusTakt beamed = Takt().n(8, "t0b0").n(8, "t0b0").n(8, "t0b0").n(4, "p").n(2);
    const RhythmusTakt open = Takt().n(8, "t0").n(8, "pt0").n(8, "t0").n(4).n(2);
    const RhythmusSatzBild satz = SetzeRhythmus({beamed, open}, 900);
    ASSERT_EQ(satz.Triolen.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const SatzTriole& t = satz.Triolen[i];
        const int first = i == 0 ? 0 : 5;
        EXPECT_EQ(t.Von, first);
        EXPECT_EQ(t.Bis, first + 2);
        EXPECT_LE(t.X1, satz.Zeichen[first].X);
        EXPECT_GE(t.X2, satz.Zeichen[first + 2].X + 24);
        // The bracket must end before the symbol after the triplet.
        EXPECT_LT(t.X2, satz.Zeichen[first + 3].X) << "not over the next note";
        EXPECT_GT(t.ZifferX, satz.Zeichen[first].X);
        EXPECT_LT(t.ZifferX, satz.Zeichen[first + 2].X + 24);
        for (int k = first; k < first + 3; ++k)
            EXPECT_LT(t.Y, satz.Zeichen[k].Pause ? 80.0f : satz.Zeichen[k].HalsEnde)
                << "above the stems";
    }
    // Only beaming is checked here: the beamed group shows the figure alone, while the open group,
    // with flags and a rest, gets a bracket.
    EXPECT_FALSE(satz.Triolen[0].Klammer) << "a beamed triplet shows its figure alone";
    EXPECT_TRUE(satz.Triolen[1].Klammer) << "one with a rest and flags has a bracket";
}

TEST(RhythmusSatz, PositionsIncreaseWithTimeAndLongerValuesTakeMoreRoom) {
    // Bars of 4/4, 3/4 and 6/8, each filled exactly: 12 + 12 + 24 + 48 + 96, 144, and 72 + 3 x 24
    // ticks.
    const RhythmusTakt a = Takt().n(16, "b0").n(16, "b0").n(8, "b0").n(4).n(2);
    const RhythmusTakt b = Takt(3, 4).n(2, ".");
    const RhythmusTakt c = Takt(6, 8).n(4, ".").n(8, "b0").n(8, "b0").n(8, "b0");
    // Both a width too narrow for comfortable spacing and a wide one; the resulting Breite may not
    // fall short of the request by more than a pixel.
    for (float breite : {200.0f, 900.0f}) {
        const RhythmusSatzBild satz = SetzeRhythmus({a, b, c}, breite);
        EXPECT_GE(satz.Breite, breite - 1);
        for (size_t i = 1; i < satz.Zeichen.size(); ++i)
            EXPECT_GE(satz.Zeichen[i].X - satz.Zeichen[i - 1].X, 30) << breite << " at " << i;
        // A symbol's room is the distance to the next symbol: indices 0 and 1 are sixteenths, 2 an
        // eighth, 3 a quarter and 4 a half, so the room from 0 to 1 must be less than from 2 to 3,
        // and that less than from 3 to 4.
        EXPECT_LT(satz.Zeichen[1].X - satz.Zeichen[0].X, satz.Zeichen[3].X - satz.Zeichen[2].X)
            << "a sixteenth takes less room than an eighth";
        EXPECT_LT(satz.Zeichen[3].X - satz.Zeichen[2].X, satz.Zeichen[4].X - satz.Zeichen[3].X);
        for (size_t t = 0; t < 3; ++t) {
            EXPECT_LT(satz.TaktAnfang[t], satz.Taktstrich[t]);
            for (const SatzZeichen& z : satz.Zeichen)
                if (z.Takt == static_cast<int>(t)) {
                    EXPECT_GT(z.X, satz.TaktAnfang[t]);
                    // Every symbol of bar t, including its 24-pixel head, lies strictly between
                    // the bar's start and its bar line.
                    EXPECT_LT(z.X + 24, satz.Taktstrich[t]);
                }
        }
        float last = -1;
        // CursorX takes a position counted in bars and must not move left as the position grows
        // across all three bars.
        for (double p = 0; p < 3; p += 0.05) {
            const float x = CursorX(satz, p);
            EXPECT_GE(x, last) << p;
            last = x;
        }
        // Position 0.5 is half of the first bar, tick 96, where the half note at index 4 starts;
        // the cursor stands at its Mitte.
        EXPECT_FLOAT_EQ(CursorX(satz, 0.5), satz.Zeichen[4].Mitte()) << "at the half note";
        // Positions before the first bar or at the end of the last bar (3.0) give -1.
        EXPECT_FLOAT_EQ(CursorX(satz, -1), -1);
        EXPECT_FLOAT_EQ(CursorX(satz, 3.0), -1);
    }
}

// A bar of nothing but rest shows one whole rest in the bar's middle, in any signature.
TEST(RhythmusSatz, ARestingBarHasItsWholeRestInTheMiddle) {
    for (auto [zaehler, nenner] : {std::pair{3, 4}, std::pair{6, 8}, std::pair{4, 4}}) {
        RhythmusTakt leer = Takt(zaehler, nenner).n(1, "p");
        // Stretches the rest to the full bar: kProViertel * 4 ticks to a whole, scaled by zaehler
        // / nenner, so 3/4 gives three quarters and 6/8 six eighths.
        leer.Ereignisse[0].Dauer = Rhythmus::kProViertel * 4 * zaehler / nenner;
        const RhythmusTakt voll = Takt().n(4).n(4).n(4).n(4);
        const RhythmusSatzBild satz = SetzeRhythmus({voll, leer}, 900);
        // The full bar has four quarters at indices 0 to 3, so the rest is the fifth symbol.
        const SatzZeichen& pause = satz.Zeichen[4];
        const float mitte = (satz.TaktAnfang[1] + satz.Taktstrich[1]) / 2;
        // X + 12 is the middle of a 24-pixel symbol; it must lie within a pixel of the bar's
        // middle.
        EXPECT_NEAR(pause.X + 12, mitte, 1) << zaehler << "/" << nenner;
    }
}

// Tests that need pitches or a drawn staff run under NotationTest.
class RhythmusPitchTest : public NotationTest {};

TEST_F(RhythmusPitchTest, HeadsStandAtTheirStepsWithAccidentalsAgainstTheBar) {
    // Step 10 raised by one; the assertions below check its step and its sharp before the bars use
    // it.
    const int fis = trebleNatural(10) + 1;  // F sharp on the bottom space
    ASSERT_EQ(ChromaTyp::Y(fis), 10);
    ASSERT_EQ(ChromaTyp::Vorzeichen(fis), 1);
    const int f = trebleNatural(10);
    const RhythmusTakt erster =
        Takt().n(4, "", fis).n(4, "", fis).n(4, "", f).n(4, "", trebleNatural(18));
    const RhythmusTakt zweiter = Takt().n(2, "", fis).n(2, "", trebleNatural(4));
    const RhythmusSatzBild satz = SetzeRhythmus({erster, zweiter}, 900);
    ASSERT_FALSE(satz.EineLinie);
    const std::vector<int> steps = {10, 10, 10, 18, 10, 4};
    // Per symbol, the accidental the layout prints: a sharp on the first F sharp, none on the
    // repeated one in the same bar, a natural (3) on F, and a sharp again in the new bar.
    const std::vector<int> printed = {1, 0, 3, 0, 1, 0};
    // Only the high head at step 18 turns its stem down (Hals 1).
    const std::vector<int> stems = {0, 0, 0, 1, 0, 0};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(satz.Zeichen[i].Schritt, steps[i]) << i;
        EXPECT_EQ(satz.Zeichen[i].Vorzeichen, printed[i]) << i;
        EXPECT_EQ(satz.Zeichen[i].Hals, stems[i]) << i;
    }
    // The head at step 4 below the staff needs ledger lines at steps 7 and 5, listed from the
    // staff outward.
    EXPECT_EQ(satz.Zeichen[5].Hilfslinien, (std::vector<int>{7, 5})) << "ledger lines";
    // A key signature with F sharp prints nothing on F sharp and a natural on F.
    const RhythmusSatzBild inG =
        SetzeRhythmus({erster}, 900, [](int schritt) { return schritt % 7 == 3 ? 1 : 0; });
    EXPECT_EQ(inG.Zeichen[0].Vorzeichen, 0);
    EXPECT_EQ(inG.Zeichen[2].Vorzeichen, 3);
    // With the sharp in the key the first note prints no accidental, so it stands closer to the
    // bar's start.
    EXPECT_GT(satz.Zeichen[0].X - satz.TaktAnfang[0], inG.Zeichen[0].X - inG.TaktAnfang[0])
        << "room for the accidental";
}

// An accidental inside a beamed group keeps clear of the stem (or head) before it, even when
// the bar is set as tightly as it goes.
TEST_F(RhythmusPitchTest, AnAccidentalInABeamedGroupClearsThePreviousStem) {
    const struct {
        int step;   // of the group's notes; low ones turn the stems up
        int shift;  // the third note's accidental: +1 sharp, -1 flat
    } cases[] = {{10, 1}, {11, -1}, {8, 1}, {15, 1}, {14, -1}};
    for (const auto& c : cases) {
        for (float breite : {100.0f, 700.0f}) {
            const RhythmusTakt takt = Takt()
                                          .n(8, "b0", trebleNatural(c.step))
                                          .n(16, "b0", trebleNatural(c.step + 1))
                                          .n(16, "b0", trebleNatural(c.step) + c.shift)
                                          .n(8, "b1", trebleNatural(c.step + 1))
                                          .n(8, "b1", trebleNatural(c.step))
                                          .n(2, "", trebleNatural(c.step));
            const RhythmusSatzBild satz = SetzeRhythmus({takt}, breite);
            // Index 1 is the sixteenth before the altered one, and index 2 carries the accidental.
            const SatzZeichen& prev = satz.Zeichen[1];
            const SatzZeichen& z = satz.Zeichen[2];
            ASSERT_GT(z.Vorzeichen, 0) << c.step;
            // The previous symbol's right edge is the farther of its head (X + 24) and its stem
            // (HalsX + 3).
            const float prevRight = std::max(prev.X + 24, prev.HalsX + 3);
            EXPECT_GE(z.VorzeichenLinks() - prevRight, 10) << c.step << " at " << breite;
        }
    }
}

// A black or white head is cut from the note sheet whole: its ink runs from row 59 to row 79
// of the cell, centred on the head's step; no row of it is lost, and the corner where the
// cell's stem leaves it lies under this note's own stem.
TEST_F(RhythmusPitchTest, AHeadIsDrawnWithAllItsRows) {
    // For a half, quarter and eighth at steps 10 and 16, the head drawn from Noten.png must be a
    // complete strip of the cell.
    auto staff = mainStaff(1, 0);
    for (int basis : {2, 4, 8}) {
        RhythmusBild bild;
        bild.Setze({Takt().n(basis, "", trebleNatural(10)).n(basis, "", trebleNatural(16))});
        RecordingCanvas canvas;
        bild.Zeichne(canvas, *staff);
        const RhythmusSatzBild satz = bild.Satz(*staff);
        for (int i : {0, 1}) {
            const SatzZeichen& z = satz.Zeichen[i];
            float top = 1e9f, bottom = -1e9f;
            int rowTop = 1000, rowBottom = -1, sourceX = -1;
            for (const DrawCall& call : callsOf(canvas, DrawCall::ImagePart, "Noten.png")) {
                // Keeps only short image pieces near the head's y.
                if (call.sourceHeight > 30 || std::abs(call.y - z.KopfY()) > 11) continue;
                if (call.x < z.X - 1 || call.x > z.X + 24) continue;  // a flag, not the head
                top = std::min(top, call.y);
                bottom = std::max(bottom, call.y + call.height);
                rowTop = std::min(rowTop, call.sourceY);
                rowBottom = std::max(rowBottom, call.sourceY + call.sourceHeight);
                sourceX = call.sourceX;
            }
            const int kind = basis == 2 ? Note::kHalbeHoch : Note::kViertelHoch;
            // The cells lie 60 pixels apart in Noten.png; a note with Hals 1 takes the cell after
            // its kind, the one whose stem stands where this note's stem is drawn.
            EXPECT_EQ(sourceX, (z.Hals == 1 ? kind + 1 : kind) * 60)
                << basis << ": the cell whose stem stands where this note's is drawn";
            EXPECT_EQ(rowTop, 59) << basis;
            // The rows run from 59 up to 80 exclusive, which are the head's rows 59 to 79.
            EXPECT_EQ(rowBottom, 80) << basis << ": the head's last row";
            EXPECT_FLOAT_EQ((top + bottom) / 2, z.KopfY() + 0.5f) << basis;
        }
    }
}

// A ledger line stands out on both sides of its head, the whole note's wider head too
// (ink from 3 to 37 pixels of its cell; a black or white head is 24 wide).
TEST_F(RhythmusPitchTest, LedgerLinesStandOutOnBothSidesOfTheHead) {
    auto staff = mainStaff(1, 0);
    for (int basis : {1, 2, 4}) {
        for (int step : {7, 5, 19}) {
            RhythmusBild bild;
            bild.Setze({Takt().n(basis, "", trebleNatural(step))});
            RecordingCanvas canvas;
            bild.Zeichne(canvas, *staff);
            const RhythmusSatzBild satz = bild.Satz(*staff);
            const SatzZeichen& z = satz.Zeichen[0];
            // A whole note's ink runs from X + 3 to X + 37; the other heads run from X to X + 24.
            const float left = z.X + (basis == 1 ? 3.0f : 0.0f);
            const float right = z.X + (basis == 1 ? 37.0f : 24.0f);
            int ledgers = 0;
            for (const DrawCall& call : callsOf(canvas, DrawCall::Rect, "")) {
                // Rects at most 2 high and at least 20 wide are counted as ledger lines; anything
                // else drawn as a Rect is skipped.
                if (call.height > 2 || call.width < 20) continue;
                ++ledgers;
                EXPECT_LE(call.x, left - 5) << basis << " at " << step;
                // Each ledger line reaches at least 5 pixels beyond the ink on both sides.
                EXPECT_GE(call.x + call.width, right + 5) << basis << " at " << step;
            }
            EXPECT_EQ(ledgers, static_cast<int>(z.Hilfslinien.size())) << basis << " at " << step;
            EXPECT_FALSE(z.Hilfslinien.empty());
        }
    }
}

// A tie carries its note's accidental over the bar line; the bar after it starts afresh.
TEST_F(RhythmusPitchTest, TheEndOfATieRepeatsNoAccidental) {
    const int fis = trebleNatural(10) + 1;
    // Index 0 is a plain half and index 1 the tied F sharp; the second bar holds indices 2 and 3
    // and the third bar index 4.
    RhythmusTakt erster = Takt().n(2).n(2, "~", fis);
    RhythmusTakt zweiter = Takt().n(2, "", fis).n(2, "", fis);
    // Takt has no mark for this, so the tied end is flagged on its event directly.
    zweiter.Ereignisse[0].IstFortsetzung = true;
    RhythmusTakt dritter = Takt().n(1, "", fis);
    const RhythmusSatzBild satz = SetzeRhythmus({erster, zweiter, dritter}, 900);
    EXPECT_EQ(satz.Zeichen[1].Vorzeichen, 1);
    EXPECT_EQ(satz.Zeichen[2].Vorzeichen, 0) << "the tied end";
    EXPECT_EQ(satz.Zeichen[3].Vorzeichen, 0) << "valid from the tied end on";
    EXPECT_EQ(satz.Zeichen[4].Vorzeichen, 1) << "a new bar";
}

TEST_F(RhythmusPitchTest, ABeamedGroupTurnsItsStemsAsItsFarthestHeadAsks) {
    // The first group's heads lie at steps 14 and 18 above the middle line (13), the farther being
    // 5 up, so its stems turn down; the second group's lie at 8 and 12, the farther being 5 down,
    // so its stems stay up.
    const RhythmusTakt takt = Takt()
                                  .n(8, "b0", trebleNatural(14))
                                  .n(8, "b0", trebleNatural(18))
                                  .n(8, "b1", trebleNatural(8))
                                  .n(8, "b1", trebleNatural(12))
                                  .n(2, "", trebleNatural(11));
    const RhythmusSatzBild satz = SetzeRhythmus({takt}, 800);
    EXPECT_EQ(satz.Zeichen[0].Hals, 1);
    EXPECT_EQ(satz.Zeichen[1].Hals, 1);
    EXPECT_EQ(satz.Zeichen[2].Hals, 0);
    EXPECT_EQ(satz.Zeichen[3].Hals, 0);
    const auto primary = beamsOf(satz, 0);
    ASSERT_EQ(primary.size(), 2u);
    EXPECT_FALSE(primary[0].Oben);
    for (int i : {0, 1}) {
        // A down-stem leaves the head at its left edge and ends more than 50 pixels below the
        // head.
        EXPECT_FLOAT_EQ(satz.Zeichen[i].HalsX, satz.Zeichen[i].X) << "a down-stem on the left";
        EXPECT_GT(satz.Zeichen[i].HalsEnde, satz.Zeichen[i].KopfY() + 50);
    }
    // The beam over steps 14 and 18 may rise or fall by at most 15 pixels from end to end.
    EXPECT_LE(std::abs(primary[0].Y2 - primary[0].Y1), 15) << "a beam's slope is limited";
}

// Rests are drawn with the note sheet's glyphs where it has them and engraved with pen
// strokes where it has not: one hook for an eighth, two for a sixteenth.
TEST_F(RhythmusPitchTest, EveryRestValueHasItsGlyph) {
    const struct {
        int basis;
        bool dotted;
        int cell;  // -1: drawn with strokes
        int hooks;
    } cases[] = {{1, false, Note::kGanzePause, 0},
                 {2, false, Note::kHalbePause, 0},
                 {4, false, Note::kViertelPause, 0},
                 {8, false, -1, 1},
                 {16, false, -1, 2},
                 {4, true, Note::kViertelPause, 0},
                 {8, true, -1, 1}};
    auto staff = mainStaff(1, 0);
    for (const auto& c : cases) {
        RhythmusBild bild;
        bild.Setze({Takt().n(c.basis, c.dotted ? "p." : "p")});
        RecordingCanvas canvas;
        bild.Zeichne(canvas, *staff);
        const auto images = callsOf(canvas, DrawCall::Image, "Noten.png");
        const auto ovals = callsOf(canvas, DrawCall::Oval, "");
        int hooks = 0, dots = 0;
        for (const DrawCall& o : ovals) {
            // Ovals 8.5 pixels wide are counted as rest hooks and ovals 7 wide as dots; no other
            // ovals are counted.
            if (std::abs(o.width - 8.5f) < 0.01f) ++hooks;
            if (std::abs(o.width - 7.0f) < 0.01f) ++dots;
        }
        // A rest with a cell is one Noten.png image of that cell; an eighth or sixteenth rest uses
        // no image.
        if (c.cell >= 0) {
            ASSERT_EQ(images.size(), 1u) << c.basis;
            EXPECT_EQ(images[0].cell, c.cell) << c.basis;
        } else {
            EXPECT_TRUE(images.empty()) << c.basis;
        }
        EXPECT_EQ(hooks, c.hooks) << c.basis;
        EXPECT_EQ(dots, c.dotted ? 1 : 0) << c.basis;
    }
}

TEST_F(RhythmusPitchTest, TheWholeRestHangsFromTheLineAndTheHalfRestSitsOnIt) {
    for (bool eineLinie : {false, true}) {
        auto staff = mainStaff(1, 0);
        RhythmusBild bild;
        // With no pitch the layout uses the one-line staff; a pitched half note on the middle line
        // keeps the five lines.
        const int chroma = eineLinie ? 0 : trebleNatural(13);
        bild.Setze({Takt().n(1, "p"), Takt().n(2, "p").n(2, "", chroma)});
        RecordingCanvas canvas;
        bild.Zeichne(canvas, *staff);
        const auto images = callsOf(canvas, DrawCall::Image, "Noten.png");
        std::vector<float> whole, half;
        for (const DrawCall& call : images) {
            if (call.cell == Note::kGanzePause) whole.push_back(call.y);
            if (call.cell == Note::kHalbePause) half.push_back(call.y);
        }
        ASSERT_EQ(whole.size(), 1u);
        ASSERT_EQ(half.size(), 1u);
        // Ink rows of the cells: whole rest 50 to 58, half rest 60 to 68.
        EXPECT_FLOAT_EQ(whole[0] + 50, eineLinie ? 111 : 91) << "hangs from its line";
        EXPECT_FLOAT_EQ(half[0] + 69, 110) << "sits on the middle line";
    }
}

TEST_F(RhythmusPitchTest, MarksStandAboveTheirNotesOffsetByTheErrorInTheirColours) {
    auto staff = mainStaff(1, 0);
    RhythmusBild bild;
    bild.Setze({Takt().n(4).n(4).n(4).n(4)});
    // The assertions read these five marks as on time at note 0, early at note 1, late at note 2,
    // missed at note 3, and an extra three eighths into the bar.
    bild.SetzeMarken(
        {{0, 0, 0.0f, 0}, {1, 1, -0.5f, 0}, {2, 2, 1.0f, 0}, {3, 3, 0, 0}, {0, 4, 0, 0.375f}});
    RecordingCanvas canvas;
    bild.Zeichne(canvas, *staff);
    const RhythmusSatzBild satz = bild.Satz(*staff);
    // Collects the calls of one kind drawn in exactly one mark colour.
    auto marksIn = [&](Colour colour, DrawCall::Kind kind) {
        std::vector<DrawCall> out;
        for (const DrawCall& call : canvas.calls)
            if (call.kind == kind && call.state.colour == colour) out.push_back(call);
        return out;
    };
    const float origin = staff->NoteOriginX();
    const auto green = marksIn(kMarkePuenktlich, DrawCall::Rect);
    ASSERT_EQ(green.size(), 1u);
    // x + 2 is taken as the middle of a mark rect and must match the head's Mitte.
    EXPECT_FLOAT_EQ(green[0].x + 2, satz.Zeichen[0].Mitte()) << "on time: over the head";
    EXPECT_LT(green[0].y + green[0].height, satz.Zeichen[0].Oben) << "above the note";
    const auto orange = marksIn(kMarkeDaneben, DrawCall::Rect);
    ASSERT_EQ(orange.size(), 2u);
    EXPECT_LT(orange[0].x + 2, satz.Zeichen[1].Mitte()) << "early: to the left";
    EXPECT_GT(orange[1].x + 2, satz.Zeichen[2].Mitte()) << "late: to the right";
    // The late error (1.0) is larger than the early one (-0.5), so its offset from the note must
    // be larger.
    EXPECT_GT(orange[1].x + 2 - satz.Zeichen[2].Mitte(), satz.Zeichen[1].Mitte() - orange[0].x - 2)
        << "in proportion to the error";
    const auto ring = marksIn(kMarkeFehler, DrawCall::Oval);
    ASSERT_GE(ring.size(), 12u) << "missed: a ring at the note";
    // The ring is drawn as at least a dozen small ovals, all within 21 pixels of the missed note's
    // middle.
    for (const DrawCall& dot : ring) EXPECT_NEAR(dot.x + 1.5f, satz.Zeichen[3].Mitte(), 21);
    const auto extra = marksIn(kMarkeFehler, DrawCall::Rect);
    ASSERT_EQ(extra.size(), 1u);
    // Three eighths are a quarter and a half into the bar, between the second quarter's Mitte and
    // the third's.
    EXPECT_GT(extra[0].x + 2, satz.Zeichen[1].Mitte()) << "three eighths into the bar";
    EXPECT_LT(extra[0].x + 2, satz.Zeichen[2].Mitte());
    // Marks are drawn with the staff's note origin as the canvas origin.
    EXPECT_FLOAT_EQ(green[0].state.originX, origin);
}

// A whole note's wide head takes its on-time mark and its ring over its own centre.
TEST_F(RhythmusPitchTest, AMarkOnAWholeNoteStandsOverItsHead) {
    auto staff = mainStaff(1, 0);
    RhythmusBild bild;
    bild.Setze({Takt().n(1, "", trebleNatural(9)), Takt().n(1, "", trebleNatural(9))});
    bild.SetzeMarken({{0, 0, 0.0f, 0}, {1, 3, 0.0f, 0}});
    RecordingCanvas canvas;
    bild.Zeichne(canvas, *staff);
    const RhythmusSatzBild satz = bild.Satz(*staff);
    std::vector<DrawCall> green, ring;
    for (const DrawCall& call : canvas.calls) {
        if (call.kind == DrawCall::Rect && call.state.colour == kMarkePuenktlich)
            green.push_back(call);
        if (call.kind == DrawCall::Oval && call.state.colour == kMarkeFehler) ring.push_back(call);
    }
    ASSERT_EQ(green.size(), 1u);
    // The middle of the whole note's ink, from X + 3 to X + 37, is X + 20.
    EXPECT_NEAR(green[0].x + 2, satz.Zeichen[0].X + 20, 0.5f) << "over the ink's centre";
    ASSERT_FALSE(ring.empty());
    float left = 1e9f, right = -1e9f;
    for (const DrawCall& dot : ring) {
        left = std::min(left, dot.x);
        right = std::max(right, dot.x + dot.width);
    }
    EXPECT_NEAR((left + right) / 2, satz.Zeichen[1].X + 20, 0.5f) << "the ring around the head";
}

TEST_F(RhythmusPitchTest, TheCursorIsAThinLineAtItsPlace) {
    auto staff = mainStaff(1, 0);
    RhythmusBild bild;
    bild.Setze({Takt().n(2).n(2), Takt().n(1)});
    // -1 lies before the bars, so nothing is drawn; 1.25 is a quarter into the second bar.
    for (double position : {-1.0, 0.0, 0.5, 1.25}) {
        bild.SetzeCursor(position);
        RecordingCanvas canvas;
        bild.Zeichne(canvas, *staff);
        std::vector<DrawCall> lines;
        for (const DrawCall& call : canvas.calls)
            if (call.kind == DrawCall::Rect && call.state.colour == Colour{30, 110, 230})
                lines.push_back(call);
        if (position < 0) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << position;
        EXPECT_LE(lines[0].width, 3);
        // The line is at most 3 pixels wide, and x + 1 is taken as its middle, which must match
        // CursorX.
        EXPECT_FLOAT_EQ(lines[0].x + 1, CursorX(bild.Satz(*staff), position)) << position;
    }
}

// The one-line staff: one line, the percussion clef, no key, and the time signature; the
// usual staff keeps its five lines and its clef.
TEST_F(RhythmusPitchTest, AOneLineStaffHasThePercussionClefAndItsTimeSignature) {
    const struct { int zaehler, nenner; } signatures[] = {{2, 4}, {3, 4}, {4, 4}, {6, 8}, {3, 8}};
    for (const auto& s : signatures) {
        auto staff = mainStaff(1, 2);
        staff->EineLinie = true;
        staff->MitTaktart = true;
        staff->TaktZaehler = s.zaehler;
        staff->TaktNenner = s.nenner;
        RecordingCanvas canvas;
        staff->Draw(canvas);
        // The one-line staff draws a single Line call; the usual staff at the end draws five.
        EXPECT_EQ(callsOf(canvas, DrawCall::Line, "").size(), 1u) << "one line";
        for (const DrawCall& call : callsOf(canvas, DrawCall::Image, "Noten.png"))
            EXPECT_TRUE(call.cell != Note::kViolinSchluessel && call.cell != 9 && call.cell != 10)
                << "no treble clef, no key signature";
        const auto oben = callsOf(canvas, DrawCall::Text, std::to_string(s.zaehler));
        const auto unten = callsOf(canvas, DrawCall::Text, std::to_string(s.nenner));
        ASSERT_FALSE(oben.empty()) << s.zaehler << "/" << s.nenner;
        ASSERT_FALSE(unten.empty());
        // For 2/4 and 4/4 both searches find the same text, so front() and back() pick the upper
        // and the lower digit.
        EXPECT_LT(oben.front().y, unten.back().y) << "the count above the value";
        int clefBars = 0;
        for (const DrawCall& call : callsOf(canvas, DrawCall::Rect, ""))
            if (call.state.colour == Colour{55, 55, 55} && call.height >= 40) ++clefBars;
        EXPECT_EQ(clefBars, 2) << "two thick bars";
    }
    auto usual = mainStaff(1, 0);
    RecordingCanvas canvas;
    usual->Draw(canvas);
    EXPECT_EQ(callsOf(canvas, DrawCall::Line, "").size(), 5u);
}

}  // namespace
