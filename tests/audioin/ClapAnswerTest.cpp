// A rhythm lesson answered by clapping into a microphone that a test drives, with the
// metronome's clicks coming back from the loudspeaker: the claps are the beats, judged by
// their attacks' times, and the clicks are none.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ListeningFixture.h"
#include "audioin/Signals.h"
#include "exercise/ExerciseFixture.h"
#include "exercise/RhythmusRichter.h"
#include "exercise/RhythmusSpiel.h"
#include "input/Mikrofon.h"
#include "platform/AudioInput.h"
#include "sound/Metronom.h"

namespace {
using namespace signals;
using S = Spiel;

struct ClapCase {
    const char* what;
    int rhythmus;               // the lesson: 1 rhythm only, 2 with pitch
    std::vector<int> clapsMs;   // from each due time; empty: nobody claps
    std::vector<Urteil> marks;  // of the bar played
};

class ClapAnswers : public ListeningTest, public ::testing::WithParamInterface<ClapCase> {
  protected:
    // The room as the microphone hears it from now on: every click of the count-in and the
    // bar back from the loudspeaker 40 ms after it sounded, and the claps.
    std::vector<float> room(const std::vector<int64_t>& clapsUs) {
        const int64_t fromUs = clock.now * 1000;
        const int64_t beginn = RhythmusSpiel::TaktBeginnUs();
        auto at = [&](int64_t us) { return size_t((us - fromUs) * kRate / 1000000); };
        std::vector<float> sound = silence(double(beginn + 5000000 - fromUs) / 1000.0);
        for (int beat = -4; beat < 4; ++beat) {
            const auto klick = Metronom::Klick(beat % 4 == 0);
            std::vector<float> back;
            for (int16_t value : klick->frames) back.push_back(0.3f * float(value) / 32768.0f);
            mixIn(sound, back, at(beginn + beat * 1000000LL + 40000));
        }
        uint32_t seed = 1;
        for (int64_t us : clapsUs) mixIn(sound, clap(0.5, seed++), at(us));
        return sound;
    }
    // Plays the sound into the microphone as the ticks pass, until the next bar begins;
    // each tick gets the samples up to its time.
    void hearUntilTheNextBar(const std::vector<float>& sound) {
        const int64_t beginn = RhythmusSpiel::TaktBeginnUs();
        const int64_t fromMs = clock.now;
        for (size_t at = 0; at < sound.size() && RhythmusSpiel::TaktBeginnUs() == beginn;) {
            const size_t until =
                std::min(sound.size(), size_t((clock.now + 16 - fromMs) * kRate / 1000));
            microphone->push(
                std::vector<float>(sound.begin() + long(at), sound.begin() + long(until)));
            at = until;
            tick(16);
        }
    }
};

TEST_P(ClapAnswers, TheClapsAreTheBeatsAndTheClicksAreNone) {
    const ClapCase& c = GetParam();
    IniClass::Schreiben("", "Allgemein", "User", "Mia");  // the rhythm method asks for a name
    useRhythmLesson(c.rhythmus);
    menu(MDI::MENU_RHYTHM);
    ASSERT_EQ(S::AktGrade, S::Ueben);
    ASSERT_TRUE(Mikrofon::Hoert());
    const std::vector<int64_t> soll = RhythmusSpiel::SollZeiten();
    ASSERT_EQ(soll.size(), 4u);
    std::vector<int64_t> claps;
    for (size_t k = 0; k < c.clapsMs.size() && k < soll.size(); ++k)
        claps.push_back(soll[k] + c.clapsMs[k] * 1000LL);
    hearUntilTheNextBar(room(claps));
    std::vector<Urteil> marks;
    for (const RhythmusSpiel::Marke& m : RhythmusSpiel::Marken())
        if (m.Takt == 0) marks.push_back(m.Eintrag.urteil);
    EXPECT_EQ(marks, c.marks) << c.what;
    // Each clap is judged by its attack's time, whenever the microphone told it.
    for (const RhythmusSpiel::Marke& m : RhythmusSpiel::Marken()) {
        if (m.Takt != 0 || m.Eintrag.urteil == Urteil::Verpasst || c.clapsMs.empty()) continue;
        EXPECT_NEAR(double(m.Eintrag.AbweichungUs), c.clapsMs.front() * 1000.0, 3000) << c.what;
    }
}

constexpr Urteil P = Urteil::Puenktlich, L = Urteil::Spaet, M = Urteil::Verpasst;

INSTANTIATE_TEST_SUITE_P(
    Bars, ClapAnswers,
    ::testing::Values(
        ClapCase{"claps in time", 1, {0, 0, 0, 0}, {P, P, P, P}},
        ClapCase{"claps dragging by 80 ms", 1, {80, 80, 80, 80}, {L, L, L, L}},
        // heard and handed on only after the window has closed for a key
        ClapCase{"claps late by 200 ms", 1, {200, 200, 200, 200}, {L, L, L, L}},
        ClapCase{"only the clicks come back", 1, {}, {M, M, M, M}},
        ClapCase{"a lesson with pitch wants notes, not claps", 2, {0, 0, 0, 0}, {M, M, M, M}}));

}  // namespace
