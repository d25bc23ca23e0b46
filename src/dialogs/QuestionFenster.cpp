/*
 * Runs the mouse-speed test dialog. FormLoad builds a window with a text and three buttons. Show
 * opens it modally and puts "{{HERE}}" on a random button. Event counts the clicks on that button
 * and moves the mark after each one. The statics Oft, MessZeit and VorZufall carry the count, the
 * clock at the first click and the last marked button from one event to the next. After KLICKS
 * counted clicks, the elapsed time becomes SpielFenster::MausZeit, is stored as a report for the
 * result server, and may replace the learner's stored time.
 */
#include "dialogs/QuestionFenster.h"

#include <string>

#include "dialogs/Dialog.h"
#include "dialogs/DialogGadgets.h"
#include "exercise/SpielFenster.h"
#include "i18n/Sprache.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Ui.h"
#include "resultcode/CodeServer.h"
#include "resultcode/Geheim.h"
#include "settings/IniClass.h"

Gadget* QuestionFenster::Window = nullptr;
Gadget* QuestionFenster::Label = nullptr;
Gadget* QuestionFenster::Button1 = nullptr;
Gadget* QuestionFenster::Button2 = nullptr;
Gadget* QuestionFenster::Button3 = nullptr;
int QuestionFenster::Oft = 0;
int64_t QuestionFenster::MessZeit = 0;
int QuestionFenster::VorZufall = 0;

namespace {
using Q = QuestionFenster;
namespace G = DialogGadgets;

constexpr int BREITE = 400, HOEHE = 180;
const char* const kCaptions[] = {"{{A}}", "{{B}}", "{{C}}"};

// Any number other than 1 or 2 yields Button3.
Gadget* knopf(int nummer) {
    return nummer == 1 ? Q::Button1 : nummer == 2 ? Q::Button2 : Q::Button3;
}

bool zeigtHier(Gadget* button) {
    return Ui::gui->text(button) == "{{HERE}}";
}

// Reports the learner's new mouse time (whether it went out is not checked) and stores it
// where it improves on the stored one. On a first start no result server is set yet: the
// report waits until the teacher page names one, instead of going to the default name.
void Speichere(int mausZeit) {
    const std::string user = IniClass::Lesen("", "Allgemein", "User");
    const int gespeichert = IniClass::Value("", user, "MausZeit");
    // The report is stored before any sending so that it survives while no server is set;
    // sendWaitingMouseReport sends and clears it once one is.
    IniClass::Schreiben("", "Allgemein", "MausBericht",
                        "MAUS||" + user + "|" + std::to_string(mausZeit));
    if (IniClass::Lesen("", "Allgemein", "CodeServer").empty())
        diagnostic() << "mouse test: no result server is set; the report waits for one";
    sendWaitingMouseReport();
    if (ErsetztGespeicherteMausZeit(gespeichert, mausZeit))
        IniClass::Schreiben("", user, "MausZeit", std::to_string(mausZeit));
}
}  // namespace

void sendWaitingMouseReport() {
    const std::string bericht = IniClass::Lesen("", "Allgemein", "MausBericht");
    // The report is cleared before it is handed to Geheim::Senden, so each stored report goes out
    // once; with no CodeServer it stays stored for chooseServer to send.
    if (bericht.empty() || IniClass::Lesen("", "Allgemein", "CodeServer").empty()) return;
    IniClass::Schreiben("", "Allgemein", "MausBericht", "");
    Geheim::Senden(CodeServerAdresse(), CodeServerPfad, bericht);
}

// Integer division by 20: a test whose first and last clicks lie 6000 ms apart gives 6000 / 20 =
// 300.
int MausZeitAusMessung(int64_t erster, int64_t letzter) {
    return static_cast<int>((letzter - erster) / 20);
}

// A stored time below 99 is always replaced, and that includes 0 for none stored; otherwise only a
// smaller time wins: with 250 stored, 200 replaces it and 300 does not.
bool ErsetztGespeicherteMausZeit(int gespeichert, int neu) {
    return gespeichert < 99 || neu < gespeichert;
}

void QuestionFenster::FormLoad() {
    Window = G::plainWindow("{{Question}}", G::centredX(BREITE), G::centredY(HOEHE), BREITE, HOEHE);
    G::setBackground(Window, 222, 222, 222);
    Label = G::label("{{Phrase63}}", 30, 10, 350, 120, Window);
    G::setFont(Label, 16);
    Button1 = G::pushButton(kCaptions[0], 70, 140, 80, 24, Window);
    Button2 = G::pushButton(kCaptions[1], 170, 140, 80, 24, Window);
    Button3 = G::pushButton(kCaptions[2], 270, 140, 80, 24, Window);
    RegistriereDialog(&Window, Event);
}

void QuestionFenster::Show() {
    // Show does nothing before FormLoad has created the window.
    if (!Window) return;
    ZeigeModal(Window);
    ButtonZufall();
}

void QuestionFenster::ButtonZufall() {
    int nummer = VorZufall;
    while (nummer == VorZufall) nummer = Runtime::rand(1, 3);
    VorZufall = nummer;
    // All three captions are reset before the mark is placed, so only one button reads "{{HERE}}"
    // at a time.
    for (int i = 1; i <= 3; ++i) Ui::gui->setText(knopf(i), kCaptions[i - 1]);
    Ui::gui->setText(knopf(nummer), "{{HERE}}");
}

void QuestionFenster::Event(const ::Event& event) {
    Gadget* source = event.source;
    if (source != Button1 && source != Button2 && source != Button3) return;
    // A click on a button without the mark is ignored and does not count.
    if (!zeigtHier(source)) return;
    ButtonZufall();
    // The clock starts at the first counted click, so eleven clicks measure ten intervals.
    if (Oft == 0) MessZeit = Runtime::millisecs();
    if (++Oft < KLICKS) return;
    SpielFenster::MausZeit = MausZeitAusMessung(MessZeit, Runtime::millisecs());
    Speichere(SpielFenster::MausZeit);
    SchliesseDialog(Window);
    // Resetting the count lets the next Show start a fresh test.
    Oft = 0;
}

void QuestionFenster::SetzeStartwerte() {
    Window = Label = Button1 = Button2 = Button3 = nullptr;
    Oft = 0;
    MessZeit = 0;
    VorZufall = 0;
}
