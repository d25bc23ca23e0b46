// Two copies of the program at once, each holding its files in memory from its first
// read: what one saves never puts back what the other saved. Two writers set their own
// keys many times (and one key both set), and two wizards save five lessons each into
// "My lessons".

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TextEncoding.h"
#include "lessons/LektionsDatei.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "support/TestSupport.h"

namespace {

class TwoCopies : public FreshProgramTest {
  protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        folder = ApiClass::AppPfad();
        go = root + "/go";
    }
    // Starts both copies, waits until both have read their files, lets them go together
    // and waits (at most 60 s) for both to end well.
    void runTogether(const std::string& mode, int times) {
        std::vector<pid_t> copies;
        for (const char* tag : {"A", "B"}) {
            pid_t child = fork();
            if (child == 0) {
                if (!freopen("/dev/null", "w", stdout)) _exit(126);
                execl(SETTINGS_WRITER, SETTINGS_WRITER, mode.c_str(), tag,
                      std::to_string(times).c_str(), go.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
            ASSERT_GT(child, 0);
            copies.push_back(child);
        }
        for (int wait = 0; wait < 10000; ++wait) {
            if (std::filesystem::exists(go + ".A") && std::filesystem::exists(go + ".B")) break;
            usleep(1000);
        }
        writeFile(go, "go");
        for (pid_t copy : copies) {
            int status = 0;
            for (int wait = 0; wait < 60000 && waitpid(copy, &status, WNOHANG) == 0; ++wait)
                usleep(1000);
            if (waitpid(copy, &status, WNOHANG) == 0) {
                kill(copy, SIGKILL);
                waitpid(copy, &status, 0);
            }
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << mode;
        }
    }
    IniClass read(const std::string& path) {
        IniClass file;
        file.Text = decodeStoredText(readFile(path));
        return file;
    }
    std::string folder, go;
};

TEST_F(TwoCopies, KeepEachOthersKeysAndTheLastWriterWinsOnTheSameKey) {
    writeFile(folder + "Lesmora.Ini", "[Allgemein]\r\nMarker=kept\r\n");
    runTogether("keys", 200);
    IniClass settings = read(folder + "Lesmora.Ini");
    EXPECT_EQ(settings.LiesSektion("Allgemein", "Marker"), "kept");
    int lost = 0;
    for (const char* tag : {"A", "B"})
        for (int key = 0; key < 10; ++key)
            lost +=
                settings.LiesSektion("Allgemein", std::string(tag) + "-" + std::to_string(key)) !=
                std::to_string(190 + key);
    EXPECT_EQ(lost, 0) << settings.Text;
    const std::string shared = settings.LiesSektion("Allgemein", "Shared");
    EXPECT_TRUE(shared == "A-199" || shared == "B-199") << shared;
}

TEST_F(TwoCopies, TwoWizardsSavingFiveLessonsEachLeaveTenInMyLessons) {
    writeFile(folder + "EigeneLektionen.ini", "");
    runTogether("lessons", 5);
    IniClass book = read(folder + "EigeneLektionen.ini");
    std::set<std::string> names;
    for (int nummer = 1; nummer <= 99; ++nummer) {
        const std::string name = book.LiesSektion(lessonSection(nummer), "Name");
        if (!name.empty()) names.insert(name);
        if (!name.empty())
            EXPECT_EQ(book.LiesSektion(lessonSection(nummer), "Noten"), "22|25|28|31|34");
    }
    EXPECT_EQ(names, (std::set<std::string>{"A-0", "A-1", "A-2", "A-3", "A-4", "B-0", "B-1", "B-2",
                                            "B-3", "B-4"}))
        << book.Text;
}

}  // namespace
