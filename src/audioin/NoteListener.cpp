#include "audioin/NoteListener.h"

#include <algorithm>
#include <cmath>

#include "audioin/OwnSounds.h"

namespace {
// The pitches a voice or an instrument answers with: E1 to C8.
constexpr float kLowest = 28, kHighest = 108;
// How far a hop's pitch may lie from the run's mean and still hold it.
constexpr float kHoldSemitones = 0.5f;
// A note holds its pitch steady over the confirmation's hops: highest less lowest at most
// this much per hop between them (a quarter semitone over six hops, 35 ms). Speech and a
// singer's scoop glide faster; a 30-cent vibrato moves up to 36 cents in 35 ms at its
// steepest, so it confirms near its turns.
constexpr float kBandPerHop = 0.05f;
// Below D4, where speech lies, the newer half of those hops may differ from the older
// half by at most this much per hop between them: noise makes a held note's pitch jitter
// but not drift, while a spoken vowel drifts slowly (above 3.4 semitones a second is
// refused). From C4 to D4 a woman's falling syllable held four hops within the band.
constexpr float kDriftPerHop = 0.012f;
// From C4 up, where the short windows see several periods and every hop is a fresh look,
// a pitch is confirmed after two thirds of the hops.
constexpr float kHighFrom = 59.5f;
constexpr int kHighShare = 2;
// A note that starts without a detected attack must rise this far above the quiet before.
constexpr float kRiseDb = 10;
// Within this much above the quiet before a note the level still counts as quiet; a soft
// attack rises out of it within the longest rise.
constexpr float kQuietDb = 6;
constexpr int kLongestRiseMs = 200;
// How far a run's start may lie before the attack it belongs to.
constexpr int kHopSlackMs = 12;
// An attack this close after a reported note is that note's own.
constexpr int kAttackEchoMs = 80;
// An attack while a note sounds is a new one only if the level rose this far.
constexpr float kAttackRiseDb = 6;
// A move to another pitch without an attack is a new note when it holds this many times
// the confirmation, and not right after a note was heard (its attack may waver).
constexpr int kLegatoHops = 3;
constexpr int kLegatoMs = 150;
// ... and when it lies this far from the pitch heard at the report (or where the note
// settled, once it held as long as such a move must): a sung or bowed note
// that sits near the middle between two semitones (a detuned choir sample sits 30 to 40
// cents flat, with a chorus wobbling around that) otherwise crosses the rounding boundary
// and answers again; a real semitone step moves a whole semitone.
constexpr float kLegatoStep = 0.75f;
// How far under the sensitivity a pitch that sounds on may sink for the hops after it.
// Only where the voicing never rose this far above the sensitivity: a quiet note.
constexpr float kGateHoldDb = 6;
constexpr float kQuietNoteDb = 10;
// Hops without a pitch that end a sounding note.
constexpr int kQuietHopsToEnd = 6;
// Below D3 a voice that speaks sits (a man's speaking pitch, 85 to 150 Hz), and a vowel's
// formants move while its pitch holds: there a run must keep its spectral envelope steady
// over the confirmation's hops and the one before (mel cepstrum distance over 23 ms, see
// the detector). Measured on rendered notes with room noise, no piano or guitar note from
// E2 to C#3 moved more than 1.4 at its answer, 34 of 36 spoken syllables more than 1.5.
// A run refused so stays refused until the voicing stops or a new attack comes, or the
// vowel would answer later once it settles.
constexpr float kSpeechTop = 50;
constexpr float kSteadyEnvelope = 1.5f;
// From D3 to D4 a woman speaks (about 150 to 300 Hz), and there a run's envelope must hold
// as well, but an instrument's attack moves it for a few hops (a trumpet's or a piano's as
// much as a vowel does): the run's first hops are not counted. A clarinet or a voice that
// swells brightens for a while after its attack, so a run that began with the sound waits
// until its envelope settles; a run that began later (than the attack, or without one
// than the voicing), the pitch having glided into it, and whose envelope moves is a
// spoken vowel. On espeak-ng's woman's voice every answer came from such a late run or
// one whose formants moved after its attack.
constexpr float kVoiceTop = 62;
constexpr int kAttackHops = 3;
constexpr int kLateRunMs = 40;
// Below D4 (under C4, where the short windows do not confirm sooner) a run holds twice the
// confirmation (70 ms): a spoken vowel may start steady, but within that its pitch drifts
// or its formants move on. Notes below D3 have 90 ms to answer.
constexpr int kSpeechHoldShare = 2;
// ... and three times (105 ms) from D3 where the pitch glided into the run from another
// less than two semitones away: a spoken vowel slides into a syllable and may then hold
// for 70 ms, while a sung note that scoops into its pitch holds on.
constexpr int kGlideHoldShare = 3;
constexpr float kGlideSpan = 2;
// ... and its level, averaged over four hops, must not have fallen by more than this from
// the loudest since the voicing or the last attack began by the time it would answer: a
// spoken syllable trails off within about 100 ms, while a held, bowed or struck note sounds
// on (a guitar's or piano's decays about 3 dB in that time).
constexpr float kFadingDb = 6;
// That loudest sinks by this much a hop (17 dB a second): a sung note that begins with an
// accent and holds softer answers once it has held (a syllable is over by then).
constexpr float kFadingReleaseDb = 0.1f;
// From D4 up, above speech, a run the detector is very sure of in every hop (YIN's dip at
// most 5 % of the mean difference: a clearly periodic sound), each heard by a short window
// (a long one still holds the note before), is confirmed after three hops (17 ms) when
// they lie within a tenth of a semitone: noise never holds such a dip for three hops, and
// a glide moves further. Not where the pitch lies near the middle between two semitones:
// there the longer look decides (a voice's attack often sits sharper than its note).
constexpr int kSureHops = 3;
constexpr float kSure = 0.95f;
constexpr float kSureOff = 0.35f;

// YIN in noise falls onto a multiple of the period now and then, most of all where the
// fundamental is weak (a sung "ooh" on C3): below D3, where only the long window hears, a
// hop an octave, a twelfth or two octaves below the run's pitch neither holds the run nor
// breaks it. Above, the short windows' hops at a harmonic would so hold a run an octave
// high while the right pitch below is skipped.
bool fellBelow(float pitch, float runPitch) {
    if (runPitch >= kSpeechTop) return false;
    for (const float interval : {12.0f, 19.02f, 24.0f})
        if (std::fabs(runPitch - interval - pitch) <= kHoldSemitones) return true;
    return false;
}

bool octaveRelated(int a, int b) {
    const int d = std::abs(a - b);
    return d == 12 || d == 19 || d == 24 || d == 28 || d == 31 || d == 36;
}
}  // namespace

NoteListener::NoteListener(int rate, std::unique_ptr<PitchDetector> detector)
    : rate_(rate > 0 ? rate : 44100), detector_(std::move(detector)) {
    const size_t halfSecond = size_t(std::max(1, rate_ / 2 / detector_->hop()));
    peaks_.assign(halfSecond, 0.0f);
    noisy_.assign(2 * halfSecond, 0);
}

NoteListener::NoteListener(int rate) : NoteListener(rate, makeAubioDetector(rate)) {}

int64_t NoteListener::msOfSample(int64_t sample) const {
    return anchorMs_ - (anchorSample_ - sample) * 1000 / rate_;
}

std::vector<HeardNote> NoteListener::listen(const float* samples, size_t count, int64_t endMs) {
    std::vector<HeardNote> heard;
    const size_t hopSize = size_t(detector_->hop());
    for (size_t i = 0; i < count; ++i) {
        const float value = samples[i];
        pending_.push_back(std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f);
    }
    anchorSample_ = samplesIn_ + int64_t(pending_.size());
    anchorMs_ = endMs;
    size_t used = 0;
    for (; pending_.size() - used >= hopSize; used += hopSize) hop(pending_.data() + used, heard);
    pending_.erase(pending_.begin(), pending_.begin() + long(used));
    return heard;
}

void NoteListener::updateMeter(const float* block, float levelDb, bool voiced, float pitch) {
    const int size = detector_->hop();
    float peak = 0;
    for (int i = 0; i < size; ++i) peak = std::max(peak, std::fabs(block[i]));
    peaks_[meterIndex_ % peaks_.size()] = peak;
    const bool loud = levelDb >= settings_.thresholdDb;
    noisy_[meterIndex_ % noisy_.size()] = loud && !voiced ? 1 : 0;
    ++meterIndex_;
    meter_.levelDb = levelDb;
    meter_.peak = *std::max_element(peaks_.begin(), peaks_.end());
    meter_.clipping = meter_.peak >= 0.99f;
    meter_.voiced = voiced;
    meter_.pitch = voiced ? pitch : 0;
    meter_.noiseShare =
        float(std::count(noisy_.begin(), noisy_.end(), uint8_t(1))) / float(noisy_.size());
}

void NoteListener::report(int midi, float pitch, int64_t timeMs, std::vector<HeardNote>& heard) {
    sounding_ = true;
    heardLowestDb_ = meanLevel();
    soundingMidi_ = midi;
    soundingPitch_ = pitch;
    if (timeMs <= lastReportMs_) return;  // one attack is one note, whatever it turns into
    lastReportMs_ = timeMs;
    attack_ = false;
    if (settings_.keepOwnSounds && OwnSounds::covers(timeMs, settings_.delayMs))
        return;  // the loudspeaker, not the learner
    HeardNote note{midi, (pitch - float(midi)) * 100.0f, timeMs};
    meter_.lastMidi = midi;
    meter_.lastCents = note.cents;
    heard.push_back(note);
}

int64_t NoteListener::riseMs() const {
    const int64_t back = int64_t(detector_->hopsSinceRise(runPitch_)) * detector_->hop();
    return std::max(msOfSample(samplesIn_ - back), lastReportMs_ + kAttackEchoMs);
}

bool NoteListener::rose(int64_t onsetHop) const {
    const int64_t size = int64_t(levels_.size());
    // Only hops still kept count: none before the first, none older than the ring holds.
    const int64_t oldest = std::max<int64_t>(1, hops_ - size + 1);
    onsetHop = std::clamp(onsetHop, std::max(oldest, hops_ - size / 2), hops_);
    float before = 0, after = -100;
    for (int64_t h = std::max(onsetHop - 8, oldest); h < onsetHop; ++h)
        before = std::min(before, levels_[size_t(h % size)]);
    for (int64_t h = onsetHop; h <= hops_; ++h) after = std::max(after, levels_[size_t(h % size)]);
    return after >= before + kAttackRiseDb;
}

bool NoteListener::steady(int hops, int bandHops) const {
    const int count = std::min<int>(hops, int(recent_.size()));
    float low = 1000, high = 0, older = 0, newer = 0;
    for (int i = 0; i < count; ++i) {
        const float pitch = recent_[size_t(run_ - i) % recent_.size()];
        low = std::min(low, pitch);
        high = std::max(high, pitch);
        (2 * i < count ? newer : older) += pitch;
    }
    const float half = float(count / 2);
    return high - low <= kBandPerHop * float(std::max(count, bandHops) - 1) &&
           (runPitch_ >= kVoiceTop || std::fabs(newer / float(count - count / 2) - older / half) <=
                                          kDriftPerHop * float(count - 1));
}

float& NoteListener::meanLevel() {
    return levels_[size_t(hops_ % int64_t(levels_.size()))];
}

float NoteListener::meanLevel() const {
    return levels_[size_t(hops_ % int64_t(levels_.size()))];
}

float NoteListener::loudestSince(int64_t hop) const {
    const int64_t size = int64_t(levels_.size());
    float loudest = -100;
    for (int64_t h = std::max(hop, hops_ - size + 1); h <= hops_; ++h)
        loudest = std::max(loudest, levels_[size_t(h % size)]);
    return loudest;
}

bool NoteListener::fading() const {
    return runPitch_ >= kSpeechTop && runPitch_ < kVoiceTop && meanLevel() < loudestDb_ - kFadingDb;
}

bool NoteListener::sure(int hops) const {
    if (run_ < hops) return false;
    for (int i = 0; i < hops; ++i)
        if (sureness_[size_t(run_ - i) % sureness_.size()] < kSure) return false;
    return true;
}

bool NoteListener::steadyEnvelope(int hops) const {
    float most = 0;
    for (int i = 0; i < std::min<int>(hops, int(envelopes_.size())); ++i)
        most = std::max(most, envelopes_[size_t((hops_ - i) % int64_t(envelopes_.size()))]);
    return most <= kSteadyEnvelope;
}

bool NoteListener::soundsSpoken(int need) {
    if (spoken_) return true;
    if (runPitch_ < kSpeechTop) return spoken_ = !steadyEnvelope(need + 1);
    if (runPitch_ >= kVoiceTop || steadyEnvelope(std::min(need + 1, run_ - kAttackHops)))
        return false;
    const int64_t began = attack_ ? attackMs_ : voicedFromMs_;
    spoken_ = runStartMs_ > began + kLateRunMs;
    return true;  // either way not yet
}

void NoteListener::hop(const float* block, std::vector<HeardNote>& heard) {
    const int size = detector_->hop();
    const int64_t hopStart = samplesIn_;
    samplesIn_ += size;
    const int64_t nowMs = msOfSample(samplesIn_);
    double energy = 0;
    for (int i = 0; i < size; ++i) energy += double(block[i]) * block[i];
    const float levelDb = float(10.0 * std::log10(energy / size + 1e-12));
    const PitchEstimate estimate = detector_->analyse(block);
    ++hops_;
    // The attack test's level is the mean over a few hops: a low note's period is longer
    // than a hop, so single hops of it beat by 10 dB and a hop that caught more of the
    // period would pass for an attack.
    energies_[size_t(hops_ % int64_t(energies_.size()))] = energy / size;
    double mean = 0;
    for (double hopEnergy : energies_) mean += hopEnergy;
    meanLevel() = float(10.0 * std::log10(mean / double(energies_.size()) + 1e-12));
    heardLowestDb_ = std::min(heardLowestDb_, meanLevel());
    envelopes_[size_t(hops_ % int64_t(envelopes_.size()))] = estimate.envelopeChange;
    // The sensitivity opens the gate; a quiet note, once heard, keeps it open down to a few
    // dB below while its pitch sounds on (its level beats and wavers around the
    // sensitivity), or each of its peaks would be heard as a new note. A loud note's decay,
    // or a quiet stretch of a loud voicing, still ends there: a new attack of it is then
    // heard as a new note.
    const bool quietRun =
        run_ > 0 && sounding_ && voicedPeakDb_ < settings_.thresholdDb + kQuietNoteDb;
    const float gateDb = settings_.thresholdDb - (quietRun ? kGateHoldDb : 0.0f);
    const bool voiced = levelDb >= gateDb && estimate.confidence >= settings_.minConfidence &&
                        estimate.midi >= kLowest && estimate.midi <= kHighest;
    updateMeter(block, levelDb, voiced, estimate.midi);

    if (estimate.onset && levelDb >= settings_.thresholdDb - 10) {
        const int64_t onsetMs = msOfSample(std::min(estimate.onsetSample, hopStart + size));
        const int64_t onsetHop = estimate.onsetSample / size + 1;
        if (onsetMs > lastReportMs_ + kAttackEchoMs && rose(onsetHop)) {
            attack_ = true;
            attackMs_ = onsetMs;
            loudestDb_ = loudestSince(onsetHop);
            spoken_ = false;
            // The detector says so some hops late: a run that began with the attack goes on.
            if (runStartMs_ < onsetMs - kHopSlackMs) run_ = 0;
        }
    }
    if (!voiced) {
        run_ = 0;
        quietestDb_ = ++quietHops_ == 1 ? levelDb : std::min(quietestDb_, levelDb);
        if (quietHops_ >= kQuietHopsToEnd) {
            spoken_ = false;
            voicing_ = false;
            if (sounding_) {
                // The quiet before what comes next is the quietest of the hops that ended
                // the note, or lower where the level dipped since the note was heard: the
                // next note may already sound in all of them, having swelled out of the
                // dip without an attack heard while the note before still rang.
                sounding_ = false;
                floorDb_ = std::min(quietestDb_, heardLowestDb_);
            }
        }
        if (!sounding_) floorDb_ = std::min(floorDb_, levelDb);
        if (!sounding_ && levelDb < floorDb_ + kQuietDb) quietUntilMs_ = nowMs;
        if (attack_ && nowMs - attackMs_ > 300) attack_ = false;  // an attack without a pitch
        return;
    }
    quietHops_ = 0;
    if (!voicing_) {
        voicing_ = true;
        voicedFromMs_ = msOfSample(hopStart);
        voicedPeakDb_ = levelDb;
        loudestDb_ = -100;
    }
    voicedPeakDb_ = std::max(voicedPeakDb_, levelDb);
    if (!sounding_ && levelDb < floorDb_ + kQuietDb) quietUntilMs_ = nowMs;
    if (run_ > 0 && std::fabs(estimate.midi - runPitch_) <= kHoldSemitones) {
        runPitch_ += (estimate.midi - runPitch_) / float(++run_);
    } else if (run_ > 0 && fellBelow(estimate.midi, runPitch_)) {
        return;
    } else {
        // A run that begins where a voiced pitch slid on by less than a glide's span, not
        // out of the quiet, at an attack or with a jump, glided in.
        glidedIn_ = run_ > 0 && std::fabs(estimate.midi - runPitch_) < kGlideSpan;
        run_ = 1;
        runPitch_ = estimate.midi;
        runStartMs_ = msOfSample(hopStart);
    }
    loudestDb_ = std::max(loudestDb_ - kFadingReleaseDb, meanLevel());
    recent_[size_t(run_) % recent_.size()] = estimate.midi;
    sureness_[size_t(run_) % sureness_.size()] = estimate.recent ? estimate.confidence : 0.0f;
    const bool clear = std::fabs(runPitch_ - std::round(runPitch_)) <= kSureOff;
    const int speechHold =
        glidedIn_ && runPitch_ >= kSpeechTop ? kGlideHoldShare : kSpeechHoldShare;
    const int need = runPitch_ >= kVoiceTop && clear && sure(kSureHops) ? kSureHops
                     : runPitch_ >= kHighFrom ? settings_.confirmHops * kHighShare / 3
                     : runPitch_ < kVoiceTop  ? settings_.confirmHops * speechHold
                                              : settings_.confirmHops;
    // Where the hold was doubled for speech, its newest hops must also pass the shorter
    // test: a slow glide stays within the longer one's drift.
    const bool doubled = runPitch_ >= kSpeechTop && need > settings_.confirmHops;
    // A sure run may move as far as the usual confirmation's band: an attack's scoop.
    const int bandHops = need == kSureHops ? settings_.confirmHops * kHighShare / 3 : need;
    // From D3 up, whether it sounds spoken is asked as soon as the run has held long
    // enough, steady or not: a vowel whose formants move while its pitch still slides is
    // refused for good. Below D3, where a low voice's note may begin with its envelope
    // moving too, only once the pitch holds.
    const bool askFirst = runPitch_ >= kSpeechTop;
    if (run_ < need || (askFirst && soundsSpoken(need))) return;
    if (!steady(need, bandHops) || (doubled && !steady(settings_.confirmHops))) return;
    if ((!askFirst && soundsSpoken(need)) || fading()) return;
    const int midi = int(std::lround(runPitch_));
    if (attack_) {
        report(midi, runPitch_, std::min(attackMs_, riseMs()), heard);
    } else if (!sounding_) {
        // A soft start the attack detector missed: only a real rise out of the quiet.
        // Its attack began where the level last left the quiet, or sooner where its
        // harmonics rose out of the floor.
        const bool recent = quietUntilMs_ >= runStartMs_ - kLongestRiseMs;
        // Right after a note was heard this is that note, its pitch settling.
        if (levelDb >= floorDb_ + kRiseDb && nowMs - lastReportMs_ >= kLegatoMs)
            report(midi, runPitch_,
                   std::min(recent ? std::min(quietUntilMs_, runStartMs_) : runStartMs_, riseMs()),
                   heard);
    } else if (midi != soundingMidi_ && !octaveRelated(midi, soundingMidi_) &&
               std::fabs(runPitch_ - soundingPitch_) >= kLegatoStep &&
               run_ >= kLegatoHops * settings_.confirmHops && nowMs - lastReportMs_ >= kLegatoMs) {
        report(midi, runPitch_, runStartMs_, heard);  // legato to another note
    } else if (midi == soundingMidi_ && run_ >= kLegatoHops * settings_.confirmHops) {
        // The note has settled: a legato move is measured from where it sits now, not from
        // its attack, which a voice often sings sharp or flat.
        soundingPitch_ = runPitch_;
    }
}
