// A learner's shared practice as the teacher's page draws it: bars in proportion to the
// minutes, the weeks in their order, the missed notes as tinted columns, every name escaped.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "server/PracticeChart.h"

namespace {

using Weeks = std::vector<std::pair<std::string, int64_t>>;

// The numbers of one attribute of every week bar, in the order the drawing holds them.
std::vector<int> barNumbers(const std::string& svg, const std::string& attribute) {
    // Gathers the integer values of one attribute from the week bars.
    std::vector<int> numbers;
    // [^>]* keeps each match inside a single rect tag; the leading space keeps, for example, "y"
    // from matching the end of another attribute's name.
    std::regex bar("<rect class=\"week\"[^>]* " + attribute + "=\"(-?[0-9]+)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), bar); it != std::sregex_iterator();
         ++it)
        numbers.push_back(std::stoi((*it)[1]));
    return numbers;
}

// Each case gives a ScaleTop value and the bar heights on a plot 160 high. Heights are truncated,
// not rounded: 1300 of 1800 gives 115.5, drawn as 115, and 650 gives 57.7, drawn as 57. All zero
// minutes still give a top of 10, and negative minutes draw 0.
TEST(PracticeChart, BarsAreAsHighAsTheMinutesOnARoundScale) {
    const struct {
        Weeks weeks;
        int64_t top;
        std::vector<int> heights;  // of a plot 160 high
    } cases[] = {
        {{{"2026-11-30", 0}, {"2026-12-07", 0}}, 10, {0, 0}},
        {{{"2026-11-30", 5}, {"2026-12-07", 10}}, 10, {80, 160}},
        {{{"2026-11-23", 30}, {"2026-11-30", 60}, {"2026-12-07", 15}}, 60, {80, 160, 40}},
        {{{"2026-12-07", 90}}, 100, {144}},
        {{{"2026-11-30", 1300}, {"2026-12-07", 650}}, 1800, {115, 57}},
        {{{"2026-12-07", -5}}, 10, {0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(practicechart::ScaleTop(c.weeks), c.top);
        std::vector<int> heights;
        for (const practicechart::Bar& bar : practicechart::Bars(c.weeks))
            heights.push_back(bar.height);
        EXPECT_EQ(heights, c.heights) << c.weeks.front().second;
        const std::string svg = practicechart::WeeksSvg(c.weeks, "en");
        EXPECT_EQ(barNumbers(svg, "height"), c.heights);
        std::vector<int> tops = barNumbers(svg, "y");
        // A bar's top y plus its height must equal kBottom, so every bar grows up from the axis.
        for (size_t i = 0; i < tops.size(); ++i)
            EXPECT_EQ(tops[i] + c.heights[i], practicechart::kBottom) << "bars stand on the axis";
    }
}

TEST(PracticeChart, WeeksRunOldestLeftWithTheirDaysUnderneath) {
    Weeks weeks;
    // Four weeks starting 5, 12, 19 and 26 October, with minutes equal to the day, which makes 5 +
    // 12 + 19 + 26 = 62 minutes.
    for (int day = 5; day <= 26; day += 7)
        weeks.push_back(
            {std::string(day < 10 ? "2026-10-0" : "2026-10-") + std::to_string(day), day});
    const std::string svg = practicechart::WeeksSvg(weeks, "de");
    std::vector<int> xs = barNumbers(svg, "x");
    ASSERT_EQ(xs.size(), weeks.size());
    // Rising x means the oldest week is drawn leftmost, inside the plot's kLeft to kRight.
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    EXPECT_GE(xs.front(), practicechart::kLeft);
    EXPECT_LE(xs.back(), practicechart::kRight);
    // Every other day and the last, in the page's language, in order.
    size_t second = svg.find(">12.10.<"), fourth = svg.find(">26.10.<");
    EXPECT_NE(second, std::string::npos);
    EXPECT_NE(fourth, std::string::npos);
    EXPECT_LT(second, fourth);
    EXPECT_NE(svg.find("<title>Woche ab 05.10.: 5 Min.</title>"), std::string::npos) << svg;
    // English labels are month/day, where German ones are day.month.
    EXPECT_NE(practicechart::WeeksSvg(weeks, "en").find(">10/26<"), std::string::npos);
    EXPECT_NE(svg.find("62 Minuten in 4 Wochen"), std::string::npos);
}

TEST(PracticeChart, MissedNotesAreTintedByCountAndEscaped) {
    const std::string html =
        practicechart::MissedColumns({{"C4", 8}, {"<b id=\"x\">F#5</b>", 4}, {"A3", 1}}, "fr");
    EXPECT_EQ(html.find("<b id="), std::string::npos);
    EXPECT_NE(html.find("&lt;b id=&quot;x&quot;&gt;F#5&lt;/b&gt;"), std::string::npos);
    // Captures each column's tint, note and count text, in page order.
    std::regex column("background:(#[0-9a-f]{6})\"><b>([^<]*)</b><span>([^<]*)</span>");
    std::vector<std::string> tints, notes, counts;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), column);
         it != std::sregex_iterator(); ++it) {
        tints.push_back((*it)[1]);
        notes.push_back((*it)[2]);
        counts.push_back((*it)[3]);
    }
    ASSERT_EQ(notes.size(), 3u) << html;
    // The notes keep the order they were given in, so C4 comes first.
    EXPECT_EQ(notes[0], "C4");
    EXPECT_EQ(counts, (std::vector<std::string>{"8 fois", "4 fois", "1 fois"}));
    EXPECT_EQ(tints, (std::vector<std::string>{"#eda09e", "#f8c79e", "#abd5b4"}))
        << "the most missed red, half as often orange, rarely green";
}

}  // namespace
