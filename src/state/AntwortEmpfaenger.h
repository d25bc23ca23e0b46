#pragma once
// Where the answer devices report. The piano, the note-name buttons, the computer
// keyboard, the MIDI keyboard and the microphone tell the installed receiver which note was played
// (a MIDI number) or named (a chroma); none of them knows who listens. The exercise installs its
// receiver at start-up; a dialog that takes answers installs its own while it is active
// (EmpfaengerLeihe) and the previous one is back when it closes.
//
// Each device holds an AntwortZeit around its call, naming when the answer happened (the
// MIDI message's arrival, the key event's time, the heard onset): a receiver that judges
// timing reads it from EreignisZeitUs() rather than the tick that delivered the answer.

#include <cstdint>
#include <list>

#include "platform/MidiMessageTyp.h"

class AntwortEmpfaenger {
  public:
    // Where an answer came from.
    static constexpr int Maus = 1, MidiTastatur = 2, Tastatur = 3, Mikrofon = 4;

    virtual ~AntwortEmpfaenger() = default;
    // A played key (piano, MIDI keyboard) or a heard note (microphone).
    virtual void EmpfangeNote(int midi, int quelle) = 0;
    // A named note (buttons, letter keys).
    virtual void EmpfangeChroma(int chroma, int quelle) = 0;
    // A stack named on the naming panel: an INT_ index, or a chord's CHO_ index.
    virtual void EmpfangeName(int art, int quelle) {}
    // The MIDI number a named note sounds at when the buttons play it.
    virtual int Klang(int chroma) { return chroma; }
    // The received MIDI messages, oldest first: by default the first note-on with a
    // velocity of at least 2 is a played key; what follows it waits for the next tick.
    virtual void EmpfangeMidi(std::list<MidiMessageTyp>& wartend);
    // Whether the space bar counts as an unpitched hit, EmpfangeNote(0, Tastatur).
    virtual bool NimmtSchlaege() const { return false; }

    // When the answer being delivered now happened, in program microseconds; outside an
    // AntwortZeit, now.
    static int64_t EreignisZeitUs();

    // The installed receiver; one that ignores everything when none is installed.
    static AntwortEmpfaenger& Aktiv();
    // Installs `empfaenger` (none: the ignoring one) and returns the previous one.
    static AntwortEmpfaenger* Installiere(AntwortEmpfaenger* empfaenger);
    static void SetzeStartwerte();
};

// Names the time of the answer a device delivers within its lifetime; nested guards put
// the outer time back when they end.
class AntwortZeit {
  public:
    explicit AntwortZeit(int64_t zeitUs);
    ~AntwortZeit();
    AntwortZeit(const AntwortZeit&) = delete;
    AntwortZeit& operator=(const AntwortZeit&) = delete;

  private:
    bool hatteVorher_;
    int64_t vorher_;
};

// Installs a receiver for its own lifetime and puts the previous one back.
class EmpfaengerLeihe {
  public:
    explicit EmpfaengerLeihe(AntwortEmpfaenger& empfaenger)
        : vorher_(AntwortEmpfaenger::Installiere(&empfaenger)) {}
    ~EmpfaengerLeihe() { AntwortEmpfaenger::Installiere(vorher_); }
    EmpfaengerLeihe(const EmpfaengerLeihe&) = delete;
    EmpfaengerLeihe& operator=(const EmpfaengerLeihe&) = delete;

  private:
    AntwortEmpfaenger* vorher_;
};
