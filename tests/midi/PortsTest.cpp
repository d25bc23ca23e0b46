// The MIDI component's states, port opening by name, message records and the input queue,
// with fake clients.
#include <gtest/gtest.h>

#include <optional>

#include "MidiFakes.h"
#include "settings/IniClass.h"
#include "sound/MIDI.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

// Fixture that installs a fresh FakeMidiSystem as the MIDI component's driver for each test and
// tears it down afterwards. Tests can set ports, failure flags and queued messages on the fake,
// and read back what the component did to it.
class Ports : public FreshProgramTest {
  protected:
    // The base fixture is set up first and the fake driver is installed before any MIDI call. The
    // diagnostics capture starts last, so it records only what the test itself provokes.
    void SetUp() override {
        FreshProgramTest::SetUp();
        MIDI::SetzeTreiber(system);
        capture.emplace();
    }
    // MIDI::SetzeStartwerte runs while the fake is still installed. Only then is the driver
    // removed, so no later test sees this test's fake.
    void TearDown() override {
        MIDI::SetzeStartwerte();
        MIDI::SetzeTreiber(nullptr);
        capture.reset();
        FreshProgramTest::TearDown();
    }
    // What the component said since the last call.
    std::string said() { return capture->take(); }
    FakeMidiOutput& out() { return *system->output; }
    FakeMidiInput& in() { return *system->input; }

    // Held by shared_ptr and passed to MIDI::SetzeTreiber, so the test and the component work on
    // one fake.
    std::shared_ptr<FakeMidiSystem> system = std::make_shared<FakeMidiSystem>();
    // Optional so the capture can be created in SetUp and destroyed in TearDown, which limits what
    // it records to one test.
    std::optional<DiagnosticsCapture> capture;
};

// OutStarted and InStarted go from 0 to 1 when a client exists without ports, and from 1 to 2 once
// ports appear; other tests reach 3 when a port opens. Later StartUp calls reuse the client, so
// the client and queue-limit lists keep one entry.
TEST_F(Ports, StartUpMakesEachClientOnceAndCountsItsPorts) {
    EXPECT_EQ(MIDI::OutStarted, 0);
    EXPECT_EQ(MIDI::InStarted, 0);
    MIDI::StartUp();
    EXPECT_EQ(system->outClients, std::vector<std::string>{"RtMidi Output Client"});
    EXPECT_EQ(system->inClients, std::vector<std::string>{"RtMidi Input Client"});
    EXPECT_EQ(system->queueLimits, std::vector<int>{100});
    EXPECT_EQ(MIDI::OutStarted, 1);  // no ports yet
    EXPECT_EQ(MIDI::InStarted, 1);
    EXPECT_NE(said().find("no ports"), std::string::npos);

    // Ports appear only on the output side, so the second StartUp moves OutStarted to 2 while
    // InStarted stays at 1 until input ports appear too.
    out().p.ports = {"Synth"};
    MIDI::StartUp();
    EXPECT_EQ(MIDI::OutStarted, 2);
    EXPECT_EQ(MIDI::InStarted, 1);
    in().p.ports = {"Keys"};
    MIDI::StartUp();
    EXPECT_EQ(MIDI::InStarted, 2);
    EXPECT_EQ(system->outClients.size(), 1u);
    EXPECT_EQ(system->inClients.size(), 1u);
    // Counting ports opens none; opening waits for the first Send or Receive.
    EXPECT_TRUE(out().p.opened.empty()) << "ports open only when used";
}

// The same checks run twice: once with no driver and once with a driver whose client creation
// fails. Both cases leave both counters at 0.
TEST_F(Ports, WithoutAMidiSystemTheProgramRunsWithoutPorts) {
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "a system that cannot make clients" : "no system");
        MIDI::SetzeStartwerte();
        if (installed) {
            system->fails = true;
            MIDI::SetzeTreiber(system);
        } else {
            MIDI::SetzeTreiber(nullptr);
        }
        MIDI::StartUp();
        EXPECT_EQ(MIDI::OutStarted, 0);
        EXPECT_EQ(MIDI::InStarted, 0);
        std::string text = said();
        EXPECT_NE(text.find("without MIDI output"), std::string::npos) << text;
        EXPECT_NE(text.find("without MIDI input"), std::string::npos) << text;
        // Sends, the receive and the device lists must all be quiet no-ops here. Only the one drop
        // message is expected.
        MIDI::Send(0x90, 60, 100);
        MIDI::Send(0x90, 60, 0);
        MIDI::Receive();
        EXPECT_TRUE(MIDI::InMessages.empty());
        EXPECT_EQ(MIDI::ListOutDevices(0), "");
        EXPECT_EQ(MIDI::ListInDevices(0), "");
        text = said();
        // Exactly one line, although two messages were sent: the drop is reported once.
        EXPECT_EQ(text, "midi: no output port is open; messages are dropped\n");
    }
}

// Each case gives the MidiOutDevice or MidiInDevice setting written before StartUp and the port
// index expected to open.
struct OpenCase {
    const char* what;
    const char* setting;  // nullptr: absent
    int opened;
};

class OpenByName : public Ports, public ::testing::WithParamInterface<OpenCase> {};

// With three ports, StartUp reaches state 2 and the first send opens a port, reaching 3. For
// example, "Synth B:out" matches index 1. Any name that does not match exactly, including one in a
// different case, falls back to index 0, and so does a missing setting.
TEST_P(OpenByName, TheFirstSendOpensTheNamedOutputOrPortZero) {
    const OpenCase& c = GetParam();
    if (c.setting) IniClass::Schreiben("", "MIDI", "MidiOutDevice", c.setting);
    out().p.ports = {"Synth A:out", "Synth B:out", "Synth C:out"};
    MIDI::StartUp();
    ASSERT_EQ(MIDI::OutStarted, 2);
    MIDI::SendNote(3, 64, 90);
    EXPECT_EQ(MIDI::OutStarted, 3);
    EXPECT_EQ(out().p.opened, std::vector<int>{c.opened});
    EXPECT_EQ(out().p.openedAs, std::vector<std::string>{"RtMidi Output"});
    ASSERT_EQ(out().sent.size(), 1u);
    // SendNote(3, 64, 90) yields status 0x92: channel argument 3 becomes low nibble 2, so channels
    // are counted from 1 here.
    EXPECT_EQ(out().sent[0], (std::array<uint8_t, 3>{0x92, 64, 90}));
    MIDI::SendProgrammChange(1, 5);
    // A second send reuses the open port: there is no second open and one more message goes out.
    EXPECT_EQ(out().p.opened.size(), 1u) << "the open port is kept";
    EXPECT_EQ(out().sent.size(), 2u);
}

TEST_P(OpenByName, TheFirstReceiveOpensTheNamedInputOrPortZero) {
    const OpenCase& c = GetParam();
    if (c.setting) IniClass::Schreiben("", "MIDI", "MidiInDevice", c.setting);
    in().p.ports = {"Synth A:out", "Synth B:out", "Synth C:out"};
    in().waiting = {{0x90, 60, 100}};
    MIDI::StartUp();
    MIDI::Receive();
    EXPECT_EQ(MIDI::InStarted, 3);
    EXPECT_EQ(in().p.opened, std::vector<int>{c.opened});
    EXPECT_EQ(in().p.openedAs, std::vector<std::string>{"RtMidi Input"});
    EXPECT_EQ(MIDI::InMessages.size(), 1u);
    // The chosen keyboard passes clock and sensing; the fallback keeps the default filter.
    const bool matched = c.setting && c.opened != 0;
    EXPECT_EQ(in().filters.size(), matched ? 1u : 0u);
    if (matched) EXPECT_EQ(in().filters[0], (std::vector<bool>{true, false, false}));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenByName,
                         ::testing::Values(OpenCase{"the named port", "Synth B:out", 1},
                                           OpenCase{"the last port", "Synth C:out", 2},
                                           OpenCase{"an absent device", "Old Synth:out", 0},
                                           OpenCase{"names are case-sensitive", "synth b:out", 0},
                                           OpenCase{"no setting", nullptr, 0}));

// OutAuf opens a port by name directly. Opening "A" reaches state 3; opening "B" then closes the
// current port once and opens index 1, and the state stays at 3.
TEST_F(Ports, OpeningAgainClosesThePortAndOpensTheNewName) {
    out().p.ports = {"A", "B"};
    // Before StartUp the component is in state 0, so Send drops the message without touching the
    // fake's ports.
    MIDI::Send(0x90, 60, 1);  // state 0: no client yet, dropped
    EXPECT_TRUE(out().p.opened.empty());
    MIDI::StartUp();
    MIDI::OutAuf("A");
    EXPECT_EQ(MIDI::OutStarted, 3);
    MIDI::OutAuf("B");
    EXPECT_EQ(out().p.closes, 1);
    EXPECT_EQ(out().p.opened, (std::vector<int>{0, 1}));
    EXPECT_EQ(MIDI::OutStarted, 3);
}

// Ports that vanish between StartUp and the first use make the open fail. Each side falls back to
// state 1 and writes a "ports are gone" diagnostic.
TEST_F(Ports, PortsThatVanishBeforeOpeningAreTriedAgainAtTheNextUse) {
    out().p.ports = {"Synth"};
    in().p.ports = {"Keys"};
    MIDI::StartUp();
    out().p.vanishOnOpen = in().p.vanishOnOpen = true;
    // Discards StartUp's diagnostics so the check below sees only what the failed opens wrote.
    said();
    MIDI::Send(0x90, 60, 100);
    MIDI::Receive();
    EXPECT_TRUE(out().p.opened.empty());
    EXPECT_TRUE(in().p.opened.empty());
    EXPECT_EQ(MIDI::OutStarted, 1);
    EXPECT_EQ(MIDI::InStarted, 1);
    const std::string text = said();
    EXPECT_NE(text.find("output ports are gone"), std::string::npos) << text;
    EXPECT_NE(text.find("input ports are gone"), std::string::npos) << text;

    // Back again: the next use counts, opens and delivers.
    out().p.vanishOnOpen = in().p.vanishOnOpen = false;
    out().p.ports = {"Synth"};
    in().p.ports = {"Keys"};
    in().waiting = {{0x90, 62, 70}};
    MIDI::Send(0x90, 61, 100);
    MIDI::Receive();
    EXPECT_EQ(MIDI::OutStarted, 3);
    EXPECT_EQ(MIDI::InStarted, 3);
    EXPECT_EQ(out().sent, (std::vector<std::array<uint8_t, 3>>{{0x90, 61, 100}}));
    ASSERT_EQ(MIDI::InMessages.size(), 1u);
    EXPECT_EQ(MIDI::InMessages.front().Note, 62);
}

// A vanished port allows one retry at the next use. Once that retry finds no ports, OutNochmal is
// cleared and only StartUp recounts the ports.
TEST_F(Ports, AFailedRetryWaitsForTheNextStartUp) {
    out().p.ports = {"Synth"};
    MIDI::StartUp();
    out().p.vanishOnOpen = true;
    MIDI::Send(0x90, 60, 100);  // gone while opening
    // The retry sees no ports and uses itself up, so the state stays at 1.
    MIDI::Send(0x90, 60, 100);  // the retry: no ports
    EXPECT_EQ(MIDI::OutStarted, 1);
    EXPECT_FALSE(MIDI::OutNochmal);
    out().p.vanishOnOpen = false;
    out().p.ports = {"Synth"};
    MIDI::Send(0x90, 60, 100);
    // Even with the ports back, Send does nothing now: state 1 without a pending retry waits for
    // StartUp.
    EXPECT_TRUE(out().p.opened.empty()) << "a side without ports is counted by StartUp";
    MIDI::StartUp();
    MIDI::Send(0x90, 60, 100);
    EXPECT_EQ(out().p.opened, std::vector<int>{0});
    EXPECT_EQ(out().sent.size(), 1u);
}

// Every MIDI entry point is called while the fake throws. None may let an exception escape, device
// lists read empty, neither side may count a port as open, and a "broke down" diagnostic is
// written.
TEST_F(Ports, NothingTheMidiSystemThrowsLeavesTheComponent) {
    out().p.ports = {"Synth"};
    in().p.ports = {"Keys"};
    MIDI::StartUp();
    out().p.throws = in().p.throws = true;
    EXPECT_NO_THROW(MIDI::StartUp());
    EXPECT_NO_THROW(MIDI::Send(0x90, 60, 100));
    EXPECT_NO_THROW(MIDI::Receive());
    EXPECT_NO_THROW(MIDI::OutAuf("Synth"));
    EXPECT_NO_THROW(MIDI::InAuf("Keys"));
    EXPECT_EQ(MIDI::ListOutDevices(0), "");
    EXPECT_EQ(MIDI::ListInDevices(0), "");
    EXPECT_NE(MIDI::OutStarted, 3);
    EXPECT_NE(MIDI::InStarted, 3);
    EXPECT_TRUE(MIDI::InMessages.empty());
    EXPECT_NE(said().find("the MIDI system broke down"), std::string::npos);
    // Once it works again, so does the component.
    out().p.throws = in().p.throws = false;
    // After the fake stops throwing, one StartUp and one Send are enough to open a port and
    // deliver.
    MIDI::StartUp();
    MIDI::Send(0x90, 60, 100);
    EXPECT_EQ(out().sent.size(), 1u);
}

// A device list returns the port name at an index. It returns "" before StartUp, for an index
// outside either end, and for a port removed after StartUp, since the fake is asked on each call.
TEST_F(Ports, DeviceListsNameThePortsOfEachSide) {
    EXPECT_EQ(MIDI::ListOutDevices(0), "") << "before StartUp there is no client";
    out().p.ports = {"Synth A", "Synth B"};
    in().p.ports = {"Keys"};
    MIDI::StartUp();
    const std::pair<int, std::string> outs[] = {{0, "Synth A"}, {1, "Synth B"}, {2, ""}, {-1, ""}};
    for (const auto& [i, name] : outs) EXPECT_EQ(MIDI::ListOutDevices(i), name) << i;
    EXPECT_EQ(MIDI::ListInDevices(0), "Keys");
    EXPECT_EQ(MIDI::ListInDevices(1), "");
    in().p.ports.clear();  // the keyboard was unplugged
    EXPECT_EQ(MIDI::ListInDevices(0), "");
}

struct BytesCase {
    std::vector<uint8_t> bytes;
    int typ, kanal, note, volume;
};

// For example, 0x99 gives Typ 9 from the high nibble and Kanal 9 from the low nibble, while 0xF8
// gives Typ 15 and Kanal 8. Note and Volume come from the second and third bytes, are 0 when a
// byte is missing, and bytes past the third are ignored.
TEST_F(Ports, EachReceivedMessageBecomesARecord) {
    const BytesCase cases[] = {
        {{0x99, 60, 100}, 9, 9, 60, 100},      // Note On, channel 10
        {{0xF8}, 15, 8, 0, 0},                 // timing clock
        {{0xB0, 7}, 11, 0, 7, 0},              // a Control Change cut short
        {{0x80, 61, 64, 1, 2}, 8, 0, 61, 64},  // bytes after the third are ignored
        {{0xE3, 0, 64}, 14, 3, 0, 64},         // Pitch Bend
        {{0xCF, 12}, 12, 15, 12, 0},           // Program Change, channel 16
    };
    in().p.ports = {"Keys"};
    MIDI::StartUp();
    for (const BytesCase& c : cases) in().waiting.push_back(c.bytes);
    // Receive runs two more times than there are messages: once for the empty message and once on
    // a drained queue. Neither call adds a record.
    in().waiting.push_back({});  // an empty message makes no record
    for (size_t i = 0; i < std::size(cases) + 2; ++i) MIDI::Receive();
    ASSERT_EQ(MIDI::InMessages.size(), std::size(cases));
    size_t i = 0;
    // Records keep the order in which the messages arrived.
    for (const MidiMessageTyp& m : MIDI::InMessages) {
        const BytesCase& c = cases[i++];
        EXPECT_EQ(m.Typ, c.typ) << i;
        EXPECT_EQ(m.Kanal, c.kanal) << i;
        EXPECT_EQ(m.Note, c.note) << i;
        EXPECT_EQ(m.Volume, c.volume) << i;
    }
}

struct NextCase {
    const char* what;
    std::vector<int> typen;  // the queue, oldest first
    int typ;
    int expected;  // Typ of the message returned; -1 none
    std::vector<int> left;
};

class NextMessage : public Ports, public ::testing::WithParamInterface<NextCase> {};

// GetNextMessage removes messages from the front until it removes one of the asked type and
// returns that one. With no match it empties the queue and returns the last one removed, and type
// 0 takes the oldest. For example, {11, 9, 8} asking 9 drops 11, returns 9 and leaves {8}.
TEST_P(NextMessage, TakesFromTheFrontUntilTheAskedType) {
    const NextCase& c = GetParam();
    for (int typ : c.typen) {
        MidiMessageTyp m;
        m.Typ = typ;
        // Note is set to 50 + Typ so the check can confirm which queued record came back, not just
        // its type.
        m.Note = 50 + typ;
        MIDI::InMessages.push_back(m);
    }
    std::optional<MidiMessageTyp> got = MIDI::GetNextMessage(c.typ);
    EXPECT_EQ(got.has_value(), c.expected >= 0);
    if (got) {
        EXPECT_EQ(got->Typ, c.expected);
        EXPECT_EQ(got->Note, 50 + c.expected);
    }
    std::vector<int> left;
    for (const MidiMessageTyp& m : MIDI::InMessages) left.push_back(m.Typ);
    EXPECT_EQ(left, c.left);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextMessage,
                         ::testing::Values(NextCase{"Note On found", {11, 9, 8}, 9, 9, {8}},
                                           NextCase{
                                               "no Note On: the last removed", {11, 8}, 9, 8, {}},
                                           NextCase{"the oldest", {11, 9, 8}, 0, 11, {9, 8}},
                                           NextCase{"the first of two", {9, 9}, 9, 9, {9}},
                                           NextCase{"empty", {}, 9, -1, {}},
                                           NextCase{"empty, any type", {}, 0, -1, {}}));

}  // namespace
