#pragma once
// The fields of a stored result line that the dashboard filters, sorts and counts by,
// kept in columns of their own beside the line so a page is a query, not a decoding of
// every line.

#include <string>

struct ResultColumns {
    std::string kind;  // "CODE", "MAUS" or empty for a line of neither kind
    std::string learner, book;
    std::string date;  // "YYYY-MM-DD"; empty when the line's date has another form
    int lesson = 0, key = 0, staff = 0, seconds = 0, rating = 0, mistakes = 0, teacher = 0;
    int milliseconds = 0;  // of a mouse test
    bool passed = false;

    // The columns of "CODE|date|name|book|lesson|seconds|rating|mistakes|key|staff|teacher"
    // or "MAUS||name|milliseconds"; numbers read the way the program reads them.
    static ResultColumns Of(const std::string& line);
};
