// Learn and see names every answer of the lesson below or above the staff, whichever
// device gave it, and an answer the lesson does not hold leaves no label naming the note
// played before.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "i18n/Sprache.h"
#include "notation/NotenFenster.h"
#include "piano/PianoFixture.h"

namespace {

class LearnAndSeeLabel : public PianoTest {
  protected:
    void playOnPiano(int midi) { click(midi); }
    void typeLetter(char letter) {
        Programm::HandleEvent({EventId::KeyDown, nullptr, letter});
        Programm::HandleEvent({EventId::KeyUp, nullptr, letter});
        tick();
    }
    void pressButton(int chroma) {
        SpielFenster::EmpfangeChroma(chroma, 1);  // as the button field hands a click on
        tick();
    }
    void click(int midi) {
        mouseTo(pointOn(midi));
        down();
        tick();
        up();
        tick();
    }
};

struct Device {
    const char* what;
    std::function<void()> playD;  // D4, which the lesson holds
    std::function<void()> playF;  // F4, which it does not
};

TEST_F(LearnAndSeeLabel, EveryDeviceNamesItsNoteAndAnAnswerOutsideTheLessonClearsTheLabel) {
    const Device devices[] = {
        {"on-screen piano", [this] { playOnPiano(62); }, [this] { playOnPiano(65); }},
        {"MIDI keyboard", [this] { playOnMidi(62); }, [this] { playOnMidi(65); }},
        {"computer keyboard", [this] { typeLetter('D'); }, [this] { typeLetter('F'); }},
        {"note-name button", [this] { pressButton(25); }, [this] { pressButton(31); }},
    };
    for (const Device& device : devices) {
        SCOPED_TRACE(device.what);
        lesson("22|25|28");  // C4 D4 E4
        menu(MDI::MENU_LEARN);
        ASSERT_EQ(Spiel::AktGrade, Spiel::Lernen);
        // A label left from the note played before, on another device.
        SpielFenster::EmpfangeNote(64, 2);
        ASSERT_FALSE(NotenFenster::NameText.empty());
        const size_t before = SpielFenster::Haupt->Liste.size();

        device.playD();
        ASSERT_EQ(SpielFenster::Haupt->Liste.size(), before + 1) << "the note is written";
        const Note& written = *SpielFenster::Haupt->Liste.back();
        EXPECT_EQ(written.EchtMidi, 62);
        EXPECT_EQ(NotenFenster::NameLine, Lokalisiere("{{This note is named}}") + ": ");
        EXPECT_EQ(NotenFenster::NameText, written.Name);

        device.playF();
        EXPECT_EQ(SpielFenster::Haupt->Liste.size(), before + 1) << "F is not written";
        EXPECT_EQ(NotenFenster::NameLine, "");
        EXPECT_EQ(NotenFenster::NameText, "") << "no label names the D any more";
    }
}

}  // namespace
