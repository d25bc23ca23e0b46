// The settings dialog's input page with a microphone: offered only with a capture device,
// its check shows what is heard, and each control writes its setting at once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audioin/Signals.h"
#include "dialogs/Parameter.h"
#include "exercise/ExerciseFixture.h"
#include "input/Mikrofon.h"
#include "platform/AudioInput.h"

namespace {
using P = Parameter;
using namespace signals;

// Each test installs its own audio input, either this two-device microphone or one with no
// devices, before opening the page; TearDown resets the microphone's state and uninstalls the
// input so the next test starts without one.
class MicrophonePage : public ExerciseTest {
  protected:
    void TearDown() override {
        Mikrofon::SetzeStartwerte();
        AudioInputPlatform::install(nullptr);
        ExerciseTest::TearDown();
    }
    // The dialog is opened from the menu and must be shown by one event loop before its toolbar
    // icon can be clicked; the second loop lets the input page build its controls.
    void openInputPage() {
        menu(MDI::MENU_PARA);
        Programm::EventLoop();
        ASSERT_TRUE(gui.clickIcon(P::ToolBar, 2));
        Programm::EventLoop();
    }
    // The assertion checks that the GUI action found its control; the event loop then runs its
    // handler, so the setting is written before the test reads it.
    void act(bool done) {
        ASSERT_TRUE(done);
        Programm::EventLoop();
    }
    // Plays the sound into the microphone as the ticks pass.
    void hear(const std::vector<float>& sound) {
        // 16 ms of samples go in per tick, matching the tick length, and the last piece may be
        // shorter.
        const size_t perTick = frames(16);
        for (size_t at = 0; at < sound.size(); at += perTick) {
            microphone->push(
                std::vector<float>(sound.begin() + long(at),
                                   sound.begin() + long(std::min(sound.size(), at + perTick))));
            tick(16);
        }
    }
    std::string midi(const std::string& key) { return IniClass::Lesen("", "MIDI", key); }
    std::string shownText(Gadget* gadget) { return gui.record(gadget)->title; }

    // Two names, so the device list has two items and index 1 is the second microphone.
    std::shared_ptr<FakeAudioInput> microphone = std::make_shared<FakeAudioInput>(
        std::vector<std::string>{"Built-in microphone", "USB microphone"});
};

TEST_F(MicrophonePage, WithoutACaptureDeviceAudioInIsDisabledAndSaysWhy) {
    // The empty device list is installed before "Audio In" is asked for in the settings, so the
    // page must refuse it, say why and set the input back to the keyboard.
    AudioInputPlatform::install(std::make_shared<FakeAudioInput>(std::vector<std::string>{}));
    IniClass::Schreiben("", "MIDI", "SignalIn", "2");
    openInputPage();
    EXPECT_FALSE(gui.isReachable(P::Button[P::BUT_IN_AUDIO]));
    EXPECT_EQ(shownText(P::Label[P::LABEL_AUDIO_GRUND]), "{{No microphone found}}");
    EXPECT_EQ(midi("SignalIn"), "0") << "the answers come from the computer";
    EXPECT_EQ(gui.value(P::Button[P::BUT_IN_TASTE]), 1);
}

TEST_F(MicrophonePage, TheDevicesAreListedAndAChoiceListensAtOnce) {
    AudioInputPlatform::install(microphone);
    openInputPage();
    Gadget* list = P::ComboBox[P::COMB_AUDIO_IN];
    ASSERT_EQ(gui.itemCount(list), 2);
    EXPECT_EQ(gui.itemText(list, 1), "USB microphone");
    EXPECT_EQ(shownText(P::Label[P::LABEL_AUDIO_GRUND]), "");
    act(gui.click(P::Button[P::BUT_IN_AUDIO]));
    EXPECT_EQ(midi("SignalIn"), "2");
    EXPECT_TRUE(Mikrofon::Hoert());
    act(gui.choose(list, 1));
    EXPECT_EQ(midi("AudioInDevice"), "USB microphone");
    EXPECT_EQ(microphone->device(), "USB microphone");
}

TEST_F(MicrophonePage, TheCheckShowsLevelNoteAndLight) {
    AudioInputPlatform::install(microphone);
    openInputPage();
    act(gui.click(P::Button[P::BUT_IN_AUDIO]));
    hear(silence(300));
    EXPECT_EQ(shownText(P::Label[P::LABEL_MIKRO_WORTE]), "{{Too quiet}}");
    EXPECT_EQ(P::AmpelZustand, 0);
    // The 100 ms of silence ends the note, so the listener can report it before the light is read.
    std::vector<float> note = tone(69, 400);
    append(note, silence(100));
    hear(note);
    EXPECT_EQ(P::AmpelZustand, 2) << "the light turns to note received";
    EXPECT_NE(shownText(P::Label[P::LABEL_MIDIERGEBNIS]).find(" ct"), std::string::npos);
    // An amplitude of 1.5 goes over full scale, which the check reports as clipping while the
    // level panel shows above 50.
    hear(tone(57, 300, 1.5));
    EXPECT_EQ(shownText(P::Label[P::LABEL_MIKRO_WORTE]), "{{Too loud: the sound clips}}");
    EXPECT_GT(gui.value(P::Panel[P::PAN_PEGEL]), 50);
    EXPECT_EQ(Spiel::SpielerRichtig + Spiel::SpielerFalsch, 0) << "the exercise heard nothing";
}

TEST_F(MicrophonePage, SensitivityDelayAndAnyOctaveAreKept) {
    AudioInputPlatform::install(microphone);
    openInputPage();
    act(gui.click(P::Button[P::BUT_IN_AUDIO]));
    // The slider value is written negated as decibels: 55 becomes a threshold of -55.
    act(gui.slide(P::Slider[P::SLID_MIKRO_SCHWELLE], 55));
    EXPECT_EQ(midi("MikroSchwelle"), "-55");
    EXPECT_EQ(Mikrofon::Schwelle, -55);
    act(gui.slide(P::Slider[P::SLID_MIKRO_VERZ], 140));
    EXPECT_EQ(midi("MikroVerzoegerung"), "140");
    EXPECT_EQ(shownText(P::TextField[P::SLID_MIKRO_VERZ]), "140");
    act(gui.click(P::Button[P::BUT_JEDE_OKTAVE]));
    EXPECT_EQ(midi("JedeOktave"), "1");
}

TEST_F(MicrophonePage, TheCalibrationMeasuresTheRoundTripOfFourTones) {
    AudioInputPlatform::install(microphone);
    openInputPage();
    act(gui.click(P::Button[P::BUT_IN_AUDIO]));
    act(gui.click(P::Button[P::BUT_MIKRO_MESSEN]));
    ASSERT_EQ(Mikrofon::Kalibrierung, 1);
    // The room answers each tone 90 ms after the program plays it.
    std::vector<float> room = silence(300 + 90);
    for (int k = 0; k < 4; ++k) {
        append(room, tone(Mikrofon::kKalibrierToene[k], Mikrofon::kKalibrierLaenge));
        append(room, silence(Mikrofon::kKalibrierAbstand - Mikrofon::kKalibrierLaenge));
    }
    // The trailing silence gives the calibration time to finish after its last tone; the measured
    // delay may differ from 90 by up to 25 ms.
    append(room, silence(1200));
    hear(room);
    EXPECT_EQ(Mikrofon::Kalibrierung, 2);
    EXPECT_NEAR(IniClass::Value("", "MIDI", "MikroVerzoegerung"), 90, 25);
    EXPECT_EQ(Spiel::SpielerRichtig + Spiel::SpielerFalsch, 0);
}

TEST_F(MicrophonePage, ACalibrationThatHearsNothingSaysSoAndKeepsTheDelay) {
    AudioInputPlatform::install(microphone);
    IniClass::Schreiben("", "MIDI", "MikroVerzoegerung", "70");
    openInputPage();
    act(gui.click(P::Button[P::BUT_IN_AUDIO]));
    act(gui.click(P::Button[P::BUT_MIKRO_MESSEN]));
    // 4500 ms of silence with no tone heard back ends the calibration in state 3, leaving the
    // stored 70 ms unchanged.
    hear(silence(4500));
    EXPECT_EQ(Mikrofon::Kalibrierung, 3);
    EXPECT_EQ(midi("MikroVerzoegerung"), "70");
    EXPECT_EQ(shownText(P::Label[P::LABEL_MIKRO_WORTE]), "{{Tones not heard back}}");
}
}  // namespace
