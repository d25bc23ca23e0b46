#include "platform/Clock.h"

#include <algorithm>
#include <chrono>

namespace {
int64_t steadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
SteadyClock defaultClock;
MersenneRandom defaultRandom;
}  // namespace

// Both units count from the same start, so a time in microseconds divided by 1000 is the
// millisecond time of the same moment.
SteadyClock::SteadyClock() : start_(steadyMicros()) {}

int64_t SteadyClock::millisecs() {
    return microsecs() / 1000;
}

int64_t SteadyClock::microsecs() {
    return steadyMicros() - start_;
}

int MersenneRandom::rand(int low, int high) {
    if (low > high) std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

int ScriptedRandom::rand(int low, int high) {
    if (low > high) std::swap(low, high);
    return std::clamp(answer_(low, high), low, high);
}

Clock* Runtime::clock = &defaultClock;
RandomSource* Runtime::random = &defaultRandom;
