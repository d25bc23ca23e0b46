// The progress page's table of interval and chord kinds: answers to stacks of the last 30
// days by kind, least accurate first, and stacks kept out of the single notes' picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/Fortschritt.h"
#include "i18n/Sprache.h"
#include "music/ChromaTyp.h"
#include "support/TestSupport.h"

namespace {

// Milliseconds in a day; answer times and ages are in milliseconds, as the `Zeit = kNow - alter`
// step below relies on.
constexpr int64_t kDay = 24LL * 3600 * 1000;
constexpr int64_t kNow = 1790000000000LL;

// Builds an answer given `alter` milliseconds before `kNow` on chroma 22, the note the last test
// looks up; a negative `alter` dates it after `kNow`.
AntwortEintrag answer(const std::string& stapel, int richtig, int millis, int64_t alter = kDay) {
    AntwortEintrag a;
    a.Zeit = kNow - alter;
    a.Chroma = 22;
    a.Stapel = stapel;
    a.Richtig = richtig;
    a.Millis = millis;
    return a;
}

class ProgressStacks : public FreshProgramTest {
  protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        // Starts `ChromaTyp` on top of the fresh program, before any test evaluates answers.
        ChromaTyp::StartUp();
    }
    void TearDown() override {
        // Drops the language a test set, so its translations do not reach later tests.
        SetCurrentLanguage(nullptr);
        FreshProgramTest::TearDown();
    }
};

TEST_F(ProgressStacks, KindsOfTheLastThirtyDaysLeastAccurateFirst) {
    const std::vector<AntwortEintrag> antworten = {
        answer("M3", 1, 900),
        answer("M3", 1, 1100),
        answer("M3", 0, 3000),
        answer("maj/1", 0, 2000),
        answer("maj/1", 1, 2500),
        answer("P5", 1, 700),
        answer("P5", 1, 800),
        answer("dom7/3", 1, 4000),
        answer("dom7/0", 1, 1000),
        answer("", 0, 500),               // a single note: not a stack
        answer("m3", 0, 900, 31 * kDay),  // older than 30 days
        answer("m3", 0, 900, -kDay),      // in the future
    };
    // Five of the twelve answers' kinds remain: the empty key, the answer 31 days old and the one
    // a day ahead are left out.
    const std::vector<StapelStand> staende = StapelStaende(antworten, kNow);
    ASSERT_EQ(staende.size(), 5u);
    EXPECT_EQ(staende[0].Schluessel, "maj/1");  // 50 %
    EXPECT_EQ(staende[0].Gefragt, 2);
    EXPECT_EQ(staende[0].Richtig, 1);
    EXPECT_EQ(staende[0].MedianMs, 2500);    // of the right answers only
    EXPECT_EQ(staende[1].Schluessel, "M3");  // 66 %
    // M3's right answers took 900 and 1100 ms, so its median is their mean, 1000; the wrong 3000
    // ms answer does not count.
    EXPECT_EQ(staende[1].MedianMs, 1000);
    // 100 % each: the slower first.
    EXPECT_EQ(staende[2].Schluessel, "dom7/3");
    // At equal accuracy the larger median comes first: dom7/3 with 4000 ms before dom7/0 with 1000
    // and P5 with 750.
    EXPECT_EQ(staende[3].Schluessel, "dom7/0");
    EXPECT_EQ(staende[4].Schluessel, "P5");
    // P5's two right answers, 700 and 800 ms, give a median of 750.
    EXPECT_EQ(staende[4].MedianMs, 750);
}

TEST_F(ProgressStacks, TheTableNamesEachKindInTheLearnersLanguage) {
    auto german = std::make_shared<LanguageTable>();
    german->set("Major third", "Große Terz");
    german->set("CHO_0", "Dur");
    german->set("STA_INV_1", "erste Umkehrung");
    german->set("Intervals and chords of the last 30 days",
                "Intervalle und Akkorde der letzten 30 Tage");
    german->set("Right answers", "Richtige Antworten");
    SetCurrentLanguage(german);
    // Each row holds key, asked, right and median in ms: maj/1 is 1 right of 4, so 25 %, and its
    // 2500 ms appear as 2.5 s.
    const std::string tabelle =
        StapelTabelle({{"maj/1", 4, 1, 2500}, {"M3", 3, 3, 1000}, {"xyz/9", 1, 1, 0}});
    EXPECT_NE(tabelle.find("Intervalle und Akkorde der letzten 30 Tage"), std::string::npos);
    // The chord's cell joins the CHO_0 and STA_INV_1 translations with a comma.
    EXPECT_NE(tabelle.find("<td>Dur, erste Umkehrung</td>"), std::string::npos) << tabelle;
    EXPECT_NE(tabelle.find("<td>Große Terz</td>"), std::string::npos) << tabelle;
    EXPECT_NE(tabelle.find("<td>xyz/9</td>"), std::string::npos) << "an unknown key as itself";
    EXPECT_NE(tabelle.find(">25%<"), std::string::npos);
    EXPECT_NE(tabelle.find("#dc3732"), std::string::npos) << "25 % in the colour of 0-49 %";
    EXPECT_NE(tabelle.find(">100%<"), std::string::npos);
    EXPECT_NE(tabelle.find("2.5 s"), std::string::npos);
    EXPECT_EQ(StapelTabelle({}), "") << "no stacks, no table";
}

TEST_F(ProgressStacks, AStackIsNotCountedAsItsLowestNote) {
    const std::vector<AntwortEintrag> antworten = {answer("", 1, 800), answer("maj/0", 0, 900),
                                                   answer("maj/0", 0, 900)};
    // One right single note and two wrong maj/0 answers; only the single note may count for chroma
    // 22.
    const FortschrittsDaten d = WerteVerlaufAus(antworten, {}, kNow);
    const auto c4 = std::find_if(d.Noten.begin(), d.Noten.end(),
                                 [](const NotenStand& n) { return n.Chroma == 22; });
    ASSERT_NE(c4, d.Noten.end());
    EXPECT_EQ(c4->Gefragt, 1);
    EXPECT_EQ(c4->Richtig, 1);
    EXPECT_EQ(d.Wochen.back().Gefragt, 3) << "the week counts every answer";
}

}  // namespace
