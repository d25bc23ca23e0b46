/*
 * Builds and runs the program's settings dialog, whose four pages are switched by the toolbar:
 * instrument, note names, octave marks, note lengths and language; teacher, server, list key,
 * class and daily goal; the inputs with their test light and microphone check; and the outputs.
 * FormLoad frees any older window, resets every static, builds the pages, fills them from the
 * settings through Form_Setup, shows the first page and opens the window modally. Event hands
 * almost every change at once to the SettingsChoices functions; only the teacher page's text
 * fields wait for OK, which keeps the dialog open while any of them is refused. While the window
 * is open, a SignalLightListener takes the played input, so MIDI and microphone notes drive the
 * test light instead of the exercise.
 */
#include "dialogs/Parameter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <list>
#include <optional>
#include <vector>

#include "data/Daten.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogGadgets.h"
#include "dialogs/KlassenSeite.h"
#include "dialogs/SettingsChoices.h"
#include "exercise/Spiel.h"
#include "history/Tagesziel.h"
#include "input/Mikrofon.h"
#include "lessons/LektionsInstrument.h"
#include "music/ChromaTyp.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Ui.h"
#include "settings/IniClass.h"
#include "sound/MIDI.h"
#include "state/AntwortEmpfaenger.h"

// Every gadget pointer stays null until FormLoad builds it, and SetzeStartwerte nulls them again.
Gadget* Parameter::Window = nullptr;
Gadget* Parameter::ToolBar = nullptr;
// FormLoad fills slots 0 to 3 with the four pages first; the PAN_ constants name the other slots,
// which hold the groups and pictures on the pages.
std::array<Gadget*, 30> Parameter::Panel{};
// Indexed by the BUT_ constants and by the four length boxes' slots 1, 2, 4 and 9.
std::array<Gadget*, 30> Parameter::Button{};
std::array<Gadget*, 10> Parameter::ComboBox{};
std::array<Gadget*, 30> Parameter::Label{};
std::array<Gadget*, 30> Parameter::Slider{};
std::array<Gadget*, 30> Parameter::SliderCaption{};
// Holds the real text fields and, under a stepper's SLID_ number, the label that shows that
// stepper's value.
std::array<Gadget*, 30> Parameter::TextField{};
// The test light: 0 red, 1 yellow, 2 green, each an index into Ampelbild.
int Parameter::AmpelZustand = 0;
std::array<std::shared_ptr<Image>, 3> Parameter::Ampelbild;
// 1 while page 2 is shown, 0 on any other page.
int Parameter::SignalIn = 0;
// The text of the last note the input test received.
std::string Parameter::MidiErgebnis;

namespace {
using P = Parameter;
using namespace SettingsChoices;
namespace G = DialogGadgets;

// The dialog's size; the pages are made 50 pixels lower than it to leave room for the OK button.
constexpr int kBreite = 600, kHoehe = 400;
// The four length boxes have no constant of their own; they take Button slots 1, 2, 4, 9,
// which no other control uses.
constexpr int kLengthSlot[4] = {1, 2, 4, 9};
// The result label's text until the first note arrives.
const char* const kResultLine = "Channel=?   Note=?   Velo=?";

// Both read from the main settings file, the one named by the empty file name.
std::string generalValue(const std::string& key) {
    return IniClass::Lesen("", "Allgemein", key);
}
std::string midiValue(const std::string& key) {
    return IniClass::Lesen("", "MIDI", key);
}

// A list with its caption right-aligned to its left.
Gadget* captionedList(const std::string& caption, int x, int y, Gadget* page) {
    // The caption ends 5 pixels left of the list and is lowered by 4 to line up with the list's
    // text.
    G::label(caption, x - 155, y + 4, 150, 24, page, G::Align::Right);
    return G::comboBox(x, y, 250, 32, page);
}

// A stepper with its caption to its left and a sunken value display to its right.
void captionedStepper(int slot, const std::string& caption, int x, int y, int low, int high,
                      Gadget* page) {
    P::SliderCaption[slot] = G::label(caption, x - 155, y + 2, 150, 24, page, G::Align::Right);
    P::Slider[slot] = G::stepper(x, y, 32, 26, page, low, high, 1);
    // A sunken label, not an editable field; stepperChanged writes the stepper's value into it.
    P::TextField[slot] = G::label("1", x + 36, y, 40, 26, page, G::Align::Centre, true);
}

// An empty list is disabled so that it offers nothing to choose.
void fillList(Gadget* combo, const std::vector<std::string>& entries) {
    G::clearItems(combo);
    for (const std::string& entry : entries) G::addItem(combo, entry);
    G::setEnabled(combo, !entries.empty());
}

void buildGeneralPage(Gadget* page) {
    Gadget* group = G::group("{{Instrument}}", 20, 20, 250, 120, page);
    P::Panel[P::PAN_INSTRUM] = group;
    P::Button[P::BUT_INST_KLAVIER] = G::radio("{{Fitting Piano}}", 10, 5, 200, 25, group);
    P::Button[P::BUT_INST_LANGKLAVIER] = G::radio("{{6 Octave Piano}}", 10, 25, 200, 25, group);
    P::Button[P::BUT_INST_GUITAR] = G::radio("{{Guitar}}", 10, 45, 200, 25, group);
    // Disabled, though selectPianoAndNames can still check it when the saved instrument is 3.
    G::setEnabled(P::Button[P::BUT_INST_GUITAR], false);

    group = G::group("{{Note name}}", 320, 20, 250, 120, page);
    P::Panel[P::PAN_NAME] = group;
    // Six sets in the group's height: the rows stand 16 apart.
    P::Button[P::BUT_NAME_D] = G::radio("C Cis Des ... Ais B H His", 10, 0, 230, 22, group);
    P::Button[P::BUT_NAME_E] = G::radio("C C# Db ... A# Bb B B#", 10, 16, 230, 22, group);
    P::Button[P::BUT_NAME_I] = G::radio("Do Do# Reb ... La Sib Si Si#", 10, 32, 230, 22, group);
    P::Button[P::BUT_NAME_F] =
        G::radio("Do Do\u266F R\u00E9\u266D ... La Si\u266D Si Si\u266F", 10, 48, 230, 22, group);
    P::Button[P::BUT_NAME_N] = G::radio("C Cis Des ... Ais Bes B Bis", 10, 64, 230, 22, group);
    P::Button[P::BUT_NAME_X] = G::radio("{{individual}}", 10, 80, 230, 22, group);
    // Disabled, though selectPianoAndNames checks it when the saved note names are 3.
    G::setEnabled(P::Button[P::BUT_NAME_X], false);

    group = G::group("{{Octave designation}}", 20, 160, 250, 120, page);
    P::Panel[P::PAN_OKT] = group;
    P::Button[P::BUT_OKT_0] = G::radio("C,c,c'", 10, 5, 200, 25, group);
    P::Button[P::BUT_OKT_1] = G::radio("C,c,c1", 10, 25, 200, 25, group);
    P::Button[P::BUT_OKT_2] = G::radio("C3,C4,C5", 10, 45, 200, 25, group);
    P::Button[P::BUT_OKT_3] = G::radio("C2,C3,C4", 10, 65, 200, 25, group);

    group = G::group("{{Note Length}}", 320, 160, 250, 120, page);
    P::Panel[P::PAN_LANG] = group;
    P::Panel[P::PAN_LANG_I] = G::picture(LadeBild("quarter.png"), 0, 0, 240, 75, group);
    // The four boxes stand 55 pixels apart under the note picture.
    const int boxX[4] = {25, 80, 135, 190};
    for (int box = 0; box < 4; ++box)
        P::Button[kLengthSlot[box]] = G::checkBox("", boxX[box], 75, 32, 25, group);

    // The list's positions are what chooseLanguage takes and what Form_Setup selects from
    // "Sprache", so offeredLanguages must keep the same order.
    P::ComboBox[P::COMB_SPRACHE] = captionedList("{{Language/Sprache}}", 175, 300, page);
    for (const std::string& language : offeredLanguages())
        G::addItem(P::ComboBox[P::COMB_SPRACHE], language);
}

// Keys that edit rather than type (backspace, delete, arrows, Return) always pass.
bool isEditingKey(int character) {
    // Codes below 32 and 127 (DEL) are control keys, not characters that could be typed into a
    // field.
    return character < 32 || character == 127;
}

// A field takes only the characters it can hold; a refused key is said beside it.
void filterKeys(int field, int note, bool (*fits)(int character), const std::string& refusal) {
    // The filter runs on each key: an accepted key clears the note beside the field and a refused
    // one shows the refusal, so the note always speaks of the latest key.
    G::setKeyFilter(P::TextField[field], [=](int, int character) {
        const bool passes = isEditingKey(character) || fits(character);
        G::setText(P::Label[note], passes ? "" : refusal);
        return passes;
    });
}

bool isDigit(int character) {
    return character >= '0' && character <= '9';
}

bool isHostCharacter(int character) {
    return isDigit(character) || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z') || character == '.' || character == '-' ||
           character == ':';
}

// The daily goal: a number and whether it counts minutes or answers a day.
void buildGoalGroup(Gadget* page) {
    // Top right, beside the teacher number: the class code and its box fill the page below.
    Gadget* group = G::group("{{Daily goal}}", 300, 50, 280, 56, page);
    // 0 to 240, starting at the standard number of minutes until showGoal sets the saved goal.
    P::Slider[P::SLID_ZIEL] =
        G::stepper(10, 10, 32, 26, group, 0, 240, Tagesziel::kStandardMinuten);
    P::TextField[P::SLID_ZIEL] = G::label("", 44, 10, 44, 26, group, G::Align::Centre, true);
    // Position 0 counts minutes and 1 answers; listEvent saves the position as "TagesZielArt".
    P::ComboBox[P::COMB_ZIELART] = G::comboBox(96, 7, 174, 32, group);
    G::addItem(P::ComboBox[P::COMB_ZIELART], "{{minutes a day}}");
    G::addItem(P::ComboBox[P::COMB_ZIELART], "{{answers a day}}");
}

void showGoal() {
    // The goal as the settings hold it, shown in the stepper, its label and the list.
    const Tagesziel ziel = Tagesziel::AusEinstellungen();
    Ui::gui->setValue(P::Slider[P::SLID_ZIEL], ziel.Ziel);
    G::setText(P::TextField[P::SLID_ZIEL], std::to_string(ziel.Ziel));
    G::select(P::ComboBox[P::COMB_ZIELART], ziel.Art);
}

void goalChanged() {
    const int ziel = G::stepperValue(P::Slider[P::SLID_ZIEL]);
    G::setText(P::TextField[P::SLID_ZIEL], std::to_string(ziel));
    // Saved on each step, unlike the teacher page's fields, which wait for OK.
    IniClass::Schreiben("", "Allgemein", "TagesZiel", std::to_string(ziel));
}

void buildTeacherPage(Gadget* page) {
    P::Label[P::LABEL_HOMEPAGE] = G::label("{{Teacher ID}}", 40, 40, 150, 23, page);
    P::TextField[P::LEHRER_ID_TEXT] = G::textField(40, 70, 100, 26, page);
    // Empty until a refused key or a refused OK puts a reason in it.
    P::Label[P::LABEL_LEHRER_FALSCH] = G::label("", 150, 72, 400, 23, page);
    // The field's form is said before anything is typed, not only on a refusal.
    P::Label[P::LABEL_SERVER] = G::label(
        "{{Result server}} ({{host:port, e.g. 192.168.1.20:8080}}):", 40, 120, 540, 23, page);
    P::TextField[P::SERVER_TEXT] = G::textField(40, 150, 250, 26, page);
    P::Label[P::LABEL_SERVER_FALSCH] = G::label("", 300, 152, 280, 23, page);
    P::Label[P::LABEL_SCHLUESSEL] = G::label("{{List key}}:", 40, 200, 300, 23, page);
    P::TextField[P::SCHLUESSEL_TEXT] = G::textField(40, 230, 250, 26, page);
    P::Label[P::LABEL_SCHLUESSEL_FALSCH] = G::label("", 300, 232, 280, 23, page);
    // Each field gets its own test of characters and its own label for the refusal.
    filterKeys(P::LEHRER_ID_TEXT, P::LABEL_LEHRER_FALSCH, isDigit, refusedTeacherText());
    filterKeys(P::SERVER_TEXT, P::LABEL_SERVER_FALSCH, isHostCharacter, refusedServerText());
    filterKeys(P::SCHLUESSEL_TEXT, P::LABEL_SCHLUESSEL_FALSCH, isListKeyCharacter,
               refusedListKeyText());
    // The class controls are built on the same page as the teacher fields.
    klassenseite::Baue(page);
}

void buildMicrophoneCheck(Gadget* page) {
    Gadget* group = G::group("{{Microphone check}}", 390, 158, 205, 185, page);
    P::Panel[P::PAN_MIKRO] = group;
    // 0 to 60; ZeigeMikrofon shows the level in dB plus 60, so -60 dB is empty and 0 dB full.
    P::Panel[P::PAN_PEGEL] = G::progressBar(10, 5, 185, 16, group, 0, 60);
    P::Label[P::LABEL_MIKRO_WORTE] = G::label("", 10, 24, 185, 20, group);
    P::SliderCaption[P::SLID_MIKRO_SCHWELLE] = G::label("{{Sensitivity}}", 10, 46, 185, 18, group);
    // Left quiet, right sensitive: the slider's value is the threshold's dB below 0.
    P::Slider[P::SLID_MIKRO_SCHWELLE] = G::slider(10, 64, 185, 22, group, 10, 70);
    P::SliderCaption[P::SLID_MIKRO_VERZ] = G::label("{{Delay (ms)}}", 10, 90, 185, 18, group);
    // The delay in milliseconds, 0 to 1000.
    P::Slider[P::SLID_MIKRO_VERZ] = G::stepper(10, 108, 32, 26, group, 0, 1000, 0);
    P::TextField[P::SLID_MIKRO_VERZ] =
        G::label("0", 46, 108, 50, 26, group, G::Align::Centre, true);
    P::Button[P::BUT_MIKRO_MESSEN] = G::pushButton("{{Measure}}", 100, 106, 90, 28, group);
    P::Button[P::BUT_JEDE_OKTAVE] = G::checkBox("{{Any octave}}", 10, 138, 185, 24, group);
}

void buildInputPage(Gadget* page) {
    Gadget* group = G::group("", 2, 2, 150, 120, page);
    P::Panel[P::PAN_SIG_IN] = group;
    P::Button[P::BUT_IN_TASTE] = G::radio("{{Computer}}", 10, 35, 100, 25, group);
    P::Button[P::BUT_IN_MIDI] = G::radio("MIDI IN", 10, 60, 100, 25, group);
    P::Button[P::BUT_IN_AUDIO] = G::radio("Audio In", 10, 85, 100, 25, group);
    P::ComboBox[P::COMB_MIDI_IN] = captionedList("{{MIDI Input}}", 320, 35, page);
    captionedStepper(P::SLID_IN_KANAL, "{{Midi In channel}}", 320, 65, 1, 16, page);
    P::ComboBox[P::COMB_AUDIO_IN] = captionedList("{{Audio Input}}", 320, 125, page);

    P::Label[P::LABEL_AUDIO_GRUND] = G::label("", 10, 164, 370, 23, page);

    group = G::group("{{Input test}}", 10, 200, 370, 140, page);
    P::Panel[P::PAN_EMPFANG] = group;
    // Starts on the red image, so FormLoad must load Ampelbild before this page is built.
    P::Panel[P::PAN_AMPEL] = G::picture(P::Ampelbild[0], 10, 10, 40, 100, group);
    P::Label[P::LABEL_KEIN] = G::label("{{No contact}}", 60, 22, 150, 23, group);
    P::Label[P::LABEL_AKTIV] = G::label("{{MIDI active}}", 60, 55, 150, 23, group);
    P::Label[P::LABEL_NOTEDA] = G::label("{{Note received}}", 60, 84, 100, 23, group);
    P::Label[P::LABEL_MIDIERGEBNIS] = G::label(kResultLine, 160, 84, 200, 23, group);
    buildMicrophoneCheck(page);
}

void buildOutputPage(Gadget* page) {
    Gadget* group = G::group("", 2, 2, 120, 70, page);
    P::Panel[P::PAN_SIG_OUT] = group;
    P::Button[P::BUT_OUT_AUDIO] = G::radio("Audio Out", 10, 5, 100, 25, group);
    P::Button[P::BUT_OUT_MIDI] = G::radio("MIDI OUT", 10, 35, 100, 25, group);
    P::ComboBox[P::COMB_AUDIO_OUT] = captionedList("{{Audio Output}}", 280, 5, page);
    P::ComboBox[P::COMB_AUDIO_GM] = captionedList("{{Audio Instrument}}", 280, 35, page);
    P::ComboBox[P::COMB_MIDI_OUT] = captionedList("{{MIDI Ouput}}", 280, 95, page);
    P::ComboBox[P::COMB_MIDI_GM] = captionedList("{{GM Instrument}}", 280, 125, page);
    // The output channel runs from 0, the input channel from 1.
    captionedStepper(P::SLID_TON_KAN, "{{Midi Out channel}}", 280, 155, 0, 16, page);
    P::Button[P::BUT_TONAN] = G::checkBox("{{Key sound on}}", 10, 200, 150, 24, page);
    // Checked here, then set from "TastaturTonAn" in fillOutputSide.
    G::setChecked(P::Button[P::BUT_TONAN], true);
    P::Button[P::BUT_TESTTON] = G::pushButton("{{Test}}", 370, 230, 90, 30, page);
    P::ComboBox[P::COMB_EIGENES] = captionedList("{{My instrument}}", 280, 280, page);
}

// The controls as the settings hold them, in the order of the dialog's set-up.
void selectPianoAndNames() {
    // Instrument 3 is the guitar; otherwise a nonzero "KurzesKlavier" gives the fitting piano and
    // 0 the six-octave piano.
    const int instrument = instrumentOnOpen();
    if (instrument == 3)
        G::setChecked(P::Button[P::BUT_INST_GUITAR], true);
    else if (IniClass::Value("", "Allgemein", "KurzesKlavier") != 0)
        G::setChecked(P::Button[P::BUT_INST_KLAVIER], true);
    else
        G::setChecked(P::Button[P::BUT_INST_LANGKLAVIER], true);

    // The inverse of radioEvent's numbers (E 0, D 1, I 2, X 3, F 4, N 5); 0 and any value outside
    // 1 to 5 check the E set.
    switch (IniClass::Value("", "Allgemein", "NotenNamen")) {
        case 1:
            G::setChecked(P::Button[P::BUT_NAME_D], true);
            break;
        case 2:
            G::setChecked(P::Button[P::BUT_NAME_I], true);
            break;
        case 4:
            G::setChecked(P::Button[P::BUT_NAME_F], true);
            break;
        case 5:
            G::setChecked(P::Button[P::BUT_NAME_N], true);
            break;
        case 3:
            G::setChecked(P::Button[P::BUT_NAME_X], true);
            break;
        default:
            G::setChecked(P::Button[P::BUT_NAME_E], true);
            break;
    }

    const int style = IniClass::Value("", "Allgemein", "OktavName");
    // A style outside 1 to 3 counts as 0; for 0 to 2 the button is found as an offset from
    // BUT_OKT_0, so those three constants must stay consecutive. Example: style 2 checks BUT_OKT_0
    // + 2, style 7 checks BUT_OKT_0.
    const int shown = style >= 1 && style <= 3 ? style : 0;
    G::setChecked(P::Button[shown == 3 ? P::BUT_OKT_3 : P::BUT_OKT_0 + shown], true);
    // The global octave style follows what is shown, including the fall back to 0.
    OktavName = shown;
}

void showLengthBoxes(const LengthBoxes& boxes) {
    // Boxes 0 to 3 in the order of kLengthSlot, left to right.
    for (int box = 0; box < 4; ++box) G::setChecked(P::Button[kLengthSlot[box]], boxes[box]);
}

LengthBoxes lengthBoxes() {
    LengthBoxes boxes{};
    for (int box = 0; box < 4; ++box) boxes[box] = G::isChecked(P::Button[kLengthSlot[box]]);
    return boxes;
}

// The output devices, the one that plays selected.
void fillAudioOutputs() {
    const std::vector<AudioOutputEntry> entries = audioOutputEntries();
    std::vector<std::string> texts;
    for (const AudioOutputEntry& entry : entries) texts.push_back(entry.text);
    fillList(P::ComboBox[P::COMB_AUDIO_OUT], texts);
    // A negative position leaves the list without a selection.
    const int active = activeAudioOutput(entries);
    if (active >= 0) G::select(P::ComboBox[P::COMB_AUDIO_OUT], active);
}

void chooseListedAudioOutput(const std::string& text) {
    // The entry is found again by its text, so a device offered when the list was filled but gone
    // now changes nothing and is only logged.
    for (const AudioOutputEntry& entry : audioOutputEntries())
        if (entry.text == text) return chooseAudioOutput(entry.driver, entry.device);
    diagnostic() << "settings: the audio output '" << text << "' is no longer offered";
}

void fillOutputSide() {
    // "1" means MIDI out; any other value, empty included, means audio out.
    if (midiValue("SignalOut") == "1")
        G::setChecked(P::Button[P::BUT_OUT_MIDI], true);
    else
        G::setChecked(P::Button[P::BUT_OUT_AUDIO], true);
    // 1 checks MIDI in, 2 audio in, and any other value the computer.
    const int signalIn = IniClass::Value("", "MIDI", "SignalIn");
    G::setChecked(P::Button[signalIn == 1   ? P::BUT_IN_MIDI
                            : signalIn == 2 ? P::BUT_IN_AUDIO
                                            : P::BUT_IN_TASTE],
                  true);
    G::setChecked(P::Button[P::BUT_TONAN], IniClass::Value("", "MIDI", "TastaturTonAn") != 0);

    // Started before the MIDI ports are listed.
    MIDI::StartUp();
    fillList(P::ComboBox[P::COMB_MIDI_OUT], midiOutputNames());
    P::SelectComboBox(P::ComboBox[P::COMB_MIDI_OUT], midiValue("MidiOutDevice"));

    const std::vector<std::string> gm = gmNames();
    fillList(P::ComboBox[P::COMB_MIDI_GM], gm);
    // A program outside the list's range selects its first entry.
    const int program = AusgabeProgramm();  // the instrument's own until one is chosen
    if (!gm.empty())
        G::select(P::ComboBox[P::COMB_MIDI_GM],
                  program >= 0 && program < int(gm.size()) ? program : 0);

    fillList(P::ComboBox[P::COMB_EIGENES], ownInstrumentNames());
    G::select(P::ComboBox[P::COMB_EIGENES], ownInstrumentPosition());

    fillList(P::ComboBox[P::COMB_AUDIO_GM], audioInstrumentNames());
    P::SelectComboBox(P::ComboBox[P::COMB_AUDIO_GM], midiValue("AudioInstrument"));

    // No output port: the sound stays with the samples.
    if (G::isChecked(P::Button[P::BUT_OUT_MIDI]) &&
        G::itemCount(P::ComboBox[P::COMB_MIDI_OUT]) == 0) {
        G::setChecked(P::Button[P::BUT_OUT_AUDIO], true);
        G::setChecked(P::Button[P::BUT_OUT_MIDI], false);
        IniClass::Schreiben("", "MIDI", "SignalOut", "0");
    }
    // MIDI out is disabled without a port even when audio out was already chosen.
    if (G::itemCount(P::ComboBox[P::COMB_MIDI_OUT]) == 0)
        G::setEnabled(P::Button[P::BUT_OUT_MIDI], false);

    fillAudioOutputs();
}

// "Audio In" only with a capture device; without one it says why and the input falls
// back to the computer.
void fillMicrophoneSide() {
    const std::vector<std::string> microphones = audioInputNames();
    fillList(P::ComboBox[P::COMB_AUDIO_IN], microphones);
    // A saved device that is no longer listed leaves the first microphone selected.
    P::SelectComboBox(P::ComboBox[P::COMB_AUDIO_IN], midiValue("AudioInDevice"));
    const std::string refusal = audioInRefusal();
    G::setText(P::Label[P::LABEL_AUDIO_GRUND], refusal);
    // An empty refusal means a capture device can be used.
    G::setEnabled(P::Button[P::BUT_IN_AUDIO], refusal.empty());
    if (!refusal.empty() && G::isChecked(P::Button[P::BUT_IN_AUDIO])) {
        G::setChecked(P::Button[P::BUT_IN_AUDIO], false);
        G::setChecked(P::Button[P::BUT_IN_TASTE], true);
        // The input changes as a click on "Computer" would change it.
        chooseInput(0);
    }
    // The slider holds the threshold negated, as in buildMicrophoneCheck.
    G::setValue(P::Slider[P::SLID_MIKRO_SCHWELLE], -Mikrofon::Schwelle);
    G::setValue(P::Slider[P::SLID_MIKRO_VERZ], Mikrofon::Verzoegerung);
    G::setText(P::TextField[P::SLID_MIKRO_VERZ], std::to_string(Mikrofon::Verzoegerung));
    G::setChecked(P::Button[P::BUT_JEDE_OKTAVE], Mikrofon::JedeOktave == 1);
    // All four microphone controls are enabled or disabled together with "Audio In".
    for (Gadget* control : {P::Slider[P::SLID_MIKRO_SCHWELLE], P::Slider[P::SLID_MIKRO_VERZ],
                            P::Button[P::BUT_MIKRO_MESSEN], P::Button[P::BUT_JEDE_OKTAVE]})
        G::setEnabled(control, refusal.empty());
}

void fillInputSide() {
    const std::vector<std::string> inputs = midiInputNames();
    fillList(P::ComboBox[P::COMB_MIDI_IN], inputs);
    // The first port becomes the saved input when none was saved yet.
    if (!inputs.empty() && midiValue("MidiInDevice").empty())
        IniClass::Schreiben("", "MIDI", "MidiInDevice", inputs.front());
    P::SelectComboBox(P::ComboBox[P::COMB_MIDI_IN], midiValue("MidiInDevice"));
    // No input port: the answers come from the computer.
    if (inputs.empty()) {
        G::setEnabled(P::Button[P::BUT_IN_MIDI], false);
        if (G::isChecked(P::Button[P::BUT_IN_MIDI])) {
            G::setChecked(P::Button[P::BUT_IN_MIDI], false);
            G::setChecked(P::Button[P::BUT_IN_TASTE], true);
            IniClass::Schreiben("", "MIDI", "SignalIn", "0");
        }
    }
    // Runs after the MIDI side so that its check of the audio radio sees the radios as
    // fillOutputSide and the lines above left them.
    fillMicrophoneSide();
}

// A state outside 0 to 2 leaves the picture as it is.
void showLight() {
    if (P::AmpelZustand >= 0 && P::AmpelZustand <= 2)
        G::setPicture(P::Panel[P::PAN_AMPEL], P::Ampelbild[P::AmpelZustand]);
}

// Resets the test so that the next message starts it again from red.
void lightToRed() {
    P::AmpelZustand = 0;
    showLight();
}

// A field's text, checked: a refused text is said beside the field.
void showRefusal(int labelSlot, bool accepted, const std::string& refusal) {
    G::setText(P::Label[labelSlot], accepted ? "" : refusal);
}

void stepperChanged(int slot) {
    const int value = G::stepperValue(P::Slider[slot]);
    G::setText(P::TextField[slot], std::to_string(value));
    // Only the two channel steppers call this: SLID_TON_KAN sets the output channel, any other
    // slot the input channel.
    if (slot == P::SLID_TON_KAN)
        chooseOutputChannel(value);
    else
        chooseInputChannel(value);
}

// A list action: the entry's position and text, or nothing when none is chosen.
bool chosenEntry(Gadget* combo, int& position, std::string& text) {
    // Position -1 means no entry is chosen; text is then left as it was.
    position = G::selected(combo);
    if (position < 0) return false;
    text = G::itemText(combo, position);
    return true;
}

// which is written only on a match.
bool isOneOf(Gadget* source, std::initializer_list<int> slots, int& which) {
    for (int slot : slots)
        if (source == P::Button[slot]) {
            which = slot;
            return true;
        }
    return false;
}

// Each radio saves its choice at once; slots of other buttons reach the default and do nothing.
void radioEvent(int slot) {
    switch (slot) {
        case P::BUT_INST_KLAVIER:
            choosePiano(true);
            break;
        case P::BUT_INST_LANGKLAVIER:
            choosePiano(false);
            break;
        case P::BUT_INST_GUITAR:
            chooseGuitar();
            break;
        case P::BUT_NAME_E:
            chooseNoteNames(0);
            break;
        case P::BUT_NAME_D:
            chooseNoteNames(1);
            break;
        case P::BUT_NAME_I:
            chooseNoteNames(2);
            break;
        case P::BUT_NAME_X:
            chooseNoteNames(3);
            break;
        case P::BUT_NAME_F:
            chooseNoteNames(4);
            break;
        case P::BUT_NAME_N:
            chooseNoteNames(5);
            break;
        case P::BUT_OKT_0:
        case P::BUT_OKT_1:
        case P::BUT_OKT_2:
            // The three consecutive constants give the styles 0, 1 and 2.
            chooseOctaveNames(slot - P::BUT_OKT_0);
            break;
        case P::BUT_OKT_3:
            chooseOctaveNames(3);
            break;
        case P::BUT_IN_TASTE:
            chooseInput(0);
            break;
        case P::BUT_IN_MIDI:
            chooseInput(1);
            // The light goes back to red so the test starts over for the new input.
            lightToRed();
            break;
        case P::BUT_IN_AUDIO:
            chooseInput(2);
            lightToRed();
            break;
        case P::BUT_OUT_AUDIO:
            chooseOutput(0);
            break;
        case P::BUT_OUT_MIDI:
            chooseOutput(1);
            break;
        default:
            break;
    }
}

// True whenever the source is one of the lists, even with no entry chosen, so Event does not go on
// to compare it with the buttons.
bool listEvent(Gadget* source) {
    int position = -1;
    std::string text;
    // 10 is the size of the ComboBox array; empty slots are skipped.
    for (int combo = 0; combo < 10; ++combo) {
        if (!P::ComboBox[combo] || source != P::ComboBox[combo]) continue;
        if (!chosenEntry(source, position, text)) return true;  // no entry chosen
        switch (combo) {
            case P::COMB_SPRACHE:
                chooseLanguage(position);
                selectPianoAndNames();  // the names and octave marks the language brought
                break;
            case P::COMB_MIDI_OUT:
                chooseMidiOutput(text);
                break;
            case P::COMB_MIDI_IN:
                chooseMidiInput(text);
                lightToRed();  // the test starts again for the new keyboard
                break;
            case P::COMB_AUDIO_OUT:
                chooseListedAudioOutput(text);
                break;
            case P::COMB_AUDIO_IN:
                chooseAudioInput(text);
                break;
            case P::COMB_MIDI_GM:
                chooseGmProgram(position);
                break;
            case P::COMB_AUDIO_GM:
                chooseAudioInstrument(text);
                break;
            case P::COMB_EIGENES:
                chooseOwnInstrument(position);
                break;
            case P::COMB_ZIELART:
                // Saved as the list position: 0 minutes, 1 answers.
                IniClass::Schreiben("", "Allgemein", "TagesZielArt", std::to_string(position));
                break;
        }
        return true;
    }
    return false;
}
}  // namespace

void Parameter::FormLoad() {
    Gui& gui = *Ui::gui;
    // An open settings window is freed before the statics are reset, so no old gadget is left
    // behind.
    if (Window) gui.freeGadget(Window);
    SetzeStartwerte();
    Window = G::dialogWindow("{{Program settings}}", kBreite, kHoehe);
    // Loaded before buildInputPage, which puts the red image in the light.
    Ampelbild = {LadeBild("AmpelRot.png"), LadeBild("AmpelGelb.png"), LadeBild("AmpelGrun.png")};
    ToolBar = G::toolbar("toolbar2.png", 4, Window);
    const int top = G::clientTop(Window);
    // The four pages lie on top of each other below the toolbar; ZeigeSeite shows one at a time.
    for (int page = 0; page < 4; ++page)
        Panel[page] = G::page(-2, top, kBreite + 4, kHoehe - 50, Window);
    buildGeneralPage(Panel[PAN_ALLG]);
    buildTeacherPage(Panel[PAN_ALLG2]);
    buildGoalGroup(Panel[PAN_ALLG2]);
    buildInputPage(Panel[PAN_MIDI_IN]);
    buildOutputPage(Panel[PAN_MIDI_OUT]);
    // The OK button belongs to the window, not a page, so it shows on every page.
    Button[BUT_OK] = G::pushButton("{{OK}}", 400, top + 360, 100, 24, Window, true);
    // The controls are filled only once every page has been built.
    Form_Setup();
    ZeigeSeite(0);
    ZeigeModal(Window);
    ListenToMidiWhileActive();
}

void Parameter::Form_Setup() {
    // "Sprache" is taken as the position in the language list.
    G::select(ComboBox[COMB_SPRACHE], IniClass::Value("", "Allgemein", "Sprache"));
    selectPianoAndNames();
    showLengthBoxes(boxesFor(noteLangOnOpen()));
    G::setText(TextField[LEHRER_ID_TEXT],
               std::to_string(IniClass::Value("", "Allgemein", "Lehrer")));
    G::setText(TextField[SERVER_TEXT], generalValue("CodeServer"));
    G::setText(TextField[SCHLUESSEL_TEXT], generalValue("CodeListenSchluessel"));
    klassenseite::Fuelle();
    // The output side sets the input radios from the settings, which the input side may then take
    // back when a device is missing.
    fillOutputSide();
    fillInputSide();
    showGoal();
}

void Parameter::ZeigeSeite(int n) {
    for (int page = 0; page < 4; ++page) G::setVisible(Panel[page], page == n);
    // Page 2 turns the test on and starts it at red; any other page turns it off and drops the
    // MIDI messages that were queued.
    if (n == 2) {
        SignalIn = 1;
        lightToRed();
    } else {
        SignalIn = 0;
        MIDI::InMessages.clear();
    }
}

void Parameter::Event(const ::Event& event) {
    Gadget* source = event.source;
    if (!source) return;
    int slot = -1;
    if (source == ToolBar) {
        const int icon = G::toolbarIcon(ToolBar);
        // Icons 0 to 3 choose a page; other values change nothing.
        if (icon >= 0 && icon < 4) ZeigeSeite(icon);
    } else if (source == Button[BUT_OK]) {
        // The teacher page's fields are kept by "OK"; a refused text keeps the dialog
        // open on that page, with the reason beside the field.
        const bool teacher = chooseTeacher(G::text(TextField[LEHRER_ID_TEXT]));
        const bool server = chooseServer(G::text(TextField[SERVER_TEXT]));
        const bool key = chooseListKey(G::text(TextField[SCHLUESSEL_TEXT]));
        showRefusal(LABEL_LEHRER_FALSCH, teacher, refusedTeacherText());
        showRefusal(LABEL_SERVER_FALSCH, server, refusedServerText());
        showRefusal(LABEL_SCHLUESSEL_FALSCH, key, refusedListKeyText());
        // Each field is checked before the outcome is decided, so every refused one shows its
        // reason at the same time.
        const bool klasse = klassenseite::Uebernimm();
        if (!teacher || !server || !key || !klasse) {
            // The dialog stays open on page 1 with the reasons shown.
            ZeigeSeite(1);
            return;
        }
        SchliesseDialog(Window);
    } else if (isOneOf(source, {kLengthSlot[0], kLengthSlot[1], kLengthSlot[2], kLengthSlot[3]},
                       slot)) {
        int clicked = 0;
        while (kLengthSlot[clicked] != slot) ++clicked;
        // The new set of boxes is worked out from all four boxes as they stand and the one
        // clicked.
        showLengthBoxes(clickLengthBox(lengthBoxes(), clicked));
    } else if (source == Button[BUT_TONAN]) {
        chooseKeySound(G::isChecked(source));
    } else if (source == Button[BUT_TESTTON]) {
        playTest();
    } else if (source == Slider[SLID_TON_KAN]) {
        stepperChanged(SLID_TON_KAN);
    } else if (source == Slider[SLID_IN_KANAL]) {
        stepperChanged(SLID_IN_KANAL);
    } else if (source == Slider[SLID_ZIEL]) {
        goalChanged();
    } else if (source == Slider[SLID_MIKRO_SCHWELLE]) {
        // The slider's value is negated back into the threshold.
        chooseMicThreshold(-G::value(source));
    } else if (source == Slider[SLID_MIKRO_VERZ]) {
        chooseMicDelay(G::stepperValue(source));
        // The display shows the delay Mikrofon now holds, not the stepper's raw value.
        G::setText(TextField[SLID_MIKRO_VERZ], std::to_string(Mikrofon::Verzoegerung));
    } else if (source == Button[BUT_MIKRO_MESSEN]) {
        calibrateMicDelay();
        // The words are updated at once to show that the measurement has started.
        ZeigeMikrofon();
    } else if (source == Button[BUT_JEDE_OKTAVE]) {
        chooseAnyOctave(G::isChecked(source));
    } else if (!listEvent(source)) {
        // The last resort: each button slot is compared, and radioEvent ignores any that is not
        // one of its radios.
        for (int each = 0; each < 30; ++each)
            if (Button[each] && source == Button[each]) radioEvent(each);
    }
}

void Parameter::MeldeMidiMessage() {
    // Green (2) is final, and nothing changes while no message is queued; the first message turns
    // red to yellow.
    if (AmpelZustand > 2 || MIDI::InMessages.empty()) return;
    if (AmpelZustand == 0) AmpelZustand = 1;
    // Only one message is taken per call.
    std::optional<MidiMessageTyp> message = MIDI::GetNextMessage(0);
    // A note-on (Typ 9) with a velocity above 1 turns the light green; other messages leave it
    // yellow.
    if (message && message->Typ == 9 && message->Volume > 1) {
        AmpelZustand = 2;
        // The channel is shown counted from 1. Example: channel 0, note 60, velocity 64 give " C=
        // 1   N= 60   V= 64".
        MidiErgebnis = " C= " + std::to_string(message->Kanal + 1) +
                       "   N= " + std::to_string(message->Note) +
                       "   V= " + std::to_string(message->Volume);
        G::setText(Label[LABEL_MIDIERGEBNIS], MidiErgebnis);
    }
    showLight();
}

// Returns the index of the entry matching the text; with no match the first entry is selected and
// -1 returned; an empty list is disabled and gives -1.
int Parameter::SelectComboBox(Gadget* combo, const std::string& text) {
    const int count = G::itemCount(combo);
    if (count == 0) {
        G::setEnabled(combo, false);
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        if (G::itemText(combo, i) == text) {
            G::select(combo, i);
            return i;
        }
    }
    G::select(combo, 0);
    return -1;
}

void Parameter::ZeigeMikrofon() {
    if (!Window || !Panel[PAN_PEGEL]) return;
    const MicrophoneMeter meter = Mikrofon::Anzeige();
    // Example: -20 dB shows 40; a level below -60 dB shows 0, one above 0 dB shows 60.
    G::setValue(Panel[PAN_PEGEL], std::clamp(int(std::lround(meter.levelDb)) + 60, 0, 60));
    std::string words = micLevelWords(meter.levelDb, meter.peak, meter.clipping, meter.noiseShare,
                                      Mikrofon::Schwelle, Mikrofon::Hoert());
    // The calibration's outcome stays in the words for a few seconds.
    const bool justMeasured = Runtime::millisecs() < Mikrofon::KalibrierEnde + 4000;
    if (Mikrofon::Kalibrierung == 1) words = "{{Listening for four tones}}";
    if (Mikrofon::Kalibrierung == 2 && justMeasured) words = "{{Round trip measured}}";
    if (Mikrofon::Kalibrierung == 3 && justMeasured) words = "{{Tones not heard back}}";
    // Later lines win: a message from Mikrofon overrides the calibration's words, which override
    // the level's words.
    if (!Mikrofon::Meldung.empty()) words = Mikrofon::Meldung;
    G::setText(Label[LABEL_MIKRO_WORTE], words);
    // After a successful calibration the delay stepper and its label follow the measured delay.
    if (Mikrofon::Kalibrierung == 2 &&
        G::value(Slider[SLID_MIKRO_VERZ]) != Mikrofon::Verzoegerung) {
        G::setValue(Slider[SLID_MIKRO_VERZ], Mikrofon::Verzoegerung);
        G::setText(TextField[SLID_MIKRO_VERZ], std::to_string(Mikrofon::Verzoegerung));
    }
}

void Parameter::MeldeMikrofonNote(int midi) {
    if (!Window) return;
    AmpelZustand = 2;
    const MicrophoneMeter meter = Mikrofon::Anzeige();
    // Cents are shown only when the meter's last note is this same note; otherwise 0 is passed.
    MidiErgebnis = heardNoteText(midi, meter.lastMidi == midi ? meter.lastCents : 0.0f);
    G::setText(Label[LABEL_MIDIERGEBNIS], MidiErgebnis);
    // A microphone note sets the light to green at once, whatever its state was.
    G::setPicture(Panel[PAN_AMPEL], Ampelbild[AmpelZustand]);
}

void Parameter::SetzeStartwerte() {
    Window = ToolBar = nullptr;
    Panel.fill(nullptr);
    Button.fill(nullptr);
    ComboBox.fill(nullptr);
    Label.fill(nullptr);
    Slider.fill(nullptr);
    SliderCaption.fill(nullptr);
    TextField.fill(nullptr);
    AmpelZustand = 0;
    // The light images are dropped as well; FormLoad loads them again.
    Ampelbild = {};
    SignalIn = 0;
    MidiErgebnis.clear();
}

namespace {
// While the settings window is shown, MIDI input feeds its signal light and nothing else:
// the exercise counts none of it, and a click on a device answers nobody.
class SignalLightListener : public AntwortEmpfaenger {
  public:
    // Of the played notes only the microphone's reach the light: MIDI keys come as
    // messages, and the on-screen instruments are not on this window.
    void EmpfangeNote(int midi, int quelle) override {
        // Only notes whose source is Mikrofon reach the light.
        if (quelle == Mikrofon) Parameter::MeldeMikrofonNote(midi);
    }
    // Chroma answers are ignored while the settings window is open.
    void EmpfangeChroma(int, int) override {}
    // Each MIDI delivery refreshes the microphone display and feeds one queued message to the
    // light.
    void EmpfangeMidi(std::list<MidiMessageTyp>&) override {
        Parameter::ZeigeMikrofon();
        Parameter::MeldeMidiMessage();
    }
};

std::optional<EmpfaengerLeihe>& listening() {
    // Holds the lease only while the settings window is open.
    static std::optional<EmpfaengerLeihe> lease;
    return lease;
}
}  // namespace

void ListenToMidiWhileActive() {
    static SignalLightListener listener;
    // emplace ends any earlier lease before the new one starts; the listener is static, so it
    // outlives every lease that refers to it.
    listening().emplace(listener);
    // Closing the window ends the lease.
    BeimSchliessen(Parameter::Window, [] { listening().reset(); });
}

void RegisterSettingsDialog() {
    // The address of Window is registered, so a window that FormLoad builds later is still found.
    RegistriereDialog(&Parameter::Window, Parameter::Event);
}
