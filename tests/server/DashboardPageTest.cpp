// The dashboard's words and style sheet as data files: the shipped ones load, a broken
// one stops the start with the reason; and a view renders with its numbers filled in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "server/Dashboard.h"
#include "server/DashboardPage.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under /tmp, and SetUp stops the test unless
// Dashboard::PrepareDecoding returns an empty string.
class DashboardFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/lesmora-dashboard-files-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        ASSERT_EQ(Dashboard::PrepareDecoding(), "");
    }
    void TearDown() override {
        fs::remove_all(folder);
        // The cases here call Load on a temporary folder that is then removed. Calling the
        // no-argument Load after each test keeps the words from those cases out of later tests.
        dashboardpage::Load();
    }
    // The shipped files, with one of them changed by the edit.
    void copyShipped() {
        // Copies all eight shipped files, so that a case which edits or removes one leaves the
        // rest intact. Any reason Load gives then concerns only that one file.
        for (const char* file : {"style.css", "words.en", "words.de", "words.fr", "words.it",
                                 "words.es", "words.nl", "words.pl"})
            fs::copy_file(std::string(LESMORA_SOURCE_DIR) + "/assets/dashboard/" + file,
                          folder + file);
    }
    std::string read(const std::string& file) {
        std::ifstream in(folder + file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(folder + file, std::ios::binary) << text;
    }
    std::string folder;
};

TEST_F(DashboardFiles, TheShippedFilesLoadAndABrokenOneSaysWhy) {
    struct Case {
        const char* file;
        const char* from;  // replaced by `to`; empty: the file is removed
        const char* to;
        const char* error;  // a part of the reason; empty: it loads
    };
    // The first case replaces a phrase with itself, so it is the control: unchanged shipped words
    // must load. The third case adds a line after "next", which Load must reject as an unknown
    // word.
    const Case cases[] = {
        {"words.de", "Ergebnisse\n", "Ergebnisse\n", ""},
        {"words.de", "title = Ergebnisse\n", "", "words.de has no word title"},
        {"words.en", "next = next »\n", "next = next »\ncolour = blue\n", "unknown word colour"},
        {"words.de", "title = Ergebnisse", "title: Ergebnisse", "no \" = \" in \"title:"},
        {"words.en", "", "", "words are missing: "},
        {"style.css", "", "", "style sheet is missing: "},
    };
    // Each case starts from a fresh copy, so an edit from an earlier case never carries into a
    // later one.
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        copyShipped();
        std::string text = read(c.file);
        if (std::string(c.from).empty()) {
            fs::remove(folder + c.file);
        } else {
            // The assertion stops the case if the shipped text no longer contains the phrase,
            // rather than testing an unedited file.
            size_t at = text.find(c.from);
            ASSERT_NE(at, std::string::npos) << c.from;
            write(c.file, text.replace(at, std::string(c.from).size(), c.to));
        }
        // Load returns the reason as text. An empty result means the files loaded, and the check
        // only needs the reason to contain the expected part.
        std::string error = dashboardpage::Load(folder);
        if (std::string(c.error).empty())
            EXPECT_EQ(error, "") << c.file;
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
    }
}

TEST_F(DashboardFiles, AViewRendersItsPageNoteAndEscapesTheNames) {
    DashboardView view;
    view.query.language = "en";
    // No field holds 100 itself. The expected average of 100 matches 250000 / 2500.
    view.counts = {2500, 1200, 40, 250000, 2600, "Good"};
    view.page = 2;
    view.lastPage = 3;
    view.rowsPerPage = 1000;
    // Page 2 at 1000 rows per page shows results (2 - 1) * 1000 + 1 = 1001 to 1001 + 1000 - 1 =
    // 2000, with page 3 after it, so both links must appear.
    view.rows.resize(1000);
    // The markup in the name must reach the page escaped, never as a tag.
    view.rows[0].learner = "<b>Anna</b>";
    std::string page = dashboardpage::Render(view);
    EXPECT_NE(page.find("The page shows results 1001 to 2000 of 2500."), std::string::npos);
    EXPECT_NE(page.find("id=\"previous\""), std::string::npos);
    EXPECT_NE(page.find("id=\"next\""), std::string::npos);
    EXPECT_NE(page.find("&lt;b&gt;Anna&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(page.find("<b>Anna"), std::string::npos);
    EXPECT_NE(page.find("<b id=\"shown\">2500</b><span>results shown / 2600"), std::string::npos);
    EXPECT_NE(page.find("<b id=\"average\">100</b><span>average rating · Good</span>"),
              std::string::npos)
        << "the average rating, with its verdict";
    EXPECT_EQ(page.find(" %<"), std::string::npos) << "no rating reads as a percentage";
    EXPECT_NE(page.find("100 means the examination was finished in exactly its allowed time"),
              std::string::npos)
        << "the page says what 100 means";

    view.query.language = "de";
    // On page 1 there is no previous link, and the German note uses its "first 1000" wording
    // instead of a range.
    view.page = 1;
    view.rows.resize(1000);
    page = dashboardpage::Render(view);
    EXPECT_NE(page.find("Die Seite zeigt die ersten 1000 von 2500 Ergebnissen;"),
              std::string::npos);
    EXPECT_EQ(page.find("id=\"previous\""), std::string::npos);
    // Every placeholder in braces must have been replaced, in either wording.
    EXPECT_FALSE(std::regex_search(page, std::regex("\\{(shown|first|last|total)\\}")));
}

}  // namespace
