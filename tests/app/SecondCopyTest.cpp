// One copy of the program per user folder: a second start on a folder that another copy
// holds says so and ends without writing there, and the first copy comes to the front.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <string>

#include "app/MDI.h"
#include "app/Programm.h"
#include "data/Daten.h"
#include "data/Files.h"
#include "dialogs/Parameter.h"
#include "platform/HeadlessGui.h"
#include "platform/Ui.h"
#include "settings/ApiClass.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

class SecondCopy : public FreshProgramTest {
  protected:
    void TearDown() override {
        if (otherCopy >= 0) ::close(otherCopy);
        FreshProgramTest::TearDown();
    }
    // Another process's hold on the folder: a lock on its own open file, as that copy takes.
    void anotherCopyRuns() {
        const std::string folder = ApiClass::AppPfad();
        std::filesystem::create_directories(folder);
        otherCopy = ::open((folder + "Lesmora.running").c_str(), O_RDWR | O_CREAT, 0644);
        ASSERT_GE(otherCopy, 0);
        ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    }
    std::string startUp(HeadlessGui& gui) {
        return diagnosticsOf([&] { Programm::StartUp(gui); });
    }
    int otherCopy = -1;
};

TEST_F(SecondCopy, IsRefusedWithAMessageAndWritesNothingInTheFolder) {
    AppTitle = "Lesmora";
    anotherCopyRuns();
    HeadlessGui gui;
    const std::string said = startUp(gui);

    EXPECT_TRUE(Programm::Beendet) << "the second copy ends";
    EXPECT_NE(said.find("another copy of Lesmora runs"), std::string::npos) << said;
    ASSERT_EQ(gui.messages.size(), 1u);
    EXPECT_EQ(gui.messages[0].second,
              "Lesmora ist für diesen Benutzer schon geöffnet. Sein Fenster kommt nach vorne.")
        << "in the language of the system, German in the tests";
    EXPECT_FALSE(MDI::Window) << "no window of its own";
    EXPECT_FALSE(std::filesystem::exists(AppPfad + "Lesmora.Ini")) << "no settings written";
    EXPECT_FALSE(std::filesystem::exists(AppPfad + "Lektionen.ini")) << "no start-up copy";
    EXPECT_TRUE(std::filesystem::exists(AppPfad + "Lesmora.raise")) << "the first copy is asked";
}

TEST_F(SecondCopy, TheFirstCopyHoldsTheFolderAndComesToTheFrontWhenAsked) {
    HeadlessGui gui;
    startUp(gui);
    ASSERT_FALSE(Programm::Beendet);
    const int probe = ::open((AppPfad + "Lesmora.running").c_str(), O_RDWR);
    ASSERT_GE(probe, 0);
    EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0) << "the running copy holds the folder";
    ::close(probe);

    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_PARA});
    Programm::NamensEingabeNachTicks = 0;
    gui.focus = nullptr;  // another program has the focus
    Files::askToRaise(AppPfad, AppTitle);
    for (int tick = 0; tick < 60; ++tick) Programm::HandleEvent({EventId::TimerTick});
    EXPECT_FALSE(std::filesystem::exists(AppPfad + "Lesmora.raise")) << "the request is taken";
    EXPECT_EQ(Ui::activeWindow(), Parameter::Window) << "the dialog open comes to the front";
}

}  // namespace
