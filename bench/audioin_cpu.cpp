// The whole process's share of one core while the microphone listens: the real program
// (Qt off screen or on DISPLAY, SDL audio, its real event loop and clock) in single-notes
// practice, first with the computer keyboard as input, then with "Audio In" through SDL's
// "disk" driver, which captures a file of room noise with a sung note every 1.5 s at the
// pace of real time. The share counts every thread (getrusage); the difference is what
// listening costs.
//
// usage: bench_audioin_cpu [seconds per phase, default 10]

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/MDI.h"
#include "app/Programm.h"
#include "dialogs/SettingsChoices.h"
#include "input/Mikrofon.h"
#include "platform/QtPlatform.h"
#include "platform/Ui.h"
#include "platform/sdl/SdlAudioInput.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace {
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double share(double seconds) {
    const double cpu = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    Event event;
    while (std::chrono::steady_clock::now() < end && Ui::gui->waitEvent(event))
        Programm::HandleEvent(event);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 100.0 * (cpuSeconds() - cpu) / wall;
}

// Room noise at -40 dBFS and a harmonic A4 of 600 ms every 1.5 s, float mono 44.1 kHz.
void writeCapture(const std::string& path, double seconds) {
    std::vector<float> sound(size_t(seconds * 44100));
    std::mt19937 random(3);
    std::normal_distribution<float> noise(0.0f, 0.01f);
    for (size_t i = 0; i < sound.size(); ++i) {
        const double t = double(i % (44100 * 3 / 2)) / 44100;
        const double phase = 2 * M_PI * 440 * t;
        const double note = t < 0.6 ? 0.2 * (std::sin(phase) + 0.5 * std::sin(2 * phase)) : 0;
        sound[i] = float(note) + noise(random);
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(sound.data()), std::streamsize(sound.size() * 4));
}
}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto folder = std::filesystem::temp_directory_path() / "lesmora-bench-audioin";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    const std::string capture = (folder / "capture.raw").string();
    writeCapture(capture, 3 * seconds + 20);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", capture.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "played.raw").c_str(), 1);
    SdlAudioOutput::install();
    SdlAudioInput::install();
    auto gui = makeQtGui(argc, argv);
    Programm::StartUp(*gui);
    share(3.0);  // the samples decode
    MDI::MenuAction(MDI::MENU_SINGLE);
    share(1.0);
    const double keyboard = share(seconds);
    std::printf("single notes, computer keyboard: %.2f %% of a core\n", keyboard);
    SettingsChoices::chooseInput(2);
    const double listening = share(seconds);
    std::printf("single notes, listening (%s): %.2f %% of a core, %.2f %% more\n",
                Mikrofon::Hoert() ? "microphone open" : "NO microphone", listening,
                listening - keyboard);
    return 0;
}
