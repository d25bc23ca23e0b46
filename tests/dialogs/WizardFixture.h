#pragma once
// The lesson wizard driven as a learner drives it: Continue, Back, a line of the step's text
// and a key of the choice keyboard pressed on its canvas.

#include <gtest/gtest.h>

#include "dialogs/LektionenAssistent.h"
#include "exercise/ExerciseFixture.h"
#include "notation/TextTyp.h"

class WizardDriver : public ExerciseTest {
  protected:
    using A = LektionenAssistent;
    void run() { Programm::EventLoop(); }
    void cont() {
        ASSERT_TRUE(gui.click(A::Button[A::BUT_OK])) << "Continue at step " << A::AssiStep;
        run();
        tick();  // the canvas draws the new step, measuring its lines
    }
    void back() {
        ASSERT_TRUE(gui.click(A::Button[A::BUT_BACK]));
        run();
        tick();
    }
    void pressLine(int line) {
        ASSERT_TRUE(gui.pressCanvas(A::Canvas, 300, A::AssiText->GiveY(line)));
        run();
    }
    // A key of the choice keyboard: index k, white keys pressed low, black keys high.
    void pressKey(int k) {
        static const int kMitte[12] = {10, 19, 31, 41, 52, 73, 82, 94, 103, 115, 124, 136};
        const int p = k % 12;
        const bool black = p == 1 || p == 3 || p == 6 || p == 8 || p == 10;
        ASSERT_TRUE(
            gui.pressCanvas(A::Canvas, 120 + 147 * (k / 12) + kMitte[p], black ? 250 : 320));
        run();
    }
};
