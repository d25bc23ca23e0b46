/*
 * Plays the mixer's stereo float output through one SDL playback device and owns the start and
 * stop of SDL's audio driver. open picks a driver and device and falls back step by step to SDL's
 * choice, then to the dummy driver. Each attempt runs in openWith under the shared system lock and
 * counts a new generation, so the capture side notices the restart. pull runs on SDL's thread and
 * mixes at the current program time: the steady clock plus an offset that the program thread
 * refreshes in resumeAt and frameAt. deviceMutex_ guards the device fields across public calls.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/sdl/SdlAudioSystem.h"

namespace {
int64_t steadyUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SdlAudioOutput::SdlAudioOutput() {
    followProgramClock();
}

// Stores program time minus steady time: program 5 000 000 µs at steady 905 000 000 µs stores -900
// 000 000, so a callback at steady 905 010 000 mixes at program 5 010 000.
void SdlAudioOutput::followProgramClock() {
    programMinusSteadyUs_ = Runtime::microsecs() - steadyUs();
}

void SdlAudioOutput::resumeAt(int channel, int64_t programUs) {
    followProgramClock();
    mixer_.resumeAt(channel, programUs);
}

int64_t SdlAudioOutput::frameAt(int64_t programUs) {
    followProgramClock();
    return mixer_.frameAt(programUs);
}

// One buffer's duration: 256 frames at 44 100 Hz give 256 000 000 / 44 100 = 5804 µs; 0 only for a
// non-positive rate.
int64_t SdlAudioOutput::latenzUs() {
    std::lock_guard lock(deviceMutex_);
    return rate_ > 0 ? int64_t(bufferFrames_) * 1000000 / rate_ : 0;
}

void SdlAudioOutput::setBufferFrames(int frames) {
    std::lock_guard lock(deviceMutex_);
    // Zero or negative counts are ignored; the value applies only at the next opening.
    if (frames > 0) wantFrames_ = frames;
}

// Holds deviceMutex_ because close expects it; close then takes the system lock and quits a driver
// this output started.
SdlAudioOutput::~SdlAudioOutput() {
    std::lock_guard lock(deviceMutex_);
    close();
}

void SdlAudioOutput::install() {
    AudioPlatform::install(std::make_shared<SdlAudioOutput>());
}

std::vector<std::string> SdlAudioOutput::drivers() {
    std::vector<std::string> names;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const char* name = SDL_GetAudioDriver(i);
        // Listing stops at the first null or empty name.
        if (!name || !*name) break;
        names.emplace_back(name);
    }
    return names;
}

void SdlAudioOutput::pull(void* self, uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // Stereo float is 8 bytes a frame, so 2048 bytes give 256 frames, mixed at the program time
    // this callback runs.
    output->mixer_.mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)),
                       steadyUs() + output->programMinusSteadyUs_.load());
}

// The device closes before its driver quits; a generation is counted only when this output had
// started the driver, making capture handles opened under it stale.
void SdlAudioOutput::close() {
    std::lock_guard system(SdlAudioSystem::lock());
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (audioInit_) {
        SDL_AudioQuit();
        ++SdlAudioSystem::generation();
    }
    audioInit_ = false;
    driver_.clear();
    deviceName_.clear();
    bufferFrames_ = 0;
}

std::vector<std::string> SdlAudioOutput::deviceNames() {
    std::vector<std::string> names;
    // Without a started driver the list is empty; index 0 selects playback devices.
    if (!audioInit_) return names;
    for (int i = 0; i < SDL_GetNumAudioDevices(0); ++i) {
        const char* name = SDL_GetAudioDeviceName(i, 0);
        if (name && *name) names.emplace_back(name);
    }
    return names;
}

bool SdlAudioOutput::openWith(const char* driver, const std::string& device) {
    std::lock_guard system(SdlAudioSystem::lock());
    // Each try starts from nothing, so a failed one leaves this output fully closed.
    close();
    // Starting a driver stops the one running, whoever started it.
    ++SdlAudioSystem::generation();
    if (SDL_AudioInit(driver) != 0) {
        diagnostic() << "audio: driver '" << (driver ? driver : "(SDL's choice)")
                     << "' cannot start: " << SDL_GetError();
        return false;
    }
    audioInit_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = uint16_t(wantFrames_);
    want.callback = pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    const std::vector<std::string> known = deviceNames();
    // An empty or unknown device name opens the driver's default device, passed to SDL as null.
    const bool named =
        !device.empty() && std::find(known.begin(), known.end(), device) != known.end();
    if (!device.empty() && !named)
        diagnostic() << "audio: no output device named '" << device << "'; using the default";
    // No changes allowed: SDL converts from our format and rate if the device differs.
    device_ = SDL_OpenAudioDevice(named ? device.c_str() : nullptr, 0, &want, &have, 0);
    const char* current = SDL_GetCurrentAudioDriver();
    if (!device_) {
        diagnostic() << "audio: no device through driver '" << (current ? current : "?")
                     << "': " << SDL_GetError();
        // Quits the driver again, so the next fallback starts clean.
        close();
        return false;
    }
    driver_ = current ? current : "";
    deviceName_ = named ? device : "";
    // As granted by SDL; latenzUs and bufferFrames report this value.
    bufferFrames_ = have.samples;
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    diagnostic() << "audio: playing through '" << driver_ << "'"
                 << (deviceName_.empty() ? "" : " on '" + deviceName_ + "'") << ", " << have.freq
                 << " Hz, " << have.samples << " frames per buffer";
    return true;
}

void SdlAudioOutput::open(const std::string& driver, const std::string& device) {
    std::lock_guard lock(deviceMutex_);
    std::vector<std::string> known = drivers();
    bool named = !driver.empty() && std::find(known.begin(), known.end(), driver) != known.end();
    if (!driver.empty() && !named)
        diagnostic() << "audio: no driver named '" << driver << "'; using SDL's choice";
    // No valid driver name, or the name of the driver in use, lets the current driver stay.
    const bool sameDriver = !named || driver == driver_;
    // Already playing the wanted device: nothing reopens and no generation is counted.
    if (device_ && sameDriver && device == deviceName_) return;
    if (device_ && sameDriver) {
        // Copied first because openWith's close clears driver_.
        const std::string current = driver_;  // another device of the driver in use
        if (openWith(current.c_str(), device)) return;
    }
    // Tries in order: the named driver, SDL's choice, then dummy with its default device; an
    // unknown driver name goes straight to SDL's choice.
    if (named && openWith(driver.c_str(), device)) return;
    if (openWith(nullptr, device)) return;
    if (openWith("dummy", "")) return;
    diagnostic() << "audio: no audio device at all; the program stays silent";
}

std::string SdlAudioOutput::driver() {
    std::lock_guard lock(deviceMutex_);
    return driver_;
}

std::vector<std::string> SdlAudioOutput::devices() {
    std::lock_guard lock(deviceMutex_);
    return deviceNames();
}

std::string SdlAudioOutput::device() {
    std::lock_guard lock(deviceMutex_);
    return deviceName_;
}

int SdlAudioOutput::bufferFrames() {
    std::lock_guard lock(deviceMutex_);
    return bufferFrames_;
}

void SdlAudioOutput::holdDevice() {
    std::lock_guard lock(deviceMutex_);
    // SDL's lock keeps the callback from running until releaseDevice unlocks it; calls must come
    // in pairs.
    if (device_) SDL_LockAudioDevice(device_);
}

void SdlAudioOutput::releaseDevice() {
    std::lock_guard lock(deviceMutex_);
    if (device_) SDL_UnlockAudioDevice(device_);
}
