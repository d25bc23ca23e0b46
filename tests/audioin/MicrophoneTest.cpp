// The whole program answering through a microphone that a test drives: the captured
// sound goes in tick by tick, and the exercise counts what the listener heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ListeningFixture.h"
#include "audioin/OwnSounds.h"
#include "audioin/Signals.h"
#include "dialogs/LektionenAssistent.h"
#include "dialogs/Parameter.h"
#include "dialogs/SettingsChoices.h"
#include "exercise/ExerciseFixture.h"
#include "input/Mikrofon.h"
#include "platform/AudioInput.h"
#include "sound/SoundTyp.h"
#include "state/AntwortEmpfaenger.h"

namespace {
using namespace signals;

class Microphone : public ListeningTest {
  protected:
    // Plays the sound into the microphone as the ticks pass, 16 ms of it each tick.
    void hear(const std::vector<float>& sound) {
        const size_t perTick = frames(16);
        for (size_t at = 0; at < sound.size(); at += perTick) {
            const size_t count = std::min(perTick, sound.size() - at);
            microphone->push(
                std::vector<float>(sound.begin() + long(at), sound.begin() + long(at + count)));
            tick(16);
        }
    }
    // A sung or played note: 400 ms of a harmonic tone and 300 ms of quiet after it.
    void sing(int midi) {
        std::vector<float> sound = tone(midi, 400);
        append(sound, silence(300));
        hear(sound);
    }
};

TEST_F(Microphone, OpensTheChosenDeviceWhileAudioInIsChosen) {
    EXPECT_TRUE(microphone->isOpen());
    EXPECT_TRUE(Mikrofon::Hoert());
    SettingsChoices::chooseInput(0);
    EXPECT_FALSE(microphone->isOpen());
    EXPECT_FALSE(Mikrofon::Hoert());
}

TEST_F(Microphone, SingleNotesCountAsTheSungNotesDictate) {
    useLesson({"22|24|25|27"});  // C4, D4, D#4, E4
    menu(MDI::MENU_SINGLE);
    // Each note is sung right, then the next one a semitone off and then right.
    for (int round = 0; round < 3; ++round) {
        Note* note = waitForNote();
        ASSERT_NE(note, nullptr);
        const int midi = note->EchtMidi;
        if (round == 1) {
            sing(midi + 1);
            EXPECT_EQ(asked(), note) << "a wrong note leaves the note asked";
        }
        sing(midi);
        ticksFor(300);
    }
    EXPECT_EQ(Spiel::SpielerRichtig, 3);
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
}

TEST_F(Microphone, TheExaminationCountsSungNotes) {
    startExamination({"22|24|25|27", 1, 0, 60, 5, 3});
    ticksFor(300);  // the countdown's last tone has died away
    Note* note = waitForNote();
    ASSERT_NE(note, nullptr);
    const int midi = note->EchtMidi;
    sing(midi + 2);
    EXPECT_EQ(Spiel::SpielerFalsch, 2) << "a life lost";
    EXPECT_EQ(Spiel::SpielerRichtig, 6) << "a question more";
    sing(midi);
    EXPECT_EQ(Spiel::SpielerRichtig, 5);
}

TEST_F(Microphone, LearnAndSeeWritesTheSungNote) {
    useLesson({"22|24|25|27"});
    menu(MDI::MENU_SINGLE);
    menu(MDI::MENU_LEARN);
    ticksFor(200);
    const size_t before = SpielFenster::Haupt->Liste.size();
    sing(62);  // D4, in the lesson
    ASSERT_EQ(SpielFenster::Haupt->Liste.size(), before + 1);
    EXPECT_EQ(SpielFenster::Haupt->Liste.back()->EchtMidi, 62);
}

TEST_F(Microphone, AnyOctaveJudgesByPitchClass) {
    useLesson({"37"});  // A4 only
    menu(MDI::MENU_SINGLE);
    ASSERT_NE(waitForNote(), nullptr);
    sing(57);  // A3: an octave low
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
    SettingsChoices::chooseAnyOctave(true);
    EXPECT_EQ(IniClass::Lesen("", "MIDI", "JedeOktave"), "1");
    sing(57);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
}

TEST_F(Microphone, TheProgramsOwnToneAtTheMeasuredDelayIsNoAnswer) {
    SettingsChoices::chooseMicDelay(120);
    useLesson({"37"});
    menu(MDI::MENU_SINGLE);
    ASSERT_NE(waitForNote(), nullptr);
    // A key tone of the program, heard back 120 ms later through the room.
    SoundTyp::AddSound(int(Runtime::millisecs()), 69, 1, 80, 500);
    std::vector<float> room = silence(120);
    append(room, tone(69, 500, 0.3, {1.0, 0.5, 0.3}, 0.1));
    append(room, silence(500));
    hear(room);
    EXPECT_EQ(Spiel::SpielerRichtig, 0);
    EXPECT_EQ(Spiel::SpielerFalsch, 0);
    // The learner's own note after it counts.
    sing(69);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
}

TEST_F(Microphone, ADeviceThatGoesAwayIsSaidOnceAndTheKeyboardTakesOver) {
    DiagnosticsCapture lines;
    microphone->disappear();
    for (int i = 0; i < 10; ++i) tick();
    const std::vector<std::string> said = lines.lines();
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& line) {
                                return line.find("has gone") != std::string::npos;
                            }),
              1);
    EXPECT_FALSE(Mikrofon::Hoert());
    EXPECT_EQ(IniClass::Value("", "MIDI", "SignalIn"), 0);
    EXPECT_EQ(Mikrofon::Meldung, "{{The microphone has gone}}");
}

TEST_F(Microphone, NotANumberAndFullScaleNoiseAnswerNothing) {
    useLesson({"22|24|25|27"});
    menu(MDI::MENU_SINGLE);
    ASSERT_NE(waitForNote(), nullptr);
    hear(std::vector<float>(frames(1000), std::nanf("")));
    hear(noise(2000, 1.0, 11));
    EXPECT_EQ(Spiel::SpielerRichtig + Spiel::SpielerFalsch, 0);
}

TEST_F(Microphone, TheWizardsChoiceKeyboardHearsASungNote) {
    LektionenAssistent::ShowAs(0, "");
    Programm::EventLoop();
    LektionenAssistent::AssiKlavier.fill(1);
    LektionenAssistent::AssiStep = WizardStep::TrebleScale;
    sing(60);  // treble steps: middle C is key 12
    EXPECT_EQ(LektionenAssistent::AssiKlavier[12], 2);
    EXPECT_EQ(Spiel::SpielerRichtig + Spiel::SpielerFalsch, 0);
}

TEST(MicrophoneChoice, WithoutACaptureDeviceAudioInIsRefused) {
    AudioInputPlatform::install(std::make_shared<FakeAudioInput>(std::vector<std::string>{}));
    EXPECT_TRUE(SettingsChoices::audioInputNames().empty());
    EXPECT_EQ(SettingsChoices::audioInRefusal(), "{{No microphone found}}");
    AudioInputPlatform::install(std::make_shared<FakeAudioInput>());
    EXPECT_EQ(SettingsChoices::audioInRefusal(), "");
    AudioInputPlatform::install(nullptr);
}
}  // namespace
