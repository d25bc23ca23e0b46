#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/LektionsInstrument.h"
#include "lessons/LessonFixture.h"
#include "support/DiagnosticsCapture.h"

namespace {

class InstrumentLesson : public LessonTest {
  protected:
    // Loads lesson 1 of these notes naming `instrument` ("<absent>": no key) and returns
    // what loading said.
    std::string load(const std::string& noten, const std::string& instrument) {
        writeLessons(sectionText(1, noten, {{"Instrument", instrument}}));
        DiagnosticsCapture capture;
        LadeLektion(1, 0);
        return capture.take();
    }
    static int count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(InstrumentLesson, ALessonNamesItsInstrumentAndSoundsTransposed) {
    EXPECT_EQ(load("22|25|28", "clarinet-bb"), "");
    EXPECT_EQ(Lektion::AktLektion->Instrument, "clarinet-bb");
    EXPECT_STREQ(AktInstrument().Id, "clarinet-bb");
    EXPECT_EQ(KlingendeMidi(62), 60);  // the written D4 sounds C4
    EXPECT_EQ(GeschriebeneMidi(60), 62);
}

TEST_F(InstrumentLesson, AnUnknownInstrumentLoadsAsThePianoWithOneLine) {
    const std::string said = load("22|25|28", "kazoo");
    EXPECT_EQ(count(said, "\n"), 1) << said;
    EXPECT_NE(said.find("'kazoo'"), std::string::npos) << said;
    EXPECT_EQ(Lektion::AktLektion->Instrument, "piano");
    EXPECT_EQ(Lektion::AktLektion->Anzahl, 3);
    EXPECT_EQ(KlingendeMidi(62), 62);
}

TEST_F(InstrumentLesson, NotesOutsideTheWrittenRangeAreLeftOutAndSaid) {
    // The clarinet is written from E3 (MIDI 52): treble C3 (1) and D3 (4) lie below it,
    // bass C4 (164) is within; the highest treble Eb7 (90, MIDI 99) lies above C7.
    const std::string said = load("1|4|7|22|164|90", "clarinet-bb");
    const Lektion& lektion = *Lektion::AktLektion;
    EXPECT_EQ(notesOf(lektion), (std::vector<int>{7, 22, 164}));
    EXPECT_EQ(midiOf(lektion), (std::vector<int>{52, 60, 60}));
    EXPECT_EQ(lektion.Chroma[3], 0);
    EXPECT_EQ(count(said, "outside the range"), 3) << said;
    EXPECT_EQ(lektion.MinimumMidi, 52);
    EXPECT_EQ(lektion.MaximumMidi, 60);
}

TEST_F(InstrumentLesson, AnOpenLessonPlaysOnTheLearnersOwnInstrument) {
    EXPECT_EQ(load("1|22|90", "<absent>"), "");
    EXPECT_EQ(Lektion::AktLektion->Instrument, "");
    EXPECT_EQ(Lektion::AktLektion->Anzahl, 3);  // no instrument's range limits it
    EXPECT_STREQ(AktInstrument().Id, "piano");
    Instrument::WaehleEigenes(*Instrument::Finde("alto-sax"));
    EXPECT_STREQ(AktInstrument().Id, "alto-sax");  // at once, without loading again
    EXPECT_EQ(KlingendeMidi(69), 60);
    load("22", "trumpet-bb");  // a lesson's own instrument comes before the learner's
    EXPECT_STREQ(AktInstrument().Id, "trumpet-bb");
}

}  // namespace
