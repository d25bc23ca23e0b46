/*
 * Turns weekly practice minutes into an inline SVG bar chart and missed-note counts into a row of
 * tinted HTML columns, with labels from the page words of the given language. WeeksSvg takes its
 * bars from Bars and its axis top from ScaleTop, so bar heights and grid labels share one scale.
 * Nothing is kept between calls.
 */
#include "server/PracticeChart.h"

#include <algorithm>

#include "server/PageWords.h"
#include "text/Text.h"

namespace practicechart {

namespace {

std::string n(int64_t number) {
    return std::to_string(number);
}

// "2026-11-30" as the page's language writes a short day, as the progress page labels its
// weeks: 11/30 in English, 30/11 in French, Italian and Spanish, 30-11 in Dutch, 30.11. else.
std::string shortDay(const std::string& day, const std::string& language) {
    // A day that is not exactly ten characters comes back unchanged. Otherwise the month and day
    // are cut from positions 5 and 8 without checking the separators.
    if (day.size() != 10) return day;
    const std::string month = day.substr(5, 2), dayOfMonth = day.substr(8, 2);
    if (language == "en") return month + "/" + dayOfMonth;
    if (language == "fr" || language == "it" || language == "es") return dayOfMonth + "/" + month;
    if (language == "nl") return dayOfMonth + "-" + month;
    return dayOfMonth + "." + month + ".";
}

// The progress page's tints of its note columns (its colours at 45 % on white), from
// green for rarely missed to red for missed most.
const char* tintFor(int64_t count, int64_t most) {
    // An integer percent of the largest count: 3 of 4 gives 75, the reddest tint, and 1 of 4 gives
    // 25. When most is zero every note gets the green.
    const int64_t share = most > 0 ? count * 100 / most : 0;
    if (share >= 75) return "#eda09e";
    if (share >= 50) return "#f8c79e";
    if (share >= 25) return "#f5e6a3";
    return "#abd5b4";
}

}  // namespace

int64_t ScaleTop(const std::vector<std::pair<std::string, int64_t>>& weeks) {
    int64_t most = 0;
    for (const auto& week : weeks) most = std::max(most, week.second);
    // Past 1200 the top rounds up to a multiple of 600: 1300 gives 1899 / 600 = 3, so 1800. Since
    // most starts at 0, negative minutes still give a top of 10.
    for (int64_t step : {10, 20, 40, 60, 80, 100, 120, 180, 240, 300, 360, 480, 600, 900, 1200})
        if (most <= step) return step;
    return (most + 599) / 600 * 600;
}

std::vector<Bar> Bars(const std::vector<std::pair<std::string, int64_t>>& weeks) {
    std::vector<Bar> bars;
    if (weeks.empty()) return bars;
    const int64_t top = ScaleTop(weeks);
    // The 510 units between kLeft and kRight are split by integer division. Four weeks give a step
    // of 127, so bar i starts at 70 + 127·i + 4 and is 119 wide, 8 units apart. Width never drops
    // below 1.
    const int step = (kRight - kLeft) / static_cast<int>(weeks.size());
    for (size_t i = 0; i < weeks.size(); ++i) {
        // Negative minutes draw as 0. The height is minutes × 160 / top, truncated: 45 minutes on
        // a top of 60 gives 120.
        const int64_t minutes = std::max<int64_t>(0, weeks[i].second);
        bars.push_back({weeks[i].first, minutes, kLeft + step * static_cast<int>(i) + 4,
                        std::max(1, step - 8), static_cast<int>(minutes * (kBottom - kTop) / top)});
    }
    return bars;
}

std::string WeeksSvg(const std::vector<std::pair<std::string, int64_t>>& weeks,
                     const std::string& language) {
    const std::vector<Bar> bars = Bars(weeks);
    // With no weeks the top is still 10, so the grid and a zero summary are drawn without bars.
    const int64_t top = ScaleTop(weeks);
    int64_t total = 0;
    for (const Bar& bar : bars) total += bar.minutes;
    const std::string summary =
        pagewords::Fill(pagewords::Word(language, "practiceTotal"),
                        {{"minutes", n(total)}, {"weeks", n(static_cast<int64_t>(bars.size()))}});
    std::string svg = "<svg class=\"weeks\" viewBox=\"0 0 " + n(kWidth) + " " + n(kHeight) +
                      "\" role=\"img\" aria-label=\"" + text::htmlEscape(summary) +
                      "\" font-family=\"sans-serif\" font-size=\"18\">";
    // Grid lines at a quarter of the scale each, the minutes at the left.
    for (int q = 0; q <= 4; ++q) {
        // The grid lines fall at y 190, 150, 110, 70 and 30. With a top of 60 their labels read 0,
        // 15, 30, 45 and 60.
        const int y = kBottom - (kBottom - kTop) * q / 4;
        svg += "<line x1=\"" + n(kLeft) + "\" y1=\"" + n(y) + "\" x2=\"" + n(kRight) + "\" y2=\"" +
               n(y) + "\" stroke=\"#e1e1e1\" stroke-width=\"2\"/><text x=\"" + n(kLeft - 8) +
               "\" y=\"" + n(y + 7) + "\" text-anchor=\"end\" fill=\"#5a5a5a\">" + n(top * q / 4) +
               "</text>";
    }
    for (size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        const std::string label = pagewords::Fill(pagewords::Word(language, "weekOf"),
                                                  {{"day", shortDay(bar.monday, language)}});
        svg += "<rect class=\"week\" x=\"" + n(bar.x) + "\" y=\"" + n(kBottom - bar.height) +
               "\" width=\"" + n(bar.width) + "\" height=\"" + n(bar.height) +
               "\" fill=\"#4488cc\"><title>" + text::htmlEscape(label) + ": " +
               text::htmlEscape(pagewords::Fill(pagewords::Word(language, "minutesShort"),
                                                {{"minutes", n(bar.minutes)}})) +
               "</title></rect>";
        const int middle = bar.x + bar.width / 2;
        if (bar.minutes > 0)
            svg += "<text x=\"" + n(middle) + "\" y=\"" + n(kBottom - bar.height - 6) +
                   "\" text-anchor=\"middle\" fill=\"#1e46aa\">" + n(bar.minutes) + "</text>";
        // A date under every other bar and the last, as the progress page labels its weeks.
        if (i % 2 == 1 || i + 1 == bars.size())
            svg += "<text class=\"day\" x=\"" + n(middle) + "\" y=\"" + n(kBottom + 28) +
                   "\" text-anchor=\"middle\" fill=\"#5a5a5a\">" +
                   text::htmlEscape(shortDay(bar.monday, language)) + "</text>";
    }
    return svg + "</svg>\n<p class=\"legend\">" + text::htmlEscape(summary) + "</p>\n";
}

std::string MissedColumns(const std::vector<std::pair<std::string, int64_t>>& missed,
                          const std::string& language) {
    int64_t most = 0;
    for (const auto& note : missed) most = std::max(most, note.second);
    std::string html = "<div class=\"missed\">";
    // Columns keep the order given, and each column is tinted by its share of the largest count.
    for (const auto& [note, count] : missed)
        html += std::string("<div class=\"note\" style=\"background:") + tintFor(count, most) +
                "\"><b>" + text::htmlEscape(note) + "</b><span>" +
                text::htmlEscape(pagewords::Fill(pagewords::Word(language, "missedTimes"),
                                                 {{"count", n(count)}})) +
                "</span></div>";
    return html + "</div>\n";
}

}  // namespace practicechart
