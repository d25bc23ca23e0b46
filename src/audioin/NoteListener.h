#pragma once
// Turns captured samples into heard notes. A note is heard once: when its pitch has held
// for a few hops after an attack, with the attack's time. Holding it, its decay, its
// vibrato or its octave overtones never make it heard again; a new attack of the same
// pitch does, and so does a move to another pitch that holds three times as long (a
// singer's legato). Notes whose attack falls into one of the program's own tones (OwnSounds) are
// kept back. Samples that are not numbers count as silence, and everything is clamped to
// full scale, so no input can upset it.

#include <cstdint>
#include <memory>
#include <vector>

#include "audioin/PitchDetector.h"

struct HeardNote {
    int midi = 0;
    float cents = 0;     // how far the heard pitch lies from `midi`
    int64_t timeMs = 0;  // the attack, on the clock the samples were stamped with
};

// What the microphone check shows.
struct MicrophoneMeter {
    float levelDb = -100;   // RMS of the last hop, dB of full scale
    float peak = 0;         // highest magnitude of the last half second
    bool clipping = false;  // full scale reached in the last half second
    bool voiced = false;    // a pitch is heard now
    float pitch = 0;        // the pitch heard now (MIDI with fraction), 0 for none
    int lastMidi = 0;       // the last note heard, 0 for none
    float lastCents = 0;
    // The share of the last second's hops that were loud enough but held no pitch:
    // near 1 means only noise is heard.
    float noiseShare = 0;
};

class NoteListener {
  public:
    struct Settings {
        float thresholdDb = -45;  // the level below which nothing counts
        int delayMs = 0;          // the round trip of the program's own tones
        int confirmHops = 6;      // hops a pitch must hold before it is a note
        float minConfidence = 0.7f;
        bool keepOwnSounds = true;  // false while the round trip is measured
    };

    NoteListener(int rate, std::unique_ptr<PitchDetector> detector);
    // A listener with aubio's detector.
    explicit NoteListener(int rate);

    void setSettings(const Settings& settings) { settings_ = settings; }
    const Settings& settings() const { return settings_; }
    int rate() const { return rate_; }

    // Listens to `count` samples, the last of which was captured at `endMs`; returns the
    // notes heard in them, oldest first.
    std::vector<HeardNote> listen(const float* samples, size_t count, int64_t endMs);
    const MicrophoneMeter& meter() const { return meter_; }

  private:
    void hop(const float* block, std::vector<HeardNote>& heard);
    void updateMeter(const float* block, float levelDb, bool voiced, float pitch);
    int64_t msOfSample(int64_t sample) const;
    void report(int midi, float pitch, int64_t timeMs, std::vector<HeardNote>& heard);

    int rate_;
    std::unique_ptr<PitchDetector> detector_;
    Settings settings_;
    MicrophoneMeter meter_;
    std::vector<float> pending_;  // samples waiting for a whole hop
    int64_t samplesIn_ = 0;       // samples analysed so far
    int64_t anchorSample_ = 0;    // a sample whose time is known: `anchorMs`
    int64_t anchorMs_ = 0;

    // The note logic.
    bool sounding_ = false;  // a note has been heard and still sounds
    int soundingMidi_ = 0;
    float soundingPitch_ = 0;   // its pitch as heard, with the fraction
    int quietHops_ = 0;         // hops in a row without a pitch
    float quietestDb_ = -100;   // the lowest level among them
    float floorDb_ = -100;      // the lowest level since the last note ended
    float heardLowestDb_ = 0;   // the lowest level (over four hops) since a note was heard
    int64_t quietUntilMs_ = 0;  // the last hop that was still quiet, while none sounds
    bool attack_ = false;       // an attack waits for its pitch to hold
    int64_t attackMs_ = 0;
    int64_t lastReportMs_ = -1000000;
    int run_ = 0;         // hops the candidate pitch has held
    float runPitch_ = 0;  // their mean pitch
    // The loudest level (over four hops) since the voicing or the last attack began, and
    // whether the level has fallen away from it since, as a syllable's does.
    float loudestDb_ = -100;
    float loudestSince(int64_t hop) const;
    bool fading() const;
    // The pitches of the run's last hops, to see it hold steady.
    std::vector<float> recent_ = std::vector<float>(32);
    // Over the run's last `hops`, within the band allowed over `bandHops`.
    bool steady(int hops, int bandHops = 0) const;
    // The detector's confidence in the run's last hops, and whether it was high in `hops`.
    std::vector<float> sureness_ = std::vector<float>(32);
    bool sure(int hops) const;
    int64_t runStartMs_ = 0;
    bool glidedIn_ = false;  // the run began where another voiced pitch slid on
    // Recent hop levels, to tell an attack from a wobble of a note that sounds on.
    std::vector<float> levels_ = std::vector<float>(64, -100.0f);
    float& meanLevel();  // the latest hop's, over four hops
    float meanLevel() const;
    std::vector<double> energies_ = std::vector<double>(4, 0.0);  // the last hops' mean squares
    int64_t hops_ = 0;
    bool rose(int64_t onsetHop) const;
    // Where the run's pitch rose out of the floor, by the detector's spectra: the attack of
    // a note that swells, which an attack detector hears late.
    int64_t riseMs() const;
    // The detector's envelope change of the recent hops, and whether the current voiced
    // stretch was refused as speech.
    std::vector<float> envelopes_ = std::vector<float>(32, 0.0f);
    bool spoken_ = false;
    bool voicing_ = false;                // pitched hops came, with no pause that ends a note since
    int64_t voicedFromMs_ = 0;            // the first of them
    float voicedPeakDb_ = -100;           // the loudest of them
    bool steadyEnvelope(int hops) const;  // over the last `hops`
    // Whether the run that held `need` hops must not answer (yet): its envelope moves.
    bool soundsSpoken(int need);
    // The meter's half-second peak and one-second noise share, hop by hop.
    std::vector<float> peaks_;
    std::vector<uint8_t> noisy_;
    size_t meterIndex_ = 0;
};
