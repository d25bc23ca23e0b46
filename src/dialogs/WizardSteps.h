#pragma once
// The lesson wizard's step table, shared by its files: what a row says about a step, and
// the few rules of keys and accidentals the steps and the choice keyboard both use.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "dialogs/LektionenAssistent.h"

namespace wizard {

// What the canvas shows below the step text, and so how a press on it is read.
enum class Shows {
    Text,         // nothing to choose
    Choice,       // one option line, marked by a green dot
    Clefs,        // a Choice whose option lines each show their clef on a small staff
    Marks,        // lines marked and unmarked one by one, each mark a dot; every press goes to
                  // the row's `pressed`
    Keyboard,     // the choice keyboard
    Preview,      // the chosen notes on one or two staves
    Slider,       // the slider panel
    TitleFields,  // the title and description boxes
};

// The staff a keyboard step chooses notes for; Chosen is the clef of the clef step
// (AssiSystem 4 to 7).
enum class Clef { None, Bass, Treble, Chosen };
// The clef number (music/Schluessel.h) of a keyboard's staff; -1 for None.
int clefNumber(Clef clef);
// The keys a keyboard step offers: the scale notes, or the key's first or second kind of
// accidental (see LektionenAssistent::KindOfStep).
enum class Keys { Scale, FirstAccidentals, SecondAccidentals };

struct Keyboard {
    Clef clef = Clef::None;
    Keys keys = Keys::Scale;
};

struct Slider {
    int min = 0, max = 0, start = 0;
    const char* unit = "";  // what the moved slider's text says after its value
    const char* heading = "{{Step}} 9 {{End game after}}";  // the moved slider's text before it
};

// A step's option lines, one bit per text line (0 is the heading).
struct Lines {
    std::uint32_t bits = 0;
    constexpr bool has(int line) const { return line >= 0 && line < 32 && (bits >> line) & 1u; }
};
constexpr Lines lines(std::initializer_list<int> numbers) {
    Lines result;
    for (int line : numbers) result.bits |= 1u << line;
    return result;
}

struct StepRow {
    WizardStep step;
    const char* text;  // the step text at entry, before localisation
    Shows shows = Shows::Text;
    int selected = -1;                    // AssiSelected at entry: the default choice
    Lines options{};                      // the lines a press chooses in a Choice step
    Keyboard keyboard{};                  // a Keyboard step's staff and keys
    Slider slider{};                      // a Slider step's range, start and unit
    void (*enter)() = nullptr;            // entry work beyond text, default and gadgets
    void (*pressed)(int line) = nullptr;  // more work when an option line is pressed
    // Continue: stores the step's choice and names the step reached (the same to stay);
    // none on the last page, whose Continue closes the wizard.
    WizardStep (*next)() = nullptr;
    WizardStep back = WizardStep::Welcome;  // where Back leads
};

// The row of `step`.
const StepRow& stepRow(WizardStep step);

// The keys written with flats: D flat, E flat, F, A flat, B flat.
constexpr bool isFlatKey(int tonart) {
    return tonart == 1 || tonart == 3 || tonart == 5 || tonart == 8 || tonart == 10;
}
constexpr bool isBlack(int halbton) {
    return halbton == 1 || halbton == 3 || halbton == 6 || halbton == 8 || halbton == 10;
}

// What the window does for a step (WizardWindow.cpp): the step text, made on first use and
// localised; a gadget shown or hidden; the slider's range and value, and its value read
// (`vorgabe` without a window).
void setStepText(const std::string& text);
void showGadget(Gadget* gadget, bool sichtbar);
void setSlider(int von, int bis, int wert);
int sliderValue(int vorgabe);

// Draws the keyboard picture, the dot above middle C and the key state bars.
void drawChoiceKeyboard(::Canvas& canvas, Clef clef);

// The clef step's option lines, one per clef in the order of the clef numbers 2 to 5, two
// empty lines apart to leave room for their staves.
constexpr int kFirstClefLine = 6, kClefLineStep = 3;

}  // namespace wizard
