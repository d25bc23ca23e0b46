// The settings as a parent meets them on a first start: the audio output list names the
// devices with the one that plays selected, the result-server field says its form before
// anything is typed, and the mouse test's report waits until a result server is set.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/Parameter.h"
#include "dialogs/QuestionFenster.h"
#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "platform/AudioOutput.h"
#include "resultcode/Geheim.h"

namespace {

using P = Parameter;
using Q = QuestionFenster;

// An audio output with two drivers besides the one in use and two devices of it.
class FakeAudioOutput : public AudioOutput {
  public:
    // The fake plays nothing: cue always returns 0, and setVolume and resume do nothing, so only
    // the chosen driver and device can be observed.
    int cue(std::shared_ptr<const AudioSample>) override { return 0; }
    void setVolume(int, float) override {}
    void resume(int) override {}
    std::vector<std::string> drivers() override { return {"pulseaudio", "alsa", "dummy"}; }
    // Each open is logged as driver/device. An empty driver keeps the one in use, but the device
    // is always replaced, so opening pulseaudio with an empty device logs "pulseaudio/" and leaves
    // deviceInUse empty, which is the driver's default.
    void open(const std::string& driver, const std::string& device) override {
        opened.push_back(driver + "/" + device);
        if (!driver.empty()) driverInUse = driver;
        deviceInUse = device;
    }
    std::string driver() override { return driverInUse; }
    // Every driver reports the same two devices, yet the expected list names them only under alsa,
    // the driver in use; the other drivers show just their default entry.
    std::vector<std::string> devices() override { return {"Speakers", "Headphones"}; }
    std::string device() override { return deviceInUse; }

    // The fake starts on alsa with Headphones, which is item 2 of the expected list: alsa's
    // default, Speakers, Headphones.
    std::string driverInUse = "alsa", deviceInUse = "Headphones";
    std::vector<std::string> opened;
};

class SettingsRoad : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        // The fake is installed before each test so the settings page asks it; TearDown installs
        // nullptr again before the base class tears down.
        AudioPlatform::install(audio);
        // Sending is replaced by a recorder that appends the server and the line, joined by a
        // space, to reported and returns 1; the second argument is ignored.
        Geheim::Senden = [this](const std::string& server, const std::string&,
                                const std::string& line) {
            reported.push_back(server + " " + line);
            return 1;
        };
    }
    void TearDown() override {
        AudioPlatform::install(nullptr);
        ExerciseTest::TearDown();
    }
    void run() { Programm::EventLoop(); }
    // Page 1 holds the result-server field and page 3 the audio output list. The event loop runs
    // after the menu and again after the toolbar click so that each takes effect.
    void openPage(int n) {
        menu(MDI::MENU_PARA);
        run();
        ASSERT_TRUE(gui.clickIcon(P::ToolBar, n));
        run();
    }
    std::vector<std::string> items(Gadget* list) {
        std::vector<std::string> texts;
        for (int i = 0; i < gui.itemCount(list); ++i) texts.push_back(gui.itemText(list, i));
        return texts;
    }
    // A mouse test of eleven clicks, 500 ms apart, as the first start runs it.
    void runMouseTest() {
        IniClass::Schreiben("", "Allgemein", "User", "Greta");
        Q::Show();
        // Each round advances the clock 500 ms, clicks the first of the three buttons that shows
        // {{HERE}} if any does, and then runs the loop.
        for (int i = 0; i < Q::KLICKS; ++i) {
            clock.advance(500);
            for (Gadget* button : {Q::Button1, Q::Button2, Q::Button3})
                if (gui.text(button) == "{{HERE}}") {
                    ASSERT_TRUE(gui.click(button));
                    break;
                }
            run();
        }
        ASSERT_FALSE(gui.isShown(Q::Window));
    }
    void confirmServer(const std::string& address) {
        openPage(1);
        gui.setText(P::TextField[P::SERVER_TEXT], address);
        ASSERT_TRUE(gui.click(P::Button[P::BUT_OK]));
        run();
    }

    std::shared_ptr<FakeAudioOutput> audio = std::make_shared<FakeAudioOutput>();
    std::vector<std::string> reported;
};

TEST_F(SettingsRoad, TheAudioOutputListNamesTheDevicesWithTheOneThatPlaysSelected) {
    struct Case {
        std::string device;  // in use; empty: the driver's default
        int selected;
        const char* what;
    };
    const Case cases[] = {
        {"Headphones", 2, "a device of the driver in use"},
        {"", 0, "the driver's default output"},
    };
    const std::string standard = "{{Default output}}";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This is set before the page opens so the list built on opening sees it; with an empty
        // device, alsa's default entry (item 0) is selected.
        audio->deviceInUse = c.device;
        openPage(3);
        Gadget* list = P::ComboBox[P::COMB_AUDIO_OUT];
        EXPECT_EQ(items(list), (std::vector<std::string>{
                                   standard + " (alsa)", "Speakers (alsa)", "Headphones (alsa)",
                                   standard + " (pulseaudio)", standard + " (dummy)"}));
        EXPECT_EQ(gui.value(list), c.selected);
        ASSERT_TRUE(gui.click(P::Button[P::BUT_OK]));
        run();
    }
}

TEST_F(SettingsRoad, ChoosingADeviceSwitchesToItAndKeepsIt) {
    openPage(3);
    // Item 1 is Speakers under alsa: the fake logs alsa/Speakers, and the ini keeps the driver
    // under AudioOutDevice and the device under AudioOutName.
    ASSERT_TRUE(gui.choose(P::ComboBox[P::COMB_AUDIO_OUT], 1));  // Speakers
    run();
    ASSERT_FALSE(audio->opened.empty());
    EXPECT_EQ(audio->opened.back(), "alsa/Speakers");
    EXPECT_EQ(IniClass::Lesen("", "MIDI", "AudioOutDevice"), "alsa");
    EXPECT_EQ(IniClass::Lesen("", "MIDI", "AudioOutName"), "Speakers");
    // Item 3 is pulseaudio's default, so it opens with an empty device and stores an empty
    // AudioOutName.
    ASSERT_TRUE(gui.choose(P::ComboBox[P::COMB_AUDIO_OUT], 3));  // pulseaudio's default
    run();
    EXPECT_EQ(audio->opened.back(), "pulseaudio/");
    EXPECT_EQ(IniClass::Lesen("", "MIDI", "AudioOutName"), "");
}

TEST_F(SettingsRoad, TheServerFieldSaysItsFormBeforeAnythingIsTyped) {
    openPage(1);
    const std::string caption = gui.shown(P::Label[P::LABEL_SERVER]);
    EXPECT_NE(caption.find("Rechner:Port"), std::string::npos) << caption;
    EXPECT_EQ(gui.shown(P::Label[P::LABEL_SERVER_FALSCH]), "") << "no refusal yet";
}

TEST_F(SettingsRoad, TheFirstMouseTestReportWaitsUntilAServerIsSet) {
    runMouseTest();
    // The report is held while no server is set. Confirming one sends it with the server as
    // prefix, a second confirm sends nothing more, and once a server is set a new mouse test
    // reports at once.
    EXPECT_EQ(reported, std::vector<std::string>{}) << "no server is known yet";
    confirmServer("127.0.0.1:8080");
    EXPECT_EQ(reported, std::vector<std::string>{"127.0.0.1:8080 MAUS||Greta|250"});
    confirmServer("127.0.0.1:8080");
    EXPECT_EQ(reported.size(), 1u) << "the waiting report goes once";
    runMouseTest();
    EXPECT_EQ(reported.size(), 2u) << "with a server set, the report goes at once";
}

}  // namespace
