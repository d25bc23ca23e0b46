/*
 * Reads the microphone settings, opens the capture device and drains it once per tick into a note
 * listener and a stroke listener. Heard notes, and in rhythm-only lessons strokes, go to the
 * active answer receiver. StartUp must have created Hoerer first: Check, Kalibriere and the meter
 * do nothing without it. Kalibriere sets Kalibrierung to 1, the ticks then only collect attack
 * times until KalibrierEnde, and finishCalibration turns them into Verzoegerung. The static
 * members and recentStrokes are shared by all these steps.
 */
#include "input/Mikrofon.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "audioin/OwnSounds.h"
#include "exercise/RhythmusSpiel.h"
#include "exercise/SpielFenster.h"
#include "lessons/LektionsInstrument.h"
#include "platform/AudioInput.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "settings/IniClass.h"
#include "sound/SoundTyp.h"
#include "state/AntwortEmpfaenger.h"
#include "state/ExerciseState.h"

std::unique_ptr<NoteListener> Mikrofon::Hoerer;
std::unique_ptr<ClapListener> Mikrofon::SchlagHoerer;
std::string Mikrofon::Meldung;
int Mikrofon::Schwelle = Mikrofon::kStandardSchwelle;
int Mikrofon::Verzoegerung = 0;
int Mikrofon::JedeOktave = 0;
int Mikrofon::Kalibrierung = 0;
int64_t Mikrofon::KalibrierEnde = 0;
int64_t Mikrofon::KalibrierBeginn = 0;
std::vector<int64_t> Mikrofon::KalibrierGehoert;

namespace {
std::string midiSetting(const char* key) {
    return IniClass::Lesen("", "MIDI", key);
}

// A heard note this close to a stroke is the stroke's own sound.
constexpr int64_t kSameAttackMs = 80;

// Read-modify-write of the listener's settings, so fields set elsewhere, such as keepOwnSounds,
// survive a change of threshold or delay.
void applyListenerSettings() {
    if (Mikrofon::SchlagHoerer) Mikrofon::SchlagHoerer->setThresholdDb(float(Mikrofon::Schwelle));
    if (!Mikrofon::Hoerer) return;
    NoteListener::Settings settings = Mikrofon::Hoerer->settings();
    settings.thresholdDb = float(Mikrofon::Schwelle);
    settings.delayMs = Mikrofon::Verzoegerung;
    Mikrofon::Hoerer->setSettings(settings);
}

// The sounding MIDI number of the note the exercise asks for; 0 when none is asked.
int gefragteMidi() {
    // Only the practice and examination grades ask for a note, and only while the play window's
    // receiver is the active one. The first note with Aktiv == 1 is the asked one.
    if (Spiel::AktGrade != Spiel::Ueben && Spiel::AktGrade != Spiel::Pruefung) return 0;
    if (!SpielFenster::Haupt || &AntwortEmpfaenger::Aktiv() != &SpielFenster::Antwort()) return 0;
    for (const auto& note : SpielFenster::Haupt->Liste)
        if (note->Aktiv == 1) return KlingendeMidi(note->EchtMidi);
    return 0;
}

void setKeepOwnSounds(bool keep) {
    if (!Mikrofon::Hoerer) return;
    NoteListener::Settings settings = Mikrofon::Hoerer->settings();
    settings.keepOwnSounds = keep;
    Mikrofon::Hoerer->setSettings(settings);
}

// The round trip: for each tone the calibration played, the first attack heard within a
// second after its start; the median of those, when at least three came back.
void finishCalibration() {
    // The tones start 300, 1000, 1700 and 2400 ms after the calibration began. An attack heard up
    // to 20 ms early counts as 0. Example: round trips {130, 95, 110} sort to {95, 110, 130}, and
    // index 3/2 = 1 gives 110. With four values {90, 95, 110, 130}, index 2 gives 110, the upper
    // middle value.
    std::vector<int64_t> wege;
    for (const auto& [start, ende] : OwnSounds::tones) {
        // Tones started before the calibration are not its own.
        if (start < Mikrofon::KalibrierBeginn) continue;
        for (int64_t gehoert : Mikrofon::KalibrierGehoert)
            if (gehoert >= start - 20 && gehoert < start + 1000) {
                wege.push_back(std::max<int64_t>(0, gehoert - start));
                break;
            }
    }
    // Restores the setting that Kalibriere turned off, before either outcome, so a failed run
    // leaves it on too.
    setKeepOwnSounds(true);
    Mikrofon::KalibrierGehoert.clear();
    // With fewer than three round trips, Verzoegerung keeps its old value.
    if (wege.size() < 3) {
        Mikrofon::Kalibrierung = 3;
        diagnostic() << "microphone: the calibration heard " << wege.size() << " of 4 tones";
        return;
    }
    std::sort(wege.begin(), wege.end());
    Mikrofon::Verzoegerung = int(wege[wege.size() / 2]);
    Mikrofon::Kalibrierung = 2;
    // Stored so the next StartUp reads it back.
    IniClass::Schreiben("", "MIDI", "MikroVerzoegerung", std::to_string(Mikrofon::Verzoegerung));
    applyListenerSettings();
    diagnostic() << "microphone: round trip " << Mikrofon::Verzoegerung << " ms";
}

// A rhythm-only lesson is playing a bar: every stroke is a beat.
bool everyStrokeIsABeat() {
    return AntwortEmpfaenger::Aktiv().NimmtSchlaege() && RhythmusSpiel::LektionsArt() == 1;
}

std::vector<int64_t> recentStrokes;  // ms, the last second's

void answerStrokes(const std::vector<int64_t>& strokes) {
    for (int64_t ms : strokes) {
        diagnostic() << "microphone: heard a stroke";
        recentStrokes.push_back(ms);
        AntwortZeit zeit(ms * 1000);
        // A stroke answers as MIDI 0, with its time held in zeit while the receiver takes it.
        AntwortEmpfaenger::Aktiv().EmpfangeNote(0, AntwortEmpfaenger::Mikrofon);
    }
    // Keeps only the last second's strokes, so nearAStroke compares against recent attacks alone.
    std::erase_if(recentStrokes, [](int64_t ms) { return ms < Runtime::millisecs() - 1000; });
}

bool nearAStroke(int64_t ms) {
    // Within 80 ms on either side: a note at 1050 ms matches a stroke at 1000 ms, one at 1080 ms
    // does not.
    return std::any_of(recentStrokes.begin(), recentStrokes.end(),
                       [ms](int64_t stroke) { return std::abs(stroke - ms) < kSameAttackMs; });
}

void fallBack() {
    diagnostic() << "microphone: the device '" << AudioInputPlatform::input()->device()
                 << "' has gone; answers come from the computer keyboard again";
    AudioInputPlatform::input()->close();
    // With Hoerer gone, Check returns at once and Hoert is false.
    Mikrofon::Hoerer.reset();
    Mikrofon::SchlagHoerer.reset();
    Mikrofon::Meldung = "{{The microphone has gone}}";
    // Stops the next StartUp from reopening the device.
    IniClass::Schreiben("", "MIDI", "SignalIn", "0");
}
}  // namespace

void Mikrofon::StartUp() {
    const std::string schwelle = midiSetting("MikroSchwelle");
    // An empty setting gives the default. A stored value, even 0, is used as it is.
    Schwelle = schwelle.empty() ? kStandardSchwelle : IniClass::Value("", "MIDI", "MikroSchwelle");
    Verzoegerung = std::max(0, IniClass::Value("", "MIDI", "MikroVerzoegerung"));
    JedeOktave = IniClass::Value("", "MIDI", "JedeOktave") == 1 ? 1 : 0;
    std::shared_ptr<AudioInput> eingang = AudioInputPlatform::input();
    if (IniClass::Value("", "MIDI", "SignalIn") != 2) {
        if (eingang->isOpen()) eingang->close();
        Hoerer.reset();
        SchlagHoerer.reset();
        return;
    }
    const std::string geraet = midiSetting("AudioInDevice");
    // Reopens when closed, when another device is chosen or when no listener exists. An empty
    // device name keeps the open device.
    if (!eingang->isOpen() || (!geraet.empty() && eingang->device() != geraet) || !Hoerer) {
        Hoerer.reset();
        if (!eingang->open(geraet)) {
            diagnostic() << "microphone: no capture device to listen to";
            Meldung = "{{No microphone found}}";
            return;
        }
        Hoerer = std::make_unique<NoteListener>(eingang->rate());
        SchlagHoerer = std::make_unique<ClapListener>(eingang->rate());
        Meldung.clear();
    }
    // Runs also when the device stays open, so changed settings reach the listeners.
    applyListenerSettings();
}

bool Mikrofon::Hoert() {
    return Hoerer != nullptr;
}

int64_t Mikrofon::NachlaufUs() {
    // A note is confirmed within about 100 ms of its attack, a stroke after 60 ms; then
    // up to a tick (17 ms) and a capture buffer (about 12 ms) pass before it is read.
    return Hoert() ? 150000 : 0;
}

void Mikrofon::Check() {
    if (!Hoerer) return;
    std::shared_ptr<AudioInput> eingang = AudioInputPlatform::input();
    if (eingang->lost()) {
        fallBack();
        return;
    }
    // Everything captured since the last tick, the newest sample captured about now.
    static std::vector<float> puffer;
    // Static so its storage is reused, but cleared so each tick hands on only new samples.
    puffer.clear();
    float stueck[4096];
    size_t gelesen = 0;
    // Reads 4096 samples at a time until the device has nothing more.
    while ((gelesen = eingang->read(stueck, std::size(stueck))) > 0)
        puffer.insert(puffer.end(), stueck, stueck + gelesen);
    if (puffer.empty()) return;
    const std::vector<HeardNote> gehoert =
        Hoerer->listen(puffer.data(), puffer.size(), Runtime::millisecs());
    // Both listeners get the same samples and the same time stamp.
    const std::vector<int64_t> strokes =
        SchlagHoerer ? SchlagHoerer->listen(puffer.data(), puffer.size(), Runtime::millisecs())
                     : std::vector<int64_t>{};
    // While calibrating, nothing is answered; the first tick at or after KalibrierEnde finishes
    // it.
    if (Kalibrierung == 1) {
        for (const HeardNote& note : gehoert) KalibrierGehoert.push_back(note.timeMs);
        if (Runtime::millisecs() >= KalibrierEnde) finishCalibration();
        return;
    }
    const bool strokesAreBeats = everyStrokeIsABeat();
    if (strokesAreBeats) answerStrokes(strokes);
    for (const HeardNote& note : gehoert) {
        // A note this near a stroke is the same attack and is not a second answer.
        if (strokesAreBeats && nearAStroke(note.timeMs)) continue;
        diagnostic() << "microphone: heard MIDI " << note.midi << " ("
                     << int(std::lround(note.cents)) << " cents)";
        AntwortZeit zeit(note.timeMs * 1000);
        AntwortEmpfaenger::Aktiv().EmpfangeNote(ImOktavraum(note.midi),
                                                AntwortEmpfaenger::Mikrofon);
    }
}

void Mikrofon::Kalibriere() {
    if (!Hoerer) return;
    const int64_t jetzt = Runtime::millisecs();
    // Off only for the run; finishCalibration turns it back on.
    setKeepOwnSounds(false);
    Kalibrierung = 1;
    KalibrierBeginn = jetzt;
    KalibrierGehoert.clear();
    for (int k = 0; k < 4; ++k)
        SoundTyp::AddSound(int(jetzt) + 300 + kKalibrierAbstand * k, kKalibrierToene[k], 1, 100,
                           kKalibrierLaenge);
    // 300 + 4 × 700 + 1000 = jetzt + 4100 ms, 1700 ms after the last tone starts, past its
    // one-second window.
    KalibrierEnde = jetzt + 300 + kKalibrierAbstand * 4 + 1000;
}

int Mikrofon::ImOktavraum(int midi) {
    const int gefragt = JedeOktave == 1 ? gefragteMidi() : 0;
    if (gefragt <= 0) return midi;
    // Example: asked 62. Heard 74 gives 0, so 62. Heard 81 gives 7, then -5, so 57. Heard 68 gives
    // 6, which stays above as 68.
    int abstand = ((midi - gefragt) % 12 + 12) % 12;  // 0 to 11 semitones above
    if (abstand > 6) abstand -= 12;
    return gefragt + abstand;
}

MicrophoneMeter Mikrofon::Anzeige() {
    return Hoerer ? Hoerer->meter() : MicrophoneMeter{};
}

std::vector<std::string> Mikrofon::Geraete() {
    return AudioInputPlatform::input()->devices();
}

void Mikrofon::SetzeStartwerte() {
    // Closes the device only while listening.
    if (Hoerer) AudioInputPlatform::input()->close();
    Hoerer.reset();
    SchlagHoerer.reset();
    recentStrokes.clear();
    Meldung.clear();
    Schwelle = kStandardSchwelle;
    Verzoegerung = 0;
    JedeOktave = 0;
    Kalibrierung = 0;
    KalibrierEnde = KalibrierBeginn = 0;
    KalibrierGehoert.clear();
}
