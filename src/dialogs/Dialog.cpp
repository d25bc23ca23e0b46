#include "dialogs/Dialog.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/Ui.h"

namespace {
struct Registered {
    Gadget** window;
    DialogEvent event;
};
// The dialogs that take events, tested in the order they were registered.
std::vector<Registered>& dialogs() {
    static std::vector<Registered> registered;
    return registered;
}

// The dialogs shown now, in the order they were opened.
std::vector<Gadget*>& offeneDialoge() {
    static std::vector<Gadget*> offen;
    return offen;
}

std::map<Gadget*, void (*)()>& schliessHaken() {
    static std::map<Gadget*, void (*)()> haken;
    return haken;
}

void vergiss(Gadget* window) {
    auto& offen = offeneDialoge();
    offen.erase(std::remove(offen.begin(), offen.end(), window), offen.end());
}

int noMethod() {
    return 0;
}

void noLanguageSwitch(int language) {
    diagnostic() << "dialogs: no main window to show language " << language;
}

// A press reaches a dialog on its panels and on its own canvases, never on the main canvas.
bool isDialogPress(const Event& event) {
    if (event.id != EventId::MouseDown || !event.source) return false;
    const GadgetClass kind = event.source->gadgetClass();
    return kind == GadgetClass::Panel ||
           (kind == GadgetClass::Canvas && event.source != Ui::mainCanvasGadget);
}
}  // namespace

int (*MainWindowHooks::chosenMethod)() = noMethod;
void (*MainWindowHooks::switchLanguage)(int) = noLanguageSwitch;

void RegistriereDialog(Gadget** window, DialogEvent event) {
    dialogs().push_back({window, event});
}

void GibAnDialog(Gadget* window, const Event& event) {
    for (const Registered& dialog : dialogs()) {
        if (*dialog.window && *dialog.window == window) {
            dialog.event(event);
            return;
        }
    }
}

Gadget* FensterVon(Gadget* gadget) {
    while (gadget && gadget->gadgetClass() != GadgetClass::Window) gadget = gadget->parent();
    return gadget;
}

void routeToDialog(const Event& event) {
    if (event.id == EventId::GadgetAction) {
        Gadget* window = Ui::activeWindow();
        if (window && window != Ui::mainWindow) GibAnDialog(window, event);
    } else if (event.id == EventId::GadgetSelect || isDialogPress(event)) {
        GibAnDialog(FensterVon(event.source), event);
    }
}

void ZeigeModal(Gadget* window) {
    if (!Ui::gui || !window) return;
    vergiss(window);
    Gadget* darunter = offeneDialoge().empty() ? nullptr : offeneDialoge().back();
    offeneDialoge().push_back(window);
    // It stands over the dialog it opened from (the circle of fifths over the browser),
    // which a click must not raise above it.
    if (Gadget* owner = darunter ? darunter : Ui::mainWindow) Ui::gui->setOwner(window, owner);
    Ui::gui->setEnabled(window, true);  // it may have been under another dialog last time
    Ui::gui->setVisible(window, true);
    // The new dialog takes the focus before the windows under it are disabled, so the
    // keyboard reaches it.
    Ui::gui->activate(window);
    if (darunter) Ui::gui->setEnabled(darunter, false);
    if (Ui::mainWindow) Ui::gui->setEnabled(Ui::mainWindow, false);
}

void SchliesseDialog(Gadget* window) {
    if (Ui::gui && window) Ui::gui->postEvent({EventId::WindowClose, window});
}

void DialogGeschlossen(Gadget* window) {
    if (!Ui::gui || !window) return;
    vergiss(window);
    Ui::gui->setVisible(window, false);
    if (auto haken = schliessHaken().extract(window)) haken.mapped()();
    if (!offeneDialoge().empty()) {
        Ui::gui->setEnabled(offeneDialoge().back(), true);
        Ui::gui->activate(offeneDialoge().back());
        return;
    }
    if (Ui::mainWindow) Ui::gui->setEnabled(Ui::mainWindow, true);
    if (Ui::mainCanvasGadget) Ui::gui->activate(Ui::mainCanvasGadget);
}

void BringeNachVorn() {
    if (!Ui::gui || !Ui::mainWindow) return;
    Ui::gui->activate(Ui::mainWindow);
    if (!offeneDialoge().empty())
        Ui::gui->activate(offeneDialoge().back());
    else if (Ui::mainCanvasGadget)
        Ui::gui->activate(Ui::mainCanvasGadget);
}

void BeimSchliessen(Gadget* window, void (*hook)()) {
    if (window && hook) schliessHaken()[window] = hook;
}

void SetzeStartwerteDialoge() {
    dialogs().clear();
    MainWindowHooks::chosenMethod = noMethod;
    MainWindowHooks::switchLanguage = noLanguageSwitch;
    offeneDialoge().clear();
    schliessHaken().clear();
}
