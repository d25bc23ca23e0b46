#include <gtest/gtest.h>

#include "exercise/ExerciseFixture.h"
#include "input/KlavierTyp.h"
#include "music/Instrument.h"
#include "sound/MIDI.h"
#include "state/AntwortEmpfaenger.h"

namespace {

// Treble chroma values: D4 (MIDI 62 as written), A4 (69); the buttons of practice stand
// for the bass block 1 octave, 121 + spelling.
constexpr int D4 = 25, A4 = 37;
constexpr int kButtonD = 121 + 4;

class InstrumentAnswers : public ExerciseTest {
  protected:
    // Lesson 1 of these notes written for `instrument` (empty: no key, an open lesson).
    void useInstrumentLesson(const std::string& noten, const std::string& instrument) {
        std::string text = "[Lesen 1]\r\nName=Test\r\nNoten=" + noten +
                           "\r\nSystem=1\r\nTonart=0\r\nTranspose=0\r\nIntervall=99\r\n"
                           "ZweiHand=0\r\nSpielZeit=60\r\nMaxRichtig=10\r\nMaxFalsch=3\r\n"
                           "Level=1\r\n";
        if (!instrument.empty()) text += "Instrument=" + instrument + "\r\n";
        writeFile(AppPfad + "Lektionen.ini", text);
        IniClass::UpdateIniFile(AppPfad + "Lektionen.ini");
        WechsleLektion(1, 0);
    }
    // Practice in single notes with the staff asking for `chroma`.
    void practise(const std::string& noten, const std::string& instrument, int chroma) {
        useInstrumentLesson(noten, instrument);
        menu(MDI::MENU_SINGLE);
        SpielFenster::Haupt->AddChromaNote(chroma, 2, 1, 0);
    }
    // A key of the MIDI keyboard, through the input queue and the tick.
    void playMidi(int note) {
        MIDI::InMessages.push_back({9, 0, note, 100});
        tick();
    }
};

struct PlayedCase {
    const char* what;
    int played;
    bool right;
};

class ClarinetKeys : public InstrumentAnswers, public ::testing::WithParamInterface<PlayedCase> {};

TEST_P(ClarinetKeys, AreJudgedBySoundingPitch) {
    const PlayedCase& c = GetParam();
    practise("22|25|28", "clarinet-bb", D4);
    ASSERT_NE(asked(), nullptr);
    ASSERT_EQ(asked()->ChromaPos, D4);
    playMidi(c.played);
    EXPECT_EQ(Spiel::SpielerRichtig, c.right ? 1 : 0) << c.what;
    EXPECT_EQ(Spiel::SpielerFalsch, c.right ? 0 : 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    WrittenD4, ClarinetKeys,
    ::testing::Values(PlayedCase{"C4 is the written D4 of a B-flat clarinet", 60, true},
                      PlayedCase{"D4 as written sounds E4 on the clarinet", 62, false},
                      PlayedCase{"C5 is an octave off", 72, false}));

TEST_F(InstrumentAnswers, ANameAnswerComparesTheWrittenName) {
    practise("22|25|28", "clarinet-bb", D4);
    SpielFenster::EmpfangeChroma(kButtonD, AntwortEmpfaenger::Maus);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
    EXPECT_EQ(Spiel::SpielerFalsch, 0);
}

TEST_F(InstrumentAnswers, ThePianoKeyClickComparesTheSoundingPitchToo) {
    practise("22|25|28", "clarinet-bb", D4);
    SpielFenster::EmpfangeNote(62, AntwortEmpfaenger::Maus);
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
    SpielFenster::EmpfangeNote(60, AntwortEmpfaenger::Maus);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
}

TEST_F(InstrumentAnswers, TheOnScreenPianoOffersTheSoundingPitches) {
    practise("22|25|28", "clarinet-bb", D4);  // written C4 D4 E4 sound Bb3 C4 D4
    for (int midi : {58, 60, 62}) EXPECT_TRUE(KlavierTyp::Erlaubt(midi)) << midi;
    for (int midi : {59, 61, 64}) EXPECT_FALSE(KlavierTyp::Erlaubt(midi)) << midi;
}

TEST_F(InstrumentAnswers, TheFittingPianoSpansThePitchesTheLessonSounds) {
    IniClass::Schreiben("", "Allgemein", "KurzesKlavier", "1");
    practise("22|40", "recorder", 22);  // written C4 and B4 sound C5 and B5
    ASSERT_FALSE(KlavierTyp::Liste.empty());
    EXPECT_LE(KlavierTyp::Liste.front().Midi, 72);
    EXPECT_GE(KlavierTyp::Liste.back().Midi, 83);
}

TEST_F(InstrumentAnswers, TheButtonToneSoundsTheSoundingPitch) {
    practise("22|25|28", "clarinet-bb", D4);
    EXPECT_EQ(AntwortEmpfaenger::Aktiv().Klang(kButtonD), 60);
    EXPECT_EQ(AntwortEmpfaenger::Aktiv().Klang(121 + 7), 62);  // E, in the asked note's octave
}

TEST_F(InstrumentAnswers, LearnAndSeeWritesTheNoteThePlayedPitchIsWrittenAs) {
    useInstrumentLesson("22|25|28", "clarinet-bb");
    menu(MDI::MENU_LEARN);
    const size_t shown = SpielFenster::Haupt->Liste.size();
    playMidi(64);  // sounds E4: the lesson writes no F#4
    EXPECT_EQ(SpielFenster::Haupt->Liste.size(), shown);
    playMidi(60);  // sounds C4: written D4
    ASSERT_EQ(SpielFenster::Haupt->Liste.size(), shown + 1);
    EXPECT_EQ(SpielFenster::Haupt->Liste.back()->ChromaPos, D4);
}

TEST_F(InstrumentAnswers, NotesOutsideTheRangeAreNeverAskedAndAnUnknownInstrumentIsThePiano) {
    useInstrumentLesson("1|4|22|25", "clarinet-bb");  // C3 and D3 lie below its E3
    ASSERT_TRUE(Lektion::AktLektion);
    EXPECT_EQ(Lektion::AktLektion->Anzahl, 2);
    EXPECT_EQ(Lektion::AktLektion->Chroma[0], 22);

    const std::string said = diagnosticsOf([&] { practise("22|25|28", "kazoo", D4); });
    EXPECT_NE(said.find("unknown instrument 'kazoo'"), std::string::npos) << said;
    EXPECT_EQ(Lektion::AktLektion->Instrument, "piano");
    playMidi(62);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
}

TEST_F(InstrumentAnswers, AnOpenLessonTakesTheLearnersOwnInstrumentAtOnce) {
    practise("37", "", A4);
    Instrument::WaehleEigenes(*Instrument::Finde("alto-sax"));
    playMidi(69);  // as written: wrong for an E-flat saxophone
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
    playMidi(60);  // a major sixth below
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
}

}  // namespace
