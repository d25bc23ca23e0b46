#pragma once
// The audio input through SDL2's capture devices, on the driver the output uses (or SDL's
// own choice while no output is open). SDL's audio thread hands mono float samples to a
// callback that only copies them into the ring. The "dummy" driver's capture device
// hears nothing ever, so it counts as no device.

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/AudioInput.h"

class SdlAudioInput : public AudioInput {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kBufferFrames = 512;  // 11.6 ms per callback

    SdlAudioInput();
    ~SdlAudioInput() override;
    // Makes an SDL input the program's audio input.
    static void install();

    std::vector<std::string> devices() override;
    bool open(const std::string& device) override;
    void close() override;
    bool isOpen() override;
    std::string device() override;
    int rate() override;
    bool lost() override;
    size_t read(float* samples, size_t count) override { return ring_.read(samples, count); }

  private:
    bool ensureDriver();                         // under the system lock
    std::vector<std::string> names();            // under the system lock
    bool openDevice(const std::string& device);  // under the system lock
    void closeDevice();                          // under the system lock
    static void capture(void* self, uint8_t* stream, int bytes);

    SampleRing ring_{kRate * 4};  // four seconds: a stalled tick loses nothing soon
    uint32_t device_ = 0;
    unsigned generation_ = 0;  // of the driver the device was opened on
    bool ownDriver_ = false;   // this input started SDL's audio driver
    bool lost_ = false;
    std::string name_;
    int rate_ = 0;
};
