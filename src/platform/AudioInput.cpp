/*
 * Implements the lock-free sample ring, a silent default input, the program-wide input slot and
 * the test input. The ring keeps head and tail as ever-growing totals, so head minus tail is its
 * fill and each slot index wraps modulo the capacity. FakeAudioInput's push plays the capture
 * thread writing into its ring, while read drains that ring on the caller's thread.
 */
#include "platform/AudioInput.h"

#include <algorithm>

// Capacity is raised to at least 1, so the modulo in write and read never divides by zero.
SampleRing::SampleRing(size_t capacity) : buffer_(std::max<size_t>(capacity, 1)) {}

size_t SampleRing::write(const float* samples, size_t count) {
    const size_t head = head_.load(std::memory_order_relaxed);
    const size_t tail = tail_.load(std::memory_order_acquire);
    // Head and tail are totals, so their unsigned difference is the fill; e.g. capacity 8, head
    // 10, tail 5 leaves room 3.
    const size_t room = buffer_.size() - (head - tail);
    const size_t fits = std::min(room, count);
    for (size_t i = 0; i < fits; ++i) buffer_[(head + i) % buffer_.size()] = samples[i];
    // The release store comes after the copies, so a reader that acquires head sees the samples.
    head_.store(head + fits, std::memory_order_release);
    if (fits < count) dropped_.fetch_add(count - fits, std::memory_order_relaxed);
    return fits;
}

size_t SampleRing::read(float* samples, size_t count) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    const size_t head = head_.load(std::memory_order_acquire);
    const size_t take = std::min(head - tail, count);
    for (size_t i = 0; i < take; ++i) samples[i] = buffer_[(tail + i) % buffer_.size()];
    tail_.store(tail + take, std::memory_order_release);
    return take;
}

size_t SampleRing::available() const {
    return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire);
}

void SampleRing::clear() {
    // Moving tail up to head discards every unread sample.
    tail_.store(head_.load(std::memory_order_acquire), std::memory_order_release);
}

namespace {
class NoAudioInput : public AudioInput {
  public:
    std::vector<std::string> devices() override { return {}; }
    bool open(const std::string&) override { return false; }
    void close() override {}
    bool isOpen() override { return false; }
    std::string device() override { return ""; }
    int rate() override { return 0; }
    bool lost() override { return false; }
    size_t read(float*, size_t) override { return 0; }
};

std::shared_ptr<AudioInput>& installed() {
    static std::shared_ptr<AudioInput> input = std::make_shared<NoAudioInput>();
    return input;
}
}  // namespace

std::shared_ptr<AudioInput> AudioInputPlatform::input() {
    return installed();
}

void AudioInputPlatform::install(std::shared_ptr<AudioInput> input) {
    // A null input brings back the silent default, so input() never returns null.
    installed() = input ? std::move(input) : std::make_shared<NoAudioInput>();
}

FakeAudioInput::FakeAudioInput(std::vector<std::string> names, int rate)
    : names_(std::move(names)), rate_(rate) {}

bool FakeAudioInput::open(const std::string& device) {
    close();
    if (names_.empty()) return false;
    const bool named = std::find(names_.begin(), names_.end(), device) != names_.end();
    // An empty or unknown name opens the first device.
    open_ = named ? device : names_.front();
    lost_ = false;
    ++opened_;
    return true;
}

void FakeAudioInput::close() {
    open_.clear();
    // Closing drops every sample not yet read.
    ring_.clear();
}

size_t FakeAudioInput::read(float* samples, size_t count) {
    return ring_.read(samples, count);
}

void FakeAudioInput::push(const std::vector<float>& samples) {
    if (open_.empty() || lost_) return;
    ring_.write(samples.data(), samples.size());
}

void FakeAudioInput::disappear() {
    lost_ = true;
}
