// The progress page's CSV: its link opens the folder the file lies in, in the system's
// file manager, and never shows the raw text in the information window.

#include <gtest/gtest.h>

#include <string>

#include "data/Files.h"
#include "dialogs/InfoFenster.h"
#include "exercise/ExerciseFixture.h"

namespace {

using I = InfoFenster;

class ProgressCsv : public ExerciseTest {
  protected:
    // The address of the one link in the page's paragraph that names the CSV.
    static std::string csvLink(const std::string& page) {
        const size_t csv = page.find("Verlauf.csv");
        if (csv == std::string::npos) return "";
        const size_t start = page.rfind("<p>", csv), end = page.find("</p>", csv);
        const std::string paragraph = page.substr(start, end - start);
        const size_t href = paragraph.find("href=\"");
        if (href == std::string::npos) return "";
        return paragraph.substr(href + 6, paragraph.find('"', href + 6) - href - 6);
    }
};

TEST_F(ProgressCsv, TheLinkOpensTheCsvsFolderAndTheWindowKeepsThePage) {
    IniClass::Schreiben("", "Allgemein", "User", "Greta");
    menu(MDI::MENU_FORTSCHRITT);
    Programm::EventLoop();
    ASSERT_TRUE(gui.isShown(I::Window));
    const std::string shown = gui.currentPage(I::HtmlView);
    ASSERT_NE(shown.find("Fortschritt.html"), std::string::npos) << shown;
    ASSERT_TRUE(Files::exists(AppPfad + "Verlauf.csv"));

    const std::string link = csvLink(readFile(AppPfad + "Fortschritt.html"));
    ASSERT_FALSE(link.empty()) << "the CSV paragraph has a link";
    EXPECT_FALSE(gui.clickLink(I::HtmlView, link)) << "the view does not follow it";
    EXPECT_EQ(gui.currentPage(I::HtmlView), shown) << "no raw CSV in the window";
    ASSERT_EQ(gui.openedUrls.size(), 1u);
    EXPECT_EQ(gui.openedUrls[0], link);
    EXPECT_EQ(link, "file://" + AppPfad) << "the user folder, where the CSV lies";
}

}  // namespace
