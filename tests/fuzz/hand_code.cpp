// The analysis of a typed hand code: any text analyses without a fault and sets the check
// flag to 0 or 1 with every language token replaced; a code the program made from any
// result, grouped as the result page shows it, passes its check.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "i18n/Sprache.h"
#include "music/ChromaTyp.h"
#include "resultcode/Geheim.h"

namespace {

void prepare() {
    quietDiagnostics();
    useArchiveAndScratch();
    SprachLoader(0, "english");
    SprachLoader(1, "deutsch");
    AktSprache = 0;
    SetCurrentLanguage(Language[0]);
    ChromaTyp::StartUp();
    Geheim::today = [] { return CalendarDay{5, 3, 2026}; };
}

int byteAt(const std::string& bytes, size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
}

void checkMadeCode(const std::string& bytes) {
    std::string name = bytes.size() > 8 ? bytes.substr(8) : "";
    std::string book(1, static_cast<char>('A' + byteAt(bytes, 0) % 26));
    std::string code = Geheim::handCode(name, book, byteAt(bytes, 1) % 40, byteAt(bytes, 2) * 7,
                                        byteAt(bytes, 3) * 3, byteAt(bytes, 4) % 30,
                                        byteAt(bytes, 5) % 30, byteAt(bytes, 6) % 4);
    FUZZ_CHECK(code.size() == 14, "a hand code is not fourteen letters");
    FUZZ_CHECK(Geheim::PruefSummeCheck(code) == 1, "a made code fails its own check");
    Geheim::AnalyseHandCode(Geheim::group(code));
    FUZZ_CHECK(Geheim::PruefSummeOk == 1, "a made code, grouped, fails its check");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool prepared = (prepare(), true);
    (void)prepared;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::string analysis = Geheim::AnalyseHandCode(bytes);
    FUZZ_CHECK(Geheim::PruefSummeOk == 0 || Geheim::PruefSummeOk == 1,
               "a check flag beyond 0 and 1");
    FUZZ_CHECK(analysis == Geheim::ReturnAnalyse, "the analysis kept is another text");
    FUZZ_CHECK(
        analysis.find("{{") == std::string::npos && analysis.find("!ERROR!") == std::string::npos,
        "the analysis holds a token its language did not replace");

    checkMadeCode(bytes);
    return 0;
}
