// The lesson wizard's rules without its window: the step entries and their Continue and
// Back targets, the choice keyboard's offer, hit test and note collection, the preview,
// the two-hand test and the save into the working copy and the learner's own book.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/Daten.h"
#include "dialogs/LektionenAssistent.h"
#include "i18n/Sprache.h"
#include "lessons/Lektion.h"
#include "lessons/LektionsBuch.h"
#include "lessons/LektionsDatei.h"
#include "music/ChromaTyp.h"
#include "music/Tonart.h"
#include "music/Transposer.h"
#include "notation/Note.h"
#include "notation/NotenFenster.h"
#include "notation/TextTyp.h"
#include "platform/RecordingCanvas.h"
#include "settings/IniClass.h"
#include "state/Maus.h"
#include "support/TestSupport.h"
#include "text/Text.h"

namespace {

using A = LektionenAssistent;
using S = WizardStep;

class WizardLogicTest : public FreshProgramTest {
  protected:
    // Loads the chroma tables, the transposer definitions, the note image and both languages,
    // English as 0 and German as 1. Step texts are then checked in German, and the last-page test
    // switches to Language[0] for the English wording.
    void SetUp() override {
        FreshProgramTest::SetUp();
        ChromaTyp::StartUp();
        Transposer::LoadDefinitions();
        NotenFenster::NotenBild = LadeBild("Noten.png", 60, 140, 18);
        Note::StartUp();
        SprachLoader(0, "english");
        SprachLoader(1, "deutsch");
        SetCurrentLanguage(Language[AktSprache]);
    }
    // Key, accidentals and staff as steps 1 to 3 leave them.
    void choose(int tonart, int kreuze, int bees, int aufl, int system) {
        // The wizard's state is static and outlives each table row, so every row calls choose
        // first to start from a known key, accidental set and staff.
        A::AssiTonart = tonart;
        A::AssiKreuze = kreuze;
        A::AssiBees = bees;
        A::AssiAufl = aufl;
        A::AssiSystem = system;
        HatVorzeichenSetzen(tonart);
    }
    // Sets the step and lets AssiLektion build its page, which, as the entries test shows, resets
    // AssiSelected and AssiMultiSelected to the step's defaults.
    void enter(WizardStep step) {
        A::AssiStep = step;
        A::AssiLektion();
    }
    // Works like Continue in the window: LektionWeiterschalten decides the next step from the
    // current choice, then AssiLektion enters it. A step that refuses to move is simply entered
    // again.
    WizardStep next() {
        A::LektionWeiterschalten();
        A::AssiLektion();
        return A::AssiStep;
    }
    // Bass notes are taken from chroma 122 upward and treble notes from 22, the treble middle C,
    // upward; these are consecutive slots, not only naturals.
    void chooseNotes(int bass, int treble) {
        A::AssiNoten.fill(0);
        for (int i = 0; i < bass; ++i) A::AssiNoten[122 + i] = 1;
        for (int i = 0; i < treble; ++i) A::AssiNoten[22 + i] = 1;
    }
};

// ---- Steps, Continue and Back ------------------------------------------------------

TEST_F(WizardLogicTest, KeyboardStepsFollowStavesAndAccidentals) {
    struct Row {
        int tonart, kreuze, bees, aufl, staffLine;
        std::vector<WizardStep> steps;  // the keyboard steps in order, then the preview
        std::vector<int> kinds;         // the accidental kind each keyboard step offers
        const char* what;
    };
    // Bass steps always come before treble steps, and naturals alone add no step. A flat key (E
    // flat, F) takes its flats first, while C major with both kinds takes sharps first.
    const Row rows[] = {
        {0, 0, 0, 0, 6, {S::TrebleScale, S::Preview}, {0}, "treble only, C major, no accidentals"},
        {0, 0, 0, 0, 8, {S::BassScale, S::Preview}, {0}, "bass only, C major, no accidentals"},
        {0,
         0,
         0,
         1,
         10,
         {S::BassScale, S::TrebleScale, S::Preview},
         {0, 0},
         "both staves, C major, naturals only"},
        {2,
         1,
         0,
         0,
         6,
         {S::TrebleScale, S::TrebleFirstAccidentals, S::Preview},
         {0, 1},
         "treble, D major: its sharps"},
        {2,
         1,
         1,
         0,
         8,
         {S::BassScale, S::BassFirstAccidentals, S::BassSecondAccidentals, S::Preview},
         {0, 1, 2},
         "bass, D major: sharps, then flats"},
        {3,
         1,
         1,
         0,
         10,
         {S::BassScale, S::BassFirstAccidentals, S::BassSecondAccidentals, S::TrebleScale,
          S::TrebleFirstAccidentals, S::TrebleSecondAccidentals, S::Preview},
         {0, 2, 1, 0, 2, 1},
         "both, E flat major: a flat key takes flats first"},
        {5,
         0,
         1,
         0,
         10,
         {S::BassScale, S::BassFirstAccidentals, S::TrebleScale, S::TrebleFirstAccidentals,
          S::Preview},
         {0, 2, 0, 2},
         "both, F major: flats only"},
        {0,
         0,
         1,
         0,
         6,
         {S::TrebleScale, S::TrebleFirstAccidentals, S::Preview},
         {0, 2},
         "treble, C major with flats only: flats"},
        {0,
         1,
         1,
         0,
         6,
         {S::TrebleScale, S::TrebleFirstAccidentals, S::TrebleSecondAccidentals, S::Preview},
         {0, 1, 2},
         "treble, C major with both: sharps first"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        choose(row.tonart, row.kreuze, row.bees, row.aufl, 0);
        enter(S::Staves);
        A::AssiSelected = row.staffLine;
        // The first Continue from the staves step already enters the first keyboard step.
        std::vector<WizardStep> steps{next()};
        std::vector<int> kinds;
        // Before each further Continue, the accidental kind of the entered step is logged (0 the
        // scale, 1 sharps, 2 flats); the cap of 10 steps ends a walk that never reaches the
        // preview.
        while (A::AssiStep != S::Preview && steps.size() < 10) {
            kinds.push_back(A::AktEditorVorzeichen);
            steps.push_back(next());
        }
        EXPECT_EQ(steps, row.steps);
        EXPECT_EQ(kinds, row.kinds);
        EXPECT_EQ(A::AssiSystem, row.staffLine == 6 ? 1 : row.staffLine == 8 ? 2 : 3);
    }
}

TEST_F(WizardLogicTest, FlatStepsShowFlatsInTheirText) {
    struct Row {
        int tonart;
        WizardStep step;
        bool flats;
        const char* what;
    };
    const Row rows[] = {
        {0, S::BassScale, false, "C major, bass scale notes"},
        {2, S::TrebleScale, false, "D major, treble scale notes"},
        {3, S::BassScale, true, "E flat major, bass scale notes"},
        {8, S::TrebleScale, true, "A flat major, treble scale notes"},
        {2, S::BassFirstAccidentals, false, "D major, first kind is sharps"},
        {2, S::BassSecondAccidentals, true, "D major, second kind is flats"},
        {3, S::TrebleFirstAccidentals, true, "E flat major, first kind is flats"},
        {3, S::TrebleSecondAccidentals, false, "E flat major, second kind is sharps"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both kinds are allowed in every row, so the second accidental step shows the kind the
        // first one does not.
        choose(row.tonart, 1, 1, 0, 3);
        enter(row.step);
        const std::string text = A::SchrittText();
        // Each non-flat row, C major included, must show a # and neither " b" nor "b)"; each flat
        // row must show the reverse. E flat (3) and A flat (8) are the flat keys here.
        EXPECT_EQ(text.find('#') == std::string::npos, row.flats) << text;
        EXPECT_EQ(text.find(" b") != std::string::npos || text.find("b)") != std::string::npos,
                  row.flats)
            << text;
    }
}

TEST_F(WizardLogicTest, StepEntriesSetTheirDefaults) {
    struct Row {
        WizardStep step;
        int selected;
        const char* textStart;
        const char* what;
    };
    const Row rows[] = {
        {S::Welcome, -1, "ÜBUNGS-ASSISTENT", "the welcome page chooses nothing"},
        {S::Key, 3, "Schritt 1 ", "the key step marks C major"},
        {S::Staves, 6, "Schritt 3", "the staves step marks treble only"},
        {S::Preview, -1, "Schritt 6 ", "the preview chooses nothing"},
        {S::Stacks, 5, "Schritt 7 ", "the stack step marks single notes"},
        {S::Interval, 5, "Schritt 8 ", "the interval step marks the smallest"},
        {S::StackSpan, -1, "Schritt 7b ", "the span slider"},
        {S::Time, -1, "Schritt 9a ", "the time slider"},
        {S::Hands, 5, "Schritt 10  ", "the hands step marks one hand"},
        {S::Level, 9, "Schritt 11 ", "the level step marks level 3"},
        {S::Title, -1, "Schritt 12 ", "title and description"},
        {S::Save, -1, "Schritt 13 ", "the save page"},
        {S::Done, -1, "Fertig", "the last page"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both are set to values no entry uses, so each step must overwrite them: AssiSelected
        // with its marked line or -1, and AssiMultiSelected[4] with 0.
        A::AssiSelected = 77;
        A::AssiMultiSelected[4] = 1;
        enter(row.step);
        EXPECT_EQ(A::AssiSelected, row.selected);
        EXPECT_EQ(A::AssiMultiSelected[4], 0);
        // rfind at position 0 checks that the text starts with textStart; the hands step's prefix
        // carries two spaces.
        EXPECT_EQ(A::SchrittText().rfind(row.textStart, 0), 0u) << A::SchrittText();
    }
}

TEST_F(WizardLogicTest, ContinueLeadsToTheNextStep) {
    struct Row {
        WizardStep step;
        int selected, bass, treble;
        std::string noten;
        WizardStep to;
        const char* what;
    };
    const Row rows[] = {
        {S::Welcome, -1, 0, 0, "", S::Key, "welcome to key"},
        {S::Key, 3, 0, 0, "", S::Accidentals, "C major chosen"},
        {S::Key, 14, 0, 0, "", S::Accidentals, "B major chosen"},
        {S::Key, -1, 0, 0, "", S::Key, "no key chosen stays"},
        {S::Accidentals, -1, 0, 0, "", S::Staves, "accidentals to staves"},
        {S::Staves, -1, 0, 0, "", S::Staves, "no staff chosen stays"},
        {S::Preview, -1, 0, 0, "22|25|28|29|", S::Preview, "11 characters are too few notes"},
        {S::Preview, -1, 0, 0, "22|25|28|29|31|", S::Stacks, "14 characters pass"},
        {S::Stacks, 5, 0, 0, "", S::Interval, "single notes: their largest interval"},
        {S::Stacks, 9, 0, 0, "", S::StackSpan, "triads: their largest span"},
        {S::Preview, -1, 0, 0, "", S::Preview, "no notes at all"},
        {S::Interval, 15, 0, 0, "", S::Time, "interval to time"},
        {S::Time, -1, 0, 0, "", S::RightAnswers, "time to right answers"},
        {S::RightAnswers, -1, 0, 0, "", S::WrongAnswers, "right to wrong answers"},
        {S::WrongAnswers, -1, 4, 5, "", S::Hands, "enough notes for two hands: asked"},
        {S::WrongAnswers, -1, 4, 4, "", S::Level, "too few for two hands: skipped"},
        {S::Hands, 7, 0, 0, "", S::Level, "hands to level"},
        {S::Level, 13, 0, 0, "", S::Title, "level to title"},
        {S::Title, -1, 0, 0, "", S::Save, "title to save"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        choose(0, 0, 0, 0, 1);
        chooseNotes(row.bass, row.treble);
        A::AssiNotenString = row.noten;
        A::AssiStep = row.step;
        A::AssiSelected = row.selected;
        A::AssiHand = 1;
        EXPECT_EQ(next(), row.to);
    }
}

TEST_F(WizardLogicTest, ContinueStoresTheChoices) {
    enter(S::Interval);
    A::AssiSelected = 15;
    A::LektionWeiterschalten();
    EXPECT_EQ(A::AssiIntervall, 999);
    A::AssiStep = S::Interval;
    A::AssiSelected = 9;
    A::LektionWeiterschalten();
    EXPECT_EQ(A::AssiIntervall, 11);
    for (WizardStep step : {S::Time, S::RightAnswers,
                            S::WrongAnswers}) {  // untouched sliders keep their starting values
        enter(step);
        A::LektionWeiterschalten();
    }
    EXPECT_EQ(A::AssiZeit, 60);
    EXPECT_EQ(A::AssiRichtig, 30);
    EXPECT_EQ(A::AssiFalsch, 10);
    EXPECT_EQ(A::AssiHand, 0) << "no two-handed lesson without enough notes";
    A::AssiStep = S::Hands;
    A::AssiSelected = 7;
    A::LektionWeiterschalten();
    EXPECT_EQ(A::AssiHand, 1);
    A::AssiStep = S::Level;
    A::AssiSelected = 13;
    A::LektionWeiterschalten();
    EXPECT_EQ(A::AssiLevel, 5);
}

TEST_F(WizardLogicTest, BackLeadsToTheStepBefore) {
    struct Row {
        WizardStep from, to;
    };
    // Back from Staves skips the accidentals step and goes to Key. Every keyboard step and the
    // preview go back to Staves, the slider steps go back to Interval, and Hands and Level go back
    // to Time. Welcome and Done stay where they are.
    const Row rows[] = {{S::Welcome, S::Welcome},
                        {S::Key, S::Welcome},
                        {S::Accidentals, S::Key},
                        {S::Staves, S::Key},
                        {S::BassScale, S::Staves},
                        {S::BassFirstAccidentals, S::Staves},
                        {S::BassSecondAccidentals, S::Staves},
                        {S::TrebleScale, S::Staves},
                        {S::TrebleFirstAccidentals, S::Staves},
                        {S::TrebleSecondAccidentals, S::Staves},
                        {S::Preview, S::Staves},
                        {S::Stacks, S::Preview},
                        {S::Interval, S::Stacks},
                        {S::StackSpan, S::Stacks},
                        {S::Time, S::Interval},
                        {S::RightAnswers, S::Interval},
                        {S::WrongAnswers, S::Interval},
                        {S::Hands, S::Time},
                        {S::Level, S::Time},
                        {S::Title, S::Level},
                        {S::Save, S::Title},
                        {S::Done, S::Done}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "Back from step " << row.from);
        choose(2, 1, 0, 0, 3);
        A::AssiStep = row.from;
        // One note is set before each Back so that a return to Staves can be seen discarding it
        // from both AssiNoten and the note string.
        A::AssiNoten[22] = 1;
        A::AssiNotenString = "22|";
        A::Zurueck();
        // As with Continue, the page of the resulting step is built after Zurueck.
        A::AssiLektion();
        EXPECT_EQ(A::AssiStep, row.to);
        if (row.to == S::Staves) {
            EXPECT_EQ(A::AssiNotenString, "") << "back to the staves discards the notes";
            EXPECT_EQ(A::AssiNoten[22], 0);
        }
    }
}

TEST_F(WizardLogicTest, AccidentalMarksFollowTheKey) {
    struct Row {
        int tonart;
        std::vector<int> pressed;  // lines pressed in order
        int kreuze, bees, aufl;
        const char* what;
    };
    const Row rows[] = {
        {2, {}, 1, 0, 0, "D major opens with its sharps"},
        {2, {6}, 1, 0, 0, "pressing the sharps of D major leaves them marked"},
        {2, {8, 10}, 1, 1, 1, "flats and naturals toggle on"},
        {2, {8, 10, 8}, 1, 0, 1, "and off again"},
        {3, {6}, 1, 1, 0, "E flat major keeps its flats and takes sharps"},
        {0, {}, 0, 0, 0, "C major opens with nothing marked"},
        {0, {10}, 0, 0, 0, "C major has no naturals line"},
        {0, {6, 8}, 1, 1, 0, "C major takes both"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        choose(row.tonart, 0, 0, 0, 1);
        A::AssiAufl = 0;
        enter(S::Accidentals);
        A::AssiText->FontHeight = 20;
        for (int line : row.pressed) {
            Maus::MausY = A::AssiText->Y + 20 * line + 10;
            A::MausEvent();
        }
        EXPECT_EQ(A::AssiKreuze, row.kreuze);
        EXPECT_EQ(A::AssiBees, row.bees);
        EXPECT_EQ(A::AssiAufl, row.aufl);
    }
}

// ---- The choice keyboard -----------------------------------------------------------

TEST_F(WizardLogicTest, KeyboardHitTestFindsKeysAtTheirEdges) {
    struct Row {
        int x, y, key;  // key -1: nothing hit
        const char* what;
    };
    // Octaves are 147 pixels wide from x 120. White keys are 21 pixels wide (C 120–140, D from
    // 141) and reach down to y 344. Black keys are 9 pixels wide (C sharp 135–143) and run from y
    // 218 to 291. Key 48, the highest C, ends at x 727.
    const Row rows[] = {
        {120, 300, 0, "left edge of the lowest C"},
        {134, 250, 0, "C just left of C sharp"},
        {135, 250, 1, "left edge of C sharp"},
        {143, 250, 1, "right edge of C sharp"},
        {144, 250, 2, "D just right of C sharp"},
        {135, 291, 1, "bottom row of C sharp"},
        {135, 292, 0, "below C sharp is C"},
        {140, 300, 0, "right edge of C"},
        {141, 300, 2, "left edge of D"},
        {157, 250, 3, "D sharp"},
        {198, 250, 6, "F sharp"},
        {227, 250, 8, "G sharp"},
        {248, 250, 10, "right edge of A sharp"},
        {249, 250, 11, "B right of A sharp"},
        {266, 300, 11, "right edge of the first octave's B"},
        {267, 300, 12, "the next octave's C"},
        {267 + 15, 218, 13, "top edge of its C sharp"},
        {727, 344, 48, "bottom right corner: the highest C"},
        {728, 300, -1, "right of the keyboard"},
        {300, 217, -1, "above the keys"},
        {300, 345, -1, "below the keys"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Every key is offered (state 1), so a hit shows as the single key turned to 2.
        A::AssiKlavier.fill(1);
        Maus::MausX = row.x;
        Maus::MausY = row.y;
        const int result = A::SelectAusWahlKlavier();
        // A miss returns 0 just like key 0 does, so the state check below tells them apart.
        EXPECT_EQ(result, row.key < 0 ? 0 : row.key);
        for (int k = 0; k <= 48; ++k) EXPECT_EQ(A::AssiKlavier[k], k == row.key ? 2 : 1) << k;
    }
}

TEST_F(WizardLogicTest, KeyboardPressesToggleOnlyOfferedKeys) {
    A::AssiKlavier.fill(0);
    A::AssiKlavier[12] = 1;
    A::AssiKlavier[14] = 1;
    Maus::MausX = 267, Maus::MausY = 300;
    // A press toggles an offered key between 1 and 2; key 13, at state 0, ignores presses.
    A::SelectAusWahlKlavier();
    EXPECT_EQ(A::AssiKlavier[12], 2);
    A::SelectAusWahlKlavier();
    EXPECT_EQ(A::AssiKlavier[12], 1) << "a second press takes it back";
    Maus::MausX = 267 + 15, Maus::MausY = 250;
    A::SelectAusWahlKlavier();
    EXPECT_EQ(A::AssiKlavier[13], 0) << "a key not offered stays";
    // x 60 is left of the keyboard, which starts at 120.
    Maus::MausX = 60;
    EXPECT_EQ(A::SelectAusWahlKlavier(), 0);
    EXPECT_EQ(A::AssiKlavier[12], 2) << "a press left of the keys chooses every offered key";
    EXPECT_EQ(A::AssiKlavier[14], 2);
    EXPECT_EQ(A::AssiKlavier[13], 0);
}

// Collects keys in state 1 (offered but not chosen) in ascending order; index 49 is included so a
// stray offer there would show.
std::vector<int> offered() {
    std::vector<int> keys;
    for (int k = 0; k < 50; ++k)
        if (A::AssiKlavier[k] == 1) keys.push_back(k);
    return keys;
}

// Collects keys from..to whose pitch class k % 12 is listed, in ascending order; for example,
// keysOf(4, 8, {0, 7}) gives {7}.
std::vector<int> keysOf(int from, int to, std::vector<int> pitchClasses) {
    std::vector<int> keys;
    for (int k = from; k <= to; ++k)
        for (int p : pitchClasses)
            if (k % 12 == p) keys.push_back(k);
    return keys;
}

TEST_F(WizardLogicTest, KeyboardOffersTheKeysOfTheStep) {
    struct Row {
        int tonart, aufl, clef, kind;
        std::vector<int> keys;
        const char* what;
    };
    // Bass keys start at MIDI 24 and treble keys at MIDI 48, so keys 5–45 are MIDI 29–69 and keys
    // 4–41 are MIDI 52–89. A sharps step offers the black keys plus C and F (as B sharp and E
    // sharp); a flats step offers the black keys plus E and B (as F flat and C flat).
    const Row rows[] = {
        {2, 0, 1, 0, keysOf(5, 45, {1, 2, 4, 6, 7, 9, 11}), "D major bass: its scale, MIDI 29-69"},
        {2, 1, 1, 0, keysOf(5, 45, {0, 1, 2, 4, 5, 6, 7, 9, 11}), "with naturals: C and F too"},
        {0, 0, 2, 0, keysOf(4, 41, {0, 2, 4, 5, 7, 9, 11}), "C major treble: MIDI 52-89"},
        {2, 0, 2, 1, keysOf(4, 41, {0, 1, 3, 5, 6, 8, 10}), "sharps: black keys, C and F"},
        {2, 0, 1, 2, keysOf(5, 45, {1, 3, 4, 6, 8, 10, 11}), "flats: black keys, E and B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Clef 1 is the bass keyboard and clef 2 the treble. Naturals (aufl 1) add the naturals
        // that D major lacks, C and F.
        choose(row.tonart, 1, 1, row.aufl, 3);
        A::SetErlaubte(row.clef, row.kind);
        EXPECT_EQ(offered(), row.keys);
        EXPECT_EQ(A::AktEditorVorzeichen, row.kind);
        EXPECT_EQ(A::AssiKlavier[49], 0);
    }
}

TEST_F(WizardLogicTest, ChosenKeysBecomeSpelledNotes) {
    struct Row {
        int tonart;
        WizardStep step;
        int kind, key, chroma;
        const char* what;
    };
    // Chroma values step by 3 per letter and 21 per octave, with -1 for a flat and +1 for a sharp.
    // Treble C4 is 22, D4 25, E4 28, F4 31, B4 40 and C5 43, so B sharp is 41 and C flat is 42.
    // Bass C2 (key 12) is 122, so C sharp is 123 and F flat is 130, one below F at 131.
    const Row rows[] = {
        {2, S::BassScale, 0, 13, 123, "D major bass C sharp (MIDI 37)"},
        {0, S::TrebleScale, 0, 12, 22, "C major treble middle C"},
        {3, S::TrebleScale, 0, 15, 27, "E flat major treble E flat"},
        {2, S::TrebleFirstAccidentals, 1, 24, 41,
         "a sharps step writes C as B sharp of the block below"},
        {2, S::TrebleFirstAccidentals, 1, 17, 29, "and F as E sharp"},
        {2, S::TrebleSecondAccidentals, 2, 23, 42,
         "a flats step writes B as C flat of the block above"},
        {2, S::BassSecondAccidentals, 2, 16, 130, "and E as F flat, in the bass"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        A::AssiNoten.fill(0);
        A::AssiKlavier.fill(0);
        // Only the chosen state 2 becomes a note, and AktEditorVorzeichen decides how its key is
        // spelled.
        A::AssiKlavier[row.key] = 2;
        A::AktEditorVorzeichen = row.kind;
        A::ErlaubteNotenAusEditorKlavierErstellen(row.step, row.tonart);
        EXPECT_EQ(A::AssiNoten[row.chroma], 1);
        EXPECT_EQ(A::AssiNotenString, std::to_string(row.chroma) + "|");
    }
}

TEST_F(WizardLogicTest, NotesCollectBassFirstAcrossSteps) {
    A::AssiNoten.fill(0);
    A::AssiKlavier.fill(0);
    A::AssiKlavier[12] = A::AssiKlavier[14] = 2;  // treble C4 and D4
    A::ErlaubteNotenAusEditorKlavierErstellen(S::TrebleScale, 0);
    A::AssiKlavier.fill(0);
    A::AssiKlavier[36] = 2;  // bass middle C (MIDI 60), two blocks above 122
    A::ErlaubteNotenAusEditorKlavierErstellen(S::BassScale, 0);
    // Bass key 36 is 122 + 2 × 21 = 164. The string lists this bass note first even though the
    // treble step ran first, followed by the treble notes 22 and 25.
    EXPECT_EQ(A::AssiNotenString, "164|22|25|");
}

TEST_F(WizardLogicTest, MidiKeyTogglesTheKeyOfTheStep) {
    A::AssiKlavier.fill(1);
    A::AssiStep = S::BassScale;
    // MidiTaste subtracts 24 on bass steps and 48 on treble steps, so MIDI 60 is key 36 in the
    // bass and key 12 in the treble.
    A::MidiTaste(60);  // bass steps: key 36
    EXPECT_EQ(A::AssiKlavier[36], 2);
    A::AssiStep = S::TrebleScale;
    A::MidiTaste(60);  // treble steps: key 12
    EXPECT_EQ(A::AssiKlavier[12], 2);
    A::MidiTaste(47);  // below the treble keyboard
    A::AssiStep = S::Interval;
    A::MidiTaste(61);
    EXPECT_EQ(A::AssiKlavier[13], 1) << "outside a keyboard step a key changes nothing";
}

TEST_F(WizardLogicTest, KeyboardStepDrawsTheKeyStates) {
    A::WahlKlavier = LadeBild("Tastatur4.png");
    ASSERT_TRUE(A::WahlKlavier);
    choose(0, 0, 0, 0, 1);
    enter(S::TrebleScale);
    A::AssiKlavier[12] = 2;  // middle C chosen; D (14) offered; C sharp (13) not offered
    RecordingCanvas canvas(790, 380);
    A::ShowAssistent(canvas);
    struct Row {
        float x, y;
        int r, g, b;
        const char* what;
    };
    // Each key gets a 10×40 bar centred on the key's middle (120 plus 147 per octave plus the
    // offset pressKey uses, minus 5), at y 300 for white keys and 240 for black. Chosen keys are
    // green, offered keys red and keys not offered grey.
    const Row rows[] = {
        {120 + 147 + 10 - 5, 300, 111, 222, 111, "the chosen middle C: green, low"},
        {120 + 147 + 19 - 5, 240, 111, 111, 111, "C sharp not offered: grey, high"},
        {120 + 147 + 31 - 5, 300, 222, 111, 111, "D offered: red"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bool found = false;
        for (const DrawCall& call : canvas.calls)
            if (call.kind == DrawCall::Rect && call.x == row.x && call.y == row.y) {
                found = true;
                EXPECT_EQ(call.width, 10);
                EXPECT_EQ(call.height, 40);
                EXPECT_EQ(call.state.colour.r, row.r);
                EXPECT_EQ(call.state.colour.g, row.g);
                EXPECT_EQ(call.state.colour.b, row.b);
            }
        EXPECT_TRUE(found);
    }
    int bars = 0, keyboards = 0, dots = 0;
    for (const DrawCall& call : canvas.calls) {
        bars += call.kind == DrawCall::Rect;
        keyboards += call.kind == DrawCall::Image && call.x == 10 && call.y == 150;
        dots += call.kind == DrawCall::Oval && call.x == 272 && call.y == 212;
    }
    // There is one bar for each of the 49 keys, whatever its state.
    EXPECT_EQ(bars, 49);
    EXPECT_EQ(keyboards, 1);
    EXPECT_EQ(dots, 1) << "the dot above the treble middle C";
}

// ---- Preview and two hands ---------------------------------------------------------

TEST_F(WizardLogicTest, PreviewSplitsLongChoicesOverTwoStaves) {
    struct Row {
        int treble, y, spacing;
        size_t first, second;
        const char* what;
    };
    // Up to 30 notes fit one staff at y 125, with the spacing shrinking from 120 to 70. At 35
    // notes the choice splits 17 and 18: the first staff moves up to y 25 and the second sits 200
    // below it.
    const Row rows[] = {
        {12, 125, 120, 12, 0, "12 notes: one staff"},
        {30, 125, 70, 30, 0, "30 notes: still one staff"},
        {35, 25, 100, 17, 18, "35 notes: two staves"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        A::AssiNoten.fill(0);
        // Consecutive chroma slots from 20 mix flat, natural and sharp spellings, not only
        // naturals.
        for (int i = 0; i < row.treble; ++i) A::AssiNoten[20 + i] = 1;
        A::BuildAssiNoten();
        ASSERT_TRUE(A::WahlNoten_A);
        EXPECT_EQ(A::WahlNoten_A->FensterY, row.y);
        EXPECT_EQ(A::WahlNoten_A->NotenBreit, row.spacing);
        EXPECT_EQ(A::WahlNoten_A->Liste.size(), row.first);
        EXPECT_EQ(A::WahlNoten_B ? A::WahlNoten_B->Liste.size() : 0u, row.second);
        if (A::WahlNoten_B) EXPECT_EQ(A::WahlNoten_B->FensterY, row.y + 200);
    }
}

TEST_F(WizardLogicTest, PreviewWritesOnlyTheAccidentalsTheKeyDoesNotGive) {
    struct Row {
        int tonart;
        std::vector<int> noten;
        std::vector<int> vorzeichen;  // printed: 0 none, 1 sharp, 2 flat, 3 natural
        const char* what;
    };
    // Notes follow chroma order. In G major, F natural (31) is printed with its natural and F
    // sharp (32) needs no sign. F sharp in C major gets a sharp, and A natural in A flat major
    // gets a natural.
    const Row rows[] = {
        {7, {32}, {0}, "F sharp in G major"},
        {7, {31, 32}, {3, 0}, "F natural, then F sharp, in G major"},
        {2, {32, 44}, {0, 0}, "F sharp and C sharp in D major"},
        {5, {39}, {0}, "B flat in F major"},
        {3, {127, 36}, {0, 0}, "E flat in the bass, A flat in the treble, in E flat major"},
        {0, {32}, {1}, "F sharp in C major"},
        {8, {37}, {3}, "A natural in A flat major"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        A::AssiNoten.fill(0);
        for (int chroma : row.noten) A::AssiNoten[chroma] = 1;
        A::AssiTonart = row.tonart;
        A::BuildAssiNoten();
        ASSERT_TRUE(A::WahlNoten_A);
        std::vector<int> printed;
        for (const auto& note : A::WahlNoten_A->Liste) printed.push_back(note->VorZeichen);
        EXPECT_EQ(printed, row.vorzeichen);
    }
}

TEST_F(WizardLogicTest, KeyListCountsEachKeysSharpsAndFlats) {
    for (int sprache : {0, 1}) {
        SetCurrentLanguage(Language[sprache]);
        const std::vector<std::string> zeilen =
            text::split(Lokalisiere("{{Step}} 1 {{Phrase28}}"), '|');
        for (int tonart = 0; tonart <= 11; ++tonart) {
            if (tonart == 6) continue;
            const size_t zeile = static_cast<size_t>(tonart + 3);  // C major on line 3, G on 10
            ASSERT_LT(zeile, zeilen.size());
            const std::string& text = zeilen[zeile];
            SCOPED_TRACE("language " + std::to_string(sprache) + ", line \"" + text + "\"");
            // The last word of the line holds the signs, such as "##". A word with other letters
            // counts as no signs, so a line without signs compares as 0 and 0.
            const std::string zeichen = text.substr(text.rfind(' ') + 1);
            const int kreuze = static_cast<int>(std::count(zeichen.begin(), zeichen.end(), '#'));
            const int bees = static_cast<int>(std::count(zeichen.begin(), zeichen.end(), 'b'));
            const bool nurZeichen = kreuze + bees == static_cast<int>(zeichen.size());
            const std::array<int, 9> feld = VorzeichenFeld(tonart);
            // feld[7] / 20 is the number of signs and feld[8] their kind (1 sharps, 2 flats); each
            // language's line must agree with it.
            const int anzahl = feld[7] / 20;
            EXPECT_EQ(nurZeichen ? kreuze : 0, feld[8] == 1 ? anzahl : 0) << "sharps";
            EXPECT_EQ(nurZeichen ? bees : 0, feld[8] == 2 ? anzahl : 0) << "flats";
        }
    }
}

TEST_F(WizardLogicTest, TwoHandsNeedFourBassAndFiveTrebleNotes) {
    struct Row {
        int bass, treble, result;
    };
    // Two hands need at least four bass and five treble notes. Being one short on either side
    // fails, and extra notes on one side do not make up for the other.
    const Row rows[] = {{4, 5, 1}, {4, 4, 0}, {3, 5, 0}, {5, 4, 0}, {0, 9, 0}, {9, 9, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.bass) + " bass, " + std::to_string(row.treble) + " treble");
        chooseNotes(row.bass, row.treble);
        EXPECT_EQ(A::GenugZweiHand(), row.result);
    }
}

TEST_F(WizardLogicTest, DescriptionDropsEqualsAndEnter) {
    EXPECT_FALSE(A::TextFilter('=', '='));
    EXPECT_FALSE(A::TextFilter(13, '\r'));
    EXPECT_TRUE(A::TextFilter('A', 'a'));
}

// ---- Saving ------------------------------------------------------------------------

void workingCopyWith(int lessons) {
    std::string text;
    for (int n = 1; n <= lessons; ++n)
        text += "[Lesen " + std::to_string(n) + "]\r\nName=Shipped " + std::to_string(n) +
                "\r\nNoten=22|25\r\n";
    writeFile(lessonFile(), text);
    IniClass::UpdateIniFile(lessonFile());
}

void wizardLesson() {
    // Four bass notes (122–129) and five treble notes, so Anzahl reads back as 9.
    A::AssiNotenString = "122|125|127|129|27|29|31|32|34";
    A::AssiTonart = 3;
    A::AssiSystem = 3;
    A::AssiIntervall = 7;
    A::AssiRichtig = 42;
    A::AssiFalsch = 6;
    A::AssiZeit = 90;
    A::AssiLevel = 2;
    A::AssiHand = 1;
    // An empty name makes Speichern name the lesson Lektion User plus its section number.
    A::AssiName.clear();
    A::AssiBeschreibung = "Both hands in E flat";
}

TEST_F(WizardLogicTest, SavedLessonReadsBack) {
    workingCopyWith(16);
    wizardLesson();
    A::Speichern();
    // With 16 lessons present, the new one goes to section 17 of the working copy and to section 1
    // of the learner's own book.
    EXPECT_EQ(IniClass::Lesen(lessonFile(), "Lesen 17", "Name"), "Lektion User 17");
    std::shared_ptr<Lektion> lektion = readLesson(17, 0);
    EXPECT_EQ(lektion->Name, "Lektion User 17");
    EXPECT_EQ(lektion->Tonart, 3);
    EXPECT_EQ(lektion->System, 3);
    EXPECT_EQ(lektion->MaxIntervall, 7);
    EXPECT_EQ(lektion->MaxRichtig, 42);
    EXPECT_EQ(lektion->MaxFalsch, 6);
    EXPECT_EQ(lektion->SpielZeit, 90);
    EXPECT_EQ(lektion->Level, 2);
    EXPECT_EQ(lektion->AlsZweiHand, 1);
    EXPECT_EQ(lektion->Anzahl, 9);
    EXPECT_EQ(IniClass::Lesen(lessonFile(), "Lesen 17", "Beschreibung"), "Both hands in E flat");
    EXPECT_EQ(IniClass::Lesen(lessonFile(), "Lesen 17", "Oktave"), "0");
    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 1", "Noten"), A::AssiNotenString)
        << "the learner's own book keeps it too";
    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 1", "Name"), "Lektion User 17");
}

TEST_F(WizardLogicTest, TheLastPageSaysTheLessonIsInMyLessons) {
    workingCopyWith(16);
    wizardLesson();
    A::AssiName = "Both hands";
    A::Speichern();
    A::AssiStep = S::Done;
    A::AssiLektion();
    const std::string seite = A::SchrittText();
    // The Done page names the book in the current language (German here, with typographic quotes)
    // along with the lesson's own name; after switching to English it reads My lessons.
    EXPECT_NE(seite.find("„Eigene Übungen“"), std::string::npos) << seite;
    EXPECT_NE(seite.find("Both hands"), std::string::npos) << "under its name: " << seite;
    SetCurrentLanguage(Language[0]);
    A::AssiLektion();
    EXPECT_NE(A::SchrittText().find("“My lessons”"), std::string::npos) << A::SchrittText();
}

TEST_F(WizardLogicTest, OwnBookNeverOverwritesAnEarlierLesson) {
    workingCopyWith(99);
    wizardLesson();
    A::AssiName = "First";
    // A working copy of 99 lessons does not refuse the save, and each save takes the next free
    // section of the own book, so the second save goes to section 2.
    A::Speichern();
    A::AssiName = "Second";
    A::Speichern();
    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 1", "Name"), "First");
    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 2", "Name"), "Second");
    EXPECT_EQ(A::Meldung.find("99"), std::string::npos) << "nothing refused: " << A::Meldung;
}

TEST_F(WizardLogicTest, FullOwnBookSaysSoAndKeepsLesson99) {
    std::string text;
    for (int n = 1; n <= 99; ++n)
        text += "[Lesen " + std::to_string(n) + "]\r\nName=Mine " + std::to_string(n) + "\r\n";
    writeFile(ownBookFile(), text);
    IniClass::UpdateIniFile(ownBookFile());
    workingCopyWith(3);
    wizardLesson();
    A::AssiName = "One too many";
    // With 99 lessons in the own book the save is refused: section 99 keeps its lesson, the
    // working copy of 3 lessons gets no section 4, Meldung gives the reason, and the Done page
    // still names the book.
    A::Speichern();
    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 99", "Name"), "Mine 99");
    EXPECT_EQ(IniClass::Lesen(lessonFile(), "Lesen 4", "Name"), "");
    EXPECT_EQ(A::Meldung,
              "{{My lessons holds 99 lessons. The new lesson was not saved. Delete an old lesson "
              "first.}}");
    A::AssiStep = S::Done;
    A::AssiLektion();
    EXPECT_NE(A::SchrittText().find("Eigene Übungen"), std::string::npos) << A::SchrittText();
}

}  // namespace
