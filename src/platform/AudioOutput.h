#pragma once
// The audio output the sound scheduler plays its samples through: every started sample
// gets a channel of its own, cued paused, given a volume and then started; afterwards
// only its volume changes, and it plays out to its end.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioSample.h"

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    // Cues the sample on a new channel, paused, at full volume. Returns the channel
    // (always above 0), or 0 when nothing could be cued.
    virtual int cue(std::shared_ptr<const AudioSample> sample) = 0;
    // Volume 0 to 1 (values outside are clamped). A channel that has played out or was
    // never cued is ignored.
    virtual void setVolume(int channel, float volume) = 0;
    // Starts a cued channel.
    virtual void resume(int channel) = 0;
    // Starts a cued channel so that its first frame sounds at `programUs` (program
    // microseconds) on the output stream; a time already past starts it at once. An output
    // that cannot place it starts it now.
    virtual void resumeAt(int channel, int64_t programUs) { resume(channel); }
    // Frame-exact starts, for sounds that must keep their spacing in the stream whatever
    // the device's pace (a driver that does not keep real time moves the mapping from
    // program time to frames, and with it every start placed by time). frameAt gives the
    // stream frame a start at `programUs` is placed on by the mapping as it stands now, or
    // -1 where the output places no starts by frame.
    virtual int64_t frameAt(int64_t programUs) { return -1; }
    // Starts a cued channel on stream frame `frame` (from frameAt) plus `afterUs` in
    // frames, rounded: starts from one such frame lie exactly their times apart in the
    // stream, and no later change of the mapping moves them. A frame already mixed starts
    // it at once.
    virtual void resumeAtFrame(int channel, int64_t frame, int64_t afterUs) { resume(channel); }
    // How long after a frame is placed at a program time it leaves the speaker: the
    // device's buffer. 0 when unknown or when nothing plays.
    virtual int64_t latenzUs() { return 0; }
    // The drivers this output can use, in its order of preference.
    virtual std::vector<std::string> drivers() = 0;
    // Opens the sound device through the named driver (empty: the platform's choice) and
    // starts pulling sound: the named device of that driver, or the driver's default when
    // `device` is empty or unknown. Safe to call from a worker thread; does nothing when
    // that driver and device are already open.
    virtual void open(const std::string& driver, const std::string& device = "") {}
    // The driver in use; empty while no device is open.
    virtual std::string driver() { return ""; }
    // The output devices the driver in use offers, by name; empty while none is open or
    // when the driver names none.
    virtual std::vector<std::string> devices() { return {}; }
    // The device in use; empty for the driver's default and while none is open.
    virtual std::string device() { return ""; }
};

// The program-wide audio output. Until the platform installs one it is a mixer that no
// device pulls: cued samples are kept but never heard.
struct AudioPlatform {
    static std::shared_ptr<AudioOutput> output();
    static void install(std::shared_ptr<AudioOutput> output);
};
