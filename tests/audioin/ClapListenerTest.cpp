// Claps and strokes through the microphone: each told once with its attack's time, and
// nothing told for notes, speech, the metronome's clicks or the room.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Render.h"
#include "Signals.h"
#include "audioin/ClapListener.h"
#include "sound/Metronom.h"

using namespace signals;

namespace {

// What the listener tells, fed as the tick feeds it (about 16 ms at a time), the first
// sample at time 0.
std::vector<int64_t> told(const std::vector<float>& sound, float thresholdDb = -45,
                          int rate = kRate) {
    ClapListener listener(rate);
    listener.setThresholdDb(thresholdDb);
    std::vector<int64_t> times;
    const size_t piece = size_t(rate) / 60;
    for (size_t at = 0; at < sound.size(); at += piece) {
        const size_t count = std::min(piece, sound.size() - at);
        const int64_t endMs = int64_t(at + count - 1) * 1000 / rate;
        for (int64_t time : listener.listen(sound.data() + at, count, endMs)) times.push_back(time);
    }
    return times;
}

std::vector<float> withRoom(std::vector<float> sound, double noiseAmplitude) {
    const std::vector<float> room =
        noise(double(sound.size()) * 1000.0 / kRate, noiseAmplitude, 11);
    for (size_t i = 0; i < sound.size(); ++i) sound[i] += room[i];
    return sound;
}

std::vector<float> sampleOf(const AudioSample& sample, double gain) {
    std::vector<float> out;
    for (int16_t value : sample.frames) out.push_back(float(gain * value / 32768.0));
    return out;
}

struct StrokeCase {
    std::string what;
    std::vector<float> sound;
    std::vector<int> attacksMs;  // the strokes that must be told
};

void expectTold(const StrokeCase& c) {
    const std::vector<int64_t> times = told(c.sound);
    ASSERT_EQ(times.size(), c.attacksMs.size()) << c.what;
    for (size_t k = 0; k < times.size(); ++k)
        EXPECT_NEAR(double(times[k]), c.attacksMs[k], 3.0) << c.what << ", stroke " << k;
}

// Claps at the given times (ms) over `length` ms of silence.
std::vector<float> clapsAt(const std::vector<int>& attacksMs, double amplitude, double lengthMs) {
    std::vector<float> out = silence(lengthMs);
    uint32_t seed = 1;
    for (int ms : attacksMs) mixIn(out, clap(amplitude, seed++), frames(ms));
    return out;
}

TEST(ClapListener, ClapsAreToldOnceEachWithTheirAttacksTime) {
    const std::vector<int> eightASecond = {200, 325, 450, 575, 700, 825, 950, 1075};
    std::vector<float> overAClick = silence(1500);
    mixIn(overAClick, sampleOf(*Metronom::Klick(true), 0.5), frames(500));
    mixIn(overAClick, clap(0.5), frames(530));
    mixIn(overAClick, sampleOf(*Metronom::Klick(false), 0.5), frames(1000));
    mixIn(overAClick, clap(0.5, 9), frames(980));
    std::vector<float> overANote = tone(60, 1500, 0.02, {1.0, 0.5, 0.3, 0.2}, 0.5);
    mixIn(overANote, clap(0.6), frames(700));
    const std::vector<StrokeCase> cases = {
        {"loud claps", clapsAt({300, 1000, 1700}, 0.8, 2200), {300, 1000, 1700}},
        {"quiet claps", clapsAt({300, 1000}, 0.15, 1500), {300, 1000}},
        {"claps eight a second", clapsAt(eightASecond, 0.5, 1500), eightASecond},
        {"claps in a room 20 dB below them",
         withRoom(clapsAt({400, 1200}, 0.5, 1800), 0.01),
         {400, 1200}},
        {"claps on the metronome's clicks", overAClick, {530, 980}},
        {"a clap while a quiet note sounds", overANote, {700}},
    };
    for (const StrokeCase& c : cases) expectTold(c);
}

TEST(ClapListener, NotesSpeechClicksAndTheRoomTellNothing) {
    std::vector<float> clicks = silence(200);
    for (int k = 0; k < 8; ++k) {
        append(clicks, sampleOf(*Metronom::Klick(k % 4 == 0), 1.0));
        append(clicks, silence(250));
    }
    // A spoken "ta, ka, ta": the burst of the consonant runs on into its vowel.
    std::vector<float> spoken = silence(200);
    for (int k = 0; k < 3; ++k) {
        std::vector<float> syllable = clap(0.3, uint32_t(20 + k));
        syllable.resize(frames(12));
        append(syllable, spokenVowel(57, 54, 220, {700, 1200, 2500}, {650, 1100, 2400}, 0.3));
        append(spoken, syllable);
        append(spoken, silence(200));
    }
    std::vector<float> fanStarting = silence(500);
    append(fanStarting, noise(1500, 0.2));
    std::vector<float> notes;
    for (int midi : {48, 60, 72, 84}) {
        append(notes, tone(midi, 400, 0.5, {1.0, 0.5, 0.3, 0.2}, 0.3));
        append(notes, silence(100));
    }
    const std::vector<StrokeCase> cases = {
        {"silence", silence(2000), {}},
        {"the metronome's clicks, loud", clicks, {}},
        {"speech", spoken, {}},
        {"a fan starting", fanStarting, {}},
        {"plucked and struck tones", notes, {}},
        {"claps below the sensitivity", clapsAt({300, 900}, 0.001, 1500), {}},
        {"taps too soft to be more than a spoken consonant", clapsAt({300, 900}, 0.03, 1500), {}},
    };
    for (const StrokeCase& c : cases) expectTold(c);
}

TEST(ClapListener, NonsenseInputTellsNothingAndLeavesItListening) {
    std::vector<float> nonsense(frames(500), std::numeric_limits<float>::quiet_NaN());
    append(nonsense, std::vector<float>(frames(500), std::numeric_limits<float>::infinity()));
    append(nonsense, noise(500, 5.0));  // far over full scale
    EXPECT_TRUE(told(nonsense).empty());
    append(nonsense, silence(500));
    append(nonsense, clapsAt({300}, 0.5, 600));
    const std::vector<int64_t> times = told(nonsense);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(double(times[0]), 2300, 3);
}

// Real strokes and real notes, rendered from the General MIDI drum kit and piano. Tuned
// percussion (claves, a wood block, bongos) rings at a pitch as the metronome's clicks do,
// and is not taken.
TEST(ClapListener, RenderedStrokesAreToldAndRenderedPingsAndPianoNotesAreNot) {
    if (!render::available()) GTEST_SKIP() << "fluidsynth or its sound font is missing";
    const std::vector<int> attacksMs = {300, 900, 1400};
    // The sound font's notes start sounding 4 ms after their time.
    const double startsAfterMs = 4;
    for (int key : {39, 37, 38, 75, 76, 60}) {
        const bool stroke = key == 39 || key == 37 || key == 38;
        const std::vector<float> sound =
            render::notes(0, {{key, 300, 100}, {key, 900, 100}, {key, 1400, 100}}, 9);
        ASSERT_FALSE(sound.empty());
        const std::vector<int64_t> times = told(sound);
        ASSERT_EQ(times.size(), stroke ? 3u : 0u) << "drum key " << key;
        for (size_t k = 0; k < times.size(); ++k)
            EXPECT_NEAR(double(times[k]), attacksMs[k] + startsAfterMs, 3) << "drum key " << key;
    }
    const std::vector<float> piano = render::notes(
        0, {{40, 200, 400}, {52, 700, 400}, {60, 1200, 400}, {72, 1700, 400}, {84, 2200, 400}});
    EXPECT_TRUE(told(piano).empty());
}

// A learner counting aloud while clapping: the counting must not clap.
TEST(ClapListener, CountingAloudTellsNothing) {
    if (std::system("command -v espeak-ng >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "espeak-ng is missing";
    for (const char* voice : {"en", "en+f3", "de", "fr"}) {
        const std::string wav = "/tmp/lesmora-counting-" + std::string(voice) + ".wav";
        const std::string command = std::string("espeak-ng -v ") + voice + " -w " + wav +
                                    " 'one and two and three and four and, tick tock, ta ta ka "
                                    "ta, take a cup of tea, pat a cake' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::vector<float> speech = render::detail::readWav(wav);
        std::remove(wav.c_str());
        ASSERT_GT(speech.size(), 22050u);
        // espeak-ng speaks at 22,050 samples a second.
        EXPECT_TRUE(told(speech, -45, 22050).empty()) << voice;
    }
}

}  // namespace
