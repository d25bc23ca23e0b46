// aubio's pitch and onset detectors behind PitchDetector.

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "audioin/PitchDetector.h"

namespace {
// aubio's tolerances: yinfft's own default; for the yins 0.1, below aubio's 0.15,
// which takes a plucked string's low notes an octave high.
float toleranceOf(const std::string& method) {
    return method == "yinfft" ? 0.85f : 0.1f;
}

// The half window holds two periods of notes from D3 up, the quarter window from C4 up
// (more from D4 up); they answer sooner after an attack and are taken when they are sure.
constexpr float kShortLowest = 50, kQuarterLowest = 60, kShortSure = 0.7f;

// The spectral envelope is the mel cepstrum's coefficients 1 to 8 (0 is the level): they
// follow formants and the balance of partials but not a partial's exact place, so vibrato
// hardly moves them. Its change is measured over four hops (23 ms), a formant's glide.
constexpr int kMelBands = 40, kCepstra = 13, kEnvelopeFrom = 1, kEnvelopeTo = 8;
constexpr int kEnvelopeLag = 4;
constexpr float kEnvelopeRange = 0.003f;  // -50 dB

// The windows may disagree by an octave, a twelfth or two octaves: YIN on a short window
// in noise locks onto a multiple of the period now and then. The spectrum tells which is
// right: a pitch k times too low leaves every harmonic that is no multiple of k nearly
// empty. Harmonics up to the twelfth, and below 8 kHz, count; the others may hold this
// share of their power and the higher pitch is taken.
constexpr int kOctaveHarmonics = 12;
constexpr float kOctaveTopHz = 8000;
constexpr float kEmptyShare = 0.1f;
// Where only one window is sure, YIN's minimum in noise may still lie at up to eight times
// the period (a violin's A5 in room noise came as A4, D4, A3 and F3). From C5 up the pitch
// then moves up to the highest multiple whose first four harmonics hold all the loudest
// ones: the loudest other harmonic at least 20 dB below (a high violin sample's second
// partial stands 14 dB above its first, which must not move it), and only where harmonics
// lie at least four bins apart (from about F2 up) so that they do not blur. Below C5 a
// sung "ooh" (its first formant near 300 Hz) from D3 to E3 has its fundamental so weak in
// room noise that it moved an octave up.
constexpr int kSieveMost = 8, kSievePartials = 4;
constexpr float kSieveFrom = 72, kSieveShare = 0.01f, kSieveBins = 4;
constexpr float kHighestMidi = 108;  // C8
// Where a note began: the power at its first harmonics over the last 64 hops (370 ms).
// Its floor is the third lowest of them (the quiet or another pitch before the note); the
// note began where, going back, that power last stood within 6 dB of the floor, or where
// it had sunk to a quarter of its peak and grows again (the decay of the note before).
// The window sees a sudden attack when it has moved about a hop into it.
constexpr int kRiseHistory = 64, kRisePartials = 4, kRiseFloorRank = 2;
constexpr float kRiseAboveFloor = 4, kRiseFoot = 0.25f, kRiseDip = 2;
constexpr int kRiseLagHops = 1;

float hzOf(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

class AubioDetector : public PitchDetector {
  public:
    AubioDetector(int rate, const std::string& method, int window, int hop)
        : hop_(hop),
          rate_(rate),
          window_(window),
          input_(new_fvec(uint_t(hop))),
          pitchOut_(new_fvec(1)),
          onsetOut_(new_fvec(1)),
          pitch_(new_aubio_pitch(method.c_str(), uint_t(window), uint_t(hop), uint_t(rate))),
          shortPitch_(
              new_aubio_pitch(method.c_str(), uint_t(window / 2), uint_t(hop), uint_t(rate))),
          quarterPitch_(
              new_aubio_pitch(method.c_str(), uint_t(window / 4), uint_t(hop), uint_t(rate))),
          onset_(new_aubio_onset("specflux", uint_t(window / 2), uint_t(hop), uint_t(rate))),
          pvoc_(new_aubio_pvoc(uint_t(window), uint_t(hop))),
          spectrum_(new_cvec(uint_t(window))),
          mfcc_(new_aubio_mfcc(uint_t(window), kMelBands, kCepstra, uint_t(rate))),
          cepstrum_(new_fvec(kCepstra)),
          envelopes_(kEnvelopeLag + 1, std::vector<float>(kCepstra, 0.0f)),
          spectra_(kRiseHistory, std::vector<float>(size_t(window / 2 + 1), 0.0f)) {
        for (aubio_pitch_t* pitch : {pitch_, shortPitch_, quarterPitch_}) {
            if (!pitch) continue;
            aubio_pitch_set_unit(pitch, "midi");
            aubio_pitch_set_tolerance(pitch, toleranceOf(method));
            // The listener applies its own level threshold; aubio's stays out of the way.
            aubio_pitch_set_silence(pitch, -90.0f);
        }
        if (onset_) {
            aubio_onset_set_threshold(onset_, 0.4f);
            aubio_onset_set_silence(onset_, -60.0f);
            aubio_onset_set_minioi_ms(onset_, 60.0f);
        }
    }
    ~AubioDetector() override {
        if (onset_) del_aubio_onset(onset_);
        if (pitch_) del_aubio_pitch(pitch_);
        if (shortPitch_) del_aubio_pitch(shortPitch_);
        if (quarterPitch_) del_aubio_pitch(quarterPitch_);
        if (mfcc_) del_aubio_mfcc(mfcc_);
        if (pvoc_) del_aubio_pvoc(pvoc_);
        del_fvec(cepstrum_);
        del_cvec(spectrum_);
        del_fvec(onsetOut_);
        del_fvec(pitchOut_);
        del_fvec(input_);
    }
    AubioDetector(const AubioDetector&) = delete;
    AubioDetector& operator=(const AubioDetector&) = delete;

    int hop() const override { return hop_; }

    PitchEstimate analyse(const float* samples) override {
        std::memcpy(fvec_get_data(input_), samples, sizeof(float) * size_t(hop_));
        PitchEstimate estimate;
        spectral(estimate);
        if (pitch_) {
            aubio_pitch_do(pitch_, input_, pitchOut_);
            estimate.midi = fvec_get_sample(pitchOut_, 0);
            estimate.confidence = aubio_pitch_get_confidence(pitch_);
        }
        sure_.clear();
        longMidi_ = 0;
        if (estimate.confidence >= kShortSure) sure_.push_back(longMidi_ = estimate.midi);
        longConfidence_ = estimate.confidence;
        // The shorter windows fill sooner after an attack.
        shorter(shortPitch_, kShortLowest, estimate);
        shorter(quarterPitch_, kQuarterLowest, estimate);
        checkOctave(estimate);
        if (onset_) {
            aubio_onset_do(onset_, input_, onsetOut_);
            estimate.onset = fvec_get_sample(onsetOut_, 0) > 0;
            if (estimate.onset) estimate.onsetSample = int64_t(aubio_onset_get_last(onset_));
        }
        return estimate;
    }

    int hopsSinceRise(float midi) const override {
        if (!pvoc_ || hops_ < 2) return 0;
        const int kept = int(std::min<int64_t>(hops_, kRiseHistory));
        std::vector<float> power(size_t(kept), 0.0f);  // latest first
        for (int back = 0; back < kept; ++back)
            power[size_t(back)] = partialsPower(midi, spectrumBack(back));
        std::vector<float> sorted = power;
        std::nth_element(sorted.begin(), sorted.begin() + kRiseFloorRank, sorted.end());
        const float floor = sorted[size_t(std::min(kRiseFloorRank, kept - 1))];
        float peak = power[0], least = power[0];
        int back = 0;
        for (; back + 1 < kept; ++back) {
            const float before = power[size_t(back + 1)];
            if (before <= floor * kRiseAboveFloor) break;
            if (least < kRiseFoot * peak && before > kRiseDip * least) break;
            peak = std::max(peak, before);
            least = std::min(least, before);
        }
        return back + kRiseLagHops;
    }

  private:
    const std::vector<float>& spectrumBack(int back) const {
        return spectra_[size_t((hops_ - 1 - back) % int64_t(spectra_.size()))];
    }

    // The power at the first harmonics of `midi` in `spectrum` (magnitudes).
    float partialsPower(float midi, const std::vector<float>& spectrum) const {
        const float hz = hzOf(midi);
        float sum = 0;
        for (int h = 1; h <= kRisePartials && float(h) * hz < kOctaveTopHz; ++h) {
            const float bin = float(h) * hz * float(window_) / float(rate_);
            const int from = std::max(0, int(std::lround(bin)) - 1);
            const int to = std::min(int(spectrum.size()) - 1, int(std::lround(bin)) + 1);
            float most = 0;
            for (int i = from; i <= to; ++i) most = std::max(most, spectrum[size_t(i)]);
            sum += most * most;
        }
        return sum;
    }

    // Takes `pitch`'s estimate over `estimate` when it is sure and at least `lowest`.
    void shorter(aubio_pitch_t* pitch, float lowest, PitchEstimate& estimate) {
        if (!pitch) return;
        aubio_pitch_do(pitch, input_, pitchOut_);
        const float midi = fvec_get_sample(pitchOut_, 0);
        const float confidence = aubio_pitch_get_confidence(pitch);
        if (midi >= lowest && confidence >= kShortSure) {
            estimate.midi = midi;
            estimate.confidence = confidence;
            estimate.recent = true;
            sure_.push_back(midi);
        }
    }

    // The loudest bin near `hz`, squared: a harmonic's power.
    float powerAt(float hz) const {
        const float bin = hz * float(window_) / float(rate_);
        const int from = std::max(0, int(std::lround(bin)) - 1);
        const int to = std::min(int(spectrum_->length) - 1, int(std::lround(bin)) + 1);
        float most = 0;
        for (int i = from; i <= to; ++i) most = std::max(most, spectrum_->norm[i]);
        return most * most;
    }

    // The power at the harmonics of `hz`: those that are multiples of `k`, and the others;
    // their sums, or with `loudest` the loudest of each.
    std::pair<float, float> harmonicPower(float hz, int k, int most = kOctaveHarmonics,
                                          bool loudest = false) const {
        float multiples = 0, others = 0;
        for (int h = 1; h <= most && float(h) * hz < kOctaveTopHz; ++h) {
            float& sum = h % k == 0 ? multiples : others;
            const float power = powerAt(float(h) * hz);
            sum = loudest ? std::max(sum, power) : sum + power;
        }
        return {multiples, others};
    }

    // Where a sure window heard the taken pitch's octave, twelfth or double octave, takes
    // the higher of the two when the spectrum bears it out. Otherwise the lower only where
    // the long window heard it below D3 and a shorter one its double octave: YIN on the
    // long window falls an octave or a twelfth low in noise, not two octaves, while a
    // voice's first formant may lift its fourth harmonic so far that the short windows lock
    // onto it (a choir's "aah" on C3, whose odd harmonics are too weak for the spectrum to
    // tell). Never elsewhere: a flute's overblown G5 to A5 begins with its low octave
    // sounding (the odd multiples of half its pitch as loud as its own harmonics), and the
    // shorter window's pitch is right.
    void checkOctave(PitchEstimate& estimate) const {
        if (!pvoc_) return;
        for (const float other : sure_)
            for (const int k : {2, 3, 4}) {
                const float interval = 12.0f * std::log2(float(k));
                const float low = std::min(other, estimate.midi);
                const float high = std::max(other, estimate.midi);
                if (std::fabs(high - low - interval) > 0.5f) continue;
                const float hz = hzOf(low);
                const auto [multiples, others] = harmonicPower(hz, k);
                if (others < kEmptyShare * (multiples + others))
                    estimate.midi = high;
                else if (low == longMidi_ && low < kShortLowest && k == 4)
                    takeLong(estimate);
                return;
            }
        sieve(estimate);
    }

    // Takes the long window's pitch over a shorter one's.
    void takeLong(PitchEstimate& estimate) const {
        estimate.midi = longMidi_;
        estimate.confidence = longConfidence_;
        estimate.recent = false;
    }

    // Moves the pitch up to the highest multiple whose harmonics hold the spectrum.
    void sieve(PitchEstimate& estimate) const {
        const float hz = hzOf(estimate.midi);
        // Harmonics closer than a few bins blur into each other.
        if (hz * float(window_) / float(rate_) < kSieveBins) return;
        for (int k = kSieveMost; k >= 2; --k) {
            const float moved = estimate.midi + 12.0f * std::log2(float(k));
            if (moved > kHighestMidi || moved < kSieveFrom) continue;
            const auto [multiples, others] = harmonicPower(hz, k, k * kSievePartials, true);
            if (others < kSieveShare * multiples) {
                estimate.midi = moved;
                return;
            }
        }
    }

    // The envelope's change over the last hops.
    void spectral(PitchEstimate& estimate) {
        if (!pvoc_ || !mfcc_) return;
        aubio_pvoc_do(pvoc_, input_, spectrum_);
        std::copy(spectrum_->norm, spectrum_->norm + spectrum_->length,
                  spectra_[size_t(hops_ % int64_t(spectra_.size()))].begin());
        // Bands far below the loudest are noise floor whose log swings wildly (a pure
        // sine has nothing else): the envelope counts only the top 50 dB.
        float loudest = 0;
        for (uint_t i = 0; i < spectrum_->length; ++i)
            loudest = std::max(loudest, spectrum_->norm[i]);
        const float floor = std::max(loudest * kEnvelopeRange, 1e-9f);
        for (uint_t i = 0; i < spectrum_->length; ++i)
            spectrum_->norm[i] = std::max(spectrum_->norm[i], floor);
        aubio_mfcc_do(mfcc_, spectrum_, cepstrum_);
        std::vector<float>& now = envelopes_[size_t(hops_ % envelopes_.size())];
        const std::vector<float>& before = envelopes_[size_t((hops_ + 1) % envelopes_.size())];
        ++hops_;
        float distance = 0;
        for (int i = 0; i < kCepstra; ++i) now[size_t(i)] = fvec_get_sample(cepstrum_, uint_t(i));
        for (int i = kEnvelopeFrom; i <= kEnvelopeTo; ++i)
            distance += (now[size_t(i)] - before[size_t(i)]) * (now[size_t(i)] - before[size_t(i)]);
        estimate.envelopeChange = std::sqrt(distance);
    }

    int hop_;
    int rate_, window_;
    fvec_t* input_;
    fvec_t* pitchOut_;
    fvec_t* onsetOut_;
    aubio_pitch_t* pitch_;
    aubio_pitch_t* shortPitch_;
    aubio_pitch_t* quarterPitch_;
    aubio_onset_t* onset_;
    aubio_pvoc_t* pvoc_;
    cvec_t* spectrum_;
    aubio_mfcc_t* mfcc_;
    fvec_t* cepstrum_;
    std::vector<float> sure_;                    // the pitches of this hop's sure windows
    float longMidi_ = 0, longConfidence_ = 0;    // the long window's, where it is sure
    std::vector<std::vector<float>> envelopes_;  // the last hops' cepstra, a ring
    std::vector<std::vector<float>> spectra_;    // the last hops' magnitude spectra, a ring
    int64_t hops_ = 0;
};
}  // namespace

std::unique_ptr<PitchDetector> makeAubioDetector(int rate, const std::string& method, int window,
                                                 int hop) {
    return std::make_unique<AubioDetector>(rate, method, window, hop);
}
