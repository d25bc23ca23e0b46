#pragma once
// The mechanics every dialog shares: which dialogs there are, which one an event of the
// user belongs to, and how a dialog opens and closes.
//
// A dialog registers its window (a place that holds the gadget once the dialog is built)
// and its event function when it is built. A gadget action goes to the dialog whose
// window holds the keyboard focus; a list box's selection and a press on a panel or on a
// dialog's own canvas go to the dialog whose window holds that gadget.
//
// A dialog is modal by convention, so the main window is disabled while it is shown, and
// it closes by posting its window-close event, whose handling hides it and enables the
// main window again. Dialogs may stand on one another (the mouse test opens as the name
// entry closes, a result page over the name entry): the main window comes back only when
// the last of them has closed.

#include "platform/Events.h"
#include "platform/Gadget.h"

// A dialog's event function: the whole event, its gadget as `source`, and for a press
// the button and where it fell.
using DialogEvent = void (*)(const Event& event);

void RegistriereDialog(Gadget** window, DialogEvent event);
// Hands the event to the dialog whose window is given, if one is registered for it.
void GibAnDialog(Gadget* window, const Event& event);
// The window that holds the gadget, or none.
Gadget* FensterVon(Gadget* gadget);
// Hands a gadget action, a list selection or a press on a panel or a dialog's canvas to
// its dialog, as the event loop receives it; every other event is left to the loop.
void routeToDialog(const Event& event);

// Shows the dialog's window, gives it the focus and disables the main window and the
// dialog it opened over (the circle of fifths over the lesson browser).
void ZeigeModal(Gadget* window);
// Posts the window-close event of the dialog's window, as its close box does.
void SchliesseDialog(Gadget* window);
// Hides a dialog whose close event arrived. The dialog opened before it and still shown
// is enabled again and gets the focus back; when none is left, the main window is enabled and its
// canvas gets the focus.
void DialogGeschlossen(Gadget* window);
// Brings the program to the front: the main window, and over it the dialog shown last,
// which gets the focus (the main window's canvas when none is shown).
void BringeNachVorn();
// Tells a dialog once, after its window has closed: it lets go of what it holds while it is
// shown (an answer receiver it installed). A window that closes again is told again only
// if it asked again.
void BeimSchliessen(Gadget* window, void (*hook)());

// What a dialog asks of the main window, which stands above the dialogs: the main window
// installs both when it is built. Until then no method is ticked and a language choice
// only sets the language.
struct MainWindowHooks {
    // The method whose menu entry is ticked: 1 to 4, or 0.
    static int (*chosenMethod)();
    // Shows every caption in the language of that slot, the window's title included, and
    // resets the exercise.
    static void (*switchLanguage)(int language);
};

// Forgets the registered dialogs, the open ones and the main window's hooks.
void SetzeStartwerteDialoge();
