// The dashboard's query: any query string, split into parameters as the server splits
// it, gives a query whose own query string reads back to the same query.

#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "server/Dashboard.h"
#include "server/PageWords.h"

namespace {

// Splits the text with httplib's own query parser, as the server does, before FromParameters
// builds the query.
DashboardQuery queryOf(const std::string& text) {
    httplib::Params params;
    httplib::detail::parse_query_text(text, params);
    return DashboardQuery::FromParameters(params);
}

bool same(const DashboardQuery& a, const DashboardQuery& b) {
    return a.teacher == b.teacher && a.learner == b.learner && a.from == b.from && a.to == b.to &&
           a.sort == b.sort && a.descending == b.descending && a.language == b.language;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    DashboardQuery query = queryOf(text);
    // Holds for any input, so an absent or unknown language must still end as one the pages know.
    FUZZ_CHECK(pagewords::Known(query.language), "a language the pages do not speak");
    FUZZ_CHECK(!query.teacher || *query.teacher >= 0, "a negative teacher number");
    // A date is empty or ten characters long; a nine-character value fails.
    for (const std::string* date : {&query.from, &query.to})
        FUZZ_CHECK(date->empty() || date->size() == 10, "a date that is not YYYY-MM-DD");

    std::string again = query.QueryString();
    // None of space, double quote, angle brackets, hash, CR or LF may appear in the written
    // string.
    FUZZ_CHECK(again.find_first_of(" \"<>#\r\n") == std::string::npos,
               "the query string holds a character a link cannot hold");
    // Reading back must give an equal query, and writing that again the same text: one round
    // reaches a fixed point.
    DashboardQuery read = queryOf(again);
    FUZZ_CHECK(same(read, query), "the query string reads back to another query");
    FUZZ_CHECK(read.QueryString() == again, "the query string changes on a second round");

    // Only the direction is checked after asking for the string with sort "date" and the opposite
    // direction.
    DashboardQuery flipped = queryOf(query.QueryString("date", !query.descending));
    FUZZ_CHECK(flipped.descending != query.descending, "the sort direction did not flip");
    return 0;
}
