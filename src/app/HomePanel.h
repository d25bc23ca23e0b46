#pragma once
// The home panel: what the main canvas shows while no exercise runs. It names the current
// book and lesson with a picture of the lesson's notes, and offers the three work steps,
// the methods and the lesson browser as big buttons. Each button carries the tag of its
// menu entry and posts that entry's command, so it does exactly what the entry does and
// passes the same checks; it is greyed while the entry is disabled and marked while the
// entry is ticked.

#include <string>
#include <vector>

#include "platform/Canvas.h"

struct HomePanel {
    struct Button {
        int tag;              // the menu entry it stands for
        std::string caption;  // localized
        int x, y, width, height;
        bool contains(int px, int py) const {
            return px >= x && px < x + width && py >= y && py < y + height;
        }
    };

    // Whether the panel shows: no exercise runs and no countdown is under way.
    static bool isShown();
    // The buttons for a canvas of this size, in the current language.
    static std::vector<Button> buttons(int width, int height);
    // The texts about the current lesson: book, lesson name, clef, key and level, and the
    // lesson's description.
    static std::vector<std::string> lessonLines();
    static void draw(Canvas& canvas);
    // Reads the mouse on every tick: a press that begins on an enabled button acts once.
    static void check();

    static bool wasPressed;  // the left button was held at the last tick

    static void SetzeStartwerte();
};
