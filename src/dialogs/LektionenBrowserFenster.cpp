// The lesson browser's two windows: building them, opening them on the books or the
// lessons, and what their gadgets do.

#include <algorithm>

#include "data/Daten.h"
#include "dialogs/AuftragsEintraege.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogGadgets.h"
#include "dialogs/ImportFenster.h"
#include "dialogs/LektionenBrowser.h"
#include "exercise/Spiel.h"
#include "history/Verlauf.h"
#include "history/Wiederholung.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsBuch.h"
#include "lessons/LektionsDatei.h"
#include "music/Transposer.h"
#include "platform/Diagnostics.h"
#include "platform/Ui.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace {
using B = LektionenBrowser;
namespace G = DialogGadgets;

// The browser window's size in pixels; the OK and import buttons at y 410, 24 high, end 6 pixels
// short of its bottom edge.
constexpr int kBreite = 820, kHoehe = 440;
constexpr int kKreisBreite = 488, kKreisHoehe = 382;

// Dereferences Ui::gui without a check, so it may only run on paths that have already found
// Ui::gui set, as Show and ShowBooks do before anything here is reached.
Gui& gui() {
    return *Ui::gui;
}

// A window centred on the desktop, its title bar never above the screen's top left.
Gadget* centredToolWindow(const std::string& title, int width, int height) {
    // std::max keeps the left and top at 0 when the window is wider or taller than the desktop, so
    // its title bar stays reachable.
    return G::toolWindow(title, std::max(0, G::centredX(width)), std::max(0, G::centredY(height)),
                         width, height);
}

// Builds every gadget of the lesson window; the level radios sit in Panel and the staff radios in
// SystemPanel, and Event tells them apart by their Button slots.
void buildBrowserWindow() {
    B::Window = centredToolWindow("{{Select exercise}}...", kBreite, kHoehe);
    G::setBackground(B::Window, 155, 155, 155);
    B::Button[B::BUT_OK] = G::pushButton("{{OK}}", 700, 410, 100, 24, B::Window, true);
    B::Button[B::BUT_IMPORT] = G::pushButton("{{Import a piece}}...", 5, 410, 170, 24, B::Window);
    B::HtmlView = G::htmlView(385, 5, 430, 390, B::Window, false);

    // The grey frame is the parent of the list and the level panel, so their coordinates below
    // count from the frame's corner, not the window's.
    Gadget* rahmen = G::page(5, 5, 380, 390, B::Window);
    G::setBackground(rahmen, 200, 200, 200);
    // The heading lies over the list's frame, so it is made after it.
    B::UberGadget = G::label("", 16, 10, 358, 50, B::Window, G::Align::Centre);
    G::setFont(B::UberGadget, 20);
    G::setBackground(B::UberGadget, 200, 200, 200);
    B::ListBox = G::listBox(8, 105, 360, 270, rahmen);
    G::setFont(B::ListBox, 13);
    B::Panel = G::panel(1, 51, 360, 50, rahmen);
    B::Button[B::BUT_ALL] = G::radio("{{All}}", 5, 5, 150, 24, B::Panel);
    B::Button[B::BUT_ANF] = G::radio("{{Beginners}}", 5, 25, 150, 24, B::Panel);
    B::Button[B::BUT_FORT] = G::radio("{{Moderates}}", 200, 5, 150, 24, B::Panel);
    B::Button[B::BUT_EXP] = G::radio("{{Experts}}", 200, 25, 150, 24, B::Panel);
    // All starts checked; checkLevelButton later sets the four radios from SuchLevel each time the
    // lessons are shown.
    G::setChecked(B::Button[B::BUT_ALL], true);

    // Hidden until fitStaffButtons finds a lesson whose staff is left open.
    B::SystemPanel = G::panel(450, 400, 240, 33, B::Window, G::Visibility::Hidden);
    G::setBackground(B::SystemPanel, 255, 222, 222);
    B::Button[B::BUT_VIOL] = G::radio("{{Violin}}", 5, 2, 70, 24, B::SystemPanel);
    B::Button[B::BUT_BASS] = G::radio("{{Bass}}", 75, 2, 70, 24, B::SystemPanel);
    B::Button[B::BUT_BEID] = G::radio("{{Violin}}+{{Bass}}", 145, 2, 90, 24, B::SystemPanel);
    G::setChecked(B::Button[B::BUT_VIOL], true);
}

// The circle is one picture; clicks on it reach Event as events of QuintenPanel, and their
// coordinates go to TransposeWahl.
void buildCircleWindow() {
    B::QuintenWindow = centredToolWindow("{{Select Scale}}...", kKreisBreite, kKreisHoehe);
    B::QuintenPanel =
        G::picture(LadeBild("Quinte.png"), 0, 0, kKreisBreite, kKreisHoehe, B::QuintenWindow);
}

// Shows the staff buttons for a lesson that leaves its staff open, with the treble staff
// chosen; hides them for any other lesson.
void fitStaffButtons(int nummer) {
    // A staff is open when the lesson's "System" value holds a '?' anywhere; the review entry has
    // no section of its own and never counts as open.
    const bool offen = nummer != Wiederholung::kLektionsNummer &&
                       IniClass::Lesen(lessonFile(), lessonSection(nummer), "System").find('?') !=
                           std::string::npos;
    gui().setVisible(B::SystemPanel, offen);
    if (offen) {
        // Each newly selected open lesson starts again on the treble staff, so a staff picked for
        // an earlier lesson does not carry over.
        gui().setValue(B::Button[B::BUT_VIOL], 1);
        gui().setValue(B::Button[B::BUT_BASS], 0);
        gui().setValue(B::Button[B::BUT_BEID], 0);
    }
    // 1 asks the preview and the loader for the treble staff; 0 leaves the lesson on its own
    // staff.
    B::HtmlSystemWahl = offen ? 1 : 0;
}

// In the book list a number is a book's, so a book whose number equals kLektionsNummer is never
// taken for the review.
bool isReview(int nummer) {
    return B::ShowMode == B::SHOW_LEKTIONEN && nummer == Wiederholung::kLektionsNummer;
}

// The lesson "Today's review" offers when nothing is due: the last one practised, when
// this book has it.
int lastLessonOffered() {
    const WiederholungsPlan& plan = B::Wiederholungsplan;
    // The setting "Buch" and the plan's last book are compared as text; a last lesson from another
    // book is not offered.
    const bool diesesBuch = plan.LetztesBuch == IniClass::Lesen("", "Allgemein", "Buch");
    return diesesBuch && plan.LetzteLektion > 0 && B::HatNoten(plan.LetzteLektion)
               ? plan.LetzteLektion
               : 0;
}

// The review page, an assignment's own preview, or the lesson's page, in that order;
// auftragseintraege::Zeige returns true when it has shown the entry itself.
void showPreview(int nummer) {
    if (isReview(nummer)) {
        B::WiederholungsSeite();
        gui().loadFile(B::HtmlView, AppPfad + "Lektion.html");
        return;
    }
    if (auftragseintraege::Zeige(nummer)) return;
    // HtmlAusBrowser writes Lektion.html, so the view can only load it after this call.
    B::HtmlAusBrowser(std::to_string(nummer));
    gui().loadFile(B::HtmlView, AppPfad + "Lektion.html");
}

// The list shown, with the item for `nummer` selected; when the list lacks it, its
// first lesson (the review only when there is no lesson). Returns the number selected, 0
// for an empty list.
int fillList(const std::vector<BrowserEintrag>& eintraege, int nummer) {
    gui().clearItems(B::ListBox);
    // -1 means no entry chosen yet.
    int gewaehlt = -1;
    for (size_t i = 0; i < eintraege.size(); ++i) {
        gui().addItem(B::ListBox, eintraege[i].Text, std::to_string(eintraege[i].Nummer));
        if (eintraege[i].Nummer == nummer) gewaehlt = static_cast<int>(i);
    }
    // Fallback: the first entry that is not the review. Example: entries review, 4, 7 and nummer
    // 9, which the list lacks: index 1 is chosen and 4 is returned.
    for (size_t i = 0; gewaehlt < 0 && i < eintraege.size(); ++i)
        if (eintraege[i].Nummer != Wiederholung::kLektionsNummer) gewaehlt = static_cast<int>(i);
    // Reached only when every entry is the review, or the list is empty; with entries, index 0 is
    // taken.
    if (gewaehlt < 0 && !eintraege.empty()) gewaehlt = 0;
    // On an empty list -1 goes to the list box and 0 is returned.
    gui().setValue(B::ListBox, gewaehlt);
    return gewaehlt < 0 ? 0 : eintraege[gewaehlt].Nummer;
}

// A lesson can be confirmed when it is listed and has notes; a book when it is listed.
bool canConfirm(int nummer) {
    // The review can be confirmed when notes are due, or when nothing is due but a last lesson of
    // this book can be offered instead.
    if (isReview(nummer)) return !B::Wiederholungsplan.Noten.empty() || lastLessonOffered() > 0;
    if (auftragseintraege::IstEintrag(nummer)) return auftragseintraege::KannOeffnen(nummer);
    // 0, the number fillList gives for an empty list, can never be confirmed.
    return nummer > 0 && (B::ShowMode == B::SHOW_BUECHER || B::HatNoten(nummer));
}

void fitOkButton(int nummer) {
    gui().setEnabled(B::Button[B::BUT_OK], canConfirm(nummer));
}

// Any SuchLevel other than 1, 3 or 5 checks All; all four radios are set so that only one of them
// stays checked.
void checkLevelButton() {
    const int knopf = B::SuchLevel == 1   ? B::BUT_ANF
                      : B::SuchLevel == 3 ? B::BUT_FORT
                      : B::SuchLevel == 5 ? B::BUT_EXP
                                          : B::BUT_ALL;
    for (int b = B::BUT_ALL; b <= B::BUT_EXP; ++b) gui().setValue(B::Button[b], b == knopf);
}

// A failed book switch leaves the browser open on the book list; a successful one reopens it on
// the new book's lessons.
void confirmBook() {
    if (auftragseintraege::Oeffne(B::LastBookAuswahl)) return;
    if (!B::WechsleBuch(B::LastBookAuswahl)) {
        diagnostic() << "browser: book " << B::LastBookAuswahl << " cannot be opened";
        return;
    }
    B::Show();
}

// The review as the lesson, or with nothing due the last lesson, as if chosen in the list.
void confirmReview() {
    // With a review loaded, the exercise is reset and the close is posted as an event rather than
    // done here.
    if (B::LadeWiederholung()) {
        Spiel::SpielMode = Spiel::KeinSpiel;
        SpielReset();
        gui().postEvent({EventId::WindowClose, B::Window});
        return;
    }
    // Nothing due: the last lesson is chosen as a list click would choose it, because
    // LadeGewaehlteLektion reads LastLektionauswahl and the staff buttons.
    const int letzte = lastLessonOffered();
    if (letzte == 0) return;
    B::LastLektionauswahl = letzte;
    fitStaffButtons(letzte);
    // 1 means the circle is now open; the lesson then loads from circlePressed once a key is
    // clicked.
    if (B::LetzterSchrittTonarten() == 1) return;
    B::LadeGewaehlteLektion();
}

void confirmLesson() {
    // A key picked in an earlier circle would otherwise stay in force; circlePressed sets
    // Transpose again after this.
    Transposer::Transpose = 0;
    if (isReview(B::LastLektionauswahl)) {
        confirmReview();
        return;
    }
    if (auftragseintraege::Oeffne(B::LastLektionauswahl)) return;
    // A lesson without notes is never loaded, even though the OK button is normally disabled for
    // it already.
    if (!B::HatNoten(B::LastLektionauswahl)) return;
    if (B::LetzterSchrittTonarten() == 1) return;
    B::LadeGewaehlteLektion();
}

void listSelected() {
    const int index = gui().value(B::ListBox);
    // -1 means no item is selected; an item with empty data carries no number and is ignored.
    if (index < 0) return;
    const std::string data = gui().itemData(B::ListBox, index);
    if (data.empty()) return;
    // Each item's data is its number as text, as fillList stores it.
    const int nummer = LenientInt(data);
    if (B::ShowMode == B::SHOW_LEKTIONEN) {
        B::LastLektionauswahl = nummer;
        fitStaffButtons(nummer);
    } else {
        B::LastBookAuswahl = nummer;
    }
    fitOkButton(nummer);
    showPreview(nummer);
}

// Only a mouse press counts; a point outside every key box gives -1 and leaves the circle open.
void circlePressed(const Event& druck) {
    if (druck.id != EventId::MouseDown) return;
    const int t = B::TransposeWahl(druck.x, druck.y);
    if (t < 0) return;
    Transposer::Transpose = t;
    // true makes the loader close the circle as well as the browser.
    B::LadeGewaehlteLektion(true);
}

// A null source never counts as a button, even for a slot that is still empty.
bool is(Gadget* source, int knopf) {
    return source && source == B::Button[knopf];
}
}  // namespace

// Without a GUI no windows are built, but the working lesson file is still brought in line with
// the saved book.
void LektionenBrowser::FormLoad() {
    if (Ui::gui) {
        buildBrowserWindow();
        buildCircleWindow();
        RegistriereDialog(&Window, Event);
        RegistriereDialog(&QuintenWindow, Event);
    }
    // No saved book: the lesson file stays as it is and the browser later opens on the book list.
    if (IniClass::Lesen("", "Allgemein", "Buch").empty()) return;
    const int buch = GueltigesBuch();
    if (buch == 0) {
        diagnostic() << "browser: the saved book cannot be used; the lessons stay as they are";
        return;
    }
    WechsleBuch(buch);
    // Remembered so that the book list, when shown, opens with this book selected.
    LastBookAuswahl = buch;
}

// The level and staff panels belong only to the lesson list and are hidden here.
void LektionenBrowser::ShowBooks() {
    if (!Ui::gui || !Window) return;
    gui().setText(UberGadget, "{{EXERCISE BOOKS}}");
    gui().setVisible(Panel, false);
    gui().setVisible(SystemPanel, false);
    Sektion = "DE ";
    ShowMode = SHOW_BUECHER;
    ZeigeModal(Window);
    // An empty list gives 0, which std::max raises to 1.
    LastBookAuswahl =
        std::max(1, fillList(auftragseintraege::MitAuftraegen(BuchListe()), LastBookAuswahl));
    fitOkButton(LastBookAuswahl);
    showPreview(LastBookAuswahl);
    gui().activate(ListBox);
}

void LektionenBrowser::Show() {
    if (!Ui::gui || !Window) return;
    // While no usable book is saved the lesson list cannot be built, so the book list opens
    // instead.
    const int buch = GueltigesBuch();
    if (buch == 0) {
        ShowBooks();
        return;
    }
    gui().setText(UberGadget, LektionsBuch::Lies(buch)->Name);
    gui().setVisible(Panel, true);
    checkLevelButton();
    Sektion = "Lesen ";
    ShowMode = SHOW_LEKTIONEN;
    ZeigeModal(Window);
    const std::string user = IniClass::Lesen("", "Allgemein", "User");
    // Planned again on each opening, so the review entry and its notes follow the learner's memory
    // as it is now.
    Wiederholungsplan = Wiederholung::Plane(Wiederholung::Stand(user), Verlauf::Jetzt());
    // The teacher's assignments head the list, then today's review, then the book.
    std::vector<BrowserEintrag> liste = LektionsListe(SuchLevel);
    if (ZeigtWiederholung())
        liste.insert(liste.begin(),
                     {"★ " + Lokalisiere("{{Today's review}}"), Wiederholung::kLektionsNummer});
    const int gewaehlt =
        fillList(auftragseintraege::MitAuftraegen(std::move(liste)), LastLektionauswahl);
    // An empty list keeps the lesson chosen before.
    if (gewaehlt > 0) LastLektionauswahl = gewaehlt;
    fitStaffButtons(gewaehlt);
    fitOkButton(gewaehlt);
    showPreview(gewaehlt);
    gui().activate(ListBox);
}

// Both windows are registered with this handler, so it handles the circle's clicks as well as the
// browser's gadgets.
void LektionenBrowser::Event(const ::Event& event) {
    Gadget* source = event.source;
    if (!source) return;
    if (source == QuintenPanel) {
        circlePressed(event);
    } else if (is(source, BUT_IMPORT)) {
        ImportFenster::Start();
    } else if (is(source, BUT_OK)) {
        ShowMode == SHOW_BUECHER ? confirmBook() : confirmLesson();
    } else if (source == ListBox) {
        listSelected();
        // A double-click on an item chooses it as OK does.
        const int gewaehlt = ShowMode == SHOW_BUECHER ? LastBookAuswahl : LastLektionauswahl;
        // The event is handled as a selection first, so the double-click confirms the item just
        // selected.
        if (event.id == EventId::GadgetAction && canConfirm(gewaehlt))
            ShowMode == SHOW_BUECHER ? confirmBook() : confirmLesson();
    } else if (ShowMode == SHOW_LEKTIONEN) {
        // Indexed by radio in slot order: All, Beginners, Moderates, Experts give the levels 0, 1,
        // 3, 5.
        const int levels[] = {0, 1, 3, 5};
        for (int knopf = BUT_ALL; knopf <= BUT_EXP; ++knopf)
            if (is(source, knopf)) {
                SuchLevel = levels[knopf - BUT_ALL];
                // Show rebuilds the list with the new filter and keeps the last lesson selected
                // when it passes.
                Show();
                return;
            }
        for (int knopf = BUT_VIOL; knopf <= BUT_BEID; ++knopf)
            if (is(source, knopf)) {
                // Violin, Bass and both give 1, 2 and 3.
                HtmlSystemWahl = knopf - BUT_VIOL + 1;
                showPreview(LastLektionauswahl);  // the notes on the staff just chosen
            }
    }
}
