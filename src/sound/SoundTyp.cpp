#include "sound/SoundTyp.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "audioin/OwnSounds.h"
#include "data/Daten.h"
#include "data/Files.h"
#include "lessons/LektionsInstrument.h"
#include "platform/AudioOutput.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "settings/IniClass.h"
#include "sound/MIDI.h"
#include "sound/Metronom.h"

std::list<SoundTyp> SoundTyp::SoundListe;
std::shared_ptr<SampleBank> SoundTyp::Audio = std::make_shared<SampleBank>();
int SoundTyp::SoundNrOffset = 0;
int SoundTyp::AnzahlSounds = 0;
int SoundTyp::AudioViaMidi = 0;
int SoundTyp::MidiOutKanal = 0;
std::string SoundTyp::AngewandteEinstellungen;
std::jthread SoundTyp::Lader;

void SoundTyp::AddSound(int Zeit, int Ton, int Kanal, int Volume, int Lang, int Channel,
                        float Vol2) {
    SoundTyp sound;
    sound.Zeit = Zeit;
    sound.Ton = Ton;
    sound.Kanal = Kanal;
    sound.Volume = Volume;
    sound.Lang = Lang;
    sound.Channel = Channel;
    sound.Vol2 = Vol2;
    SoundListe.push_back(sound);
}

void SoundTyp::CheckListe() {
    // The metronome's look-ahead rides on the same tick; what it hands over is placed on
    // its own frame, whenever this runs.
    Metronom::Tick(Runtime::microsecs());
    const int64_t now = Runtime::millisecs();
    // The endings that WorkOne appends are visited by the same walk.
    for (auto it = SoundListe.begin(); it != SoundListe.end();) {
        if (it->Zeit < now) {
            it->WorkOne();
            it = SoundListe.erase(it);
        } else {
            ++it;
        }
    }
}

void SoundTyp::ResetListe() {
    SoundListe.remove_if([](const SoundTyp& sound) { return sound.Lang > 0; });
}

namespace {
// How long a started tone is heard: a MIDI note until its note-off and the synthesizer's
// release; a sample until its fade has ended (or, without a length, about its own length).
int HoerbareLaenge(int lang, bool viaMidi) {
    if (lang <= 0) return 1500;
    return viaMidi ? lang + 300 : std::max(lang, lang / 4 * 3 + 20 * 20);
}
}  // namespace

void SoundTyp::WorkOne() {
    if (Ton <= 0) return;
    // A microphone in the room must not take the program's own tone for an answer.
    if (Volume > 0)
        OwnSounds::played(Runtime::millisecs(), HoerbareLaenge(Lang, AudioViaMidi == 1));
    if (AudioViaMidi == 1) {
        MIDI::SendNote(Kanal, Ton, Volume);
        if (Lang > 0) AddSound(Zeit + Lang, Ton, Kanal, 0, 0, 0, 1.0f);
        return;
    }
    SpielKlang();
    if (Lang > 0) {
        // The fade starts at three quarters of the length and lowers the volume by a
        // tenth every 20 ms; the sample plays out at the last level.
        for (int k = 0; k <= 20; ++k)
            AddSound(Zeit + (Lang / 4) * 3 + 20 * k, Ton, Kanal, 0, 0, Channel,
                     float(std::pow(0.9, k) * Volume / 127.0));
    }
}

void SoundTyp::SpielKlang() {
    // Notes without a sample (below the first or above the last slot) stay silent.
    if (Ton > SoundNrOffset + AnzahlSounds || Ton < SoundNrOffset) return;
    std::shared_ptr<AudioOutput> ausgabe = AudioPlatform::output();
    if (Volume > 0) {
        std::shared_ptr<const AudioSample> sample = Audio->get(Ton - SoundNrOffset);
        if (!sample) return;
        Channel = ausgabe->cue(sample);
        if (!Channel) return;
        ausgabe->setVolume(Channel, float(Volume) / 127.0f);
        ausgabe->resume(Channel);
    } else if (Volume == 0 && Channel != 0) {
        ausgabe->setVolume(Channel, Vol2);
    }
}

void SoundTyp::StartUpWennGeaendert() {
    std::string einstellungen;
    for (const char* key : {"SignalOut", "MidiInstrument", "AudioOutDevice", "AudioOutName",
                            "MidiOutDevice", "MidiInDevice"})
        einstellungen += IniClass::Lesen("", "MIDI", key) + "\n";
    einstellungen += std::to_string(AusgabeProgramm());  // the lesson's instrument may change it
    if (einstellungen == AngewandteEinstellungen) return;
    AngewandteEinstellungen = einstellungen;
    StartUp();
}

void SoundTyp::StartUp() {
    AudioViaMidi = IniClass::Value("", "MIDI", "SignalOut");
    if (AudioViaMidi != 1) {
        AudioPlatform::output()->open(IniClass::Lesen("", "MIDI", "AudioOutDevice"),
                                      IniClass::Lesen("", "MIDI", "AudioOutName"));
        return;
    }
    MIDI::StartUp();
    int programm = AusgabeProgramm();
    for (int kanal = 1; kanal <= 3; ++kanal) MIDI::SendProgrammChange(kanal, programm);
}

namespace {
void HalteLaderAn() {
    if (!SoundTyp::Lader.joinable()) return;
    SoundTyp::Lader.request_stop();
    SoundTyp::Lader.join();
}
}  // namespace

namespace {
// A new bank for the notes first to last, slot k holding the file fileOf(first + k) (none
// for an empty name); it replaces the bank in use and decodes in the background.
void LoadBank(int first, int last, const std::function<std::string(int)>& fileOf) {
    last = std::min(last, first + SampleBank::kSlots - 1);
    SoundTyp::AnzahlSounds = last - first;
    SoundTyp::SoundNrOffset = first;
    HalteLaderAn();
    auto bank = std::make_shared<SampleBank>();
    for (int k = 0; k <= SoundTyp::AnzahlSounds; ++k) {
        std::string name = fileOf(first + k);
        if (name.empty()) continue;
        std::optional<std::string> bytes = Files::readBytes(DatenPfad + name);
        if (!bytes) {
            diagnostic() << "sound: sample '" << name << "' is missing; its slot stays empty";
            continue;
        }
        bank->set(k, name, std::move(*bytes));
    }
    SoundTyp::Audio = bank;
    std::shared_ptr<AudioOutput> ausgabe = AudioPlatform::output();
    std::string treiber = IniClass::Lesen("", "MIDI", "AudioOutDevice");
    std::string geraet = IniClass::Lesen("", "MIDI", "AudioOutName");
    SoundTyp::Lader = std::jthread([bank, ausgabe, treiber, geraet](std::stop_token stop) {
        ausgabe->open(treiber, geraet);
        bank->decodeAll(stop);
    });
}

std::string FileOf(const std::string& prefix, int note) {
    return prefix + std::to_string(note) + ".ogg";
}
}  // namespace

void SoundTyp::ReloadAudioSounds(const std::string& prefix, int firstMidi) {
    LoadBank(firstMidi, firstMidi + 65, [&](int note) { return FileOf(prefix, note); });
}

void SoundTyp::LoadSampleSet(const SampleSet& set) {
    const SampleSet piano = SampleSets::piano();
    LoadBank(std::min(set.lowest, piano.lowest), std::max(set.highest, piano.highest),
             [&](int note) {
                 if (set.has(note)) return FileOf(set.prefix, note);
                 return piano.has(note) ? FileOf(piano.prefix, note) : std::string();
             });
}

void SoundTyp::LoadAudioInstrument(const std::string& name) {
    LoadSampleSet(SampleSets::find(name));
}

void SoundTyp::WarteAufLader() {
    if (Lader.joinable()) Lader.join();
}

void SoundTyp::SetzeStartwerte() {
    HalteLaderAn();
    SoundListe.clear();
    Audio = std::make_shared<SampleBank>();
    SoundNrOffset = 0;
    AnzahlSounds = 0;
    AudioViaMidi = 0;
    MidiOutKanal = 0;
    AngewandteEinstellungen.clear();
}
