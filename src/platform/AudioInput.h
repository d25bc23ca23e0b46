#pragma once
// The audio input a microphone answers through: capture devices listed and opened by
// name, started and stopped; what they capture waits, as mono float samples, in a ring
// that the event-loop thread reads on the tick. The device's own thread only copies into
// the ring, so the program's single-thread rule for its state holds.

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// One writer thread, one reader thread, no lock: the writer owns `head_`, the reader
// `tail_`. What does not fit is dropped and counted (a reader that fell far behind
// loses the newest samples, never the order of the rest).
class SampleRing {
  public:
    explicit SampleRing(size_t capacity);
    // Writes up to `count` samples; returns how many fitted.
    size_t write(const float* samples, size_t count);
    // Reads up to `count` samples, oldest first; returns how many were read.
    size_t read(float* samples, size_t count);
    size_t available() const;
    size_t dropped() const { return dropped_.load(std::memory_order_relaxed); }
    // Empties the ring; only while no writer runs.
    void clear();

  private:
    std::vector<float> buffer_;
    std::atomic<size_t> head_{0};  // total samples written
    std::atomic<size_t> tail_{0};  // total samples read
    std::atomic<size_t> dropped_{0};
};

class AudioInput {
  public:
    virtual ~AudioInput() = default;
    // The capture devices by name; empty when the machine has none.
    virtual std::vector<std::string> devices() = 0;
    // Opens the named capture device (empty or unknown: the first one) and starts it.
    // False when there is none to open; an open device is closed first.
    virtual bool open(const std::string& device) = 0;
    virtual void close() = 0;
    virtual bool isOpen() = 0;
    // The device in use; empty while none is open.
    virtual std::string device() = 0;
    // Samples per second of what `read` returns; 0 while closed.
    virtual int rate() = 0;
    // True once the open device has gone away (unplugged, its server ended).
    virtual bool lost() = 0;
    // Takes up to `count` samples captured since the last read, oldest first.
    virtual size_t read(float* samples, size_t count) = 0;
};

// The program-wide audio input. Until the platform installs one there is no capture
// device at all.
struct AudioInputPlatform {
    static std::shared_ptr<AudioInput> input();
    static void install(std::shared_ptr<AudioInput> input);
};

// An audio input a test drives: its device list is set by hand, `push` stands for the
// device's thread, `disappear` for a device unplugged.
class FakeAudioInput : public AudioInput {
  public:
    explicit FakeAudioInput(std::vector<std::string> names = {"Fake microphone"}, int rate = 44100);
    std::vector<std::string> devices() override { return names_; }
    bool open(const std::string& device) override;
    void close() override;
    bool isOpen() override { return !open_.empty(); }
    std::string device() override { return open_; }
    int rate() override { return open_.empty() ? 0 : rate_; }
    bool lost() override { return lost_; }
    size_t read(float* samples, size_t count) override;

    // What the device "captures"; dropped while it is closed or lost.
    void push(const std::vector<float>& samples);
    void disappear();
    void setDevices(std::vector<std::string> names) { names_ = std::move(names); }
    int opened() const { return opened_; }  // how often open succeeded

  private:
    std::vector<std::string> names_;
    int rate_;
    std::string open_;
    bool lost_ = false;
    int opened_ = 0;
    SampleRing ring_{1 << 20};
};
