#pragma once
// Claps and other strokes (a hand on the table, a drum, a pencil on a book) heard through
// the microphone, for the rhythm lessons that take any stroke as a beat. A note is heard
// by its pitch (NoteListener); a clap has none. A stroke is a sudden rise well above the
// room, whose first 23 ms spread their power over the whole spectrum, and which has fallen
// away 50 ms later. The metronome's clicks and a struck note keep their power in a few
// partials; a spoken "t" or "k" runs on into its vowel. A stroke is told 60 ms after its
// attack, with the attack's time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ClapListener {
  public:
    explicit ClapListener(int rate);
    ~ClapListener();
    ClapListener(const ClapListener&) = delete;
    ClapListener& operator=(const ClapListener&) = delete;

    // The RMS level below which nothing counts, dB of full scale (the microphone's
    // sensitivity).
    void setThresholdDb(float db) { thresholdDb_ = db; }

    // Listens to `count` samples, the last of which was captured at `endMs`; returns the
    // attack times of the strokes told in them, oldest first.
    std::vector<int64_t> listen(const float* samples, size_t count, int64_t endMs);

  private:
    void block(const float* samples);
    bool isStroke(int64_t onset) const;
    struct Spread {
        float strongestShare, flatness;
    };
    Spread spreadOf(int64_t onset) const;
    float energyAt(int64_t from, int64_t length) const;

    int rate_;
    float thresholdDb_ = -45;
    std::vector<float> recent_;  // the last samples, recent_[0] is sample number recentFrom_
    int64_t recentFrom_ = 0;
    int64_t total_ = 0;            // samples listened to
    double previous_[2] = {0, 0};  // the energy of the last two blocks
    double floor_ = -1;  // the room's energy per sample, slowly followed; -1 before the first
    int64_t lastOnset_ = -1000000;     // the last attack, a stroke or not
    int64_t lastStroke_ = -1000000;    // the last stroke told
    std::vector<int64_t> candidates_;  // attack sample numbers waiting for their decision
    struct Fft;
    std::unique_ptr<Fft> fft_;
};
