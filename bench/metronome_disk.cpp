// bench_metronome: how evenly the metronome's clicks fall in the output stream.
//
// The program's SDL output on SDL's "disk" driver writes every mixed frame to a file. The
// metronome plans 4 bars at each of several tempi and the bench ticks it at 60 per second
// on the real clock, as the program does; afterwards each click's first frame is found in
// the file (the clicks start above silence on their first frame) and the intervals are
// compared with the tempo. Figures: max and p99 deviation in ms (one frame is 0.023 ms),
// and how often the mixer anchored the stream afresh.
//
// The disk driver is paced by a sleep of whole milliseconds per buffer (SDL_DISKAUDIODELAY)
// plus its own work, so it does not keep real time (on this machine 0.86 to 1.01 of it,
// with the load). The mixer's anchor follows the program clock, so what the driver gains
// or loses makes it start afresh again and again (the count is printed); the metronome
// places every click of a plan from the frame fixed for the plan's start, so the clicks of
// a plan keep their spacing in the file all the same. The bench asks for 441-frame buffers
// (10 ms) and a 9 ms sleep, the closest to real time measured here. A second run feeds the same
// mixer from a thread that wakes at each buffer's nominal time on the real clock, as a sound card's
// interrupt would (with the wake-up jitter of this machine), and finds the clicks the same
// way.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/AudioMixer.h"
#include "platform/AudioOutput.h"
#include "platform/Clock.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "sound/Metronom.h"

namespace {

constexpr int kRate = SdlAudioOutput::kRate;
constexpr int kBars = 4;

std::vector<float> ReadLeft(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<float> stereo;
    float frame[2];
    std::vector<float> left;
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
    return left;
}

// First frames of sounds that follow at least 50 ms of silence.
std::vector<size_t> Onsets(const std::vector<float>& left) {
    std::vector<size_t> onsets;
    size_t quiet = kRate;
    for (size_t i = 0; i < left.size(); ++i) {
        if (left[i] == 0.0f) {
            ++quiet;
            continue;
        }
        if (quiet >= size_t(kRate / 20)) onsets.push_back(i);
        quiet = 0;
    }
    return onsets;
}

const int kTempi[] = {60, 90, 120, 160, 200, 240};

// Plans and ticks the metronome at each tempo, as the program's 60 ticks a second do.
void PlayAllTempi() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int bpm : kTempi) {
        const int64_t start = Runtime::microsecs() + 300'000;
        Metronom::Plane(start, bpm, Rhythmus::Taktart{4, 4}, kBars);
        const int64_t end = start + int64_t(4 * kBars) * 60'000'000 / bpm + 300'000;
        while (Runtime::microsecs() < end) {
            Metronom::Tick(Runtime::microsecs());
            std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        }
    }
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

}  // namespace

// The deviations of the click intervals from the tempo, per tempo, printed.
void Report(const char* what, const std::vector<float>& left, int reanchors) {
    const std::vector<size_t> onsets = Onsets(left);
    const size_t perTempo = size_t(4 * kBars);
    std::printf("\n%s\n", what);
    if (onsets.size() != perTempo * std::size(kTempi)) {
        std::printf("found %zu clicks, expected %zu\n", onsets.size(),
                    perTempo * std::size(kTempi));
        return;
    }
    std::printf("%6s %10s %12s %12s\n", "bpm", "intervals", "max ms", "p99 ms");
    std::vector<double> all;
    for (size_t t = 0; t < std::size(kTempi); ++t) {
        const double expected = 60.0 * kRate / kTempi[t];
        std::vector<double> deviations;
        for (size_t k = 1; k < perTempo; ++k) {
            const double interval = double(onsets[t * perTempo + k] - onsets[t * perTempo + k - 1]);
            deviations.push_back(std::abs(interval - expected) * 1000.0 / kRate);
        }
        all.insert(all.end(), deviations.begin(), deviations.end());
        std::printf("%6d %10zu %12.3f %12.3f\n", kTempi[t], deviations.size(),
                    *std::max_element(deviations.begin(), deviations.end()),
                    Percentile(deviations, 0.99));
    }
    std::printf("%6s %10zu %12.3f %12.3f\n", "all", all.size(),
                *std::max_element(all.begin(), all.end()), Percentile(all, 0.99));
    std::printf("stream anchored afresh %d time(s) (the first included)\n", reanchors);
}

// The mixer pulled by a thread that keeps real time: each 256-frame buffer is mixed when
// its nominal time has come, with the time read then.
void RealTimeDevice() {
    auto mixer = std::make_shared<AudioMixer>(kRate);
    AudioPlatform::install(mixer);
    std::vector<float> left;
    std::atomic<bool> stop{false};
    std::thread device([&] {
        std::vector<float> buffer(2 * 256);
        const auto begin = std::chrono::steady_clock::now();
        for (uint64_t n = 0; !stop; ++n) {
            std::this_thread::sleep_until(begin +
                                          std::chrono::microseconds(n * 256 * 1'000'000 / kRate));
            mixer->mix(buffer.data(), 256, Runtime::microsecs());
            for (int i = 0; i < 256; ++i) left.push_back(buffer[size_t(2 * i)]);
        }
    });
    PlayAllTempi();
    stop = true;
    device.join();
    Report("metronome clicks from a device thread keeping real time, 256-frame buffers", left,
           mixer->reanchors());
    AudioPlatform::install(nullptr);
}

int main() {
    const std::string file = "/tmp/lesmora-metronome-" + std::to_string(getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "9", 1);
    int reanchors = 0;
    {
        auto output = std::make_shared<SdlAudioOutput>();
        output->setBufferFrames(441);
        AudioPlatform::install(output);
        output->open("disk");
        if (output->driver() != "disk") {
            std::printf("bench_metronome: SDL's disk driver is not available\n");
            return 1;
        }
        PlayAllTempi();
        reanchors = output->mixer().reanchors();
        AudioPlatform::install(nullptr);
    }
    Report(
        "metronome clicks on SDL's disk driver, 44100 Hz, 441-frame buffers, 9 ms sleep, "
        "4 bars of 4/4 per tempo",
        ReadLeft(file), reanchors);
    std::remove(file.c_str());
    RealTimeDevice();
    return 0;
}
