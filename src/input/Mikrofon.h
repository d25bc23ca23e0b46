#pragma once
// Answering through a microphone. While "SignalIn" is 2 the chosen capture device
// ("AudioInDevice") is open, and every tick hands what it captured to the note listener;
// a heard note goes to the installed answer receiver exactly as a played MIDI key does,
// with its sounding MIDI number. With "JedeOktave" the note is moved into the octave of
// the note asked for, so only its pitch class is judged. A device that goes away is said
// once, and the input falls back to the computer keyboard.
//
// A rhythm-only lesson takes any stroke as a beat: there a clap, a tap on the table or a
// drum stick (ClapListener) answers too, with its attack's time; a note heard with it is
// the same attack and is not a second beat.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audioin/ClapListener.h"
#include "audioin/NoteListener.h"

class Mikrofon {
  public:
    // Class-wide state.
    static std::unique_ptr<NoteListener> Hoerer;        // while a device is open
    static std::unique_ptr<ClapListener> SchlagHoerer;  // with it
    static std::string Meldung;  // what went wrong last, as a language token; empty if nothing
    static int Schwelle;         // "MikroSchwelle": the level below which nothing counts, dB
    static int Verzoegerung;     // "MikroVerzoegerung": the round trip of own tones, ms
    static int JedeOktave;       // "JedeOktave": 1 judges by pitch class alone

    static constexpr int kStandardSchwelle = -45;

    // The delay calibration: four tones through the output, heard back.
    static int Kalibrierung;         // 0 none yet, 1 running, 2 measured, 3 not heard back
    static int64_t KalibrierEnde;    // when the running one gives up
    static int64_t KalibrierBeginn;  // tones started from then on are the calibration's
    static std::vector<int64_t> KalibrierGehoert;  // attacks heard while it runs
    static constexpr int kKalibrierToene[4] = {72, 76, 79, 84};
    static constexpr int kKalibrierAbstand = 700, kKalibrierLaenge = 300;

    // Applies the settings: opens the chosen device while "SignalIn" is 2, else closes it.
    static void StartUp();
    // Once per tick: listens to what was captured and hands on the notes heard.
    static void Check();
    // True while a device is open and listened to.
    static bool Hoert();
    // How long after its attack a heard note or stroke has been handed on at the latest
    // (the listener's confirmation, a tick and the capture's buffer); 0 while not listening.
    static int64_t NachlaufUs();
    // What the microphone check shows; all quiet while nothing is open.
    static MicrophoneMeter Anzeige();
    // Starts the delay calibration (only while listening); the ticks finish it and
    // write "MikroVerzoegerung".
    static void Kalibriere();
    // The capture devices, by name.
    static std::vector<std::string> Geraete();
    // The MIDI number to hand on for a heard note: `midi` itself, or with "JedeOktave" the
    // one of its pitch class nearest the note asked for.
    static int ImOktavraum(int midi);

    static void SetzeStartwerte();
};
