#pragma once
// A learner's shared practice drawn as the program's progress page draws it: the weeks as
// bars over a time axis, oldest left, with grid lines and a date under every few bars; the
// notes missed most as a row of tinted columns, the name above and the count below.
// Inline SVG and plain HTML: no script, no image to fetch, readable on a phone.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace practicechart {

// The drawing's box (SVG units) and the plot area inside it.
inline constexpr int kWidth = 600, kHeight = 240;
inline constexpr int kLeft = 70, kRight = 580, kTop = 30, kBottom = 190;

// One week's bar: its Monday, minutes and height in the plot (kBottom - kTop at the top
// of the scale).
struct Bar {
    std::string monday;
    int64_t minutes = 0;
    int x = 0, width = 0, height = 0;
};

// The scale's top: the most minutes rounded up to a round number (at least 10).
int64_t ScaleTop(const std::vector<std::pair<std::string, int64_t>>& weeks);
// The bars in the order given (oldest first), heights proportional to the minutes.
std::vector<Bar> Bars(const std::vector<std::pair<std::string, int64_t>>& weeks);

std::string WeeksSvg(const std::vector<std::pair<std::string, int64_t>>& weeks,
                     const std::string& language);
std::string MissedColumns(const std::vector<std::pair<std::string, int64_t>>& missed,
                          const std::string& language);

}  // namespace practicechart
