/*
 * Runs the name and code entry window. ShowAs fills the prompt and field for the mode and, in name
 * mode, registers nameEntryClosed to run when the window closes. Event sends the OK press either
 * to CheckUserInput or to the joined CheckCode hook. An accepted name is written as "User", its
 * MausZeit is read, the flags are set and the window is closed. The close hook then shows
 * QuestionFenster or posts the menu command that waited; a close without a name sets
 * OhneNameGeschlossen, which FrageNameVor uses to open the entry again.
 */
#include "dialogs/InputFenster.h"

#include <utility>

#include "dialogs/Dialog.h"
#include "dialogs/DialogGadgets.h"
#include "dialogs/QuestionFenster.h"
#include "exercise/SpielFenster.h"
#include "platform/Diagnostics.h"
#include "platform/Ui.h"
#include "settings/IniClass.h"

Gadget* InputFenster::Window = nullptr;
Gadget* InputFenster::Label = nullptr;
Gadget* InputFenster::TextFeld = nullptr;
Gadget* InputFenster::Hinweis = nullptr;
std::array<Gadget*, 3> InputFenster::Button{};
int InputFenster::WasIstZuSehen = InputFenster::MODE_NAME;
bool InputFenster::NameAngenommen = false;
bool InputFenster::OhneNameGeschlossen = false;
int InputFenster::WartendesMenue = 0;
void (*InputFenster::CheckCode)(const std::string&) = nullptr;

namespace {
using I = InputFenster;
namespace G = DialogGadgets;

// The window's size, also used to centre it on the screen.
constexpr int BREITE = 400, HOEHE = 180;

// Only ASCII letters pass, so a digit, a blank or any byte of a non-ASCII character such as an
// umlaut fails.
bool istBuchstabeAZ(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What follows the name comes once the entry has closed: a mouse test shown while the entry
// still stood would stand over it, and so over nothing once it is gone.
void nameEntryClosed() {
    // The hook is registered for a name entry, but the window may since have been shown in code
    // mode; that close is ignored.
    if (I::WasIstZuSehen != I::MODE_NAME) return;
    // Closed before a name was accepted: any waiting command is dropped, and FrageNameVor will
    // open the entry again before the next exercise.
    if (!I::NameAngenommen) {
        I::OhneNameGeschlossen = true;
        I::WartendesMenue = 0;
        diagnostic() << "input window: closed without a name; it asks again before the next "
                        "exercise";
        return;
    }
    // Taking the command and clearing it in one step means it is posted at most once.
    const int wartend = std::exchange(I::WartendesMenue, 0);
    // MausZeit 0 (read in CheckUserInput) marks a learner never measured; the waiting command is
    // then not posted, because it was already cleared.
    if (SpielFenster::MausZeit == 0)
        QuestionFenster::Show();  // the exercise waits until the learner chooses it again
    else if (wartend != 0 && Ui::gui)
        Ui::gui->postEvent({EventId::MenuAction, nullptr, wartend});
}

// ASCII letters only, e.g. "kmr-txh" becomes "KMR-TXH"; every other character stays as typed.
std::string inGrossbuchstaben(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
}  // namespace

// For example, "Ann" passes, "Al" is too short, and "Jo Ann" fails on the blank; an empty name
// fails on its size.
bool IstGueltigerVorname(const std::string& name) {
    if (name.size() < 3) return false;
    for (char c : name)
        if (!istBuchstabeAZ(c)) return false;
    return true;
}

void InputFenster::FormLoad() {
    Window = G::plainWindow("{{Input}}", G::centredX(BREITE), G::centredY(HOEHE), BREITE, HOEHE);
    G::setBackground(Window, 222, 222, 222);
    Label = G::label("{{Phrase58}}", 30, 10, 350, 60, Window);
    G::setFont(Label, 16);
    TextFeld = G::textField(30, 80, 300, 44, Window);
    G::setFont(TextFeld, 20);
    Hinweis = G::label("{{Three or more letters A to Z, no blanks, digits or umlauts}}", 30, 128,
                       232, 44, Window);
    G::setFont(Hinweis, 9);
    Button[BUT_OK] = G::pushButton("{{Ready}}", 270, 140, 80, 24, Window, true);
    RegistriereDialog(&Window, Event);
}

// Does nothing before FormLoad. In name mode NameAngenommen is cleared, so a close counts as one
// without a name unless CheckUserInput accepts a name first.
void InputFenster::ShowAs(int mode) {
    if (!Window) return;
    Gui& gui = *Ui::gui;
    ZeigeModal(Window);
    WasIstZuSehen = mode;
    if (mode == MODE_NAME) {
        NameAngenommen = false;
        BeimSchliessen(Window, nameEntryClosed);
        gui.setText(Label, "{{Phrase58}}");
        gui.setText(TextFeld, IniClass::Lesen("", "Allgemein", "User"));
        gui.setVisible(Hinweis, true);
    } else if (mode == MODE_CODE) {
        gui.setText(Label, "{{Phrase59}}");
        gui.setText(TextFeld, "");
        gui.setVisible(Hinweis, false);
    }
    gui.activate(TextFeld);  // the learner types at once
}

void InputFenster::Event(const ::Event& event) {
    Gadget* source = event.source;
    // Only the OK button acts; the field is read at the moment of the press.
    if (source != Button[BUT_OK]) return;
    const std::string text = Ui::gui->text(TextFeld);
    if (WasIstZuSehen == MODE_NAME) {
        CheckUserInput(text);
    } else if (WasIstZuSehen == MODE_CODE) {
        if (CheckCode)
            CheckCode(inGrossbuchstaben(text));
        else
            diagnostic() << "input window: no code analysis joined, the code is not read";
    }
}

void InputFenster::CheckUserInput(const std::string& name) {
    // A refused name gets no message of its own; the hint under the field already states the rule.
    if (!IstGueltigerVorname(name)) return;
    IniClass::Schreiben("", "Allgemein", "User", name);
    // The mouse time is read from the section named after the learner.
    SpielFenster::MausZeit = IniClass::Value("", name, "MausZeit");
    // The flags are set before closing because the close hook reads NameAngenommen.
    NameAngenommen = true;
    OhneNameGeschlossen = false;
    SchliesseDialog(Window);  // the mouse test or the waiting command follows once it closed
}

bool InputFenster::FrageNameVor(int menuTag) {
    // Returns false unless an earlier entry closed without a name. The tag is stored after ShowAs,
    // which does not touch it.
    if (!OhneNameGeschlossen || !Window) return false;
    ShowAs(MODE_NAME);
    WartendesMenue = menuTag;
    return true;
}

// Back to the values before FormLoad, the code hook included.
void InputFenster::SetzeStartwerte() {
    Window = Label = TextFeld = Hinweis = nullptr;
    Button.fill(nullptr);
    WasIstZuSehen = MODE_NAME;
    NameAngenommen = OhneNameGeschlossen = false;
    WartendesMenue = 0;
    CheckCode = nullptr;
}
