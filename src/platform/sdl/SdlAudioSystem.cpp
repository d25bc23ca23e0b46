/*
 * Function-local statics give one recursive lock and one generation counter per process.
 */
#include "platform/sdl/SdlAudioSystem.h"

std::recursive_mutex& SdlAudioSystem::lock() {
    static std::recursive_mutex mutex;
    return mutex;
}

std::atomic<unsigned>& SdlAudioSystem::generation() {
    static std::atomic<unsigned> count{0};
    return count;
}
