#pragma once
// What one dashboard page shows, as plain data: the query, the counts, the decoded rows
// of the page and the mouse times. Dashboard builds it from the store; DashboardPage
// renders it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/HandCode.h"

// One examination result, decoded.
struct DecodedResult {
    int64_t id = 0;
    int64_t received = 0;
    std::string learner, book, bookName, lessonName, scale, staff, date, isoDate;
    int lesson = 0, key = 0, staffNumber = 0, seconds = 0, rating = 0, mistakes = 0, teacher = 0;
    bool passed = false;
    bool typed = false;    // typed by the teacher as a hand code, not reported
    std::string verdict;   // the result page's verdict for the rating, its first sentence
    std::string analysis;  // the program's analysis text (HTML, values escaped)
};

// The mouse tests of one learner.
struct LearnerMouseTimes {
    std::string name;  // as the latest test gave it
    int latest = 0, best = 0, tests = 0;
    int64_t last = 0;  // when the latest was received
};

// What the teacher asked to see, from the page's query string.
struct DashboardQuery {
    std::optional<int> teacher;
    std::string learner;   // part of the name, without regard to letter case
    std::string from, to;  // "YYYY-MM-DD", both ends included; empty for open
    std::string sort = "received";
    bool descending = true;
    std::string language = "de";
    int page = 1;         // of the HTML page's rows, from 1
    int64_t typedId = 0;  // the row a hand code was just stored as ("typed=ID"); 0 for none

    static DashboardQuery FromParameters(const std::multimap<std::string, std::string>& params);
    // The query string that asks for the same view (for links and the CSV), without the
    // page: a new order or the CSV starts from the first row.
    std::string QueryString(const std::string& sortOverride = "",
                            std::optional<bool> descendingOverride = std::nullopt) const;
};

// The counts over every row the query matches, and over all results.
struct DashboardCounts {
    int64_t shown = 0, passed = 0, learners = 0, ratingSum = 0, total = 0;
    std::string averageVerdict;  // the verdict of the average rating; empty with no rows
};

// The hand-code form as the teacher left it: what was typed and what was wrong with it.
struct HandCodeForm {
    std::string typed, teacher;
    handcode::Problem problem = handcode::Problem::None;
    size_t letters = 0;
    bool notStored = false;  // a sound code the store did not take
};

struct DashboardView {
    DashboardQuery query;
    DashboardCounts counts;
    int page = 1, lastPage = 1;  // the page shown (the query's, at most the last)
    size_t rowsPerPage = 1;
    std::vector<DecodedResult> rows;
    std::vector<LearnerMouseTimes> mouse;
    bool logOut = false;  // the page offers a log-out button
    HandCodeForm handCode;
};
