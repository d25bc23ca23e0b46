// The lesson wizard's window: building it, opening it, what its gadgets do and drawing its
// canvas over the step text as the step's row says.

#include <optional>

#include "data/Daten.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogGadgets.h"
#include "dialogs/LektionenAssistent.h"
#include "dialogs/WizardSteps.h"
#include "exercise/Spiel.h"
#include "i18n/Sprache.h"
#include "notation/TextTyp.h"
#include "platform/Events.h"
#include "platform/Ui.h"
#include "state/AntwortEmpfaenger.h"
#include "state/Maus.h"

using A = LektionenAssistent;
namespace G = DialogGadgets;
using namespace wizard;

// Made on first use, so a step can set its text before ShowAs has made one; each call replaces the
// whole text with its localised form.
void wizard::setStepText(const std::string& text) {
    if (!A::AssiText) A::AssiText = TextTyp::CreateOne(20, 20, 500, "arial.ttf", 18);
    A::AssiText->PText = Lokalisiere(text);
}

void wizard::showGadget(Gadget* gadget, bool sichtbar) {
    if (Ui::gui && gadget) Ui::gui->setVisible(gadget, sichtbar);
}

void wizard::setSlider(int von, int bis, int wert) {
    if (!Ui::gui || !A::Scroller) return;
    Ui::gui->setRange(A::Scroller, von, bis);
    Ui::gui->setValue(A::Scroller, wert);
}

// Without a window or slider it returns `vorgabe`, so a step's Continue still reads a value; the
// slider's text is built with 0 as that fallback.
int wizard::sliderValue(int vorgabe) {
    return Ui::gui && A::Scroller ? Ui::gui->value(A::Scroller) : vorgabe;
}

namespace {
// Shows the step's number plus one, inside the range 0 to LastAssiStep + 1 that FormLoad gives the
// bar.
void zeigeFortschritt() {
    if (Ui::gui && A::Progress) Ui::gui->setValue(A::Progress, static_cast<int>(A::AssiStep) + 1);
}

// A 10 by 10 green circle at x 18, its top 5 above the line's y; needs AssiText, which
// ShowAssistent checks before any dot.
void dot(::Canvas& canvas, int zeile) {
    canvas.setColour(0, 255, 0);
    canvas.oval(18, static_cast<float>(A::AssiText->GiveY(zeile) - 5), 10, 10);
}

// Passes each played note number to MidiTaste and ignores chroma answers, so the choice keyboard
// gets only notes.
class ChoiceKeyboardReceiver : public AntwortEmpfaenger {
  public:
    void EmpfangeNote(int midi, int) override { LektionenAssistent::MidiTaste(midi); }
    void EmpfangeChroma(int, int) override {}
};

ChoiceKeyboardReceiver& choiceKeyboard() {
    static ChoiceKeyboardReceiver receiver;
    return receiver;
}

// Holds the receiver lease only while the wizard is open: ShowAs fills it and the close handler
// empties it, and a second ShowAs replaces the first lease.
std::optional<EmpfaengerLeihe>& keyboardListening() {
    static std::optional<EmpfaengerLeihe> lease;
    return lease;
}
}  // namespace

// The keyboard picture loads even without a GUI; the gadgets, the event handler and the drawing
// hook are set up only with one.
void A::FormLoad() {
    WahlKlavier = LadeBild("Tastatur4.png");
    if (!Ui::gui) return;
    using G::Visibility::Hidden;
    Window = G::toolWindow("{{Create lesson}}", 0, 0, 800, 440);
    G::setBackground(Window, 155, 155, 155);
    Canvas = G::canvas(3, 3, 790, 380, Window);
    // The name box, text area and slider panel start hidden; steps show them through showGadget.
    NameBox = G::textField(50, 200, 300, 20, Canvas, Hidden);
    TextBox = G::textArea(50, 250, 500, 90, Canvas, Hidden);
    G::setFont(NameBox, 13);
    G::setFont(TextBox, 13);
    G::setKeyFilter(TextBox, TextFilter);
    Panel = G::panel(50, 250, 400, 50, Canvas, Hidden);
    G::setBackground(Panel, 255, 255, 255);
    Scroller = G::slider(20, 10, 360, 24, Panel, 30, 180);
    Button[BUT_OK] = G::pushButton("{{Continue}}", 500, 410, 100, 24, Window, true);
    Button[BUT_BACK] = G::pushButton("{{Back}}", 350, 410, 100, 24, Window);
    Button[BUT_HELP] = G::pushButton("{{Help}}", 100, 410, 100, 24, Window);
    Progress = G::progressBar(40, 385, 500, 12, Window, 0, LastAssiStep + 1);
    RegistriereDialog(&Window, Event);
    Spiel::DialogZeichnen = Zeichnen;
}

// Each opening makes a fresh step text and starts again at Welcome; only `was` 0 runs AssiLektion.
void A::ShowAs(int was, const std::string&) {
    if (!Ui::gui || !Window) return;
    ZeigeModal(Window);
    // While the wizard is shown, a played key picks a key of the choice keyboard and
    // answers nothing in the exercise.
    keyboardListening().emplace(choiceKeyboard());
    BeimSchliessen(Window, [] { keyboardListening().reset(); });
    WasIstZuSehen = was;
    AssiText = TextTyp::CreateOne(20, 20, 500, "arial.ttf", 18);
    AssiText->PText = "Hallo";
    AssiStep = WizardStep::Welcome;
    Meldung.clear();
    if (was == 0) AssiLektion();
    zeigeFortschritt();
}

// Continue and Back fall through to AssiLektion and the progress bar; slider and canvas events
// return early and redraw nothing themselves, and Continue on Done closes the window instead.
void A::Event(const ::Event& event) {
    Gadget* source = event.source;
    if (!source) return;
    const StepRow& row = stepRow(AssiStep);
    if (source == Button[BUT_OK]) {
        if (AssiStep == WizardStep::Done) {
            SchliesseDialog(Window);
            AssiStep = WizardStep::Welcome;
            return;
        }
        LektionWeiterschalten();
    } else if (source == Button[BUT_BACK]) {
        Zurueck();
    } else if (source == Scroller && row.shows == Shows::Slider) {
        // The value itself is read only at Continue.
        setStepText(std::string(row.slider.heading) + "||" + std::to_string(sliderValue(0)) +
                    row.slider.unit);
        return;
    } else if (source == Canvas) {
        // Only a press counts; its position goes into the Maus globals before MausEvent reads it.
        if (event.id != EventId::MouseDown) return;
        Maus::MausX = event.x;
        Maus::MausY = event.y;
        MausEvent();
        return;
    } else {
        return;  // the help button and the other gadgets raise nothing the wizard handles
    }
    AssiLektion();
    zeigeFortschritt();
}

void A::ShowAssistent(::Canvas& canvas) {
    if (!AssiText) return;
    const StepRow& row = stepRow(AssiStep);
    switch (row.shows) {
        case Shows::Choice:
            if (AssiSelected > 0) dot(canvas, AssiSelected);
            break;
        case Shows::Clefs:
            if (AssiSelected > 0) dot(canvas, AssiSelected);
            DrawSchluesselBilder(canvas);
            break;
        case Shows::Marks:
            for (int k = 1; k <= 20; ++k)
                if (AssiMultiSelected[k] != 0) dot(canvas, k);
            break;
        case Shows::Keyboard:
            drawChoiceKeyboard(canvas, row.keyboard.clef);
            break;
        case Shows::Preview:
            DrawAssiNoten(canvas);
            break;
        default:
            break;
    }
}

// Draws only while the wizard's window is the active one.
void A::Zeichnen() {
    if (Ui::gui && Window && Ui::activeWindow() == Window) MaleCanvas();
}

void A::MaleCanvas() {
    if (!Ui::gui || !Canvas) return;
    ::Canvas* canvas = Ui::gui->canvasOf(Canvas);
    if (!canvas) return;
    // Alpha and scale are reset before the clear and alpha again after the text, so the step's
    // dots and pictures are drawn opaque over the text.
    canvas->setAlpha(1.0f);
    canvas->setScale(1.0f, 1.0f);
    canvas->clear({255, 245, 235});
    if (AssiText) AssiText->Draw(*canvas);
    canvas->setAlpha(1.0f);
    ShowAssistent(*canvas);
    canvas->show();
}
