// bench_midi_arrival: how true the arrival time stamped on a MIDI message is.
//
// A private JACK server (dummy backend, 256-frame periods at 44.1 kHz: 5.8 ms) carries Note
// Ons from a sending client to the program's RtMidi input. A third, plain JACK client listens
// to the same port and notes each event's JACK time: jack_get_time() as its process callback
// runs for the cycle that delivers the event, plus the event's frame offset (always 0 from
// RtMidi's sender, which writes at the start of the cycle). The
// figures: the program's stamp against that frame time, and against the moment the sender
// called sendMessage (which includes the wait for the next cycle: JACK's own floor, up to
// one period). p50, p99 and max in ms over a few hundred notes at random moments.

#include <jack/jack.h>
#include <jack/midiport.h>

#include <RtMidi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "midi/JackServer.h"
#include "platform/Clock.h"
#include "platform/midi/RtMidiTreiber.h"

namespace {

jack_client_t* listener = nullptr;
jack_port_t* listenPort = nullptr;
std::mutex frameMutex;
std::vector<jack_time_t> frameTimes;  // JACK microseconds of each Note On

int Process(jack_nframes_t frames, void*) {
    void* buffer = jack_port_get_buffer(listenPort, frames);
    // When this cycle's process ran (the dummy driver's frame-time estimate drifts far under
    // load, so the cycle's own clock reading is the reference), plus the event's offset.
    const jack_time_t cycleUs = jack_get_time();
    const float periodUs = float(frames) * 1e6f / float(jack_get_sample_rate(listener));
    for (uint32_t i = 0; i < jack_midi_get_event_count(buffer); ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) != 0 || event.size < 1) continue;
        if ((event.buffer[0] & 0xF0) != 0x90) continue;
        std::lock_guard lock(frameMutex);
        frameTimes.push_back(cycleUs + jack_time_t(double(event.time) * periodUs / frames));
    }
    return 0;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

void Print(const char* what, const std::vector<double>& errors) {
    std::printf("%-48s p50 %7.3f  p99 %7.3f  max %7.3f ms\n", what, Percentile(errors, 0.5),
                Percentile(errors, 0.99), *std::max_element(errors.begin(), errors.end()));
}

}  // namespace

int main() {
    JackServer jack;
    std::string why;
    if (!jack.start(why)) {
        std::printf("bench_midi_arrival: %s\n", why.c_str());
        return 1;
    }
    RtMidiOut keys(RtMidi::UNIX_JACK, "Bench Keys");
    keys.openVirtualPort("out");
    RtMidiTreiber treiber;
    std::shared_ptr<MidiInput> input = treiber.neuerEingang("Bench Input", 1000);
    int port = -1;
    for (int i = 0; input && i < input->portCount(); ++i)
        if (input->portName(i).find("Bench Keys") != std::string::npos) port = i;
    if (port < 0 || !input->openPort(port, "in")) {
        std::printf("bench_midi_arrival: the input cannot reach the sender\n");
        return 1;
    }
    listener = jack_client_open("Bench Listener", JackNoStartServer, nullptr);
    if (!listener) {
        std::printf("bench_midi_arrival: no plain JACK client\n");
        return 1;
    }
    listenPort = jack_port_register(listener, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(listener, Process, nullptr);
    jack_activate(listener);
    const char** ports =
        jack_get_ports(listener, "Bench Keys", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
    if (!ports || !ports[0] || jack_connect(listener, ports[0], jack_port_name(listenPort))) {
        std::printf("bench_midi_arrival: cannot connect the listener\n");
        return 1;
    }
    jack_free(ports);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // JACK's microseconds and the program clock: the offset read back to back, the smallest
    // gap of many tries.
    int64_t offset = 0, bestGap = INT64_MAX;
    for (int i = 0; i < 1000; ++i) {
        const int64_t before = Runtime::microsecs();
        const int64_t jackUs = int64_t(jack_get_time());
        const int64_t after = Runtime::microsecs();
        if (after - before < bestGap) {
            bestGap = after - before;
            offset = (before + after) / 2 - jackUs;
        }
    }

    constexpr int kNotes = 300;
    std::mt19937 dice(7);
    std::vector<int64_t> sentAt, stamped;
    for (int n = 0; n < kNotes; ++n) {
        std::this_thread::sleep_for(std::chrono::microseconds(8000 + dice() % 9000));
        std::vector<unsigned char> message{0x90, static_cast<unsigned char>(40 + n % 40), 90};
        sentAt.push_back(Runtime::microsecs());
        keys.sendMessage(&message);
        // The program polls at its tick; the stamp does not depend on when.
        for (int64_t zeitUs = 0;;) {
            std::vector<uint8_t> bytes = input->receiveTimed(zeitUs);
            if (!bytes.empty()) {
                if ((bytes[0] & 0xF0) == 0x90) stamped.push_back(zeitUs);
                continue;
            }
            if (int(stamped.size()) > n || Runtime::microsecs() - sentAt.back() > 2'000'000) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    jack_deactivate(listener);
    jack_client_close(listener);
    input->closePort();
    std::lock_guard lock(frameMutex);
    if (int(stamped.size()) != kNotes || int(frameTimes.size()) != kNotes) {
        std::printf("bench_midi_arrival: %zu stamped, %zu seen by JACK, of %d\n", stamped.size(),
                    frameTimes.size(), kNotes);
        return 1;
    }
    std::vector<double> againstFrame, againstSend;
    for (int n = 0; n < kNotes; ++n) {
        againstFrame.push_back(std::abs(double(stamped[n] - (int64_t(frameTimes[n]) + offset))) /
                               1000.0);
        againstSend.push_back(double(stamped[n] - sentAt[n]) / 1000.0);
    }
    std::printf("MIDI Note On through JACK (dummy, 256 frames at 44.1 kHz), %d notes\n", kNotes);
    Print("stamp against the JACK time of its cycle", againstFrame);
    Print("stamp after the sender's sendMessage (floor)", againstSend);
    return 0;
}
