// Starts placed on the stream frame for a program time: the mixer anchored by the times its
// device mixes at, rendered offline buffer by buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "platform/AudioMixer.h"

namespace {

std::shared_ptr<const AudioSample> Gleichstrom(int frames, int rate) {
    auto sample = std::make_shared<AudioSample>();
    sample->rate = rate;
    sample->frames.assign(size_t(frames), 16000);
    return sample;
}

struct StartCase {
    int rate;
    int buffer;        // frames per mix
    int64_t dueUs;     // after the anchor, which is the first mix at 1 s
    int64_t cueAfter;  // frames mixed before the start is asked for
    uint64_t frame;    // where the first frame of the sample must be
};

class TimedStart : public ::testing::TestWithParam<StartCase> {};

// The device's callbacks run exactly on the nominal rate here, so the anchor stays put and
// the frame is (due - anchor) * rate, rounded; a time already past starts at the next buffer.
TEST_P(TimedStart, TheVoiceStartsOnTheFrameOfItsTime) {
    const StartCase c = GetParam();
    AudioMixer mixer(c.rate);
    const int64_t anchorUs = 1'000'000;
    uint64_t mixed = 0;
    std::vector<float> stream;
    uint64_t reported = 0;
    mixer.setStartListener([&](int, uint64_t frame) { reported = frame; });
    auto mischeBis = [&](uint64_t frames) {
        while (mixed < frames) {
            std::vector<float> out(size_t(2 * c.buffer));
            const auto nowUs = anchorUs + int64_t(std::llround(double(mixed) * 1e6 / c.rate));
            mixer.mix(out.data(), c.buffer, nowUs);
            stream.insert(stream.end(), out.begin(), out.end());
            mixed += uint64_t(c.buffer);
        }
    };
    mischeBis(uint64_t(c.cueAfter));
    const int channel = mixer.cue(Gleichstrom(c.rate, c.rate));
    mixer.resumeAt(channel, anchorUs + c.dueUs);
    mischeBis(c.frame + 4 * uint64_t(c.buffer));
    size_t first = 0;
    while (first < stream.size() / 2 && stream[2 * first] == 0.0f) ++first;
    EXPECT_EQ(first, c.frame);
    EXPECT_EQ(reported, c.frame);
    EXPECT_GT(stream[2 * c.frame], 0.0f);
    EXPECT_EQ(mixer.reanchors(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimedStart,
    ::testing::Values(StartCase{44100, 256, 500'000, 256, 22050},
                      StartCase{44100, 256, 10'000, 0, 441},
                      StartCase{44100, 1024, 333'333, 2048, 14700},  // 14699.99 rounds up
                      StartCase{48000, 480, 20'833, 480, 1000},      // 999.98 frames
                      StartCase{48000, 64, 1'234'567, 640, 59259},   // 59259.2 frames
                      StartCase{44100, 441, 2'000, 0, 88},           // inside the first buffer
                      StartCase{44100, 256, 1'000, 1024, 1024},      // past: the next buffer
                      StartCase{22050, 100, 750'000, 300, 16538}));  // 16537.5 rounds away

// A callback late by far more than jitter (a stalled device) anchors the stream afresh; the
// start then follows the new anchor, not the frames counted before the stall.
TEST(TimedStartAnchor, AStalledStreamIsAnchoredAgain) {
    AudioMixer mixer(44100);
    std::vector<float> out(2 * 441);
    mixer.mix(out.data(), 441, 0);
    mixer.mix(out.data(), 441, 10'000);
    EXPECT_EQ(mixer.reanchors(), 1);
    // 100 ms late, and staying so: one such mix is taken for a held-up callback.
    for (int k = 0; k < AudioMixer::kOffMixes; ++k) {
        EXPECT_EQ(mixer.reanchors(), 1) << k;
        mixer.mix(out.data(), 441, 120'000 + 10'000 * k);
    }
    EXPECT_EQ(mixer.reanchors(), 2);
    uint64_t reported = 0;
    mixer.setStartListener([&](int, uint64_t frame) { reported = frame; });
    const int channel = mixer.cue(Gleichstrom(4410, 44100));
    mixer.resumeAt(channel, 200'000);  // 10 ms after the new anchor: frame 3969 at 190 ms
    for (int k = 0; k < 4; ++k) mixer.mix(out.data(), 441, 200'000 + 10'000 * k);
    EXPECT_EQ(reported, 3969u + 441u);
}

// Callbacks that wander by a millisecond either way move the anchor by the slew only, so
// starts half a second apart stay half a second of frames apart, within a frame.
TEST(TimedStartAnchor, JitteredCallbacksKeepTheIntervalBetweenStarts) {
    AudioMixer mixer(44100);
    std::vector<uint64_t> starts;
    mixer.setStartListener([&](int, uint64_t frame) { starts.push_back(frame); });
    std::vector<float> out(2 * 256);
    const int jitter[] = {0, 900, -700, 300, 1000, -1000, 0, 450};
    uint64_t mixed = 0;
    for (int k = 0; k < 8; ++k) {
        const int channel = mixer.cue(Gleichstrom(100, 44100));
        mixer.resumeAt(channel, 200'000 + 500'000 * k);
    }
    for (int n = 0; n < 44100 * 5 / 256; ++n) {
        const auto nowUs = int64_t(std::llround(double(mixed) * 1e6 / 44100)) + jitter[n % 8];
        mixer.mix(out.data(), 256, nowUs);
        mixed += 256;
    }
    ASSERT_EQ(starts.size(), 8u);
    for (size_t k = 1; k < starts.size(); ++k)
        EXPECT_NEAR(double(starts[k] - starts[k - 1]), 22050.0, 1.0) << k;
}

// Starts placed on a frame: frameAt has none until a mix with a time anchors the stream, then
// gives the anchor's frame. A stream anchored afresh moves a start placed by time, not one
// placed on a frame (nor one a time after it); a frame already mixed starts at once.
TEST(FrameStart, ANewAnchorMovesStartsByTimeButNotStartsOnAFrame) {
    AudioMixer mixer(44100);
    std::vector<float> out(2 * 441);
    EXPECT_EQ(mixer.frameAt(1'100'000), -1);
    mixer.mix(out.data(), 441, 1'000'000);  // frame 0 at 1 s
    EXPECT_EQ(mixer.frameAt(1'100'000), 4410);
    std::map<int, uint64_t> starts;
    mixer.setStartListener([&](int channel, uint64_t frame) { starts[channel] = frame; });
    const int aufFrame = mixer.cue(Gleichstrom(100, 44100));
    const int spaeter = mixer.cue(Gleichstrom(100, 44100));
    const int nachZeit = mixer.cue(Gleichstrom(100, 44100));
    mixer.resumeAtFrame(aufFrame, 4410, 0);
    mixer.resumeAtFrame(spaeter, 4410, 500'000);
    mixer.resumeAt(nachZeit, 1'100'000);
    // 100 ms late from now on: the eighth such mix (at frame 3528) anchors afresh, and
    // 1.1 s is then already past.
    for (int k = 1; k <= AudioMixer::kOffMixes; ++k)
        mixer.mix(out.data(), 441, 1'110'000 + 10'000 * k);
    EXPECT_EQ(mixer.reanchors(), 2);
    for (int k = 0; k < 60; ++k) mixer.mix(out.data(), 441, 1'190'000 + 10'000 * k);
    EXPECT_EQ(starts[nachZeit], 3528u);
    EXPECT_EQ(starts[aufFrame], 4410u);
    EXPECT_EQ(starts[spaeter], 4410u + 22050u);
    const int vorbei = mixer.cue(Gleichstrom(100, 44100));
    mixer.resumeAtFrame(vorbei, 100, 0);
    mixer.mix(out.data(), 441, 1'790'000);
    EXPECT_EQ(starts[vorbei], mixer.framesMixed() - 441);
}

}  // namespace
