#pragma once
// Notes of General MIDI instruments rendered by fluidsynth with the Fluid (R3) sound
// font, as mono float samples at 44.1 kHz: the detector's tests and benchmark hear real
// instruments without committing their sound. Empty when fluidsynth or the font is missing.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace render {

inline const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

struct Played {
    int midi;
    int startMs;
    int lengthMs;
    int velocity = 100;
};

inline bool available() {
    struct stat info {};
    return stat(kSoundFont, &info) == 0 &&
           std::system("command -v fluidsynth >/dev/null 2>&1") == 0;
}

namespace detail {
inline void put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}
inline void putVar(std::string& out, uint32_t v) {
    char bytes[5];
    int n = 0;
    bytes[n++] = char(v & 0x7F);
    while (v >>= 7) bytes[n++] = char(0x80 | (v & 0x7F));
    while (n) out += bytes[--n];
}
// One track at 1000 ticks a quarter and 60 bpm: a tick is a millisecond.
inline std::string midiFile(int program, const std::vector<Played>& notes, int channel = 0) {
    struct Event {
        int ms;
        int order;
        std::string bytes;
    };
    std::vector<Event> events;
    for (const Played& note : notes) {
        events.push_back(
            {note.startMs, 1, {char(0x90 | channel), char(note.midi), char(note.velocity)}});
        events.push_back(
            {note.startMs + note.lengthMs, 0, {char(0x80 | channel), char(note.midi), 0}});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.ms != b.ms ? a.ms < b.ms : a.order < b.order;
    });
    std::string track;
    putVar(track, 0);
    track += "\xFF\x51\x03\x0F\x42\x40";  // 1,000,000 us a quarter
    putVar(track, 0);
    track += char(0xC0 | channel);
    track += char(program);
    int last = 0;
    for (const Event& event : events) {
        putVar(track, uint32_t(event.ms - last));
        track += event.bytes;
        last = event.ms;
    }
    putVar(track, 1000);
    track += "\xFF\x2F";
    track += '\0';
    std::string file = "MThd";
    put32(file, 6);
    file += std::string("\0\0\0\1\x03\xE8", 6);
    file += "MTrk";
    put32(file, uint32_t(track.size()));
    return file + track;
}
// The samples of a 16-bit PCM WAV file, channels averaged.
inline std::vector<float> readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> out;
    if (bytes.size() < 44) return out;
    auto u16 = [&](size_t at) {
        return unsigned(uint8_t(bytes[at])) | unsigned(uint8_t(bytes[at + 1])) << 8;
    };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    int channels = 1;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = u32(at + 4);
        if (id == "fmt ") channels = int(u16(at + 10));
        if (id == "data") {
            const size_t end = std::min(bytes.size(), at + 8 + size);
            for (size_t i = at + 8; i + 2 * size_t(channels) <= end; i += 2 * size_t(channels)) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += float(int16_t(u16(i + 2 * size_t(c)))) / 32768.0f;
                out.push_back(sum / float(channels));
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return out;
}
}  // namespace detail

// The notes played on General MIDI program `program` (0 piano, 73 flute, ...), mono; on
// `channel` 9 the notes are the drum kit's (39 a hand clap, 37 a side stick, ...).
inline std::vector<float> notes(int program, const std::vector<Played>& played, int channel = 0) {
    char folder[] = "/tmp/lesmora-render-XXXXXX";
    if (!mkdtemp(folder)) return {};
    const std::string mid = std::string(folder) + "/notes.mid",
                      wav = std::string(folder) + "/notes.wav";
    std::ofstream(mid, std::ios::binary) << detail::midiFile(program, played, channel);
    const std::string command = "fluidsynth -ni -q -g 0.6 -r 44100 -F " + wav + " " + kSoundFont +
                                " " + mid + " >/dev/null 2>&1";
    std::vector<float> samples;
    if (std::system(command.c_str()) == 0) samples = detail::readWav(wav);
    std::remove(mid.c_str());
    std::remove(wav.c_str());
    rmdir(folder);
    return samples;
}
}  // namespace render
