#pragma once
// The naming panel of stacks: one button per interval kind or chord quality the lesson asks,
// drawn as key caps of the note-name buttons on their dark panel. A chord's root is named
// on the note-name buttons (or with a letter) first; the panel shows it. A click answers
// through the installed answer receiver; a wrong name turns red until the stack is
// answered right.

#include <string>
#include <vector>

#include "platform/Canvas.h"

struct StapelNamenFeld {
    static int X, Y;  // the panel's top-left corner on the canvas

    // Whether the panel is shown: a stack lesson whose stacks are named, in practice or
    // examination.
    static bool Sichtbar();
    // The kinds offered: the lesson's (INT_ or CHO_ indices), all the usual ones when it
    // names none.
    static std::vector<int> Arten();
    // The caption of a kind in the current language.
    static std::string Beschriftung(int art);
    // The panel's size, and the button under a canvas point (-1 none).
    static int Breite();
    static int Hoehe();
    static int ButtonBei(int x, int y);
    // Where the middle of button i lies on the canvas.
    static void Mitte(int i, int& x, int& y);

    // Sets X and Y by the exercise's staff.
    static void Platz();
    static void Show(Canvas& canvas);
    // Once per tick: a press on a button answers once.
    static void Check();
    static void SetzeStartwerte();
};
