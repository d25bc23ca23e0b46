#pragma once
// Generated test signals for the note listener, at 44.1 kHz, amplitude in full scale.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace signals {
constexpr int kRate = 44100;

inline double hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

inline size_t frames(double ms) {
    return size_t(ms * kRate / 1000.0);
}

// A harmonic tone: `partials` amplitudes of harmonics 1, 2, 3 ... (0 leaves one out),
// with a 5 ms attack, an exponential decay to `decayTo` of the start over its length,
// and a vibrato of `vibratoCents` at 5.5 Hz.
inline std::vector<float> tone(double midi, double ms, double amplitude = 0.3,
                               std::vector<double> partials = {1.0, 0.5, 0.3, 0.2},
                               double decayTo = 1.0, double vibratoCents = 0) {
    std::vector<float> out(frames(ms));
    double phase = 0;
    const double decay = std::log(std::max(decayTo, 1e-6)) / double(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double cents = vibratoCents * std::sin(2 * M_PI * 5.5 * t);
        phase += 2 * M_PI * hz(midi + cents / 100.0) / kRate;
        double value = 0;
        for (size_t k = 0; k < partials.size(); ++k)
            value += partials[k] * std::sin(double(k + 1) * phase);
        const double attack = std::min(1.0, t / 0.005);
        out[i] = float(amplitude * attack * std::exp(decay * double(i)) * value);
    }
    return out;
}

// A voiced sound whose pitch follows `points` (ms from its start, MIDI), straight between
// them: three partials, 5 ms attack and release.
inline std::vector<float> contour(const std::vector<std::pair<double, double>>& points,
                                  double amplitude = 0.3) {
    const double ms = points.back().first;
    std::vector<float> out(frames(ms));
    double phase = 0;
    size_t segment = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate, at = t * 1000.0;
        while (segment + 2 < points.size() && at >= points[segment + 1].first) ++segment;
        const auto [fromMs, fromMidi] = points[segment];
        const auto [toMs, toMidi] = points[segment + 1];
        const double along = std::clamp((at - fromMs) / (toMs - fromMs), 0.0, 1.0);
        phase += 2 * M_PI * hz(fromMidi + (toMidi - fromMidi) * along) / kRate;
        const double value =
            std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase);
        const double edge = std::min({1.0, t / 0.005, (ms / 1000.0 - t) / 0.005});
        out[i] = float(amplitude * edge * value);
    }
    return out;
}

// A voiced syllable as speech has it: a harmonic tone whose pitch glides from `fromMidi`
// to `toMidi` over its length.
inline std::vector<float> glide(double fromMidi, double toMidi, double ms, double amplitude = 0.3) {
    return contour({{0, fromMidi}, {ms, toMidi}}, amplitude);
}

// A spoken vowel moving into another (a diphthong): glottal-like harmonics up to 4 kHz
// shaped by three formants that glide from `from` to `to` (Hz), while the pitch glides
// from `fromMidi` to `toMidi`; 10 ms attack and release.
struct Formants {
    double f1, f2, f3;
};
inline std::vector<float> spokenVowel(double fromMidi, double toMidi, double ms, Formants from,
                                      Formants to, double amplitude = 0.3) {
    std::vector<float> out(frames(ms));
    double phase = 0, loudest = 0;
    std::vector<double> raw(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate, along = double(i) / double(out.size());
        const double f0 = hz(fromMidi + (toMidi - fromMidi) * along);
        phase += 2 * M_PI * f0 / kRate;
        const double formants[3] = {from.f1 + (to.f1 - from.f1) * along,
                                    from.f2 + (to.f2 - from.f2) * along,
                                    from.f3 + (to.f3 - from.f3) * along};
        double value = 0;
        for (int k = 1; k * f0 < 4000; ++k) {
            double gain = 0;
            for (double formant : formants) {
                const double off = (k * f0 - formant) / 80.0;  // 80 Hz half bandwidth
                gain += 1.0 / (1.0 + off * off);
            }
            value += gain / k * std::sin(k * phase);
        }
        const double edge = std::min({1.0, t / 0.01, (ms / 1000.0 - t) / 0.01});
        raw[i] = edge * value;
        loudest = std::max(loudest, std::fabs(raw[i]));
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] = float(amplitude * raw[i] / loudest);
    return out;
}

// A spoken syllable whose vowel trails off: steady formants `f`, the pitch dipping by `dip`
// semitones and coming back over its length, 20 ms attack, and its level falling 10 dB
// from 60 to 80 ms, then going on softly.
inline std::vector<float> trailingSyllable(double midi, double dip, double ms, Formants f) {
    std::vector<float> out(frames(ms));
    double phase = 0, loudest = 0;
    std::vector<double> raw(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate, along = double(i) / double(out.size());
        const double f0 = hz(midi - dip * std::sin(M_PI * along));
        phase += 2 * M_PI * f0 / kRate;
        double value = 0;
        for (int k = 1; k * f0 < 4000; ++k) {
            double gain = 0;
            for (double formant : {f.f1, f.f2, f.f3}) {
                const double off = (k * f0 - formant) / 80.0;
                gain += 1.0 / (1.0 + off * off);
            }
            value += gain / k * std::sin(k * phase);
        }
        const double fall = std::clamp((t - 0.06) / 0.02, 0.0, 1.0);
        const double edge = std::min({1.0, t / 0.02, (ms / 1000.0 - t) / 0.01});
        raw[i] = edge * std::pow(10.0, -10.0 * fall / 20.0) * value;
        loudest = std::max(loudest, std::fabs(raw[i]));
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] = float(0.3 * raw[i] / loudest);
    return out;
}

inline std::vector<float> silence(double ms) {
    return std::vector<float>(frames(ms), 0.0f);
}

inline std::vector<float> noise(double ms, double amplitude, uint32_t seed = 7) {
    std::mt19937 random(seed);
    std::normal_distribution<float> gauss(0.0f, float(amplitude));
    std::vector<float> out(frames(ms));
    for (float& value : out) value = gauss(random);
    return out;
}

inline void append(std::vector<float>& to, const std::vector<float>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Adds `what` into `to` from frame `at` on.
inline void mixIn(std::vector<float>& to, const std::vector<float>& what, size_t at) {
    if (to.size() < at + what.size()) to.resize(at + what.size(), 0.0f);
    for (size_t i = 0; i < what.size(); ++i) to[at + i] += what[i];
}
// A hand clap: a few bursts of noise within 8 ms (the hands meet, the air escapes), band
// limited to about 600 Hz to 6 kHz, dying away within 30 ms; its peak near `amplitude`.
inline std::vector<float> clap(double amplitude, uint32_t seed = 3) {
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0.0, 1.0);
    std::vector<float> out(frames(80));
    double low = 0, lower = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double ms = double(i) * 1000.0 / kRate;
        double envelope = 0;
        for (double burst : {0.0, 3.0, 7.0})
            if (ms >= burst) envelope += std::exp(-(ms - burst) / 6.0);
        low += 0.55 * (gauss(random) * envelope - low);  // below about 6 kHz
        lower += 0.085 * (low - lower);                  // the part below about 600 Hz
        out[i] = float(amplitude * 0.5 * (low - lower));
    }
    return out;
}
}  // namespace signals
