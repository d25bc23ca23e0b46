// The whole program listening through SDL's real capture path: the "disk" driver reads
// what the microphone hears from a file at the pace of real time. A rendered piano melody
// answers a single-notes exercise; the program's own tones, heard back at the measured
// delay, answer nothing. Rendered hand claps answer a rhythm bar.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "audioin/Render.h"
#include "dialogs/SettingsChoices.h"
#include "exercise/ExerciseFixture.h"
#include "exercise/RhythmusRichter.h"
#include "exercise/RhythmusSpiel.h"
#include "input/Mikrofon.h"
#include "platform/AudioInput.h"
#include "platform/sdl/SdlAudioInput.h"
#include "sound/SoundTyp.h"

namespace {
using namespace std::chrono_literals;

class DiskCapture : public ExerciseTest {
  protected:
    void SetUp() override {
        if (!render::available()) GTEST_SKIP() << "fluidsynth or fluid-soundfont-gm is missing";
        ExerciseTest::SetUp();
        captureFile = root + "/capture.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILEIN", captureFile.c_str(), 1);
        setenv("SDL_DISKAUDIOFILE", (root + "/played.raw").c_str(), 1);
        AudioInputPlatform::install(std::make_shared<SdlAudioInput>());
    }
    void TearDown() override {
        Mikrofon::SetzeStartwerte();
        AudioInputPlatform::install(nullptr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ExerciseTest::TearDown();
    }
    // The file the microphone will hear, as SDL reads it: float samples, mono, 44.1 kHz.
    void willHear(const std::vector<float>& sound) {
        std::ofstream out(captureFile, std::ios::binary);
        out.write(reinterpret_cast<const char*>(sound.data()), std::streamsize(sound.size() * 4));
    }
    // Ticks the program in step with real time for `ms`; `each` runs before every tick.
    void liveFor(int ms, const std::function<void(int64_t)>& each = nullptr) {
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        for (;;) {
            std::this_thread::sleep_for(8ms);
            const auto now = std::chrono::steady_clock::now();
            const int passed =
                int(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
            if (passed <= 0) continue;
            last = now;
            const int64_t since =
                std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
            if (each) each(since);
            tick(passed);
            if (since >= ms) return;
        }
    }
    std::string captureFile;
};

TEST_F(DiskCapture, ARenderedMelodyAnswersSingleNotesAsItDictates) {
    // The lesson asks C4 only: the melody's C4s are right, its D4 and E4 wrong.
    const std::vector<int> melody = {60, 60, 62, 60, 64, 60};
    std::vector<render::Played> played;
    for (size_t i = 0; i < melody.size(); ++i)
        played.push_back({melody[i], 800 + 1200 * int(i), 500});
    const std::vector<float> sound = render::notes(0, played);
    ASSERT_FALSE(sound.empty());
    willHear(sound);
    useLesson({"22"});
    menu(MDI::MENU_SINGLE);
    ASSERT_NE(waitForNote(), nullptr);
    SettingsChoices::chooseInput(2);  // the capture starts reading the file now
    ASSERT_TRUE(Mikrofon::Hoert()) << "the disk driver offers a capture device";
    liveFor(800 + 1200 * int(melody.size()));
    EXPECT_EQ(Spiel::SpielerRichtig, 4);
    EXPECT_EQ(Spiel::SpielerFalsch, 2);
}

TEST_F(DiskCapture, TheProgramsOwnTonesHeardBackAtTheMeasuredDelayAnswerNothing) {
    constexpr int kDelay = 150;
    const std::vector<int> tones = {69, 64, 69, 72};
    std::vector<render::Played> heardBack;
    for (size_t i = 0; i < tones.size(); ++i)
        heardBack.push_back({tones[i], 1000 + 1000 * int(i) + kDelay, 500});
    willHear(render::notes(0, heardBack));
    useLesson({"37|32|42"});  // A4, E4, C5: each heard tone would be a right or wrong answer
    menu(MDI::MENU_SINGLE);
    ASSERT_NE(waitForNote(), nullptr);
    SettingsChoices::chooseMicDelay(kDelay);
    SettingsChoices::chooseInput(2);
    ASSERT_TRUE(Mikrofon::Hoert());
    // Key tones of 500 ms, as a click on a note-name button plays them. Each is played
    // 100 ms before the file's schedule: the capture reads the file in real time, so a
    // test tick that lags on a busy machine would otherwise hear a tone before playing it.
    size_t next = 0;
    liveFor(1000 * int(tones.size()) + 1200, [&](int64_t since) {
        if (next < tones.size() && since >= 900 + 1000 * int64_t(next))
            SoundTyp::AddSound(int(Runtime::millisecs()), tones[next++], 1, 80, 500);
    });
    EXPECT_EQ(next, tones.size());
    EXPECT_EQ(Spiel::SpielerRichtig + Spiel::SpielerFalsch, 0);
}

TEST_F(DiskCapture, RenderedClapsAnswerARhythmBar) {
    IniClass::Schreiben("", "Allgemein", "User", "Mia");  // the rhythm method asks for a name
    useRhythmLesson();
    menu(MDI::MENU_RHYTHM);
    ASSERT_EQ(Spiel::AktGrade, Spiel::Ueben);
    const std::vector<int64_t> soll = RhythmusSpiel::SollZeiten();
    ASSERT_EQ(soll.size(), 4u);
    // The file starts when the capture opens, now; a hand clap of the drum kit on each beat.
    const int64_t fromMs = clock.now;
    std::vector<render::Played> claps;
    for (int64_t us : soll) claps.push_back({39, int(us / 1000 - fromMs), 100});
    willHear(render::notes(0, claps, 9));
    SettingsChoices::chooseInput(2);
    ASSERT_TRUE(Mikrofon::Hoert());
    liveFor(int(soll.back() / 1000 - fromMs) + 600);
    // The disk driver reads the file some per cent faster than the clock runs (the claps came
    // 66 to 210 ms early over the bar), so their times are judged in the table with a driven
    // microphone. Here each clap must come through as one beat, and nothing else.
    int beats = 0;
    for (const RhythmusSpiel::Marke& m : RhythmusSpiel::Marken())
        if (m.Eintrag.urteil != Urteil::Verpasst) ++beats;
    EXPECT_EQ(beats, 4);
}
}  // namespace
