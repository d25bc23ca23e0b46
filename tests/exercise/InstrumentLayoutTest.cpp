// The on-screen instruments stay whole inside the window, zoom controls included, at every
// zoom step and window size; the staff paper leaves the counters free at every width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <tuple>

#include "ExerciseFixture.h"
#include "input/KeyboardPicture.h"
#include "input/KlavierTyp.h"
#include "input/TastenFeldTyp.h"
#include "notation/DigitalFeld.h"
#include "platform/RecordingCanvas.h"
#include "platform/Ui.h"
#include "state/Maus.h"

namespace {

namespace kb = KeyboardPicture;
using T = TastenFeldTyp;

struct Box {
    float left, top, right, bottom;
};

// Lowercases byte by byte; the cast to unsigned char keeps std::tolower defined for bytes above
// 127, and the lowercase result lets image names match "tastatur" and "tastenfeld" whatever their
// case.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// LongPiano and ShortPiano are the same keyboard with the KurzesKlavier setting off or on; Buttons
// is the button field of single-note practice.
enum class Instrument { LongPiano, ShortPiano, Buttons };

struct WindowSize {
    int width, height;
};

const char* nameOf(Instrument which) {
    switch (which) {
        case Instrument::LongPiano:
            return "LongPiano";
        case Instrument::ShortPiano:
            return "ShortPiano";
        default:
            return "Buttons";
    }
}

class InstrumentLayout : public ExerciseTest {
  protected:
    // The shape alone changes nothing on screen: the WindowSize event makes the program lay out
    // again, and the tick draws the frame that the checks then read.
    void resizeTo(int width, int height) {
        gui.setShape(MDI::Window, 0, 0, width, height);
        Programm::HandleEvent({EventId::WindowSize, MDI::Window});
        tick();
    }
    // The pointer moves first so the press lands at (x, y); three ticks while held check that a
    // held zoom acts once, not once per tick, and the last tick draws the frame after release.
    void pressAndRelease(int x, int y) {
        Programm::HandleEvent({EventId::MouseMove, MDI::Canvas, 0, x, y});
        Programm::HandleEvent({EventId::MouseDown, MDI::Canvas, 1});
        for (int i = 0; i < 3; ++i) tick();  // held: the zoom acts once
        Programm::HandleEvent({EventId::MouseUp, MDI::Canvas, 1});
        tick();
    }
    // KurzesKlavier is written before the lesson and menu so the chosen piano length is in force
    // when the exercise opens; single-note practice brings the buttons, scrolling practice the
    // piano.
    void start(Instrument which) {
        IniClass::Schreiben("", "Allgemein", "KurzesKlavier",
                            which == Instrument::ShortPiano ? "1" : "0");
        useLesson({"22|25|28|31|34"});
        menu(which == Instrument::Buttons ? MDI::MENU_SINGLE : MDI::MENU_FLOATING);
        ASSERT_EQ(Spiel::AktivInstrument,
                  which == Instrument::Buttons ? Spiel::Tastenfeld : Spiel::Klavier);
        tick();
    }

    // The middle of the zoom control on the canvas, where a learner clicks it.
    std::pair<int, int> zoomControl(Instrument which) const {
        // The field's point is given in picture pixels, so it is scaled by T::Scale and moved by
        // the field's origin; the check first makes sure the field's own zone lookup agrees it is
        // the size zone.
        if (which == Instrument::Buttons) {
            // A point of the size zone, which the field itself must find there.
            EXPECT_EQ(T::ZoneAt(kFieldZoomX, kFieldZoomY), T::kZoneGroesse);
            return {T::X + static_cast<int>(kFieldZoomX * T::Scale),
                    T::Y + static_cast<int>(kFieldZoomY * T::Scale)};
        }
        // The piano's control is the middle of the keyboard picture's size zone, turned into
        // picture coordinates by keyX and keyY, then scaled; x is truncated and y rounded up.
        const float s = KlavierTyp::Scale;
        const int a = kb::keyX((kb::SIZE_ZONE_LEFT + kb::SIZE_ZONE_RIGHT) / 2);
        const int b = kb::keyY((kb::SIZE_ZONE_TOP + kb::SIZE_ZONE_BOTTOM) / 2);
        return {KlavierTyp::TastaturX + static_cast<int>(a * s),
                KlavierTyp::TastaturY + static_cast<int>(std::ceil(b * s))};
    }

    // The instrument's picture as the last frame drew it; none when it was not drawn.
    bool drawnPicture(Instrument which, Box& box) const {
        // Reads the calls recorded for the last frame, so it sees only what was drawn after the
        // latest tick.
        const auto* canvas = static_cast<const RecordingCanvas*>(Ui::mainCanvas());
        const std::string wanted = which == Instrument::Buttons ? "tastenfeld" : "tastatur";
        for (const DrawCall& call : canvas->calls) {
            // rfind(wanted, 0) == 0 is a prefix test on the lowercased name; only the first
            // matching image counts.
            if (call.kind != DrawCall::Image || lower(call.imageName).rfind(wanted, 0) != 0)
                continue;
            // The box follows the canvas transform: origin plus position for the corner, size
            // times scale for the extent.
            const float left = call.state.originX + call.x, top = call.state.originY + call.y;
            box = {left, top, left + call.width * call.state.scaleX,
                   top + call.height * call.state.scaleY};
            return true;
        }
        return false;
    }

    // The zoom control's face inside the picture, in canvas pixels.
    static Box zoomFace(Instrument which, const Box& picture) {
        // Both faces are offsets from the picture's drawn top-left, scaled by the instrument's own
        // scale, so they move and grow with the picture.
        if (which == Instrument::Buttons) {
            const float s = T::Scale;
            return {picture.left + kFieldZoomLeft * s, picture.top + kFieldZoomTop * s,
                    picture.left + kFieldZoomRight * s, picture.top + kFieldZoomBottom * s};
        }
        const float s = KlavierTyp::Scale;
        return {picture.left + kb::SIZE_ZONE_LEFT * s, picture.top + kb::SIZE_ZONE_TOP * s,
                picture.left + kb::SIZE_ZONE_RIGHT * s, picture.top + kb::SIZE_ZONE_BOTTOM * s};
    }

    void expectInside(const Box& box, int width, int height, const std::string& what) const {
        // A 0.01-pixel slack lets an edge that lands exactly on the window border pass despite
        // float rounding.
        constexpr float kRounding = 0.01f;
        EXPECT_GE(box.left, -kRounding) << what;
        EXPECT_GE(box.top, -kRounding) << what;
        EXPECT_LE(box.right, width + kRounding) << what;
        EXPECT_LE(box.bottom, height + kRounding) << what;
    }

    // The instrument and its zoom control lie whole inside the canvas of this size.
    void expectWholeInside(Instrument which, int width, int height, const std::string& what) {
        // Asserting the canvas size first makes sure the resize took effect before the picture is
        // judged against it.
        ASSERT_EQ(Ui::mainCanvas()->width(), width);
        ASSERT_EQ(Ui::mainCanvas()->height(), height);
        Box picture{};
        ASSERT_TRUE(drawnPicture(which, picture)) << what;
        expectInside(picture, width, height, what + ": the picture");
        expectInside(zoomFace(which, picture), width, height, what + ": its zoom control");
    }

    float scaleOf(Instrument which) const {
        return which == Instrument::Buttons ? T::Scale : KlavierTyp::Scale;
    }

    // The field's size button as its picture shows it (x 118 to 190, rows 43 to 62), and a
    // point on it that the field's own zones must take for the size zone.
    static constexpr int kFieldZoomLeft = 118, kFieldZoomRight = 190;
    static constexpr int kFieldZoomTop = 43, kFieldZoomBottom = 62;
    // The click point is the face's middle: (118 + 190) / 2 = 154 and (43 + 62) / 2 = 52 in
    // integers.
    static constexpr int kFieldZoomX = 154, kFieldZoomY = 52;
};

using LayoutCase = std::tuple<WindowSize, int, Instrument>;

// Builds names such as "Buttons_1120x700_presses2", using only letters, digits and underscores as
// gtest requires.
std::string layoutCaseName(const ::testing::TestParamInfo<LayoutCase>& info) {
    const WindowSize size = std::get<0>(info.param);
    return std::string(nameOf(std::get<2>(info.param))) + "_" + std::to_string(size.width) + "x" +
           std::to_string(size.height) + "_presses" + std::to_string(std::get<1>(info.param));
}

class EveryZoomStep : public InstrumentLayout, public ::testing::WithParamInterface<LayoutCase> {};

// The control is looked up again before every press because the instrument's scale and place
// change after each zoom; a zoom press must also leave both answer counters at zero.
TEST_P(EveryZoomStep, KeepsTheInstrumentAndItsZoomControlInsideTheWindow) {
    const auto [size, presses, which] = GetParam();
    start(which);
    resizeTo(size.width, size.height);
    const std::string where = std::to_string(size.width) + " x " + std::to_string(size.height);
    expectWholeInside(which, size.width, size.height, where + " before any zoom");
    for (int press = 1; press <= presses; ++press) {
        const float before = scaleOf(which);
        const auto [x, y] = zoomControl(which);
        pressAndRelease(x, y);
        const std::string what = where + " after zoom press " + std::to_string(press) + " (scale " +
                                 std::to_string(before) + " to " + std::to_string(scaleOf(which)) +
                                 ")";
        expectWholeInside(which, size.width, size.height, what);
        EXPECT_EQ(Spiel::SpielerRichtig + Spiel::SpielerFalsch, 0)
            << what << ": a zoom press answers nothing";
    }
    // Then the window shrinks to the smallest it may be, and grows back.
    resizeTo(990, 700);
    expectWholeInside(which, 990, 700, where + " then shrunk to 990 x 700");
    resizeTo(size.width, size.height);
    expectWholeInside(which, size.width, size.height, where + " and back");
}

// Three window sizes, four press counts and three instruments combine into 36 cases.
INSTANTIATE_TEST_SUITE_P(
    WindowSizesStepsAndInstruments, EveryZoomStep,
    ::testing::Combine(
        ::testing::Values(WindowSize{990, 700}, WindowSize{1120, 700}, WindowSize{1600, 900}),
        ::testing::Values(0, 1, 2, 3),
        ::testing::Values(Instrument::LongPiano, Instrument::ShortPiano, Instrument::Buttons)),
    layoutCaseName);

// steps[0] is the scale right after the resize, steps[1] to steps[3] the scale after each of the
// three presses.
struct StepCase {
    const char* what;
    Instrument which;
    WindowSize size;
    float steps[4];  // the scale at start and after each of three presses; 0: cut to fit
};

// Where a window holds a step, the step is kept; where it does not, the instrument is drawn
// as large as the window holds it.
TEST_F(InstrumentLayout, AStepTheWindowCannotHoldIsCutDownToFit) {
    // A step cut to fit is the window's size less one pixel over the picture's unscaled size; at
    // 1120 pixels the long piano becomes 1119 / kb::width(6). fieldHome is the height left below
    // the counters, less a 10-pixel gap, over the field's height.
    const float longIn990 = 989.0f / kb::width(6), longIn1120 = 1119.0f / kb::width(6);
    const float shortIn1120 = 1119.0f / kb::width(3), fieldIn700 = 699.0f / T::kHoehe;
    const float fieldHome = (699.0f - countersOn(1120).bottom - 10) / T::kHoehe;
    // The steps cycle: in a 1120-pixel window the long piano goes 1, then the cut size, then back
    // to 1 and again cut, while at 2300 pixels it takes 1, 1.5, 2 and wraps to 1.
    const StepCase cases[] = {
        {"the long piano at its usual size is cut to a 990-pixel window; it cannot grow there",
         Instrument::LongPiano,
         {990, 700},
         {longIn990, longIn990, longIn990, longIn990}},
        {"the long piano grows by what a 1120-pixel window holds, then back",
         Instrument::LongPiano,
         {1120, 700},
         {1.0f, longIn1120, 1.0f, longIn1120}},
        {"a large window holds every step of the long piano",
         Instrument::LongPiano,
         {2300, 900},
         {1.0f, 1.5f, 2.0f, 1.0f}},
        {"the short piano takes 1.5, and 2 is cut to the window's width",
         Instrument::ShortPiano,
         {1120, 700},
         {1.0f, 1.5f, shortIn1120, 1.0f}},
        {"the buttons start below the counters, then 0.7, then as tall as the window",
         Instrument::Buttons,
         {1120, 700},
         {fieldHome, 0.7f, fieldIn700, 0.5f}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        // T::StartUp puts the field back at its home place and scale so a buttons case does not
        // start where an earlier case left it.
        if (c.which == Instrument::Buttons) T::StartUp();  // back to the field's home
        start(c.which);
        resizeTo(c.size.width, c.size.height);
        EXPECT_NEAR(scaleOf(c.which), c.steps[0], 1e-4);
        for (int press = 1; press < 4; ++press) {
            const auto [x, y] = zoomControl(c.which);
            pressAndRelease(x, y);
            EXPECT_NEAR(scaleOf(c.which), c.steps[press], 1e-4) << "press " << press;
        }
        // Resetting the piano's scale and window size lets the next case start from scale 1 at
        // 1120 x 700; without it the previous case's zoom would carry over into steps[0].
        KlavierTyp::Scale = 1.0f;
        resizeTo(1120, 700);
    }
}

// One tick with the button down is enough for the zoom; the pointer is then dragged 0, 200 and 400
// pixels across the grown keyboard while held, and no key may sound or take the drag.
TEST_F(InstrumentLayout, AHeldZoomPressPlaysNoKeyTheKeyboardMovedUnderIt) {
    // The short piano grows from 1 to 1.5 and is pushed up inside the window: the key now
    // under the held pointer must not sound or answer.
    start(Instrument::ShortPiano);
    const auto [x, y] = zoomControl(Instrument::ShortPiano);
    Programm::HandleEvent({EventId::MouseMove, MDI::Canvas, 0, x, y});
    Programm::HandleEvent({EventId::MouseDown, MDI::Canvas, 1});
    tick();
    ASSERT_FLOAT_EQ(KlavierTyp::Scale, 1.5f);
    for (int dx : {0, 200, 400}) {
        Programm::HandleEvent({EventId::MouseMove, MDI::Canvas, 0, x + dx, y});
        tick();
        EXPECT_EQ(KlavierTyp::LastMidi, -1) << dx;
        EXPECT_EQ(Maus::DragWer, Maus::Keiner) << dx;
    }
    Programm::HandleEvent({EventId::MouseUp, MDI::Canvas, 1});
    tick();
    // Releasing the button must not zoom a second time: the scale stays 1.5.
    EXPECT_FLOAT_EQ(KlavierTyp::Scale, 1.5f);
    EXPECT_EQ(Spiel::SpielerRichtig + Spiel::SpielerFalsch, 0);
}

// At start the field must lie under the counters of a 1120-pixel window, fit within 1120 x 700,
// and begin right of the staff paper's visible width.
TEST_F(InstrumentLayout, AtStartTheButtonsStandBelowTheCountersAndBesideTheStaff) {
    start(Instrument::Buttons);
    const CounterArea counters = countersOn(1120);
    EXPECT_GE(T::Y, counters.bottom);
    EXPECT_LE(T::Y + T::kHoehe * T::Scale, 700);
    EXPECT_LE(T::X + T::kBreite * T::Scale, 1120);
    const NotenFenster& paper = *SpielFenster::Haupt;
    EXPECT_GE(T::X, paper.FensterX + paper.EchtFensterB) << "the staff stays free";
}

// --- The counters and the staff paper -----------------------------------------------

struct CounterCase {
    const char* what;
    int menuTag;
    int tonart;
    int system;
};

class CountersShow : public InstrumentLayout, public ::testing::WithParamInterface<CounterCase> {
  protected:
    // The lesson text matches the exercise fixture's, except for key and staff system; the file is
    // reloaded before lesson 1 is chosen so the new values are read.
    void lessonInKey(int tonart, int system) {
        const std::string text =
            "[Lesen 1]\r\nName=Test\r\nNoten=22|25|28|31|34\r\nSystem=" + std::to_string(system) +
            "\r\nTonart=" + std::to_string(tonart) +
            "\r\nTranspose=0\r\nIntervall=99\r\nZweiHand=0\r\nSpielZeit=60"
            "\r\nMaxRichtig=10\r\nMaxFalsch=3\r\nLevel=1\r\n";
        writeFile(AppPfad + "Lektionen.ini", text);
        IniClass::UpdateIniFile(AppPfad + "Lektionen.ini");
        WechsleLektion(1, 0);
    }
    // The staff paper and the time counter's frame as the last frame drew them.
    bool drawn(Box& paper, Box& zeit) const {
        // Only the first rectangle in each colour counts; the counter frame is told from other
        // rects of its colour by its width of 121, and both must be found.
        const auto* canvas = static_cast<const RecordingCanvas*>(Ui::mainCanvas());
        bool hatPapier = false, hatZeit = false;
        for (const DrawCall& call : canvas->calls) {
            if (call.kind != DrawCall::Rect) continue;
            if (call.state.colour == Colour{255, 245, 235} && !hatPapier) {
                paper = {call.x, call.y, call.x + call.width, call.y + call.height};
                hatPapier = true;
            }
            // The time counter's frame: three digit places, 121 x 66.
            if (call.state.colour == Colour{227, 221, 208} && call.width == 121 && !hatZeit) {
                zeit = {call.x, call.y, call.x + call.width, call.y + call.height};
                hatZeit = true;
            }
        }
        return hatPapier && hatZeit;
    }
};

// The widths sweep from 990 to 1400 and end at 990 again, so narrowing after a wide layout is
// checked too; at each width the paper must end at least 50 pixels before the counters and still
// be wider than 300 pixels.
TEST_P(CountersShow, TheTimeCounterIsNotCoveredByTheStaffPaperAtAnyWidth) {
    const CounterCase& c = GetParam();
    lessonInKey(c.tonart, c.system);
    menu(c.menuTag);
    // The examination first runs its countdown for 6500 ms so the counters and paper show their
    // playing layout.
    if (c.menuTag == MDI::MENU_COMPETITION) ticksFor(6500);  // the countdown
    for (int width : {990, 1000, 1020, 1040, 1060, 1080, 1100, 1120, 1400, 990}) {
        resizeTo(width, 700);
        ticksFor(200);
        Box paper{}, zeit{};
        ASSERT_TRUE(drawn(paper, zeit)) << width;
        const CounterArea area = countersOn(width);
        EXPECT_EQ(zeit.left, area.left) << width;
        EXPECT_LE(paper.right, area.left) << width << ": the paper ends before the counters";
        // The darker part of the paper's shadow stays off the counter as well.
        EXPECT_LE(paper.right + 50, area.left) << width;
        EXPECT_GT(paper.right - paper.left, 300) << width << ": the staff keeps room for notes";
    }
}

// The test name keeps only the letters and digits of the description, so "scrolling practice in C"
// becomes "scrollingpracticeinC".
INSTANTIATE_TEST_SUITE_P(Cases, CountersShow,
                         ::testing::Values(CounterCase{"scrolling practice in C",
                                                       MDI::MENU_FLOATING, 0, 1},
                                           CounterCase{"scrolling practice in B major, five sharps",
                                                       MDI::MENU_FLOATING, 11, 1},
                                           // Guess words shows no counters.
                                           CounterCase{"examination in D flat major, grand staff",
                                                       MDI::MENU_COMPETITION, 1, 3}),
                         [](const ::testing::TestParamInfo<CounterCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace
