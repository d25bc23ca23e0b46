/*
 * Manages one MIDI output and one MIDI input client, each with a state: 0 not started, 1 client
 * made but no ports found, 2 ports present but none open, 3 a port open. StartUp and the Starte
 * helpers make the clients through the installed driver and count their ports. Send and Receive
 * open the port named in the settings on first use, then send bytes or queue received messages
 * with their time. Every call into a client goes through Sicher, so a throw becomes one diagnostic
 * line and a fallback value. States that last are reported once, through flags that replacing a
 * client or SetzeStartwerte clears.
 */
#include "sound/MIDI.h"

#include <exception>

#include "platform/Diagnostics.h"
#include "settings/IniClass.h"

std::shared_ptr<MidiOutput> MIDI::MidiOut;
std::shared_ptr<MidiInput> MIDI::MidiIn;
int MIDI::OutStarted = 0;
int MIDI::InStarted = 0;
std::list<MidiMessageTyp> MIDI::InMessages;
// Set when the ports vanished while opening; it lets the next Send retry from state 1. InNochmal
// does the same for Receive.
bool MIDI::OutNochmal = false;
bool MIDI::InNochmal = false;
int MIDI::FalscherKanal = 1;  // 1 is a good channel: nothing reported yet
// Set once the dropped-messages line is written, and cleared when an output port opens, so a later
// loss is reported again.
bool MIDI::VerwerfenGesagt = false;

namespace {

// What was said about a side, so that a state that lasts is reported once.
struct Gesagt {
    bool keinClient = false;
    bool keinePorts = false;
};
// One record per side; SetzeAusgang, SetzeEingang and SetzeStartwerte clear them so a new client
// reports afresh.
Gesagt gesagtAus, gesagtEin;

// Runs one call into a client; whatever it throws stays here.
template <class F, class R>
R Sicher(const char* was, R sonst, F&& aufruf) {
    // The lambda's result is returned as is; any exception, typed or not, ends in `sonst`.
    try {
        return aufruf();
    } catch (const std::exception& e) {
        diagnostic() << "midi: " << was << " failed: " << e.what();
    } catch (...) {
        diagnostic() << "midi: " << was << " failed";
    }
    return sonst;
}

template <class Client>
int Zaehle(Client& client) {
    int n = Sicher("counting the ports", 0, [&] { return client.portCount(); });
    // A negative count from a client is taken as no ports.
    return n < 0 ? 0 : n;
}

template <class Client>
std::string Name(Client& client, int index) {
    return Sicher("reading a port name", std::string(), [&] { return client.portName(index); });
}

// One side of StartUp: 0 makes the client, 1 counts again, 2 and 3 stay.
template <class Client, class Make>
void StarteSeite(std::shared_ptr<Client>& client, int& state, Gesagt& gesagt, const char* seite,
                 Make&& make) {
    if (state == 0) {
        // A client installed by SetzeAusgang or SetzeEingang is kept; make runs only when there is
        // none.
        if (!client) client = make();
        if (!client) {
            if (!gesagt.keinClient)
                diagnostic() << "midi: no MIDI " << seite
                             << " client; the program runs without MIDI " << seite;
            gesagt.keinClient = true;
            return;
        }
        state = 1;
    }
    if (state == 1) {
        // State 1 recounts on every call, so ports that appear later move the side to 2 and rearm
        // the no-ports report.
        if (Zaehle(*client) > 0) {
            state = 2;
            gesagt.keinePorts = false;
        } else if (!gesagt.keinePorts) {
            diagnostic() << "midi: the MIDI " << seite << " has no ports";
            gesagt.keinePorts = true;
        }
    }
}

void StarteAusgang() {
    StarteSeite(MIDI::MidiOut, MIDI::OutStarted, gesagtAus, "output", [] {
        // With no driver installed the lambda yields null, which leaves the side in state 0.
        return MidiPlatform::treiber()
                   ? Sicher("making the output client", std::shared_ptr<MidiOutput>(),
                            [] { return MidiPlatform::treiber()->neuerAusgang(MIDI::OUT_CLIENT); })
                   : nullptr;
    });
}

void StarteEingang() {
    StarteSeite(MIDI::MidiIn, MIDI::InStarted, gesagtEin, "input", [] {
        return MidiPlatform::treiber()
                   ? Sicher("making the input client", std::shared_ptr<MidiInput>(),
                            [] {
                                return MidiPlatform::treiber()->neuerEingang(MIDI::IN_CLIENT,
                                                                             MIDI::IN_QUEUE);
                            })
                   : nullptr;
    });
}

// Output first, then input.
void Starte() {
    StarteAusgang();
    StarteEingang();
}

// Opening by name, the same for both sides. Returns the index opened, or -1.
template <class Client, class Matched>
int OeffneSeite(Client& client, int& state, bool& nochmal, const std::string& name,
                const char* portName, const char* seite, Matched&& matched) {
    // Opening again closes the open port first and drops to 2, so a different name can be chosen.
    if (state == 3) {
        Sicher("closing a port", 0, [&] {
            client.closePort();
            return 0;
        });
        state = 2;
    }
    // States 0 and 1 have no ports to open.
    if (state != 2) return -1;
    const int count = Zaehle(client);
    for (int i = 0; i < count; ++i) {
        // Names must match exactly; only the first matching port is tried.
        if (Name(client, i) != name) continue;
        if (Sicher("opening a port", false, [&] { return client.openPort(i, portName); })) {
            state = 3;
            matched();
            return i;
        }
        break;  // the named port went away while it was being opened
    }
    // With no match, including an empty name, port 0 is opened instead; for example, name "X"
    // absent among two ports opens port 0 and returns 0 without calling matched.
    if (count > 0 &&
        Sicher("opening a port", false, [&] { return client.openPort(0, portName); })) {
        state = 3;
        diagnostic() << "midi: no " << seite << " port is named \"" << name << "\"; port 0 \""
                     << Name(client, 0) << "\" is open";
        return 0;
    }
    // The ports vanished between counting and opening: count again at the next use.
    state = 1;
    // Send or Receive sees state 1 with this flag and tries to open again.
    nochmal = true;
    diagnostic() << "midi: the " << seite << " ports are gone; no port is open";
    return -1;
}

// Channels 1 to 16 as the low nibble 0 to 15; anything else plays on channel 1.
int KanalNibble(int Kanal) {
    // Kanal 17 sends on nibble 0 and is reported; a second 17 stays silent, while 0 and then 17
    // report each change. FalscherKanal starts at 1, which never fails this test, so the first bad
    // channel is always reported.
    if (Kanal < 1 || Kanal > 16) {
        if (MIDI::FalscherKanal != Kanal)
            diagnostic() << "midi: channel " << Kanal << " is not 1 to 16; sending on channel 1";
        MIDI::FalscherKanal = Kanal;
        return 0;
    }
    // For example, channel 10 gives nibble 9, so a Note On status is 0x90 + 9 = 0x99.
    return Kanal - 1;
}

bool IstDatenbyte(int wert) {
    // MIDI data bytes carry 7 bits; a status byte has the top bit set.
    return wert >= 0 && wert <= 127;
}

}  // namespace

void MIDI::StartUp() {
    // Clients are made and counted first; startUp runs only on a side that has a client.
    Starte();
    if (MidiOut)
        Sicher("starting the output", 0, [] {
            MidiOut->startUp();
            return 0;
        });
    if (MidiIn)
        Sicher("starting the input", 0, [] {
            MidiIn->startUp();
            return 0;
        });
}

void MIDI::CountPortsAgain() {
    // Only state 1 is recounted: state 0 still needs a client, and states 2 and 3 already have
    // ports.
    if (OutStarted == 1) StarteAusgang();
    if (InStarted == 1) StarteEingang();
}

// Opening needs only its own side started.
void MIDI::OutAuf(const std::string& name) {
    StarteAusgang();
    if (!MidiOut) return;
    OeffneSeite(*MidiOut, OutStarted, OutNochmal, name, OUT_PORT, "output", [] {});
    // An open port rearms the dropped-messages report.
    if (OutStarted == 3) VerwerfenGesagt = false;
}

void MIDI::InAuf(const std::string& name) {
    StarteEingang();
    if (!MidiIn) return;
    // The filter is set only when the named port opens, not when port 0 is opened as the fallback.
    OeffneSeite(*MidiIn, InStarted, InNochmal, name, IN_PORT, "input", [] {
        // The chosen keyboard: system exclusive is dropped, clock and sensing pass.
        Sicher("setting the input filter", 0, [] {
            MidiIn->ignoreTypes(true, false, false);
            return 0;
        });
    });
}

void MIDI::Send(int byte0, int byte1, int byte2) {
    // The port opens lazily on the first send: state 2 has ports but none open, and state 1 with
    // OutNochmal had ports vanish. The flag is cleared first, so only a failed open sets it again.
    if (OutStarted == 2 || (OutStarted == 1 && OutNochmal)) {
        OutNochmal = false;
        OutAuf(IniClass::Lesen("", "MIDI", "MidiOutDevice"));
    }
    if (OutStarted == 3) {
        // Each value keeps its low 8 bits; SendNote and SendProgrammChange check the data bytes
        // before calling.
        const std::array<uint8_t, 3> bytes{uint8_t(byte0), uint8_t(byte1), uint8_t(byte2)};
        Sicher("sending", 0, [&] {
            MidiOut->send(bytes);
            return 0;
        });
        return;
    }
    // The line is written once until a port opens again.
    if (!VerwerfenGesagt) diagnostic() << "midi: no output port is open; messages are dropped";
    VerwerfenGesagt = true;
}

void MIDI::SendNote(int Kanal, int Note, int Volume) {
    if (!IstDatenbyte(Note) || !IstDatenbyte(Volume)) {
        diagnostic() << "midi: note " << Note << " with velocity " << Volume
                     << " is no Note On; not sent";
        return;
    }
    // A velocity of 0 is sent as a Note On too.
    Send(0x90 + KanalNibble(Kanal), Note, Volume);
}

void MIDI::SendProgrammChange(int Kanal, int Programm) {
    if (!IstDatenbyte(Programm)) {
        diagnostic() << "midi: program " << Programm << " is not 0 to 127; not sent";
        return;
    }
    // The program change goes through Send as three bytes, the last being 0.
    Send(0xC0 + KanalNibble(Kanal), Programm, 0);
}

void MIDI::Receive() {
    // Opens the input from the settings the same way Send opens the output.
    if (InStarted == 2 || (InStarted == 1 && InNochmal)) {
        InNochmal = false;
        InAuf(IniClass::Lesen("", "MIDI", "MidiInDevice"));
    }
    if (InStarted != 3) return;
    int64_t zeitUs = 0;
    std::vector<uint8_t> bytes = Sicher("receiving", std::vector<uint8_t>(),
                                        [&zeitUs] { return MidiIn->receiveTimed(zeitUs); });
    // An empty vector means no message was waiting or the call failed; each call takes at most one
    // message.
    if (bytes.empty()) return;
    MidiMessageTyp message = MidiMessageTyp::AusBytes(bytes);
    message.ZeitUs = zeitUs;
    InMessages.push_back(message);
}

// Typ 0 takes the front message. Any other typ discards messages from the front until one matches;
// if none does, the queue is emptied and the last discarded message is returned. For example, [typ
// 1, typ 2] asked for 3 returns the typ 2 message and leaves the queue empty.
std::optional<MidiMessageTyp> MIDI::GetNextMessage(int typ) {
    std::optional<MidiMessageTyp> zuletzt;
    while (!InMessages.empty()) {
        zuletzt = InMessages.front();
        InMessages.pop_front();
        if (typ == 0 || zuletzt->Typ == typ) return zuletzt;
    }
    return zuletzt;
}

namespace {
template <class Client>
std::string ListeSeite(Client* client, int i) {
    // No client or an index outside the current count gives an empty string; so does a failed name
    // read.
    if (!client || i < 0 || i >= Zaehle(*client)) return "";
    return Name(*client, i);
}
}  // namespace

std::string MIDI::ListOutDevices(int i) {
    return ListeSeite(MidiOut.get(), i);
}

std::string MIDI::ListInDevices(int i) {
    return ListeSeite(MidiIn.get(), i);
}

void MIDI::SetzeTreiber(std::shared_ptr<MidiTreiber> treiber) {
    // Installing a driver makes no client; StartUp, OutAuf or InAuf do that.
    MidiPlatform::install(std::move(treiber));
}

void MIDI::SetzeAusgang(std::shared_ptr<MidiOutput> ausgang) {
    // A replaced client starts over in state 0 with fresh once-flags, then is counted so it
    // reaches state 1 or 2.
    MidiOut = std::move(ausgang);
    OutStarted = 0;
    OutNochmal = false;
    gesagtAus = {};
    if (MidiOut) StarteAusgang();
}

void MIDI::SetzeEingang(std::shared_ptr<MidiInput> eingang) {
    MidiIn = std::move(eingang);
    InStarted = 0;
    InNochmal = false;
    gesagtEin = {};
    if (MidiIn) StarteEingang();
}

void MIDI::SetzeStartwerte() {
    // Restores every static to its first value, the queued input messages included.
    MidiOut.reset();
    MidiIn.reset();
    OutStarted = InStarted = 0;
    OutNochmal = InNochmal = false;
    InMessages.clear();
    FalscherKanal = 1;
    VerwerfenGesagt = false;
    gesagtAus = {};
    gesagtEin = {};
}
