// The note-name buttons sound the pitch the learner's instrument sounds for the written note.

#include <gtest/gtest.h>

#include <vector>

#include "input/InputFixture.h"
#include "music/Instrument.h"

namespace {

std::vector<int> buttonTonesAt(int64_t now) {
    std::vector<int> tones;
    for (const SoundTyp& s : SoundTyp::SoundListe)
        if (s.Zeit == now && s.Volume == 80 && s.Lang == 500 && s.Kanal == 1)
            tones.push_back(s.Ton);
    return tones;
}

class InstrumentTone : public InputTest {
  protected:
    // An open lesson of C4 D4 E4 G4 on the learner's B-flat clarinet, on the buttons.
    void start(int method) {
        Instrument::WaehleEigenes(*Instrument::Finde("clarinet-bb"));
        Spiel::AktMusikInstrument = Spiel::Tastenfeld;
        useLesson("22|25|28|43");
        menu(method);
    }
};

TEST_F(InstrumentTone, InLearnAndSeeTheButtonSoundsTheWrittenNotesSoundingPitch) {
    start(MDI::MENU_LEARN);
    ASSERT_EQ(Spiel::AktGrade, Spiel::Lernen);
    pressAt(middleX(4), middleY(4));  // D of octave 5: written D4
    EXPECT_EQ(buttonTonesAt(clock.now), std::vector<int>{60});
    release();
}

TEST_F(InstrumentTone, InPracticeTheButtonSoundsTheAskedNotesSoundingPitch) {
    start(MDI::MENU_SINGLE);
    ASSERT_EQ(Spiel::AktGrade, Spiel::Ueben);
    SpielFenster::Haupt->Liste.clear();
    SpielFenster::Haupt->AddChromaNote(25, 2, 1, 0);  // written D4
    pressAt(middleX(4), middleY(4));
    EXPECT_EQ(buttonTonesAt(clock.now), std::vector<int>{60});
    EXPECT_EQ(Spiel::SpielerRichtig, 1) << "the name D answers the written D";
    release();
}

}  // namespace
