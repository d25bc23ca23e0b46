/*
 * Carries out the settings dialog's choices. Each choose function writes its value with IniClass
 * into the "Allgemein" or "MIDI" section and then hands it to the running modules, such as Spiel,
 * KlavierTyp, MIDI, Mikrofon, SoundTyp and the audio output. Read-only helpers build the lists the
 * dialog shows and convert between the "NoteLang" value and the four length boxes. The
 * teacher-page choosers check their text first; when it is refused they write nothing and return
 * false, so the dialog can show the matching refused text.
 */
#include "dialogs/SettingsChoices.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "data/Daten.h"
#include "dialogs/Dialog.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/QuestionFenster.h"
#include "exercise/Spiel.h"
#include "i18n/Sprache.h"
#include "input/KlavierTyp.h"
#include "input/Mikrofon.h"
#include "input/TastenFeldTyp.h"
#include "lessons/Lektion.h"
#include "lessons/LektionsInstrument.h"
#include "music/ChromaTyp.h"
#include "music/Instrument.h"
#include "music/Listen.h"
#include "platform/AudioOutput.h"
#include "platform/Diagnostics.h"
#include "platform/Ui.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "sound/MIDI.h"
#include "sound/Phrasen.h"
#include "sound/SoundTyp.h"
#include "text/Text.h"

namespace SettingsChoices {

int MidiInKanal = 0;

namespace {
// Upper bound on the MIDI port indices the device lists query.
constexpr int kMaxPorts = 11;
// Upper bound on the General MIDI name keys read from Listen.Ini.
constexpr int kMaxGm = 88;

void writeGeneral(const std::string& key, const std::string& value) {
    IniClass::Schreiben("", "Allgemein", key, value);
}
void writeMidi(const std::string& key, const std::string& value) {
    IniClass::Schreiben("", "MIDI", key, value);
}
// The piano offers the keys the current lesson sounds on its instrument.
void fitPianoToLesson() {
    const auto& lektion = Lektion::AktLektion;
    // Without a current lesson the piano keeps its keys; otherwise its range follows the lesson's
    // lowest and highest MIDI notes after KlingendeMidi.
    if (lektion)
        KlavierTyp::PassendeTastatur(KlingendeMidi(lektion->MinimumMidi),
                                     KlingendeMidi(lektion->MaximumMidi));
}

// The parts each box adds, so that "NoteLang" weighs the lengths as the feed expects.
const std::array<const char*, 4> kLengthParts = {"8", "4|4", "2|2|2|2", "1|1"};

// Maps one NoteLang part back to its box; any other part gives -1, which boxesFor assigns to the
// box of the part before it.
int boxOfPart(const std::string& part) {
    if (part == "8") return 0;
    if (part == "4") return 1;
    if (part == "2") return 2;
    if (part == "1") return 3;
    return -1;
}

template <class Name>
std::vector<std::string> namesUpToEmpty(int most, Name&& name) {
    std::vector<std::string> names;
    // Stops at the first empty name or after `most` calls: port names "A", "B", "" give two
    // entries, and the third call is the last one made.
    for (int i = 0; i < most; ++i) {
        std::string each = name(i);
        if (each.empty()) break;
        names.push_back(each);
    }
    return names;
}

void relabelButtons() {
    TastenFeldTyp::SwitchNames();
}

bool isPort(const std::string& text) {
    // The length check keeps std::stoi from overflowing; "0" and "65536" pass the digit test but
    // fail the range.
    if (!text::isDigits(text) || text.size() > 5) return false;
    const int port = std::stoi(text);
    return port >= 1 && port <= 65535;
}

bool isHostLabel(const std::string& label) {
    // A label holds 1 to 63 letters, digits or hyphens and neither starts nor ends with a hyphen.
    if (label.empty() || label.size() > 63) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

// A host name of dot-separated labels, or four numbers 0 to 255.
bool isHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    std::vector<std::string> labels;
    size_t start = 0;
    // Splits at every dot and keeps empty pieces, so "a..b" or a trailing dot yields an empty
    // label that isHostLabel refuses.
    for (size_t dot = host.find('.');; dot = host.find('.', start)) {
        labels.push_back(host.substr(start, dot == std::string::npos ? dot : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    bool allDigits = true;
    for (const std::string& label : labels) {
        if (!isHostLabel(label)) return false;
        allDigits = allDigits && text::isDigits(label);
    }
    // A name with any non-digit label passes unless its last label is all digits: "host1.lan"
    // passes, "lan.1" does not.
    if (!allDigits) return !text::isDigits(labels.back());  // a name ends in a word, not a number
    if (labels.size() != 4) return false;
    for (const std::string& label : labels)
        if (label.size() > 3 || std::stoi(label) > 255) return false;
    return true;
}

}  // namespace

std::string noteLangFor(const LengthBoxes& boxes) {
    std::string value;
    // Boxes are joined in box order: whole and quarter checked give "8|2|2|2|2", and no box
    // checked gives an empty string.
    for (int box = 0; box < 4; ++box) {
        if (!boxes[box]) continue;
        if (!value.empty()) value += "|";
        value += kLengthParts[box];
    }
    return value;
}

LengthBoxes boxesFor(const std::string& noteLang) {
    LengthBoxes boxes{};
    int previous = 0;  // a stray first part checks the whole-note box
    for (const std::string& part : ListenIni::splitBars(noteLang)) {
        const int box = boxOfPart(part);
        // Each known part sets the box that later unknown parts fall back to: "4|2" checks half
        // and quarter, and "4|x" checks only half.
        if (box >= 0) previous = box;
        boxes[previous] = true;
    }
    return boxes;
}

std::string noteLangOnOpen() {
    std::string value = IniClass::Lesen("", "Allgemein", "NoteLang");
    if (value.empty()) {
        value = "4|2";  // the feed's own default
        writeGeneral("NoteLang", value);
    }
    return value;
}

LengthBoxes clickLengthBox(LengthBoxes boxes, int clicked) {
    // The boxes passed in already show the state after the click, so an empty value means the
    // click unchecked the last box; an out-of-range index then leaves all four unchecked.
    if (noteLangFor(boxes).empty()) {
        if (clicked >= 0 && clicked < 4) boxes[clicked] = true;
        return boxes;
    }
    writeGeneral("NoteLang", noteLangFor(boxes));
    return boxes;
}

std::vector<std::string> midiOutputNames() {
    // While MIDI::OutStarted is below 2, no output ports are listed; the input list follows
    // MIDI::InStarted the same way.
    if (MIDI::OutStarted < 2) return {};
    return namesUpToEmpty(kMaxPorts, [](int i) { return MIDI::ListOutDevices(i); });
}

std::vector<std::string> midiInputNames() {
    if (MIDI::InStarted < 2) return {};
    return namesUpToEmpty(kMaxPorts, [](int i) { return MIDI::ListInDevices(i); });
}

std::vector<std::string> audioDriverNames() {
    std::vector<std::string> names;
    for (const std::string& driver : AudioPlatform::output()->drivers()) {
        if (driver.empty() || driver == "NULL") break;
        names.push_back(driver);
    }
    return names;
}

std::vector<AudioOutputEntry> audioOutputEntries() {
    std::shared_ptr<AudioOutput> output = AudioPlatform::output();
    const std::string inUse = output->driver();
    auto standard = [](const std::string& driver) {
        // The token stays in the entry: the list shows it in the language of the moment.
        return AudioOutputEntry{"{{Default output}} (" + driver + ")", driver, ""};
    };
    std::vector<AudioOutputEntry> entries;
    if (!inUse.empty()) {
        entries.push_back(standard(inUse));
        // Devices are listed only for the driver in use: with driver X holding device D, the list
        // starts "{{Default output}} (X)", then "D (X)", then each other driver's default.
        for (const std::string& device : output->devices())
            entries.push_back({device + " (" + inUse + ")", inUse, device});
    }
    for (const std::string& driver : audioDriverNames())
        if (driver != inUse) entries.push_back(standard(driver));
    return entries;
}

int activeAudioOutput(const std::vector<AudioOutputEntry>& entries) {
    std::shared_ptr<AudioOutput> output = AudioPlatform::output();
    std::string driver = output->driver(), device = output->device();
    // With no output open, the saved choice is matched instead, so the dialog marks what the
    // settings name.
    if (driver.empty()) {
        driver = IniClass::Lesen("", "MIDI", "AudioOutDevice");
        device = IniClass::Lesen("", "MIDI", "AudioOutName");
    }
    // Driver and device must both match; an empty device matches the driver's default entry, whose
    // device is empty.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].driver == driver && entries[i].device == device) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> gmNames() {
    return namesUpToEmpty(kMaxGm, [](int i) {
        return IniClass::Lesen(DatenPfad + "Listen.Ini", "GM", std::to_string(i));
    });
}

std::vector<std::string> audioInstrumentNames() {
    std::vector<std::string> names;
    for (const SampleSet& set : SampleSets::all()) names.push_back(set.name);
    return names;
}

int instrumentOnOpen() {
    int instrument = IniClass::Value("", "Allgemein", "Instrument");
    // A missing setting reads as 0; it becomes 1 and is written back.
    if (instrument == 0) {
        instrument = 1;
        writeGeneral("Instrument", "1");
    }
    Spiel::AktMusikInstrument = instrument;
    return instrument;
}

void choosePiano(bool fitting) {
    // Both piano radios store "1" as the instrument; only KurzesKlavier tells them apart.
    writeGeneral("Instrument", "1");
    writeGeneral("KurzesKlavier", fitting ? "1" : "0");
    Spiel::AktMusikInstrument = Spiel::Klavier;
    fitPianoToLesson();
}

std::vector<std::string> ownInstrumentNames() {
    std::vector<std::string> names;
    for (const Instrument& instrument : Instrument::Alle())
        names.push_back(std::string("{{") + instrument.NameKey + "}}");
    return names;
}

int ownInstrumentPosition() {
    const Instrument& eigenes = Instrument::Eigenes();
    // The position is a pointer difference, so it holds only while Eigenes refers to an element of
    // the same storage that Alle returns.
    return static_cast<int>(&eigenes - Instrument::Alle().data());
}

void chooseOwnInstrument(int p) {
    const auto alle = Instrument::Alle();
    // Positions outside the list are ignored and nothing changes.
    if (p < 0 || p >= static_cast<int>(alle.size())) return;
    Instrument::WaehleEigenes(alle[p]);
    fitPianoToLesson();
    SoundTyp::StartUpWennGeaendert();  // the MIDI output plays the new instrument
}

void chooseGuitar() {
    writeGeneral("Instrument", "3");
    Spiel::AktMusikInstrument = Spiel::Gitarre;
}

void chooseNoteNames(int set) {
    // The by-hand mark is written with the set, so a later language switch keeps these names.
    writeGeneral(kNamesByHand, "1");
    writeGeneral("NotenNamen", std::to_string(set));
    ChromaTyp::SwitchNotenNamen();
    relabelButtons();
}

void chooseOctaveNames(int style) {
    // Marking the choice as by hand keeps chooseLanguage from replacing these octave marks.
    writeGeneral(kOctavesByHand, "1");
    writeGeneral("OktavName", std::to_string(style));
    OktavName = style;
    relabelButtons();
}

std::vector<std::string> offeredLanguages() {
    std::vector<std::string> namen;
    for (const SprachEintrag& sprache : Sprachen()) {
        // Stops at the first language whose table at its list position is not loaded, so each
        // entry's index is the slot chooseLanguage accepts.
        if (!SprachTabelle(static_cast<int>(namen.size()))) break;
        namen.push_back(sprache.Name);
    }
    return namen;
}

int noteNamesOfLanguage(int sprache) {
    const SprachEintrag* eintrag = SprachEintragVon(sprache);
    return eintrag ? eintrag->NotenNamen : 0;
}

int octaveMarksOfLanguage(int sprache) {
    const SprachEintrag* eintrag = SprachEintragVon(sprache);
    return eintrag ? eintrag->OktavName : 0;
}

bool noteNamesChosenByHand(int bisherigeSprache) {
    const std::string vonHand = IniClass::Lesen("", "Allgemein", kNamesByHand);
    // An explicit mark decides: "1" keeps the names, and any other stored value lets the language
    // set them.
    if (!vonHand.empty()) return vonHand == "1";
    // A settings file from before the choice was remembered: names other than those of
    // the language they were used with can only have been chosen by hand.
    const std::string namen = IniClass::Lesen("", "Allgemein", "NotenNamen");
    // With no mark, NotenNamen "5" and a previous language whose set is 0, the names count as
    // chosen by hand and stay; an empty NotenNamen never counts.
    return !namen.empty() && LenientInt(namen) != noteNamesOfLanguage(bisherigeSprache);
}

void chooseLanguage(int p) {
    // A negative slot, or one without a loaded table, is refused before anything is written.
    if (p < 0 || !SprachTabelle(p)) return;
    // The old language is read before the switch because noteNamesChosenByHand compares the stored
    // names with that language's set.
    const int bisher = AktSprache;
    writeGeneral("Sprache", std::to_string(p));
    if (!noteNamesChosenByHand(bisher)) {
        writeGeneral("NotenNamen", std::to_string(noteNamesOfLanguage(p)));
        ChromaTyp::SwitchNotenNamen();
        relabelButtons();
    }
    // Octave marks follow the new language unless the mark is exactly "1"; a settings file without
    // the mark always follows.
    if (IniClass::Lesen("", "Allgemein", kOctavesByHand) != "1") {
        OktavName = octaveMarksOfLanguage(p);
        writeGeneral("OktavName", std::to_string(OktavName));
        relabelButtons();
    }
    // The books come in the new language before the exercise is reset by the switch.
    AktSprache = p;
    LektionenBrowser::FolgeSprache();
    MainWindowHooks::switchLanguage(p);
}

void chooseInput(int signalIn) {
    writeMidi("SignalIn", std::to_string(signalIn));
    // Restarting the microphone lets it act on the new input source at once.
    Mikrofon::StartUp();
}

void chooseOutput(int signalOut) {
    writeMidi("SignalOut", std::to_string(signalOut));
    SoundTyp::AudioViaMidi = signalOut;
}

void chooseKeySound(bool on) {
    writeMidi("TastaturTonAn", on ? "1" : "0");
}

void chooseGmProgram(int p) {
    // A negative program is ignored, so nothing is written or sent.
    if (p < 0) return;
    writeMidi("MidiInstrument", std::to_string(p));
    for (int kanal = 1; kanal <= 3; ++kanal) MIDI::SendProgrammChange(kanal, p);
}

void chooseMidiOutput(const std::string& name) {
    writeMidi("MidiOutDevice", name);
    midiDevicesChanged();
}

void chooseMidiInput(const std::string& name) {
    writeMidi("MidiInDevice", name);
    midiDevicesChanged();
}

void chooseAudioOutput(const std::string& driver, const std::string& device) {
    writeMidi("AudioOutDevice", driver);
    writeMidi("AudioOutName", device);
    // The settings are written before the output opens, so activeAudioOutput can still match them
    // while no output is open.
    AudioPlatform::output()->open(driver, device);
}

void chooseAudioInput(const std::string& name) {
    writeMidi("AudioInDevice", name);
    Mikrofon::StartUp();
}

void chooseAudioInstrument(const std::string& name) {
    writeMidi("AudioInstrument", name);
    SoundTyp::LoadAudioInstrument(name);
}

void chooseOutputChannel(int channel) {
    writeMidi("MidiKanal", std::to_string(channel));
    SoundTyp::MidiOutKanal = channel;
}

void chooseInputChannel(int channel) {
    writeMidi("MidiInKanal", std::to_string(channel));
    MidiInKanal = channel;
}

void playTest() {
    PlayTonleiter();
}

void midiDevicesChanged() {
    // Only a port whose Started value is 3 is reopened here.
    if (MIDI::OutStarted == 3) MIDI::OutAuf(IniClass::Lesen("", "MIDI", "MidiOutDevice"));
    if (MIDI::InStarted == 3) MIDI::InAuf(IniClass::Lesen("", "MIDI", "MidiInDevice"));
    // Queued input is dropped so none from the old port is handled after the switch.
    MIDI::InMessages.clear();
}

bool isTeacherNumber(const std::string& text) {
    // Digits only, at most nine: "0123" passes, while a ten-digit number and "12a" do not; empty
    // means no teacher.
    return text.empty() || (text::isDigits(text) && text.size() <= 9);
}

bool isServerAddress(const std::string& text) {
    if (text.empty()) return true;
    std::string host = text, port;
    // Only the first colon splits host from port, so "a:b:c" puts "b:c" in the port and is
    // refused.
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        if (!isPort(port)) return false;
    }
    return isHost(host);
}

bool chooseServer(const std::string& text) {
    if (!isServerAddress(text)) {
        diagnostic() << "settings: '" << text << "' is no result server address; not saved";
        return false;
    }
    writeGeneral("CodeServer", text);
    // Setting a server is what releases a mouse-test report that has waited for one.
    sendWaitingMouseReport();
    return true;
}

bool chooseTeacher(const std::string& text) {
    if (!isTeacherNumber(text)) {
        diagnostic() << "settings: '" << text << "' is no teacher number; not saved";
        return false;
    }
    writeGeneral("Lehrer", text);
    return true;
}

bool isListKeyCharacter(int character) {
    // Takes an int holding the byte value; bytes above 127 fall outside every range and are not in
    // the punctuation list.
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z') ||
           std::string_view("-._~+/=").find(static_cast<char>(character)) != std::string_view::npos;
}

bool isListKey(const std::string& text) {
    constexpr size_t kLongestKey = 256;
    // An empty key passes as no key; 257 characters are refused.
    if (text.size() > kLongestKey) return false;
    for (char c : text)
        if (!isListKeyCharacter(static_cast<unsigned char>(c))) return false;
    return true;
}

bool chooseListKey(const std::string& text) {
    if (!isListKey(text)) {
        // The key itself stays out of the diagnostics.
        diagnostic() << "settings: the list key holds characters a key cannot hold; not saved";
        return false;
    }
    writeGeneral("CodeListenSchluessel", text);
    return true;
}

std::string refusedTeacherText() {
    return "{{Numbers only}}";
}

std::string refusedServerText() {
    return "{{Host or host:port}}";
}

std::string refusedListKeyText() {
    return "{{Not a character of a key}}";
}

std::vector<std::string> audioInputNames() {
    return Mikrofon::Geraete();
}

std::string audioInRefusal() {
    return audioInputNames().empty() ? "{{No microphone found}}" : "";
}

void chooseMicThreshold(int db) {
    // Out-of-range values are clamped, not refused: -80 is stored as -70.
    writeMidi("MikroSchwelle", std::to_string(std::clamp(db, -70, -10)));
    Mikrofon::StartUp();
}

void chooseMicDelay(int ms) {
    // 1500 ms is stored as 1000, and a negative delay as 0.
    writeMidi("MikroVerzoegerung", std::to_string(std::clamp(ms, 0, 1000)));
    Mikrofon::StartUp();
}

void chooseAnyOctave(bool on) {
    writeMidi("JedeOktave", on ? "1" : "0");
    Mikrofon::StartUp();
}

void calibrateMicDelay() {
    Mikrofon::Kalibriere();
}

std::string heardNoteText(int midi, float cents) {
    // Outside MIDI 24 to 107 the note text is empty.
    if (midi < 24 || midi > 107) return "";
    // The usual spelling of each pitch class: sharps but for E flat and B flat.
    static const int kSpelling[12] = {1, 2, 4, 6, 7, 10, 11, 13, 14, 16, 18, 19};
    // Treble blocks hold MIDI 48 to 107, bass blocks 24 to 83 (middle C in block 1 and 3).
    const int chroma = midi >= 48 ? 21 * (midi / 12 - 4) + kSpelling[midi % 12]
                                  : 100 + 21 * (midi / 12 - 2) + kSpelling[midi % 12];
    // Cents are rounded to the nearest whole: 4.6 shows "+5 ct", -4.6 shows "-5 ct", and 0 shows
    // "0 ct" with no sign.
    const int ct = int(std::lround(cents));
    return ChromaTyp::Name(chroma) + "  " + (ct > 0 ? "+" : "") + std::to_string(ct) + " ct";
}

std::string micLevelWords(float levelDb, float peak, bool clipping, float noiseShare,
                          int thresholdDb, bool listening) {
    // The checks run in this order, so a clipping signal reports clipping even when it is also
    // mostly noise or below the threshold.
    if (!listening) return "{{The microphone is not listening}}";
    if (clipping || peak >= 0.99f) return "{{Too loud: the sound clips}}";
    if (noiseShare > 0.6f) return "{{Only noise is heard}}";
    // Quiet is judged against the chosen threshold: a level of -50 dB against a threshold of -40
    // is too quiet.
    if (levelDb < float(thresholdDb)) return "{{Too quiet}}";
    return "{{The level is good}}";
}

}  // namespace SettingsChoices
