#pragma once
// The mixer behind every audio output: one voice per started sample, each with its own
// volume, summed into interleaved stereo. A volume change while a voice plays glides over
// a couple of milliseconds so that the steps of a fade do not click. A voice ends when
// its sample has played out. The voice list is locked: the program changes it, the
// device's audio thread mixes it.
//
// Sample-accurate starts: a device that mixes with the time the mix runs (mix(..., nowUs))
// anchors the stream to that clock: frame F is placed at anchorUs + (F - anchorFrame) / rate.
// The anchor keeps the nominal rate, so the frames between two starts are exact to the
// sample; it slews toward the clock by at most kSlewPpm of the time elapsed (enough for a
// sound card's crystal against the system clock), and starts again where the two are more
// than kReanchorUs apart for kOffMixes mixes in a row (an underrun, a reopened device, a
// driver that does not keep time). Callback jitter therefore moves the anchor by at most
// the slew, not by the jitter, and a single callback held up by a loaded machine not at all.
// A start placed by time follows the anchor until it sounds; one placed on a frame
// (resumeAtFrame, from a frame the anchor gave once) does not, so a driver off real time
// (SDL's "disk" driver runs at 0.86 to 1.01 of it) cannot move one start against another.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/AudioOutput.h"

class AudioMixer : public AudioOutput {
  public:
    static constexpr int kMaxVoices = 64;           // beyond this the oldest voice is dropped
    static constexpr double kGlideSeconds = 0.002;  // length of a volume glide

    explicit AudioMixer(int rate = 44100);

    int cue(std::shared_ptr<const AudioSample> sample) override;
    void setVolume(int channel, float volume) override;
    void resume(int channel) override;
    // The time is on the clock the device mixes with (see mix with a time).
    void resumeAt(int channel, int64_t programUs) override;
    // By the anchor (below); -1 until a mix with a time has anchored the stream.
    int64_t frameAt(int64_t programUs) override;
    void resumeAtFrame(int channel, int64_t frame, int64_t afterUs) override;
    std::vector<std::string> drivers() override { return {}; }

    // The output rate; samples of another rate are resampled linearly.
    void setRate(int rate);
    int rate() const;

    // Mixes the next `frames` stereo frames (left, right, left, ...), replacing the
    // contents of `stereo`. The 16-bit form clips at full scale.
    void mix(float* stereo, int frames);
    void mix(int16_t* stereo, int frames);
    // The same, where the first frame of this buffer is being placed at `nowUs` (the
    // time the device's callback runs): this anchors timed starts.
    void mix(float* stereo, int frames, int64_t nowUs);

    static constexpr double kSlewPpm = 200;
    static constexpr int64_t kReanchorUs = 20000;
    static constexpr int kOffMixes = 8;
    // Times the anchor was set from scratch (the first mix with a time counts).
    int reanchors() const;

    // Frames mixed since the mixer was made: the position of the output stream.
    uint64_t framesMixed() const { return framesMixed_.load(); }
    // Voices cued or playing.
    int voices() const;
    // Called on the mixing thread, inside the mix, with a channel and the stream frame at
    // which its sample first sounds.
    void setStartListener(std::function<void(int channel, uint64_t frame)> listener);

  private:
    struct Voice {
        int channel = 0;
        std::shared_ptr<const AudioSample> sample;
        double position = 0;  // in frames of the sample
        float gain = 1, target = 1, glideStep = 0;
        int glideLeft = 0;
        bool playing = false;
        bool started = false;  // the first frame has been mixed
        bool timed = false;    // waits for dueFrame, or else for dueUs
        int64_t dueUs = 0;
        int64_t dueFrame = -1;
    };
    Voice* find(int channel);
    void anchor(int64_t nowUs, uint64_t frame);  // under mutex_
    void mixLocked(float* stereo, int frames);   // under mutex_
    // The frame of the stream at which a voice due at `dueUs` starts; under mutex_.
    uint64_t frameFor(int64_t dueUs, uint64_t streamStart) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    int nextChannel_ = 1;
    int rate_;
    std::atomic<uint64_t> framesMixed_{0};
    std::vector<float> scratch_;
    std::function<void(int, uint64_t)> startListener_;
    bool anchored_ = false;
    double anchorUs_ = 0;
    uint64_t anchorFrame_ = 0, lastAnchorFrame_ = 0;
    int reanchors_ = 0;
    int offMixes_ = 0;
};
