/*
 * Sends the error messages of ALSA and JACK to the program's diagnostics, showing only the first
 * from each library and dropping JACK's info messages; FoldSoundLibraryMessages installs the three
 * handlers.
 */
#include "platform/midi/QuietLibraries.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/Diagnostics.h"

namespace {
std::atomic<bool> alsaSaid{false}, jackSaid{false};

void sayOnce(std::atomic<bool>& said, const char* library, const std::string& text) {
    // exchange tests and sets in one step, so two threads reporting at the same moment still show
    // a single message.
    if (said.exchange(true)) return;
    diagnostic() << library << ": " << text << " (its further messages are not shown)";
}

void alsaMessage(const char* file, int line, const char* function, int err, const char* format,
                 ...) {
    // Every message after the first returns here before it is formatted.
    if (alsaSaid) return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    sayOnce(alsaSaid, "alsa", std::string(function ? function : "") + ": " + text);
}

void jackMessage(const char* text) {
    sayOnce(jackSaid, "jack", text ? text : "");
}

void jackInfo(const char*) {}
}  // namespace

void FoldSoundLibraryMessages() {
    snd_lib_error_set_handler(alsaMessage);
    jack_set_error_function(jackMessage);
    jack_set_info_function(jackInfo);
}
