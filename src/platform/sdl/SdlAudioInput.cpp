/*
 * Captures mono float samples from an SDL capture device into the sample ring, sharing SDL's
 * single audio driver with the output under SdlAudioSystem's lock. Public methods take that lock
 * and call private helpers that expect it to be held. open closes any device, then openDevice
 * lists capture names (starting a driver if none runs), picks one and unpauses it, so capture()
 * starts filling the ring on SDL's thread. The driver generation recorded at opening lets
 * closeDevice skip a stale handle and lets lost() reopen the same device after the output
 * restarted the driver.
 */
#include "platform/sdl/SdlAudioInput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/Diagnostics.h"
#include "platform/sdl/SdlAudioSystem.h"

namespace {
// True only when a driver runs and its name is "dummy"; no driver counts as not dummy.
bool isDummy() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::strcmp(driver, "dummy") == 0;
}
}  // namespace

SdlAudioInput::SdlAudioInput() = default;

SdlAudioInput::~SdlAudioInput() {
    close();
}

void SdlAudioInput::install() {
    AudioInputPlatform::install(std::make_shared<SdlAudioInput>());
}

// A driver already running, such as the output's, is reused; a start made here counts a new
// generation like any other, so older handles read as stale.
bool SdlAudioInput::ensureDriver() {
    if (SDL_GetCurrentAudioDriver()) return true;
    if (SDL_AudioInit(nullptr) != 0) {
        diagnostic() << "microphone: no audio driver starts: " << SDL_GetError();
        return false;
    }
    ownDriver_ = true;
    ++SdlAudioSystem::generation();
    return true;
}

std::vector<std::string> SdlAudioInput::names() {
    std::vector<std::string> list;
    // Empty both when no driver starts and under the dummy driver, so openDevice then fails.
    if (!ensureDriver() || isDummy()) return list;
    for (int i = 0; i < SDL_GetNumAudioDevices(1); ++i) {
        const char* name = SDL_GetAudioDeviceName(i, 1);
        if (name && *name) list.emplace_back(name);
    }
    return list;
}

std::vector<std::string> SdlAudioInput::devices() {
    std::lock_guard lock(SdlAudioSystem::lock());
    return names();
}

// Runs on SDL's audio thread; with 4-byte floats, 2048 bytes become 512 samples written to the
// ring.
void SdlAudioInput::capture(void* self, uint8_t* stream, int bytes) {
    auto* input = static_cast<SdlAudioInput*>(self);
    input->ring_.write(reinterpret_cast<const float*>(stream), size_t(bytes) / sizeof(float));
}

bool SdlAudioInput::openDevice(const std::string& device) {
    const std::vector<std::string> known = names();
    if (known.empty()) return false;
    const bool named = std::find(known.begin(), known.end(), device) != known.end();
    // An unknown or empty name falls back to the first listed capture device.
    const std::string chosen = named ? device : known.front();
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = capture;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts the device's own format, rate and channels to ours.
    device_ = SDL_OpenAudioDevice(chosen.c_str(), 1, &want, &have, 0);
    if (!device_) {
        diagnostic() << "microphone: '" << chosen << "' cannot be opened: " << SDL_GetError();
        return false;
    }
    // Recorded only on success; closeDevice and lost() compare it with the current generation.
    generation_ = SdlAudioSystem::generation().load();
    name_ = chosen;
    rate_ = have.freq;
    lost_ = false;
    // Cleared before the unpause, the point after which the callback can run, so no samples of an
    // earlier device remain.
    ring_.clear();
    SDL_PauseAudioDevice(device_, 0);
    diagnostic() << "microphone: listening to '" << name_ << "' through '"
                 << SDL_GetCurrentAudioDriver() << "', " << have.freq << " Hz";
    return true;
}

bool SdlAudioInput::open(const std::string& device) {
    std::lock_guard lock(SdlAudioSystem::lock());
    // Any open device goes first, so a failed opening leaves the input closed.
    closeDevice();
    return openDevice(device);
}

void SdlAudioInput::closeDevice() {
    // A device of an older driver generation was closed with its driver; its number may
    // now be another device's.
    if (device_ && generation_ == SdlAudioSystem::generation().load())
        SDL_CloseAudioDevice(device_);
    device_ = 0;
    name_.clear();
    rate_ = 0;
    lost_ = false;
}

void SdlAudioInput::close() {
    std::lock_guard lock(SdlAudioSystem::lock());
    closeDevice();  // a driver this input started stays: the output may use it by now
}

bool SdlAudioInput::isOpen() {
    std::lock_guard lock(SdlAudioSystem::lock());
    return device_ != 0;
}

std::string SdlAudioInput::device() {
    std::lock_guard lock(SdlAudioSystem::lock());
    return name_;
}

int SdlAudioInput::rate() {
    std::lock_guard lock(SdlAudioSystem::lock());
    return rate_;
}

// Also recovers from a driver restart: a generation change reopens the device by name, and through
// openDevice that may fall back to the first capture device if the name is gone.
bool SdlAudioInput::lost() {
    std::lock_guard lock(SdlAudioSystem::lock());
    if (!device_) return lost_;
    if (generation_ != SdlAudioSystem::generation().load()) {
        // The output restarted the driver under us: open the same device again.
        const std::string name = name_;
        // Zeroed without closing: the old handle died with the stopped driver.
        device_ = 0;
        if (!openDevice(name)) lost_ = true;
        return lost_;
    }
    // Once stopped, lost_ stays true until the next close or opening resets it.
    if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) lost_ = true;
    return lost_;
}
