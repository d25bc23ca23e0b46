/*
 * Implements AudioMixer. The program thread cues paused voices, changes their volume and starts
 * them, while the device thread calls mix. A timed mix first anchors the stream's frame count to
 * the device clock, and mixLocked then sums every playing voice with linear resampling and a
 * per-frame gain glide. It drops played-out voices and advances framesMixed_. A timed voice waits,
 * buffer by buffer, until its due frame falls inside the buffer being mixed. All voice and anchor
 * state is shared under mutex_.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// A non-positive rate falls back to 44100, so step and the frame/time conversions never divide by
// zero.
AudioMixer::AudioMixer(int rate) : rate_(rate > 0 ? rate : 44100) {}

int AudioMixer::cue(std::shared_ptr<const AudioSample> sample) {
    // Rejecting a sample rate of 0 or less keeps step positive in mixLocked.
    if (!sample || sample->frames.empty() || sample->rate <= 0) return 0;
    std::lock_guard lock(mutex_);
    // At the cap, the first voice in the list (the oldest cued) is dropped, even if it is playing.
    if (int(voices_.size()) >= kMaxVoices) voices_.erase(voices_.begin());
    Voice voice;
    // Channels count up from 1 and are never reused, so 0 stays free to mean failure.
    voice.channel = nextChannel_++;
    voice.sample = std::move(sample);
    voices_.push_back(std::move(voice));
    return voices_.back().channel;
}

AudioMixer::Voice* AudioMixer::find(int channel) {
    for (Voice& voice : voices_)
        if (voice.channel == channel) return &voice;
    return nullptr;
}

void AudioMixer::setVolume(int channel, float volume) {
    // NaN and infinities become 0 before the clamp.
    volume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    std::lock_guard lock(mutex_);
    Voice* voice = find(channel);
    if (!voice) return;
    voice->target = volume;
    // A voice that is not yet playing takes the volume at once; only an audible change glides.
    if (!voice->playing) {
        voice->gain = volume;
        voice->glideLeft = 0;
        return;
    }
    // For example, 0.002 s at 44100 Hz gives 88 frames, each moving gain by (target - gain) / 88.
    voice->glideLeft = std::max(1, int(kGlideSeconds * rate_));
    voice->glideStep = (volume - voice->gain) / float(voice->glideLeft);
}

void AudioMixer::resume(int channel) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(channel)) voice->playing = true;
}

void AudioMixer::resumeAt(int channel, int64_t programUs) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(channel)) {
        voice->playing = true;
        voice->timed = true;
        voice->dueUs = programUs;
        // A dueFrame of -1 makes mixLocked recompute the frame from dueUs on every mix, so the
        // start follows the anchor until it sounds.
        voice->dueFrame = -1;
    }
}

int64_t AudioMixer::frameAt(int64_t programUs) {
    std::lock_guard lock(mutex_);
    if (!anchored_) return -1;
    // Example: anchorUs 1000000, anchorFrame 48000, rate 48000, programUs 1010000 gives an offset
    // of 480 and frame 48480.
    const double offset = std::round((double(programUs) - anchorUs_) * rate_ / 1e6);
    return std::max<int64_t>(0, int64_t(anchorFrame_) + int64_t(offset));
}

void AudioMixer::resumeAtFrame(int channel, int64_t frame, int64_t afterUs) {
    std::lock_guard lock(mutex_);
    Voice* voice = find(channel);
    if (!voice) return;
    voice->playing = true;
    voice->timed = true;
    // Example: 5000 µs at 48000 Hz adds 240 frames.
    const auto after = int64_t(std::llround(double(afterUs) * rate_ / 1e6));
    voice->dueFrame = std::max<int64_t>(0, frame + after);
}

int AudioMixer::reanchors() const {
    std::lock_guard lock(mutex_);
    return reanchors_;
}

void AudioMixer::anchor(int64_t nowUs, uint64_t frame) {
    const double elapsedFrames = double(frame - anchorFrame_);
    // error is how far the clock lies from where the anchor places this frame.
    const double error = double(nowUs) - (anchorUs_ + elapsedFrames * 1e6 / rate_);
    // One late callback is the scheduler's doing and the next ones catch up; a stream that
    // stays off (an underrun's gap, a reopened device) is anchored afresh.
    offMixes_ = std::abs(error) > double(kReanchorUs) ? offMixes_ + 1 : 0;
    // Reanchors on the first timed mix, or after kOffMixes consecutive mixes more than kReanchorUs
    // off.
    if (!anchored_ || offMixes_ >= kOffMixes) {
        anchored_ = true;
        offMixes_ = 0;
        anchorUs_ = double(nowUs);
        anchorFrame_ = frame;
        lastAnchorFrame_ = frame;
        ++reanchors_;
        return;
    }
    // At most kSlewPpm of the stream time since the last mix.
    if (offMixes_ > 0) return;
    // Example: 4800 frames at 48000 Hz is 0.1 s, which limits the slew to 20 µs.
    const double limit = double(frame - lastAnchorFrame_) / rate_ * kSlewPpm;
    anchorUs_ += std::clamp(error, -limit, limit);
    lastAnchorFrame_ = frame;
}

uint64_t AudioMixer::frameFor(int64_t dueUs, uint64_t streamStart) const {
    if (!anchored_) return streamStart;  // nothing keeps time: at once
    const double offset = (double(dueUs) - anchorUs_) * rate_ / 1e6;
    const double frame = double(anchorFrame_) + std::round(offset);
    return frame <= double(streamStart) ? streamStart : uint64_t(frame);
}

void AudioMixer::setRate(int rate) {
    std::lock_guard lock(mutex_);
    if (rate > 0) rate_ = rate;
}

int AudioMixer::rate() const {
    std::lock_guard lock(mutex_);
    return rate_;
}

int AudioMixer::voices() const {
    std::lock_guard lock(mutex_);
    return int(voices_.size());
}

void AudioMixer::setStartListener(std::function<void(int, uint64_t)> listener) {
    std::lock_guard lock(mutex_);
    startListener_ = std::move(listener);
}

void AudioMixer::mix(float* stereo, int frames, int64_t nowUs) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    // The frame count before this buffer is the buffer's first frame, the one placed at nowUs.
    anchor(nowUs, framesMixed_.load());
    mixLocked(stereo, frames);
}

void AudioMixer::mix(float* stereo, int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    mixLocked(stereo, frames);
}

void AudioMixer::mixLocked(float* stereo, int frames) {
    // The buffer is zeroed because voices are added into it.
    std::memset(stereo, 0, sizeof(float) * 2 * size_t(frames));
    const uint64_t streamStart = framesMixed_.load();
    for (Voice& voice : voices_) {
        if (!voice.playing) continue;
        const std::vector<int16_t>& pcm = voice.sample->frames;
        // Example: a 22050 Hz sample at 44100 Hz advances 0.5 sample frames per output frame.
        const double step = double(voice.sample->rate) / rate_;
        const size_t length = pcm.size();
        int begin = 0;
        if (!voice.started && voice.timed) {
            const uint64_t due = voice.dueFrame >= 0
                                     ? std::max(streamStart, uint64_t(voice.dueFrame))
                                     : frameFor(voice.dueUs, streamStart);
            // A start at or past this buffer's end waits for a later mix.
            if (due >= streamStart + uint64_t(frames)) continue;  // a later buffer
            begin = int(due - streamStart);
        }
        if (!voice.started) {
            voice.started = true;
            // The listener runs while mutex_ is held.
            if (startListener_) startListener_(voice.channel, streamStart + uint64_t(begin));
        }
        for (int i = begin; i < frames; ++i) {
            size_t index = size_t(voice.position);
            if (index >= length) break;
            double fraction = voice.position - double(index);
            float value = pcm[index];
            // Interpolation runs toward the next frame; past the last frame it runs toward 0.
            if (fraction > 0) {
                float next = index + 1 < length ? pcm[index + 1] : 0.0f;
                value += float(fraction) * (next - value);
            }
            if (voice.glideLeft > 0) {
                // The final glide frame lands exactly on target, so float steps leave no residue.
                voice.gain = --voice.glideLeft == 0 ? voice.target : voice.gain + voice.glideStep;
            }
            float out = value * (1.0f / 32768.0f) * voice.gain;
            stereo[2 * i] += out;
            stereo[2 * i + 1] += out;
            voice.position += step;
        }
    }
    // Only voices that have played out are removed; cued, unstarted voices stay.
    std::erase_if(voices_, [](const Voice& voice) {
        return voice.playing && size_t(voice.position) >= voice.sample->frames.size();
    });
    // This is advanced last, so streamStart and frameFor see this buffer's first frame throughout.
    framesMixed_ += uint64_t(frames);
}

void AudioMixer::mix(int16_t* stereo, int frames) {
    if (frames <= 0) return;
    if (scratch_.size() < size_t(2 * frames)) scratch_.resize(size_t(2 * frames));
    mix(scratch_.data(), frames);
    for (size_t i = 0; i < size_t(2 * frames); ++i) {
        // Example: 1.2 scales to 39321.6 and clips to 32767.
        float scaled = std::round(scratch_[i] * 32768.0f);
        stereo[i] = int16_t(std::clamp(scaled, -32768.0f, 32767.0f));
    }
}
