#pragma once
// SDL's audio subsystem is one per process: the output and the capture share its driver.
// Whoever starts or stops the driver holds this lock and counts a new generation; a
// device opened in an older generation was closed with the driver, and its number may
// already name another device.

#include <atomic>
#include <mutex>

namespace SdlAudioSystem {
std::recursive_mutex& lock();
std::atomic<unsigned>& generation();
}  // namespace SdlAudioSystem
