// The result page's template filling, on any template line and lesson name: a "<" of the
// output comes only from the template, never from an inserted value; the output is no
// longer than the template plus one filled value per placeholder; and the examination is
// reported at most once per "{CODE" of the template. An input is the lesson name, a NUL,
// then the template line.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "exercise/Bewertung.h"
#include "lessons/Lektion.h"
#include "resultcode/Geheim.h"

namespace {
int reports = 0;

int countReport(const std::string&, const std::string&, const std::string&) {
    ++reports;
    return 0;  // not sent: the page shows the hand code
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The longest text one placeholder of the template can become.
size_t longestFilling() {
    static const char* const kNames[] = {"NAME", "ANZA", "MAXI", "FALS", "ZEIT", "MAXZ", "ERGB",
                                         "BILD", "KOMM", "BEST", "CODE", "RTCO", "ANLY", "BIAY"};
    // An unknown name shows as "!PARSER-ERROR!NAME!", its four characters escaped too
    // (at most six bytes each, "&quot;").
    const std::string kError = "!PARSER-ERROR!" + std::string(4 * 6, '.') + "!";
    size_t longest = kError.size();
    for (const char* name : kNames)
        longest = std::max(longest, ParseBewertungsZeile("{" + std::string(name) + "}").size());
    return longest;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        quietDiagnostics();
        useArchiveAndScratch();
        Geheim::Senden = countReport;
        Lektion::SetAktLektion(std::make_shared<Lektion>());
        Lektion::AktLektion->SpielZeit = 60;
        Lektion::AktLektion->MaxRichtig = 10;
        Lektion::AktLektion->MaxFalsch = 3;
        return true;
    }();
    (void)ready;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t nul = input.find('\0');
    const std::string name = nul == std::string::npos ? input : input.substr(0, nul);
    const std::string line = nul == std::string::npos ? "" : input.substr(nul + 1);
    Lektion::AktLektion->Name = name;

    const size_t bound = longestFilling();  // with this name
    reports = 0;
    const std::string filled = ParseBewertungsZeile(line);
    FUZZ_CHECK(count(filled, "<") <= count(line, "<"), "a \"<\" came from an inserted value");
    FUZZ_CHECK(filled.size() <= line.size() + count(line, "{") * bound,
               "the output grew beyond its template and values");
    FUZZ_CHECK(static_cast<size_t>(reports) <= count(line, "{CODE"),
               "reported more often than the template asks");
    return 0;
}
