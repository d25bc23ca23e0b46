// Lessons that ask intervals and chords: their keys, their check, the stacks their notes
// build and the pool the exercise draws stacks from.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "lessons/LektionStapel.h"
#include "lessons/LessonFixture.h"
#include "support/DiagnosticsCapture.h"

namespace {

// The note list shared by most lessons below, written as a lesson's Noten field.
const char* const kCMajor = "22|25|28|31|34|37|40|43";  // C4 to C5

// Turns each stack into one string, its key, a colon and its chroma values, such as "maj/0: 22 28
// 34", so that a test can compare candidates as a set regardless of their order or of duplicates.
std::set<std::string> keysOf(const std::vector<StapelFrage>& stapel) {
    std::set<std::string> keys;
    for (const StapelFrage& f : stapel) {
        std::string key = f.Schluessel() + ":";
        for (int c : f.chroma) key += " " + std::to_string(c);
        keys.insert(key);
    }
    return keys;
}

// A lesson with no stack keys falls back to single notes: no kinds, only inversion 0, no span, no
// candidates, and the stack draw returns an empty optional.
TEST_F(LessonTest, AnOlderLessonAsksSingleNotes) {
    writeLessons(sectionText(1, kCMajor));
    LadeLektion(1, 0);
    const Lektion& l = *Lektion::AktLektion;
    EXPECT_EQ(l.Stapel, 0);
    EXPECT_TRUE(l.StapelArten.empty());
    EXPECT_EQ(l.StapelUmkehrungen, std::vector<int>{0});
    EXPECT_EQ(l.StapelSpanne, 0);
    EXPECT_EQ(l.StapelAntwort, 0);
    EXPECT_FALSE(Lektion::GetZufallStapel().has_value());
    EXPECT_TRUE(Lektion::StapelKandidaten().empty());
}

TEST_F(LessonTest, StackKeysAreReadAndUnknownNamesSaid) {
    DiagnosticsCapture capture;
    // The unknown kind "nonsense" and the inversion 7 are dropped without stopping the load; the
    // other entries keep their order, and each dropped entry is reported quoted in the
    // diagnostics.
    writeLessons(sectionText(1, kCMajor,
                             {{"Stapel", "2"},
                              {"StapelArten", "maj|min|nonsense|dom7"},
                              {"Umkehrungen", "0|2|7"},
                              {"Spanne", "14"},
                              {"StapelAntwort", "2"}}));
    LadeLektion(1, 0);
    const Lektion& l = *Lektion::AktLektion;
    EXPECT_EQ(l.Stapel, 2);
    EXPECT_EQ(l.StapelArten,
              (std::vector<int>{akkord::kDur, akkord::kMoll, akkord::kDominantSept}));
    EXPECT_EQ(l.StapelUmkehrungen, (std::vector<int>{0, 2}));
    EXPECT_EQ(l.StapelSpanne, 14);
    EXPECT_EQ(l.StapelAntwort, 2);
    const std::string lines = capture.take();
    EXPECT_NE(lines.find("\"nonsense\""), std::string::npos) << lines;
    EXPECT_NE(lines.find("\"7\""), std::string::npos) << lines;
}

// A chord key is kind/inversion, so "maj/1: 28 34 43" is E4 G4 C5, C major in first inversion.
// Every chord must be built from notes the lesson holds.
TEST_F(LessonTest, TheChordsOfTheLessonsNotesInEveryAllowedInversion) {
    writeLessons(sectionText(
        1, kCMajor, {{"Stapel", "2"}, {"StapelArten", "maj|min"}, {"Umkehrungen", "0|1|2"}}));
    LadeLektion(1, 0);
    // C major's notes from C4 to C5 hold these major and minor triads and no others: an
    // inversion's root may lie an octave above the lesson's own (C F A: F3's chord).
    EXPECT_EQ(keysOf(Lektion::StapelKandidaten()),
              (std::set<std::string>{"maj/0: 22 28 34", "maj/0: 31 37 43", "maj/1: 28 34 43",
                                     "maj/2: 22 31 37", "maj/2: 25 34 40", "min/0: 25 31 37",
                                     "min/0: 28 34 40", "min/1: 22 28 37", "min/2: 28 37 43"}));
}

// The first inversion E3 G3 C4 takes two bass notes and one treble note, so it appears as "maj/1:
// 149 155 22". The treble first inversion would need C5, which the lesson lacks.
TEST_F(LessonTest, AGrandStaffChordMayTakeItsNotesFromBothStaffs) {
    // C3 E3 G3 in the bass clef, C4 E4 G4 in the treble clef.
    writeLessons(sectionText(
        1, "143|149|155|22|28|34",
        {{"System", "3"}, {"Stapel", "2"}, {"StapelArten", "maj"}, {"Umkehrungen", "0|1"}}));
    LadeLektion(1, 0);
    EXPECT_EQ(
        keysOf(Lektion::StapelKandidaten()),
        (std::set<std::string>{"maj/0: 143 149 155", "maj/0: 22 28 34", "maj/1: 149 155 22"}));
}

// Interval keys carry no inversion. M2 appears twice because two pairs of lesson notes build it,
// while E4 G4 is skipped because m3 is not among the named kinds.
TEST_F(LessonTest, IntervalsOfTheLessonsNotesWithinTheSpan) {
    writeLessons(sectionText(1, "22|25|28|34", {{"Stapel", "1"}, {"StapelArten", "M3|P5|M2"}}));
    LadeLektion(1, 0);
    EXPECT_EQ(keysOf(Lektion::StapelKandidaten()),
              (std::set<std::string>{"M3: 22 28", "P5: 22 34", "M2: 22 25", "M2: 25 28"}));
    // Without StapelArten every interval kind is asked, limited by the span in semitones. With
    // Spanne 3, E4 G4 (3) stays and C4 E4 (4) falls out.
    writeLessons(sectionText(1, "22|25|28|34", {{"Stapel", "1"}, {"Spanne", "3"}}));
    LadeLektion(1, 0);
    EXPECT_EQ(keysOf(Lektion::StapelKandidaten()),
              (std::set<std::string>{"M2: 22 25", "M2: 25 28", "m3: 28 34"}));
}

// aug is a known kind, but no notes of C major build it, so the lesson leaves it out and reports
// it when loaded. Its stack pool also ends up empty, so no draw is served.
TEST_F(LessonTest, AChordKindNoNoteCanBuildIsSaidAndNothingIsAsked) {
    DiagnosticsCapture capture;
    writeLessons(sectionText(1, kCMajor, {{"Stapel", "2"}, {"StapelArten", "maj|aug"}}));
    LadeLektion(1, 0);
    const std::string lines = capture.take();  // said when the lesson is loaded
    EXPECT_FALSE(Lektion::GetZufallStapel().has_value());
    EXPECT_NE(lines.find("the chord aug, which no notes of the lesson build"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("asks nothing"), std::string::npos) << lines;
}

// The span of 30 goes beyond the staff limit that the refusal cases below place between 24 and 25,
// so the whole lesson asks nothing.
TEST_F(LessonTest, AStackWiderThanAStaffShowsIsRefused) {
    DiagnosticsCapture capture;
    writeLessons(sectionText(1, kCMajor, {{"Stapel", "1"}, {"Spanne", "30"}}));
    LadeLektion(1, 0);
    const std::string lines = capture.take();
    EXPECT_NE(lines.find("wider than a staff shows"), std::string::npos) << lines;
    EXPECT_NE(lines.find("asks nothing"), std::string::npos) << lines;
    EXPECT_FALSE(Lektion::GetZufallStapel().has_value());
}

struct RefusalCase {
    StapelWahl wahl;
    const char* said;  // part of the refusal; "" accepted
};

// Spans count semitones here. P8 needs 12, which exceeds 11, and maj in first inversion, E G C,
// needs 8, which exceeds 7. A span of 24 passes while 25 is refused. An empty inversion list is
// refused even with a chord kind.
const RefusalCase kRefusals[] = {
    {{0, {}, {0}, 99, 0}, ""},  // single notes: the stack keys say nothing
    {{1, {}, {0}, 0, 0}, ""},
    {{2, {akkord::kDominantSept}, {0, 1, 2, 3}, 24, 0}, ""},
    {{2, {}, {0}, 25, 0}, "wider than a staff shows"},
    {{1, {intervall::kP8}, {0}, 11, 0}, "the interval P8 is wider than the span"},
    {{2, {akkord::kDur}, {0, 1}, 7, 0}, "the chord maj in inversion 1 is wider"},
    {{2, {akkord::kDur}, {}, 0, 0}, "no inversion"},
    {{3, {}, {0}, 0, 0}, "the stack kind 3 is none"},
};

TEST(StackCheck, RefusesWhatNoStaffOrSpanCanHold) {
    for (const RefusalCase& c : kRefusals) {
        const std::string fehler = StapelFehler(c.wahl);
        // An empty said string means StapelFehler must return no message at all.
        if (std::string(c.said).empty())
            EXPECT_EQ(fehler, "");
        else
            EXPECT_NE(fehler.find(c.said), std::string::npos) << fehler;
    }
}

TEST_F(LessonTest, AMissedStackComesBackMoreOftenAndARightOneLosesItsExtraLot) {
    writeLessons(sectionText(1, kCMajor, {{"Stapel", "2"}, {"StapelArten", "maj|min"}}));
    LadeLektion(1, 0);
    const std::vector<StapelFrage> alle = Lektion::StapelKandidaten();
    ASSERT_EQ(alle.size(), 4u);  // C F Dm Em
    const StapelFrage verfehlt = alle[1];
    // A stack starts with 3 lots. Each miss adds two (3 to 7) and each right answer takes one out
    // (7 to 6), but right answers never take a stack below one lot.
    EXPECT_EQ(Lektion::StapelLose(verfehlt), 3);
    Lektion::StapelAnpassen(verfehlt, -1);
    Lektion::StapelAnpassen(verfehlt, -1);
    EXPECT_EQ(Lektion::StapelLose(verfehlt), 7);
    Lektion::StapelAnpassen(verfehlt, 1);
    EXPECT_EQ(Lektion::StapelLose(verfehlt), 6);
    for (int i = 0; i < 10; ++i) Lektion::StapelAnpassen(alle[0], 1);
    EXPECT_EQ(Lektion::StapelLose(alle[0]), 1);  // the last lot stays

    // The fixed seed keeps the 2000 draws repeatable.
    MersenneRandom dice;
    dice.seed(11);
    useDice(dice);
    std::map<std::string, int> gezogen;
    std::string vorher;
    for (int i = 0; i < 2000; ++i) {
        const auto frage = Lektion::GetZufallStapel();
        ASSERT_TRUE(frage);
        std::string key = keysOf({*frage}).begin()->c_str();
        // The pool never serves the same stack twice in a row.
        ASSERT_NE(key, vorher) << "draw " << i;
        vorher = key;
        ++gezogen[key];
    }
    const std::string missed = *keysOf({verfehlt}).begin();
    // With 6 lots against 1 and 3, the missed stack is drawn more often than every other, yet all
    // four are still drawn.
    for (const auto& [key, anzahl] : gezogen)
        if (key != missed) EXPECT_GT(gezogen[missed], anzahl) << key;
    EXPECT_EQ(gezogen.size(), 4u);
}

TEST_F(LessonTest, AWizardsStackLessonIsSavedAndReadBack) {
    writeLessons("");
    LektionsEntwurf entwurf;
    entwurf.Name = "Triads";
    entwurf.Noten = kCMajor;
    entwurf.Stapel = 2;
    entwurf.StapelArten = "maj|min";
    entwurf.Umkehrungen = "0|1";
    entwurf.Spanne = 12;
    entwurf.StapelAntwort = 1;
    SaveLektion(1, entwurf);
    entwurf.Name = "Notes";
    entwurf.Stapel = 0;
    // The second lesson keeps the draft's other fields and changes only its name and stack kind.
    SaveLektion(2, entwurf);
    IniClass::UpdateIniFile(lessonFile());
    const auto triads = readLesson(1, 0);
    EXPECT_EQ(triads->Stapel, 2);
    EXPECT_EQ(triads->StapelArten, (std::vector<int>{akkord::kDur, akkord::kMoll}));
    EXPECT_EQ(triads->StapelUmkehrungen, (std::vector<int>{0, 1}));
    EXPECT_EQ(triads->StapelSpanne, 12);
    EXPECT_EQ(triads->StapelAntwort, 1);
    // With Stapel 0 the section is saved without a Stapel key, and reading it back gives single
    // notes.
    EXPECT_EQ(IniClass::Lesen(lessonFile(), lessonSection(2), "Stapel"), "");
    EXPECT_EQ(readLesson(2, 0)->Stapel, 0);
}

}  // namespace
