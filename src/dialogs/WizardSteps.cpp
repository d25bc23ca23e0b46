// The lesson wizard's steps as one table: each row is a step's text, what it shows, its
// default and option lines, what Continue stores and where Continue and Back lead. Entry,
// Continue, Back and a press on a text line only read the row of the step shown.
//
// To add a step: name it in WizardStep (its number is its place on the progress bar), add
// its row below in number order, and give it a Continue function if it stores a choice;
// the rows that lead to it name it in their Continue or Back.

#include "dialogs/WizardSteps.h"

#include <iterator>
#include <ostream>

#include "dialogs/LektionenAssistent.h"
#include "music/Schluessel.h"
#include "music/Tonart.h"
#include "notation/TextTyp.h"

using A = LektionenAssistent;

namespace wizard {
namespace {
using S = WizardStep;

template <WizardStep to>
WizardStep goTo() {
    return to;
}

// ---- Entry work --------------------------------------------------------------------------

// The key's own accidental kind is always allowed: flats for a flat key, sharps for the
// others but C major.
void markKeysOwnAccidentals() {
    if (isFlatKey(A::AssiTonart))
        A::AssiMultiSelected[8] = 1;
    else if (A::AssiTonart != 0)
        A::AssiMultiSelected[6] = 1;
    A::AssiKreuze = A::AssiMultiSelected[6];
    A::AssiBees = A::AssiMultiSelected[8];
    A::AssiAufl = A::AssiMultiSelected[10];
}

void forgetNotes() {
    A::AssiNotenString.clear();
    A::AssiNoten.fill(0);
    A::AssiKlavier.fill(0);
}

// The clef of a one-staff lesson in another clef: AssiSystem 4 to 7.
bool chosenOtherClef() {
    return A::AssiSystem >= 4 && A::AssiSystem <= 7;
}

// The clef step marks the clef chosen last, else the alto clef, and shows each clef in the
// chosen key.
void enterClef() {
    forgetNotes();
    A::AssiSelected = kFirstClefLine;
    if (chosenOtherClef())
        A::AssiSelected =
            kFirstClefLine +
            kClefLineStep * (SchluesselFuerSystem(A::AssiSystem).Nummer - clef::kAlto);
    A::BuildSchluesselBilder();
}

// Where the lesson was saved, or why it was not.
void showSaveResult() {
    if (!A::Meldung.empty()) setStepText("{{Ready}}||" + A::Meldung);
}

// ---- Presses on option lines ---------------------------------------------------------------

// Key = line - 3: C major on line 3 to F major on line 8, G major to B major on 10 to 14.
void chooseKey(int line) {
    A::AssiTonart = line - 3;
    HatVorzeichenSetzen(A::AssiTonart);
}

// Line 6 sharps, 8 flats, 10 naturals (none in C major); any other line toggles entry 0.
void toggleAccidental(int line) {
    int eintrag = line == 6 || line == 8 ? line : 0;
    if (line == 10 && A::AssiTonart != 0) eintrag = 10;
    A::AssiSelected = eintrag;
    A::AssiMultiSelected[eintrag] ^= 1;
    markKeysOwnAccidentals();
}

void chooseHands(int line) {
    A::AssiHand = (line - 5) / 2;
}

// ---- Continue ------------------------------------------------------------------------------

WizardStep afterKey() {
    return A::AssiSelected >= 3 && A::AssiSelected <= 14 ? S::Accidentals : S::Key;
}

// The staves by their line: treble only starts on the treble keyboard, the others on the
// bass; another clef is chosen in a step of its own (system 0: chosen there).
struct StaffLine {
    int line, system;
    WizardStep first;
};
constexpr StaffLine kStaffLines[] = {
    {6, 1, S::TrebleScale}, {8, 2, S::BassScale}, {10, 3, S::BassScale}, {12, 0, S::Clef}};

WizardStep afterStaves() {
    HatVorzeichenSetzen(A::AssiTonart);
    A::AssiNoten.fill(0);
    for (const StaffLine& staves : kStaffLines) {
        if (staves.line != A::AssiSelected) continue;
        if (staves.system != 0) A::AssiSystem = staves.system;
        return staves.first;
    }
    return S::Staves;
}

// The clef by its line: alto, tenor, treble 8vb, bass 8vb (clef numbers 2 to 5).
WizardStep afterClef() {
    const int offset = A::AssiSelected - kFirstClefLine;
    if (offset < 0 || offset % kClefLineStep != 0 || offset / kClefLineStep > 3) return S::Clef;
    A::AssiSystem = SchluesselNr(clef::kAlto + offset / kClefLineStep).System;
    HatVorzeichenSetzen(A::AssiTonart);
    A::AssiNoten.fill(0);
    return S::ClefScale;
}

WizardStep keyboardStep(Clef clef, Keys keys);

// Collects the chosen keys, then: the next kind of accidental the lesson allows on this
// staff, else the treble keyboard after the bass one when both staves are wanted, else the
// preview.
WizardStep afterKeyboard() {
    const Keyboard keyboard = stepRow(A::AssiStep).keyboard;
    A::ErlaubteNotenAusEditorKlavierErstellen(A::AssiStep, A::AssiTonart);
    const bool eine = A::AssiBees == 1 || A::AssiKreuze == 1;
    const bool beide = A::AssiBees == 1 && A::AssiKreuze == 1;
    if (keyboard.keys == Keys::Scale && eine)
        return keyboardStep(keyboard.clef, Keys::FirstAccidentals);
    if (keyboard.keys == Keys::FirstAccidentals && beide)
        return keyboardStep(keyboard.clef, Keys::SecondAccidentals);
    return keyboard.clef == Clef::Bass && A::AssiSystem == 3 ? S::TrebleScale : S::Preview;
}

// At least five notes ("22|25|28|29|31" is 14 characters) make a lesson.
WizardStep afterPreview() {
    if (!A::AssiNotenString.empty() && A::AssiNotenString.back() == '|')
        A::AssiNotenString.pop_back();
    return A::AssiNotenString.size() >= 14 ? S::Stacks : S::Preview;
}

// Single notes go on to their largest interval; stacks to their largest span.
WizardStep storeStacks() {
    const int wahl = (A::AssiSelected - 5) / 2;
    A::AssiStapelWahl = wahl >= 0 && wahl <= 4 ? wahl : 0;
    A::AssiStapel = 0;
    A::StapelMeldung.clear();
    return A::AssiStapelWahl == 0 ? S::Interval : S::StackSpan;
}

// The stack step marks the choice made last.
void enterStacks() {
    A::AssiSelected = 5 + 2 * A::AssiStapelWahl;
}

// A refused span stays on its step and says why under the slider.
WizardStep storeSpan() {
    if (!A::StapelUebernehmen(sliderValue(12))) return S::StackSpan;
    // A stack lesson has no step between two notes to limit.
    A::AssiIntervall = 99;
    return S::Time;
}

void showStackRefusal() {
    if (!A::StapelMeldung.empty())
        setStepText(std::string(stepRow(S::StackSpan).text) + "||" + A::StapelMeldung);
}

WizardStep storeInterval() {
    static constexpr int kIntervall[6] = {4, 7, 11, 14, 22, 999};
    const int index = (A::AssiSelected - 5) / 2;
    A::AssiIntervall = index >= 0 && index < 6 ? kIntervall[index] : 4;
    return S::Time;
}

WizardStep storeTime() {
    A::AssiZeit = sliderValue(60);
    return S::RightAnswers;
}

WizardStep storeRightAnswers() {
    A::AssiRichtig = sliderValue(30);
    return S::WrongAnswers;
}

// The hands are asked only when the notes allow a two-handed lesson.
WizardStep storeWrongAnswers() {
    A::AssiFalsch = sliderValue(10);
    if (A::GenugZweiHand() == 1) return S::Hands;
    A::AssiHand = 0;
    return S::Level;
}

WizardStep storeHands() {
    A::AssiHand = (A::AssiSelected - 5) / 2;
    return S::Level;
}

WizardStep storeLevel() {
    A::AssiLevel = (A::AssiSelected - 5) / 2 + 1;
    return S::Title;
}

WizardStep save() {
    A::Speichern();
    return S::Done;
}

// ---- The table -----------------------------------------------------------------------------

constexpr Keyboard kBassScale{Clef::Bass, Keys::Scale};
constexpr Keyboard kBassFirst{Clef::Bass, Keys::FirstAccidentals};
constexpr Keyboard kBassSecond{Clef::Bass, Keys::SecondAccidentals};
constexpr Keyboard kTrebleScale{Clef::Treble, Keys::Scale};
constexpr Keyboard kTrebleFirst{Clef::Treble, Keys::FirstAccidentals};
constexpr Keyboard kTrebleSecond{Clef::Treble, Keys::SecondAccidentals};
constexpr Keyboard kClefScale{Clef::Chosen, Keys::Scale};
constexpr Keyboard kClefFirst{Clef::Chosen, Keys::FirstAccidentals};
constexpr Keyboard kClefSecond{Clef::Chosen, Keys::SecondAccidentals};

// The heading of a keyboard step of the chosen clef names it: CLEF_NOTES in the step's text
// becomes the clef's own heading.
constexpr const char* kClefNotes = "{{CLEF_NOTES}}";
constexpr const char* kClefHeadings[clef::kCount] = {"{{Phrase31}}",
                                                     "{{Phrase30}}",
                                                     "{{DEFINE ALTO CLEF NOTES}}",
                                                     "{{DEFINE TENOR CLEF NOTES}}",
                                                     "{{DEFINE TREBLE CLEF 8VB NOTES}}",
                                                     "{{DEFINE BASS CLEF 8VB NOTES}}"};

// The step labels the texts show (1, 2, 3, 4, 4b, ... 13) are not the step numbers and have
// no 7.
constexpr StepRow kSteps[] = {
    {.step = S::Welcome,
     .text = "{{EXERCISE CREATION WIZZARD}}||{{Phrase24}}",
     .next = goTo<S::Key>,
     .back = S::Welcome},
    {.step = S::Key,
     .text = "{{Step}} 1 {{Phrase28}}",
     .shows = Shows::Choice,
     .selected = 3,
     .options = lines({3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}),
     .pressed = chooseKey,
     .next = afterKey,
     .back = S::Welcome},
    {.step = S::Accidentals,
     .text = "{{Step}} 2||{{Phrase25}}",
     .shows = Shows::Marks,
     .enter = markKeysOwnAccidentals,
     .pressed = toggleAccidental,
     .next = goTo<S::Staves>,
     .back = S::Key},
    {.step = S::Staves,
     .text = "{{Step}} 3||{{Phrase29}}||• {{one staff in another clef}}",
     .shows = Shows::Choice,
     .selected = 6,
     .options = lines({6, 8, 10, 12}),
     .enter = forgetNotes,
     .next = afterStaves,
     .back = S::Key},
    {.step = S::Clef,
     .text = "{{Step}} 3b||{{CHOOSE THE CLEF}}||{{The notes will appear in this clef:}}||"
             "• {{Alto clef}} ({{INS_2}})|||• {{Tenor clef}} ({{INS_3}}, {{INS_12}})|||"
             "• {{Treble clef 8vb}} ({{INS_13}})|||• {{Bass clef 8vb}} ({{INS_4}}, {{INS_14}})",
     .shows = Shows::Clefs,
     .selected = kFirstClefLine,
     .options = lines({6, 9, 12, 15}),
     .enter = enterClef,
     .next = afterClef,
     .back = S::Staves},
    {.step = S::BassScale,
     .text = "{{Step}} 4||{{Phrase34}}",
     .shows = Shows::Keyboard,
     .keyboard = kBassScale,
     .next = afterKeyboard,
     .back = S::Staves},
    {.step = S::BassFirstAccidentals,
     .text = "{{Step}} 4b||{{Phrase35}}",
     .shows = Shows::Keyboard,
     .keyboard = kBassFirst,
     .next = afterKeyboard,
     .back = S::Staves},
    {.step = S::BassSecondAccidentals,
     .text = "{{Step}} 4c||{{Phrase36}}",
     .shows = Shows::Keyboard,
     .keyboard = kBassSecond,
     .next = afterKeyboard,
     .back = S::Staves},
    {.step = S::TrebleScale,
     .text = "{{Step}} 5||{{Phrase37}}",
     .shows = Shows::Keyboard,
     .keyboard = kTrebleScale,
     .next = afterKeyboard,
     .back = S::Staves},
    {.step = S::TrebleFirstAccidentals,
     .text = "{{Step}} 5b||{{Phrase38}}",
     .shows = Shows::Keyboard,
     .keyboard = kTrebleFirst,
     .next = afterKeyboard,
     .back = S::Staves},
    {.step = S::TrebleSecondAccidentals,
     .text = "{{Step}} 5c||{{Phrase39}}",
     .shows = Shows::Keyboard,
     .keyboard = kTrebleSecond,
     .next = afterKeyboard,
     .back = S::Staves},
    {.step = S::ClefScale,
     .text = "{{Step}} 5||{{CLEF_NOTES}} {{Phrase33}} |({{Phrase45}})",
     .shows = Shows::Keyboard,
     .keyboard = kClefScale,
     .next = afterKeyboard,
     .back = S::Clef},
    {.step = S::ClefFirstAccidentals,
     .text = "{{Step}} 5b||{{CLEF_NOTES}} {{Phrase32}} {{Phrase33}}|({{Phrase46}})",
     .shows = Shows::Keyboard,
     .keyboard = kClefFirst,
     .next = afterKeyboard,
     .back = S::Clef},
    {.step = S::ClefSecondAccidentals,
     .text = "{{Step}} 5c||{{MORE}} {{CLEF_NOTES}} {{Phrase32}} {{Phrase33}} ({{Phrase47}})",
     .shows = Shows::Keyboard,
     .keyboard = kClefSecond,
     .next = afterKeyboard,
     .back = S::Clef},
    {.step = S::Preview,
     .text = "{{Step}} 6 {{Phrase40}}",
     .shows = Shows::Preview,
     .enter = A::BuildAssiNoten,
     .next = afterPreview,
     .back = S::Staves},
    {.step = S::Stacks,
     .text = "{{Step}} 7 {{STACKED NOTES:}}||{{Each question shows:}}|||• {{one note}}||• "
             "{{an interval (two notes)}}||• {{a major or minor triad}}||• {{a triad, also "
             "inverted}}||• {{a seventh chord, also inverted}}",
     .shows = Shows::Choice,
     .selected = 5,
     .options = lines({5, 7, 9, 11, 13}),
     .enter = enterStacks,
     .next = storeStacks,
     .back = S::Preview},
    {.step = S::Interval,
     .text = "{{Step}} 8 {{Phrase43}}",
     .shows = Shows::Choice,
     .selected = 5,
     .options = lines({5, 7, 9, 11, 13, 15}),
     .next = storeInterval,
     .back = S::Stacks},
    {.step = S::Time,
     .text = "{{Step}} 9a {{End game after}}|| 60 {{Seconds}}",
     .shows = Shows::Slider,
     .slider = {30, 180, 60, " {{Seconds}}"},
     .next = storeTime,
     .back = S::Interval},
    {.step = S::RightAnswers,
     .text = "{{Step}} 9b {{End game after}}|| 30 {{right notes}}",
     .shows = Shows::Slider,
     .slider = {10, 50, 30, " {{right notes}}"},
     .next = storeRightAnswers,
     .back = S::Interval},
    {.step = S::WrongAnswers,
     .text = "{{Step}} 9c {{End game after}}|| 10 {{wrong notes}}",
     .shows = Shows::Slider,
     .slider = {5, 15, 10, " {{wrong notes}}"},
     .next = storeWrongAnswers,
     .back = S::Interval},
    {.step = S::Hands,
     .text = "{{Step}} 10  {{Phrase44}}",
     .shows = Shows::Choice,
     .selected = 5,
     .options = lines({5, 7}),
     .pressed = chooseHands,
     .next = storeHands,
     .back = S::Time},
    {.step = S::StackSpan,
     .text = "{{Step}} 7b {{LARGEST SPAN OF A STACK:}}|| 12 {{semitones}}",
     .shows = Shows::Slider,
     .slider = {2, 36, 12, " {{semitones}}", "{{Step}} 7b {{LARGEST SPAN OF A STACK:}}"},
     .enter = showStackRefusal,
     .next = storeSpan,
     .back = S::Stacks},
    {.step = S::Level,
     .text = "{{Step}} 11 {{Phrase42}}• {{for absolut beginners}}||• {{for intermediate "
             "learner}}||• {{for avarage musician}}||• {{for experienced musician}}||• {{for "
             "experts}}",
     .shows = Shows::Choice,
     .selected = 9,
     .options = lines({5, 7, 9, 11, 13}),
     .next = storeLevel,
     .back = S::Time},
    {.step = S::Title,
     .text = "{{Step}} 12 {{Phrase51}}",
     .shows = Shows::TitleFields,
     .next = goTo<S::Save>,
     .back = S::Level},
    {.step = S::Save, .text = "{{Step}} 13 {{Phrase53}}", .next = save, .back = S::Title},
    {.step = S::Done, .text = "{{Ready}}", .enter = showSaveResult, .back = S::Done},
};

// Each step once, in number order.
constexpr bool inNumberOrder() {
    for (size_t i = 1; i < std::size(kSteps); ++i)
        if (kSteps[i - 1].step >= kSteps[i].step) return false;
    return true;
}
static_assert(inNumberOrder());

WizardStep keyboardStep(Clef clef, Keys keys) {
    for (const StepRow& row : kSteps)
        if (row.shows == Shows::Keyboard && row.keyboard.clef == clef && row.keyboard.keys == keys)
            return row.step;
    return S::Preview;
}

// The step text at entry; a keyboard step of the chosen clef names its clef.
std::string stepText(const StepRow& row) {
    std::string text = row.text;
    const size_t at = text.find(kClefNotes);
    const int nummer = clefNumber(row.keyboard.clef);  // SchluesselNr's fallback: treble
    if (at != std::string::npos)
        text.replace(at, std::string(kClefNotes).size(),
                     kClefHeadings[nummer >= 0 && nummer < clef::kCount ? nummer : 0]);
    return text;
}

// A keyboard step offers its keys, and writes "b" for "#" where it offers flats.
void enterKeyboard(const StepRow& row) {
    const int kind = A::KindOfStep(row.step);
    A::SetErlaubteImSchluessel(clefNumber(row.keyboard.clef), kind);
    if (kind == 2 || (kind == 0 && isFlatKey(A::AssiTonart))) A::AssiText->ReplaceZeichen("#", "b");
}

// The slider and the text boxes show in their own steps only.
void showGadgetsOf(const StepRow& row) {
    showGadget(A::Panel, row.shows == Shows::Slider);
    showGadget(A::TextBox, row.shows == Shows::TitleFields);
    showGadget(A::NameBox, row.shows == Shows::TitleFields);
    if (row.shows == Shows::Slider) setSlider(row.slider.min, row.slider.max, row.slider.start);
}
}  // namespace

int clefNumber(Clef clef) {
    switch (clef) {
        case Clef::Bass:
            return clef::kBass;
        case Clef::Treble:
            return clef::kTreble;
        case Clef::Chosen:
            return SchluesselFuerSystem(A::AssiSystem).Nummer;
        default:
            return -1;
    }
}

const StepRow& stepRow(WizardStep step) {
    for (const StepRow& row : kSteps)
        if (row.step == step) return row;
    return kSteps[0];  // only a cast can make a step without a row
}
}  // namespace wizard

using namespace wizard;

std::ostream& operator<<(std::ostream& out, WizardStep step) {
    return out << static_cast<int>(step);
}

void A::AssiLektion() {
    const StepRow& row = stepRow(AssiStep);
    ResetMultiSelected();
    AssiSelected = row.selected;
    setStepText(stepText(row));
    if (row.enter) row.enter();
    if (row.shows == Shows::Keyboard) enterKeyboard(row);
    showGadgetsOf(row);
}

void A::LektionWeiterschalten() {
    const StepRow& row = stepRow(AssiStep);
    if (row.next) AssiStep = row.next();
}

void A::Zurueck() {
    AssiStep = stepRow(AssiStep).back;
}

void A::MausEvent() {
    const StepRow& row = stepRow(AssiStep);
    if (row.shows == Shows::Keyboard) {
        SelectAusWahlKlavier();
        return;
    }
    if (!AssiText) return;
    const int zeile = AssiText->IsLine();
    if (row.shows == Shows::Marks) {
        row.pressed(zeile);
    } else if ((row.shows == Shows::Choice || row.shows == Shows::Clefs) &&
               row.options.has(zeile)) {
        AssiSelected = zeile;
        if (row.pressed) row.pressed(zeile);
    }
}

// C major takes sharps first, unless only flats are allowed; a flat key takes flats first.
int A::KindOfStep(WizardStep step) {
    const Keys keys = stepRow(step).keyboard.keys;
    if (keys == Keys::Scale) return 0;
    const bool besZuerst = isFlatKey(AssiTonart) || (AssiTonart == 0 && AssiKreuze == 0);
    return (keys == Keys::FirstAccidentals) == besZuerst ? 2 : 1;
}

int A::SchluesselDerTastatur(WizardStep step) {
    return clefNumber(stepRow(step).keyboard.clef);
}

std::string A::SchrittText() {
    return AssiText ? AssiText->PText : "";
}
