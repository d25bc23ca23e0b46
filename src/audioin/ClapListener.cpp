#include "audioin/ClapListener.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {
constexpr int kBlock = 64;    // samples whose energy is compared with the room's
constexpr double kRise = 30;  // an attack: this many times the room's energy (15 dB)
// and this many times the two blocks before it (3 ms): a tail dying away, or the end of a
// sound, never rises.
constexpr double kJump = 8;
// The room's energy follows a quieter room within 30 ms and a louder one within 0.7 s,
// and never in the 80 ms after an attack, so that a clap's own decay does not raise it.
constexpr double kFloorDown = 0.95, kFloorUp = 0.998;
constexpr int kWindow = 1024;              // the spectrum of the first 23 ms
constexpr int kStrongestBins = 8;          // a tone's partials fill a few bins each
constexpr float kMostInStrongest = 0.75f;  // a clap leaves most of its power elsewhere
constexpr float kLowestHz = 500, kHighestHz = 10000;
constexpr int kDecayFromMs = 50, kDecayToMs = 60;  // where a stroke has died away
constexpr double kDecayDrop = 4;  // by this factor (6 dB) from its first 10 ms, in a room
// The 40 ms before a stroke are this much quieter than its start: the burst that ends a
// spoken word follows its vowel.
constexpr int kQuietBeforeMs = 40;
constexpr double kQuietBefore = 4;
constexpr float kLeastFlatness = 0.1f;  // noise is near 0.5, partials with gaps near 0
// A clap is far louder than the consonants of speech at the same distance: its first 10 ms
// stand this far above the sensitivity.
constexpr float kAboveSensitivityDb = 14;
constexpr int kRetriggerMs = 20;   // one clap's few peaks are one attack
constexpr int kRefractoryMs = 80;  // nobody claps faster than 12 times a second

float clean(float value) {
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}
}  // namespace

struct ClapListener::Fft {
    explicit Fft(int size)
        : fft(new_aubio_fft(uint_t(size))),
          in(new_fvec(uint_t(size))),
          out(new_cvec(uint_t(size))) {}
    ~Fft() {
        if (fft) del_aubio_fft(fft);
        del_fvec(in);
        del_cvec(out);
    }
    aubio_fft_t* fft;
    fvec_t* in;
    cvec_t* out;
};

ClapListener::ClapListener(int rate)
    : rate_(rate > 0 ? rate : 44100), fft_(std::make_unique<Fft>(kWindow)) {}

ClapListener::~ClapListener() = default;

std::vector<int64_t> ClapListener::listen(const float* samples, size_t count, int64_t endMs) {
    std::vector<int64_t> told;
    for (size_t i = 0; i < count; ++i) {
        recent_.push_back(clean(samples[i]));
        if (++total_ % kBlock == 0) block(&recent_[size_t(total_ - kBlock - recentFrom_)]);
    }
    const int64_t decision = int64_t(kDecayToMs) * rate_ / 1000;
    const int64_t lastSample = total_ - 1;
    while (!candidates_.empty() &&
           candidates_.front() + std::max<int64_t>(decision, kWindow) <= total_) {
        const int64_t onset = candidates_.front();
        candidates_.erase(candidates_.begin());
        if (!isStroke(onset) || (onset - lastStroke_) * 1000 < int64_t(kRefractoryMs) * rate_)
            continue;
        lastStroke_ = onset;
        told.push_back(endMs - (lastSample - onset) * 1000 / rate_);
    }
    // Enough behind the oldest candidate (or the next one) for its decision, and the quiet
    // before it.
    const int64_t keepFrom =
        std::min(candidates_.empty() ? total_ : candidates_.front(), total_ - int64_t(kWindow)) -
        kBlock - int64_t(kQuietBeforeMs) * rate_ / 1000;
    if (keepFrom > recentFrom_ + 4 * int64_t(rate_)) {
        recent_.erase(recent_.begin(), recent_.begin() + (keepFrom - recentFrom_));
        recentFrom_ = keepFrom;
    }
    return told;
}

void ClapListener::block(const float* samples) {
    double energy = 0;
    float peak = 0;
    for (int i = 0; i < kBlock; ++i) {
        energy += double(samples[i]) * samples[i];
        peak = std::max(peak, std::abs(samples[i]));
    }
    energy /= kBlock;
    const int64_t blockStart = total_ - kBlock;
    if (floor_ < 0) floor_ = energy;
    const bool loudEnough = 10 * std::log10(energy + 1e-20) > thresholdDb_;
    const int64_t sinceOnsetMs = (blockStart - lastOnset_) * 1000 / rate_;
    const double before = std::max(previous_[0], previous_[1]);
    previous_[1] = previous_[0];
    previous_[0] = energy;
    if (energy > kRise * std::max(floor_, 1e-10) && energy > kJump * before && loudEnough &&
        sinceOnsetMs >= kRetriggerMs) {
        // The attack is the first sample that reaches half the block's peak.
        int first = 0;
        while (first < kBlock - 1 && std::abs(samples[first]) < peak / 2) ++first;
        lastOnset_ = blockStart + first;
        candidates_.push_back(lastOnset_);
        return;
    }
    if (sinceOnsetMs < kRefractoryMs) return;
    const double follow = energy < floor_ ? kFloorDown : kFloorUp;
    floor_ = follow * floor_ + (1 - follow) * energy;
}

float ClapListener::energyAt(int64_t from, int64_t length) const {
    double energy = 0;
    int64_t n = 0;
    for (int64_t s = std::max(from, recentFrom_); s < from + length && s < total_; ++s, ++n) {
        const float value = recent_[size_t(s - recentFrom_)];
        energy += double(value) * value;
    }
    return n > 0 ? float(energy / double(n)) : 0.0f;
}

bool ClapListener::isStroke(int64_t onset) const {
    const int64_t ms = rate_ / 1000;
    const float start = energyAt(onset, 10 * ms);
    const float later = energyAt(onset + kDecayFromMs * ms, (kDecayToMs - kDecayFromMs) * ms);

    const float before = energyAt(onset - kQuietBeforeMs * ms, (kQuietBeforeMs - 2) * ms);
    if (10 * std::log10(start + 1e-20f) < thresholdDb_ + kAboveSensitivityDb) return false;
    if (later * kDecayDrop > start || before * kQuietBefore > start) return false;
    const Spread spread = spreadOf(onset);
    return spread.strongestShare < kMostInStrongest && spread.flatness >= kLeastFlatness;
}

// How the first 23 ms spread their power between 500 Hz and 10 kHz: the share the
// strongest few bins hold, and the flatness (the geometric mean of the bins' power over
// their mean: near 0.5 for noise, near 0 for partials with gaps between them).
ClapListener::Spread ClapListener::spreadOf(int64_t onset) const {
    for (int i = 0; i < kWindow; ++i) {
        const int64_t s = onset + i - recentFrom_;
        const float value = s >= 0 && s < int64_t(recent_.size()) ? recent_[size_t(s)] : 0.0f;
        const float hann =
            0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * float(i) / kWindow);
        fvec_set_sample(fft_->in, value * hann, uint_t(i));
    }
    aubio_fft_do(fft_->fft, fft_->in, fft_->out);
    std::vector<float> power;
    const float binHz = float(rate_) / kWindow;
    for (int k = int(kLowestHz / binHz); k <= kWindow / 2 && float(k) * binHz <= kHighestHz; ++k) {
        const float norm = cvec_norm_get_sample(fft_->out, uint_t(k));
        power.push_back(norm * norm);
    }
    double total = 0, logSum = 0;
    for (float p : power) {
        total += p;
        logSum += std::log(double(p) + 1e-20);
    }
    if (total <= 0 || power.size() <= size_t(kStrongestBins)) return {1.0f, 0.0f};
    const double mean = total / double(power.size());
    const float flatness = float(std::exp(logSum / double(power.size())) / mean);
    std::partial_sort(power.begin(), power.begin() + kStrongestBins, power.end(),
                      std::greater<float>());
    double strongest = 0;
    for (int k = 0; k < kStrongestBins; ++k) strongest += power[size_t(k)];
    return {float(strongest / total), flatness};
}
