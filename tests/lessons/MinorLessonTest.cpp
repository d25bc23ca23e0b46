#include <gtest/gtest.h>

#include <algorithm>

#include "lessons/LessonFixture.h"
#include "music/Tonart.h"
#include "support/DiagnosticsCapture.h"

namespace {

// A harmonic minor, A4 to A5, written with the signature of C major.
const char* const kAHarmonicMinor = "37|40|43|46|49|52|56|58";

class MinorLesson : public LessonTest {
  protected:
    std::shared_ptr<Lektion> load(const Keys& keys, int wahl = 9) {
        writeLessons(sectionText(1, kAHarmonicMinor, keys));
        Transposer::Transpose = wahl;
        return readLesson(1, 0);
    }
    static std::vector<int> spellings(const Lektion& lektion) {
        std::vector<int> s;
        for (int note : notesOf(lektion)) s.push_back(ChromaTyp::spelling(note));
        return s;
    }
    static bool has(const std::vector<int>& list, int value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }
};

struct FormCase {
    const char* moll;  // the file's value; "<absent>" leaves the key out
    int form;
    bool saysSo;  // a line on standard output
};

class Forms : public MinorLesson, public ::testing::WithParamInterface<FormCase> {};

TEST_P(Forms, ReadIntoTheLessonAndAnyOtherValueIsMajor) {
    const FormCase& c = GetParam();
    DiagnosticsCapture capture;
    std::shared_ptr<Lektion> lektion = load({{"Moll", c.moll}});
    EXPECT_EQ(lektion->Moll, c.form) << c.moll;
    EXPECT_EQ(lektion->Tonart, 0) << "the signature stays the relative major's";
    EXPECT_EQ(lektion->Anzahl, 8) << c.moll;
    const std::string lines = capture.take();
    EXPECT_EQ(lines.find("minor form") != std::string::npos, c.saysSo) << c.moll << ": " << lines;
}

const FormCase kForms[] = {
    {"<absent>", kDur, false},
    {"0", kDur, false},
    {"1", kMollNatuerlich, false},
    {"2", kMollHarmonisch, false},
    {" 3 ", kMollMelodisch, false},
    {"4", kDur, true},
    {"-1", kDur, true},
    {"harmonic", kDur, true},
    {"2x", kDur, true},
};
INSTANTIATE_TEST_SUITE_P(Values, Forms, ::testing::ValuesIn(kForms));

// The key is chosen on the circle: the notes move into the chosen signature's minor key.
struct MovedCase {
    int wahl;
    int raisedSeventh;  // spelling index of the moved G#
};

class Moved : public MinorLesson, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(Moved, KeepTheRaisedSeventhOfTheNewMinorKey) {
    const MovedCase& c = GetParam();
    DiagnosticsCapture quiet;
    std::shared_ptr<Lektion> lektion =
        load({{"Tonart", "?"}, {"Transpose", "T"}, {"Moll", "2"}}, c.wahl);
    EXPECT_EQ(lektion->Tonart, c.wahl);
    EXPECT_EQ(lektion->Moll, kMollHarmonisch);
    const int g = 6;  // the seventh note of the lesson
    EXPECT_EQ(ChromaTyp::spelling(lektion->Chroma[g]), c.raisedSeventh) << "key " << c.wahl;
    EXPECT_EQ(lektion->Midi[g], ChromaTyp::Midi(lektion->Chroma[g]));
    // A harmonic minor scale: the seventh lies a semitone below the tonic (the range
    // keeping may have put them in different octaves).
    EXPECT_EQ(((lektion->Midi[7] - lektion->Midi[g]) % 12 + 12) % 12, 1) << "key " << c.wahl;
}

const MovedCase kMoved[] = {
    {7, 5},    // E minor: D#, not Eb
    {4, 20},   // C# minor: B#, not C
    {9, 8},    // F# minor: E#, not F
    {2, 17},   // B minor: A#
    {10, 11},  // G minor: F#
    {3, 19},   // C minor: B natural
};
INSTANTIATE_TEST_SUITE_P(Keys, Moved, ::testing::ValuesIn(kMoved));

TEST_F(MinorLesson, AMajorLessonIsMovedAsBefore) {
    DiagnosticsCapture quiet;
    std::shared_ptr<Lektion> dur = load({{"Tonart", "?"}, {"Transpose", "T"}}, 4);
    EXPECT_EQ(dur->Moll, kDur);
    EXPECT_EQ(ChromaTyp::spelling(dur->Chroma[6]), 1) << "G# up a third in E major reads C";
    std::shared_ptr<Lektion> moll = load({{"Tonart", "?"}, {"Transpose", "T"}, {"Moll", "1"}}, 4);
    EXPECT_EQ(midiOf(*moll), midiOf(*dur)) << "the minor form changes spellings, not pitches";
}

TEST_F(MinorLesson, AnUnmovedLessonKeepsItsSpellings) {
    std::shared_ptr<Lektion> lektion = load({{"Moll", "3"}});
    EXPECT_EQ(notesOf(*lektion), (std::vector<int>{37, 40, 43, 46, 49, 52, 56, 58}));
    EXPECT_TRUE(has(spellings(*lektion), 14)) << "G# is written as the file has it";
}

}  // namespace
