// The main screen's layers in the whole program: whatever runs, nothing drawn after the
// note paper's text covers it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "notation/FliessText.h"
#include "notation/NotenPapier.h"
#include "platform/RecordingCanvas.h"
#include "platform/Ui.h"

namespace {

struct Box {
    float left, top, right, bottom;
    // The comparisons are strict, so boxes that only share an edge do not overlap.
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Where a call lands on the canvas: its place from the origin, its size by the scale.
Box onCanvas(const DrawCall& call) {
    const DrawState& s = call.state;
    const float x = s.originX + call.x, y = s.originY + call.y;
    return {x, y, x + call.width * s.scaleX, y + call.height * s.scaleY};
}

class MainScreen : public ExerciseTest {
  protected:
    RecordingCanvas& frame() { return *static_cast<RecordingCanvas*>(Ui::mainCanvas()); }
    // The indexes of the calls that draw the note paper's lines.
    std::vector<size_t> paperLines() {
        RecordingCanvas measure;
        measure.setFont(ArialNormal.get());
        const std::vector<std::string> lines =
            FliessZeilen(measure, Lokalisiere(NotenPapier::PapierText), 400);
        std::vector<size_t> found;
        const auto& calls = frame().calls;
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == DrawCall::Text && !calls[i].imageName.empty() &&
                std::find(lines.begin(), lines.end(), calls[i].imageName) != lines.end())
                found.push_back(i);
        return found;
    }
};

TEST_F(MainScreen, NothingCoversTheNotePapersText) {
    useLesson({"22|25|28|31|34"});
    // Each case's menus run in order on the state the previous case left; the home panel is
    // reached by starting scrolling practice and then pausing it.
    const struct {
        const char* what;
        std::vector<int> menus;
        bool paperShows;
    } cases[] = {
        {"the home panel", {MDI::MENU_FLOATING, MDI::MENU_PAUSE}, true},
        {"scrolling notes with the piano", {MDI::MENU_FLOATING}, false},
        {"single notes with the buttons", {MDI::MENU_SINGLE}, false},
        {"learn and see", {MDI::MENU_FLOATING, MDI::MENU_LEARN}, false},
        {"guess words", {MDI::MENU_WORDS}, true},
    };
    for (const auto& each : cases) {
        for (int tag : each.menus) menu(tag);
        ticksFor(1000);  // past the paper's cross-fade
        const std::vector<size_t> lines = paperLines();
        // In the exercises the paper text must not be drawn at all, so an empty list is expected
        // there.
        EXPECT_EQ(!lines.empty(), each.paperShows) << each.what;
        const auto& calls = frame().calls;
        for (size_t line : lines) {
            const Box text = onCanvas(calls[line]);
            // Only calls after the line's own call can cover it; text calls are skipped, and
            // rectangles, images and image parts must not overlap the line's box.
            for (size_t later = line + 1; later < calls.size(); ++later) {
                const DrawCall& call = calls[later];
                if (call.kind != DrawCall::Rect && call.kind != DrawCall::Image &&
                    call.kind != DrawCall::ImagePart)
                    continue;
                EXPECT_FALSE(onCanvas(call).overlaps(text))
                    << each.what << ": call " << later << " covers \"" << calls[line].imageName
                    << "\"";
            }
        }
    }
}

}  // namespace
