#pragma once
// What the controls of the settings dialog do, apart from the gadgets that show them:
// each choice writes its setting at once and takes effect at once in the running
// program. The dialog (Parameter) calls these from its events; tests call them directly.

#include <array>
#include <string>
#include <vector>

namespace SettingsChoices {

// The MIDI input channel chosen on the input page (0 until chosen); the input itself
// takes every channel.
extern int MidiInKanal;

// The four note-length boxes: whole, half, quarter, eighth note.
using LengthBoxes = std::array<bool, 4>;

// "NoteLang" for the checked boxes: "8", "4|4", "2|2|2|2", "1|1" joined by "|".
std::string noteLangFor(const LengthBoxes& boxes);
// The boxes a "NoteLang" value checks: "8" whole, "4" half, "2" quarter, "1" eighth; any
// other part checks the box of the part before it (the whole-note box when first).
LengthBoxes boxesFor(const std::string& noteLang);
// "NoteLang" as the dialog opens: an empty value becomes "4|2" and is written.
std::string noteLangOnOpen();
// A length box was clicked and `boxes` are the boxes after the click. Writes "NoteLang"
// and returns the boxes; when no box would stay checked, the clicked box is checked again,
// nothing is written, and the returned boxes say so.
LengthBoxes clickLengthBox(LengthBoxes boxes, int clicked);

// The device lists: port names from index 0 up to the first empty one, at most 11; the
// audio drivers up to an empty name or "NULL".
std::vector<std::string> midiOutputNames();
std::vector<std::string> midiInputNames();
std::vector<std::string> audioDriverNames();

// One entry of the audio output list: a device of a driver; an empty device is the
// driver's default output.
struct AudioOutputEntry {
    std::string text, driver, device;
};
// The audio output list: the default output of the driver in use and each of its devices,
// then the default output of every other driver.
std::vector<AudioOutputEntry> audioOutputEntries();
// The index of the entry that plays now (while no device is open, of the one the settings
// name); -1 when none is listed.
int activeAudioOutput(const std::vector<AudioOutputEntry>& entries);
// The General MIDI names of "Listen.ini", keys "0", "1", ... up to the first missing
// one, at most 88.
std::vector<std::string> gmNames();
// The sampled instruments of the archive's table, "Piano" first: the entries are language
// keys (shown translated) and the names "AudioInstrument" stores.
std::vector<std::string> audioInstrumentNames();

// "Instrument" as the dialog opens: 0 (missing) becomes 1 and is written. Sets the
// instrument of the exercise and returns it.
int instrumentOnOpen();
// The piano radios: "Instrument" = 1 and "KurzesKlavier" = 1 (fitting) or 0 (six
// octaves); the on-screen piano is rebuilt for the current lesson.
void choosePiano(bool fitting);
void chooseGuitar();
// The learner's own instrument, which plays every lesson that names none: the list of
// every instrument's name (language tokens, table order), the position of the chosen one,
// and the choice, written to "EigenesInstrument" and taking effect at once (the answers,
// the button tone, the piano's keys and the MIDI program).
std::vector<std::string> ownInstrumentNames();
int ownInstrumentPosition();
void chooseOwnInstrument(int p);
// "NotenNamen" = set (0 "C C# Db", 1 "C Cis Des ... B H", 2 "Do Do# Reb", 3 individual,
// 4 "Do Do♯ Ré♭", 5 "C Cis Des ... Bes B"); the names are reloaded and the note-name
// buttons relabelled.
void chooseNoteNames(int set);
// "OktavName" = style (and `kOctavesByHand`); the buttons are relabelled.
void chooseOctaveNames(int style);
// "Sprache" = p; the lesson books in the new language, the note names of the language
// unless the learner chose names by hand, its octave marks unless chosen by hand, the language
// switch (captions, menus, the exercise reset) and the main window's title again. A slot without a
// language file is not chosen.
void chooseLanguage(int p);
// The entries of the language list: each language of the list in its own name, in the
// list's order, as far as their tables are loaded.
std::vector<std::string> offeredLanguages();
// The note-name set and the octave-mark style that go with a language (its list line).
int noteNamesOfLanguage(int sprache);
int octaveMarksOfLanguage(int sprache);
// Set to "1" in section "Allgemein" once the learner picks octave marks in the dialog.
inline constexpr const char* kOctavesByHand = "OktavNameVonHand";
// Set to "1" in section "Allgemein" once the learner picks note names in the dialog.
inline constexpr const char* kNamesByHand = "NotenNamenVonHand";
// Whether the note names stay at a language switch: picked by hand, or (in a settings
// file without the mark) other than those of the language used until now.
bool noteNamesChosenByHand(int bisherigeSprache);
// "SignalIn" = 0 computer, 1 MIDI, 2 audio.
void chooseInput(int signalIn);
// "SignalOut" = 0 samples, 1 MIDI; the sound follows at once.
void chooseOutput(int signalOut);
void chooseKeySound(bool on);
// "MidiInstrument" = p and a program change p on channels 1, 2 and 3.
void chooseGmProgram(int p);
void chooseMidiOutput(const std::string& name);
void chooseMidiInput(const std::string& name);
// "AudioOutDevice" = driver, "AudioOutName" = device (empty: the driver's default): the
// audio output switches to them at once.
void chooseAudioOutput(const std::string& driver, const std::string& device = "");
void chooseAudioInput(const std::string& name);
// "AudioInstrument" = name; the samples of that instrument are loaded again.
void chooseAudioInstrument(const std::string& name);
// The steppers: "MidiKanal" / "MidiInKanal" and the channel in use.
void chooseOutputChannel(int channel);
void chooseInputChannel(int channel);
// The test scale through the chosen output.
void playTest();

// A MIDI device choice changed: an open port is reopened by the new name (a closed one
// opens by name at its next use) and waiting input is dropped.
void midiDevicesChanged();

// The teacher page. A teacher number is empty or up to nine digits; a result server is
// empty (our own), a host name or an IPv4 address, with an optional ":port" (1 to 65535).
// A bracketed IPv6 address cannot be kept: a "[" in a value ends its settings section.
bool isTeacherNumber(const std::string& text);
bool isServerAddress(const std::string& text);
// "CodeServer" in "Allgemein" = text when it is an address; false (nothing written)
// when it is refused.
bool chooseServer(const std::string& text);
// "Lehrer" = text when it is a number; false (nothing written) when it is refused.
bool chooseTeacher(const std::string& text);
// The list key, sent as "Authorization: Bearer KEY": empty (none) or up to 256 characters
// a bearer token may hold (letters, digits and - . _ ~ + / =).
bool isListKeyCharacter(int character);
bool isListKey(const std::string& text);
// "CodeListenSchluessel" = text when it is a key; false (nothing written) when refused.
bool chooseListKey(const std::string& text);
// The text shown beside a field whose text is refused.
std::string refusedTeacherText();
std::string refusedServerText();
std::string refusedListKeyText();

// The microphone. "Audio In" is offered only with a capture device; the list names them.
std::vector<std::string> audioInputNames();
// Why "Audio In" cannot be chosen, as a language token; empty when it can.
std::string audioInRefusal();
// "MikroSchwelle" = dB (-70 to -10), "MikroVerzoegerung" = ms (0 to 1000), "JedeOktave";
// each takes effect at once.
void chooseMicThreshold(int db);
void chooseMicDelay(int ms);
void chooseAnyOctave(bool on);
// Starts the delay calibration: four tones out, heard back.
void calibrateMicDelay();
// A heard note in the current naming with its octave, and its cents: "A4  +5 ct".
std::string heardNoteText(int midi, float cents);
// What the microphone check says of the level, as a language token: nothing heard,
// too quiet, only noise, clipping, or a good level.
std::string micLevelWords(float levelDb, float peak, bool clipping, float noiseShare,
                          int thresholdDb, bool listening);

}  // namespace SettingsChoices
