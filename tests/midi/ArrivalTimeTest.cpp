// MIDI messages through a real JACK server carry the time they arrived: stamped on
// RtMidi's thread, so a message polled late still has the time it came in.
#include <gtest/gtest.h>

#include <RtMidi.h>

#include <chrono>
#include <thread>
#include <vector>

#include "JackServer.h"
#include "platform/Clock.h"
#include "platform/midi/RtMidiTreiber.h"

namespace {

using namespace std::chrono_literals;

TEST(ArrivalTime, NoteOnsCarryIncreasingTimesBetweenTheirSendingAndThePoll) {
    JackServer jack;
    std::string why;
    if (!jack.start(why)) GTEST_SKIP() << "no JACK server: " << why;
    RtMidiOut keys(RtMidi::UNIX_JACK, "Arrival Keys");
    keys.openVirtualPort("out");
    RtMidiTreiber treiber;
    std::shared_ptr<MidiInput> input = treiber.neuerEingang("Arrival Input", 100);
    ASSERT_TRUE(input);
    int port = -1;
    for (int i = 0; i < input->portCount(); ++i)
        if (input->portName(i).find("Arrival Keys") != std::string::npos) port = i;
    if (port < 0) GTEST_SKIP() << "the input client is not on the JACK server";
    ASSERT_TRUE(input->openPort(port, "in"));
    std::this_thread::sleep_for(50ms);  // the connection joins the graph at the next cycle

    std::vector<int64_t> sent;
    for (int note = 60; note < 65; ++note) {
        sent.push_back(Runtime::microsecs());
        std::vector<unsigned char> message{0x90, static_cast<unsigned char>(note), 90};
        keys.sendMessage(&message);
        std::this_thread::sleep_for(100ms);  // far beyond a JACK cycle (5.8 ms)
    }
    // Polled only now, long after the first arrived.
    std::vector<int64_t> arrived;
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (arrived.size() < sent.size() && std::chrono::steady_clock::now() < deadline) {
        int64_t zeitUs = 0;
        const std::vector<uint8_t> bytes = input->receiveTimed(zeitUs);
        if (bytes.empty()) {
            std::this_thread::sleep_for(5ms);
            continue;
        }
        EXPECT_EQ(bytes[1], 60 + int(arrived.size()));
        EXPECT_LE(zeitUs, Runtime::microsecs());
        arrived.push_back(zeitUs);
    }
    ASSERT_EQ(arrived.size(), sent.size());
    for (size_t k = 0; k < sent.size(); ++k) {
        EXPECT_GE(arrived[k], sent[k]) << k;  // not before it was sent
        if (k > 0) EXPECT_GT(arrived[k], arrived[k - 1]) << k;
        // Each came in before the next was sent, though the poll came after all of them.
        if (k + 1 < sent.size()) EXPECT_LT(arrived[k], sent[k + 1]) << k;
    }
    input->closePort();
}

}  // namespace
