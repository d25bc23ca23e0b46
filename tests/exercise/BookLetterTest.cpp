// A result carries the letter of the book its lesson came from, the learner's own book
// ("My lessons") included, so that the teacher reads the lesson the learner took.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dialogs/InfoFenster.h"
#include "exercise/Bewertung.h"
#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsBuch.h"

namespace {

struct Case {
    const char* buch;  // the setting "Buch"
    const char* kurz;  // the letter a result carries
    const char* what;
};
const Case kCases[] = {
    {"DE 1", "A", "the first shipped book"},
    {"DE 2", "B", "the second shipped book"},
    {"DE 100", "U", "the learner's own book"},
};

class BookLetter : public ExerciseTest {
  protected:
    // A passed examination of two questions; the hand code on its result page (no
    // result server is reachable in these tests).
    std::string handCodeOfAPassedExamination() {
        startExamination({"22", 1, 0, 60, 2, 3});
        answer(true);
        answer(true);
        for (int i = 0; i < 200 && Spiel::SpielMode != Spiel::KeinSpiel; ++i) tick();
        EXPECT_GE(Bewertung, 100);
        const std::string page = gui.record(InfoFenster::HtmlView)->pageText;
        const std::string label = Lokalisiere("{{Phrase54}}") + ": ";
        const size_t at = page.find(label);
        if (at == std::string::npos) return "";
        std::string code = page.substr(at + label.size(), 20);
        std::erase(code, '-');
        return code.substr(0, 14);
    }
};

TEST_F(BookLetter, EachBookGivesItsOwnLetter) {
    for (const Case& c : kCases) {
        IniClass::Schreiben("", "Allgemein", "Buch", c.buch);
        EXPECT_EQ(resultBookLetter(), c.kurz) << c.what;
    }
    IniClass::Schreiben("", "Allgemein", "Buch", "");
    EXPECT_EQ(resultBookLetter(), "") << "no book chosen: the result code names the default";
}

TEST_F(BookLetter, AnExaminationFromMyLessonsCarriesTheLetterOfThatBook) {
    IniClass::Schreiben("", "Allgemein", "Buch", "DE " + std::to_string(kEigenesBuch));
    const std::string code = handCodeOfAPassedExamination();
    ASSERT_EQ(code.size(), 14u) << "the page shows the hand code";
    EXPECT_EQ(code.substr(11, 1), "U") << code;
}

}  // namespace
