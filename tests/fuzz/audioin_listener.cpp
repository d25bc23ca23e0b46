// The note listener and the clap listener on any captured bytes: taken as float samples
// (NaN, infinities, huge and tiny values included), cut into pieces of any size with any
// time stamps, they never fault; every note heard lies in the range a voice or instrument
// answers with, and no stroke is told before it could be heard.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "audioin/ClapListener.h"
#include "audioin/NoteListener.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NoteListener listener(44100);
    static ClapListener claps(44100);
    std::vector<float> samples(size / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), data, samples.size() * sizeof(float));
    static int64_t clock = 0;
    size_t at = 0;
    for (size_t piece = 1; at < samples.size(); piece = piece * 3 + 1) {
        const size_t count = std::min(piece % 2000 + 1, samples.size() - at);
        clock += int64_t(count % 17);
        for (const HeardNote& note : listener.listen(samples.data() + at, count, clock))
            if (note.midi < 28 || note.midi > 108) std::abort();
        // Told 60 ms after its attack at the soonest, stamped back from the newest sample.
        for (int64_t stroke : claps.listen(samples.data() + at, count, clock))
            if (stroke > clock - 50) std::abort();
        at += count;
    }
    return 0;
}
