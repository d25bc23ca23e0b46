// The detector's pitch on held tones in noise: where its windows disagree by an octave, a
// twelfth or two octaves, the spectrum decides, so a sure pitch far from the tone's is rare.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Signals.h"
#include "audioin/PitchDetector.h"

namespace {
using namespace signals;

struct Case {
    std::string name;
    double midi;
    std::vector<double> partials;
    double noiseAmplitude;
};

// Hops from 100 ms into the tone on whose sure pitch lies more than a semitone off.
int farOff(const Case& c) {
    std::vector<float> sound = tone(c.midi, 1000, 0.3, c.partials);
    const std::vector<float> hiss = noise(1000, c.noiseAmplitude, 11);
    for (size_t i = 0; i < sound.size(); ++i) sound[i] += hiss[i];
    std::unique_ptr<PitchDetector> detector = makeAubioDetector(kRate);
    const size_t hop = size_t(detector->hop());
    int off = 0;
    for (size_t at = 0; at + hop <= sound.size(); at += hop) {
        const PitchEstimate estimate = detector->analyse(sound.data() + at);
        if (at < frames(100) || estimate.confidence < 0.7f) continue;
        if (std::fabs(estimate.midi - c.midi) > 1.0) ++off;
    }
    return off;
}

// Tones from C5 to D6 in white noise about 8 dB below them: without the octave rule a
// third to two thirds of their sure hops lay an octave, a twelfth or more below.
TEST(Detector, HeldTonesInNoiseKeepTheirOctave) {
    const std::vector<double> bright = {1.0, 0.5, 0.3, 0.2}, strongSecond = {0.6, 1.0, 0.5, 0.4};
    const std::vector<Case> cases = {
        {"C5, four partials", 72, bright, 0.1},
        {"E5, four partials", 76, bright, 0.1},
        {"A5, four partials", 81, bright, 0.1},
        {"C6, four partials", 84, bright, 0.1},
        {"C6, strong second", 84, strongSecond, 0.1},
        {"D6, a sine", 86, {1.0}, 0.1},
        {"A5, a sine", 81, {1.0}, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 157 hops from 100 ms on; at most a third far off.
        EXPECT_LE(farOff(c), 52);
    }
}

// In little noise no hop strays, and a tone whose second partial is 12 dB above the
// first (as a high violin sample has it) stays in its octave.
TEST(Detector, CleanTonesKeepTheirOctave) {
    const std::vector<Case> cases = {
        {"A4", 69, {1.0, 0.5, 0.3, 0.2}, 0.03},
        {"C6, weak fundamental", 84, {0.25, 1.0, 0.1, 0.1}, 0.01},
        {"A6", 93, {1.0, 0.3}, 0.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(farOff(c), 0);
    }
}
}  // namespace
