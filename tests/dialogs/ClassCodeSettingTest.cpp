// The class code on the settings dialog's teacher page: typed as the teacher wrote it on
// the board, kept in its one form by "OK"; a text that is no class code keeps the dialog
// open with the reason beside the field, and the old code stays.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/KlassenSeite.h"
#include "dialogs/Parameter.h"
#include "exercise/ExerciseFixture.h"
#include "resultcode/Klasse.h"

namespace {

using P = Parameter;

class ClassCodeSetting : public ExerciseTest {
  protected:
    void openTeacherPage() {
        menu(MDI::MENU_PARA);
        Programm::EventLoop();
        ASSERT_TRUE(gui.clickIcon(P::ToolBar, 1));
        Programm::EventLoop();
    }
    void ok() {
        ASSERT_TRUE(gui.click(P::Button[P::BUT_OK]));
        Programm::EventLoop();
    }
    std::string saved() { return IniClass::Lesen("", "Allgemein", kKlassenCodeSchluessel); }
};

struct Typed {
    const char* text;
    const char* kept;  // nullptr: refused, the old code stays
};

const Typed kTyped[] = {
    {"KMRTXH", "KMRTXH"}, {"kmr-txh", "KMRTXH"}, {" KMR TXH ", "KMRTXH"}, {"", ""},
    {"KMRTX", nullptr},   {"KMRTXHA", nullptr},  {"KMRTXB", nullptr},     {"KMR1XH", nullptr},
    {"KMRÄXH", nullptr},
};

TEST_F(ClassCodeSetting, TheCodeIsKeptInItsOneFormOrRefusedInWords) {
    for (const Typed& t : kTyped) {
        SCOPED_TRACE(t.text);
        IniClass::Schreiben("", "Allgemein", kKlassenCodeSchluessel, "ACDEFH");
        openTeacherPage();
        EXPECT_EQ(gui.text(klassenseite::CodeFeld()), "ACDEFH") << "the saved code is shown";
        gui.setText(klassenseite::CodeFeld(), t.text);
        ok();
        EXPECT_EQ(saved(), t.kept ? t.kept : "ACDEFH");
        EXPECT_EQ(gui.isShown(P::Window), t.kept == nullptr) << "a refusal keeps the dialog open";
        EXPECT_EQ(gui.text(klassenseite::Hinweis()),
                  t.kept ? "" : klassenseite::AbgelehnterCodeText());
        if (gui.isShown(P::Window)) {
            gui.setText(klassenseite::CodeFeld(), "");
            ok();
        }
    }
}

TEST_F(ClassCodeSetting, AKeyThatNoCodeHoldsIsRefusedAsItIsTyped) {
    openTeacherPage();
    gui.setText(klassenseite::CodeFeld(), "");
    ASSERT_TRUE(gui.type(klassenseite::CodeFeld(), "kmr-t"));
    EXPECT_EQ(gui.text(klassenseite::Hinweis()), "");
    ASSERT_TRUE(gui.type(klassenseite::CodeFeld(), "7"));
    EXPECT_EQ(gui.text(klassenseite::CodeFeld()), "kmr-t") << "the digit is not taken";
    EXPECT_EQ(gui.text(klassenseite::Hinweis()), klassenseite::AbgelehnterCodeText());
}

TEST_F(ClassCodeSetting, SharingPracticeIsOffUntilTheLearnerTicksIt) {
    openTeacherPage();
    EXPECT_EQ(gui.value(klassenseite::TeilenKnopf()), 0);
    ok();
    EXPECT_FALSE(PraxisTeilen());
    openTeacherPage();
    ASSERT_TRUE(gui.click(klassenseite::TeilenKnopf()));
    ok();
    EXPECT_TRUE(PraxisTeilen());
    openTeacherPage();
    EXPECT_EQ(gui.value(klassenseite::TeilenKnopf()), 1) << "shown ticked again";
}

}  // namespace
