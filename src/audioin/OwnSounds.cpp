#include "audioin/OwnSounds.h"

#include <algorithm>

std::deque<std::pair<int64_t, int64_t>> OwnSounds::tones;

void OwnSounds::played(int64_t startMs, int lengthMs) {
    const int64_t end = startMs + std::max(lengthMs, 0);
    // A phrase's tones come in order; dropping those long over keeps the list short.
    while (!tones.empty() && tones.front().second < startMs - 10000) tones.pop_front();
    tones.emplace_back(startMs, end);
}

bool OwnSounds::covers(int64_t ms, int delayMs) {
    return std::any_of(tones.begin(), tones.end(), [&](const auto& tone) {
        return ms >= tone.first + delayMs - kBeforeMs && ms <= tone.second + delayMs + kAfterMs;
    });
}

void OwnSounds::SetzeStartwerte() {
    tones.clear();
}
