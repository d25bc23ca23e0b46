// The settings dialog in the whole program on the headless platform: opened from the
// menu, its gadgets clicked, chosen and typed into as a user would, every setting written
// at the moment its control is used.
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/Dialog.h"
#include "dialogs/Parameter.h"
#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "input/KlavierTyp.h"
#include "input/TastenFeldTyp.h"
#include "midi/MidiFakes.h"
#include "music/ChromaTyp.h"
#include "platform/AudioInput.h"
#include "platform/AudioOutput.h"
#include "platform/Ui.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "sound/MIDI.h"
#include "sound/SoundTyp.h"

namespace {

using P = Parameter;

class SettingsDialog : public ExerciseTest {
  protected:
    // Each test starts with two ports on both fakes, but the MIDI system only receives them when
    // withPorts() is called, so tests that skip it open the dialog without those ports.
    void SetUp() override {
        ExerciseTest::SetUp();
        output->p.ports = {"Synth:0", "Piano:1"};
        input->p.ports = {"Keys:0", "Pads:1"};
    }
    // The fake capture-device list installed by withPorts() is removed before the base teardown,
    // so it does not reach the next test.
    void TearDown() override {
        AudioInputPlatform::install(nullptr);
        ExerciseTest::TearDown();
    }
    // The MIDI system and the capture devices as the dialog finds them; without ports
    // unless the test says so.
    void withPorts() {
        // Tests call this before open(), since the port lists, the capture list and the stored
        // input device are read when the dialog is built.
        MIDI::SetzeAusgang(output);
        MIDI::SetzeEingang(input);
        AudioInputPlatform::install(
            std::make_shared<FakeAudioInput>(std::vector<std::string>{"Line 1", "USB microphone"}));
    }
    // Selecting the menu entry only queues the command; running the loop afterwards is what builds
    // the dialog and fills P::Window and its gadget arrays.
    void open() {
        menu(MDI::MENU_PARA);
        run();
    }
    void run() { Programm::EventLoop(); }
    // Toolbar icon n shows panel n, for n from 0 to 3. As in the other helpers, a failed ASSERT
    // leaves only this helper, and the event loop then does not run.
    void page(int n) {
        ASSERT_TRUE(gui.clickIcon(P::ToolBar, n));
        run();
    }
    void click(Gadget* gadget) {
        ASSERT_TRUE(gui.click(gadget));
        run();
    }
    void choose(Gadget* list, int index) {
        ASSERT_TRUE(gui.choose(list, index));
        run();
    }
    bool shown(Gadget* gadget) { return gui.isShown(gadget); }
    bool reachable(Gadget* gadget) { return gui.isReachable(gadget); }
    int value(Gadget* gadget) { return gui.value(gadget); }
    std::string general(const std::string& key) { return IniClass::Lesen("", "Allgemein", key); }
    std::string midi(const std::string& key) { return IniClass::Lesen("", "MIDI", key); }
    // Maps length box 0 to 3 onto button slots 1, 2, 4 and 9. For example, box 1 is Button[2], the
    // half note, and box 0 is Button[1], the whole-note box clicked in the EveryControl cases.
    Gadget* lengthBox(int box) {
        const int slots[4] = {1, 2, 4, 9};
        return P::Button[slots[box]];
    }

    // These fakes stay reachable after withPorts(), so tests can read what was sent through
    // output->sent and feed bytes through input->waiting.
    std::shared_ptr<FakeMidiOutput> output = std::make_shared<FakeMidiOutput>();
    std::shared_ptr<FakeMidiInput> input = std::make_shared<FakeMidiInput>();
};

// Opening makes the dialog modal: the main window is disabled and the dialog becomes the active
// window. Its toolbar carries a picture of four 32-pixel cells, one per page, only the general
// page is visible, and OK is the default button.
TEST_F(SettingsDialog, OpensModalOnTheGeneralPageWithItsToolbar) {
    open();
    ASSERT_TRUE(P::Window);
    EXPECT_TRUE(shown(P::Window));
    EXPECT_EQ(gui.record(P::Window)->title, "{{Program settings}}");
    EXPECT_FALSE(gui.record(MDI::Window)->enabled);
    EXPECT_EQ(Ui::activeWindow(), P::Window);
    ASSERT_TRUE(gui.record(P::ToolBar)->picture);
    EXPECT_EQ(gui.record(P::ToolBar)->picture->cellCount(), 4);
    EXPECT_EQ(gui.record(P::ToolBar)->picture->cellWidth(), 32);
    EXPECT_TRUE(shown(P::Panel[P::PAN_ALLG]));
    for (int n = 1; n < 4; ++n) EXPECT_FALSE(shown(P::Panel[n])) << n;
    EXPECT_EQ(gui.shape(P::Panel[P::PAN_ALLG]).width, 604);
    EXPECT_EQ(gui.shape(P::Panel[P::PAN_ALLG]).height, 350);
    EXPECT_EQ(gui.defaultButton(P::Window), P::Button[P::BUT_OK]);
    EXPECT_TRUE(gui.record(P::Panel[P::PAN_AMPEL])->picture);
    EXPECT_TRUE(gui.record(P::Panel[P::PAN_LANG_I])->picture);
}

// The pages are visited in the order 1, 3, 2, 0 so that each one is entered from a different page.
// P::SignalIn is 1 only while page 2, the input page, is shown.
TEST_F(SettingsDialog, EachToolbarIconShowsItsPageAndTheInputPageListens) {
    open();
    for (int n : {1, 3, 2, 0}) {
        page(n);
        for (int each = 0; each < 4; ++each)
            EXPECT_EQ(shown(P::Panel[each]), each == n) << "icon " << n << ", page " << each;
        EXPECT_EQ(P::SignalIn, n == 2 ? 1 : 0);
    }
    // The light is forced to green and a message is queued while page 3 is shown, so that
    // re-entering page 2 visibly resets the light and leaving it again visibly empties
    // MIDI::InMessages.
    page(2);
    P::AmpelZustand = 2;
    page(3);
    MIDI::InMessages.push_back({9, 0, 60, 90});
    page(2);
    EXPECT_EQ(P::AmpelZustand, 0) << "entering the input page turns the light red";
    EXPECT_EQ(gui.record(P::Panel[P::PAN_AMPEL])->picture, P::Ampelbild[0]);
    page(0);
    EXPECT_TRUE(MIDI::InMessages.empty()) << "leaving it drops what waited";
}

// Typing "47x11" leaves "4711", because the field filters typed characters. The Lehrer and
// CodeServer keys stay unwritten until OK is clicked. After OK, the dialog hides, the main window
// is enabled again and the focus returns to its canvas.
TEST_F(SettingsDialog, OkKeepsTheTeacherPageAndClosesTheDialog) {
    open();
    page(1);
    Gadget* teacher = P::TextField[P::LEHRER_ID_TEXT];
    EXPECT_EQ(gui.text(teacher), "0");
    // setText bypasses the typing filter, so the field is cleared without producing an error; only
    // type() runs the character checks.
    gui.setText(teacher, "");
    ASSERT_TRUE(gui.type(teacher, "47x11"));
    EXPECT_EQ(gui.text(teacher), "4711") << "the field takes digits only";
    EXPECT_EQ(gui.text(P::Label[P::LABEL_LEHRER_FALSCH]), "");
    ASSERT_TRUE(gui.type(teacher, "a"));
    EXPECT_EQ(gui.text(P::Label[P::LABEL_LEHRER_FALSCH]), "{{Numbers only}}");
    ASSERT_TRUE(gui.type(P::TextField[P::SERVER_TEXT], "codes.example.org:8080"));
    EXPECT_EQ(general("Lehrer"), "") << "only OK keeps the number";
    click(P::Button[P::BUT_OK]);
    EXPECT_EQ(general("Lehrer"), "4711");
    EXPECT_EQ(general("CodeServer"), "codes.example.org:8080");
    EXPECT_FALSE(shown(P::Window));
    EXPECT_TRUE(gui.record(MDI::Window)->enabled);
    EXPECT_EQ(gui.focusedGadget(), MDI::Canvas);
}

// The key field admits letters, digits and the marks - . _ ~ + / =. A blank is dropped, so
// "Ab9-._~+/= x" becomes "Ab9-._~+/=x", and a blank typed alone shows the refusal label. The
// stored "old-key" is shown on opening.
TEST_F(SettingsDialog, TheListKeyStandsBesideTheServerAndOkKeepsIt) {
    IniClass::Schreiben("", "Allgemein", "CodeListenSchluessel", "old-key");
    open();
    page(1);
    Gadget* key = P::TextField[P::SCHLUESSEL_TEXT];
    EXPECT_EQ(gui.text(key), "old-key");
    gui.setText(key, "");
    ASSERT_TRUE(gui.type(key, "Ab9-._~+/= x"));
    EXPECT_EQ(gui.text(key), "Ab9-._~+/=x") << "a blank is no character of a key";
    ASSERT_TRUE(gui.type(key, " "));
    EXPECT_EQ(gui.text(P::Label[P::LABEL_SCHLUESSEL_FALSCH]), "{{Not a character of a key}}");
    click(P::Button[P::BUT_OK]);
    EXPECT_EQ(general("CodeListenSchluessel"), "Ab9-._~+/=x");
    EXPECT_FALSE(shown(P::Window));
}

// With port 99999, OK is refused: the dialog stays open on page 1, the label explains the expected
// form, and CodeServer is not written. The label is then cleared by hand so that the refused "/"
// can be seen to show the message again, while the field text stays unchanged.
TEST_F(SettingsDialog, ARefusedServerAddressKeepsTheDialogOpenAndSaysWhy) {
    open();
    page(1);
    ASSERT_TRUE(gui.type(P::TextField[P::SERVER_TEXT], "host:99999"));
    click(P::Button[P::BUT_OK]);
    EXPECT_TRUE(shown(P::Window));
    EXPECT_TRUE(shown(P::Panel[P::PAN_ALLG2]));
    EXPECT_EQ(gui.text(P::Label[P::LABEL_SERVER_FALSCH]), "{{Host or host:port}}");
    EXPECT_EQ(general("CodeServer"), "");
    gui.setText(P::Label[P::LABEL_SERVER_FALSCH], "");
    ASSERT_TRUE(gui.type(P::TextField[P::SERVER_TEXT], "/"));
    EXPECT_EQ(gui.text(P::TextField[P::SERVER_TEXT]), "host:99999") << "a '/' is refused";
    EXPECT_EQ(gui.text(P::Label[P::LABEL_SERVER_FALSCH]), "{{Host or host:port}}");
}

// A stored teacher number that does not parse shows as "0" instead of the stored text.
TEST_F(SettingsDialog, ATeacherNumberThatIsNoNumberOpensAsZero) {
    IniClass::Schreiben("", "Allgemein", "Lehrer", "abc");
    open();
    EXPECT_EQ(gui.text(P::TextField[P::LEHRER_ID_TEXT]), "0");
}

// ---- every control writes its key at once ------------------------------------------

struct ControlCase {
    const char* what;
    // This is a function rather than a Gadget pointer because the cases are built before any
    // dialog exists, when P::Button holds no gadgets yet. It is called only after open().
    std::function<Gadget*()> control;  // clicked
    const char* section;
    const char* key;
    const char* value;
};

class EveryControl : public SettingsDialog, public ::testing::WithParamInterface<ControlCase> {};

// Each key is seeded with a value differing from every case's expected value (SignalIn 2,
// NotenNamen 3, OktavName 2, SignalOut 1), so a passing check can only come from the click. For
// example, "computer input" must turn "2" into "0".
TEST_P(EveryControl, WritesItsKeyAtOnce) {
    const ControlCase& c = GetParam();
    withPorts();
    IniClass::Schreiben("", "MIDI", "SignalIn", "2");
    IniClass::Schreiben("", "Allgemein", "NotenNamen", "3");
    IniClass::Schreiben("", "Allgemein", "OktavName", "2");
    IniClass::Schreiben("", "MIDI", "SignalOut", "1");
    open();
    // The loop walks the pages until the control is shown; after that the condition is false and
    // the dialog stays on that page. For a control on page 2, pages 0, 1 and 2 are selected and
    // page 3 is skipped.
    for (int n = 0; n < 4; ++n)
        if (gui.isShown(c.control()) == false) page(n);
    // The click is only queued. Handling just the front event checks the key straight after the
    // control's own handler, and popping it keeps the same event from being handled again.
    ASSERT_TRUE(gui.click(c.control())) << c.what;
    Programm::HandleEvent(gui.queue.front());  // the action alone, before anything else runs
    gui.queue.pop_front();
    EXPECT_EQ(IniClass::Lesen("", c.section, c.key), c.value) << c.what;
}

Gadget* button(int slot) {
    return P::Button[slot];
}

// The cases cover both piano sizes, three name styles, two octave styles, the whole-note box, both
// input kinds, audio output and the key-sound switch. Each case names the section and key its
// control must write, and the exact string expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, EveryControl,
    ::testing::Values(ControlCase{"fitting piano", [] { return button(P::BUT_INST_KLAVIER); },
                                  "Allgemein", "KurzesKlavier", "1"},
                      ControlCase{"six octaves", [] { return button(P::BUT_INST_LANGKLAVIER); },
                                  "Allgemein", "KurzesKlavier", "0"},
                      ControlCase{"German names", [] { return button(P::BUT_NAME_D); }, "Allgemein",
                                  "NotenNamen", "1"},
                      ControlCase{"English names", [] { return button(P::BUT_NAME_E); },
                                  "Allgemein", "NotenNamen", "0"},
                      ControlCase{"Solfege names", [] { return button(P::BUT_NAME_I); },
                                  "Allgemein", "NotenNamen", "2"},
                      ControlCase{"octaves c'", [] { return button(P::BUT_OKT_0); }, "Allgemein",
                                  "OktavName", "0"},
                      ControlCase{"octaves c1", [] { return button(P::BUT_OKT_1); }, "Allgemein",
                                  "OktavName", "1"},
                      ControlCase{"the whole-note box", [] { return P::Button[1]; }, "Allgemein",
                                  "NoteLang", "8|4|4|2|2|2|2"},
                      ControlCase{"computer input", [] { return button(P::BUT_IN_TASTE); }, "MIDI",
                                  "SignalIn", "0"},
                      ControlCase{"MIDI input", [] { return button(P::BUT_IN_MIDI); }, "MIDI",
                                  "SignalIn", "1"},
                      ControlCase{"audio output", [] { return button(P::BUT_OUT_AUDIO); }, "MIDI",
                                  "SignalOut", "0"},
                      ControlCase{"key sound", [] { return button(P::BUT_TONAN); }, "MIDI",
                                  "TastaturTonAn", "1"}));

struct ListCase {
    const char* what;
    int combo;
    int page;
    int entry;
    const char* section;
    const char* key;
    const char* value;
};

class EveryList : public SettingsDialog, public ::testing::WithParamInterface<ListCase> {};

TEST_P(EveryList, WritesItsKeyAtOnce) {
    const ListCase& c = GetParam();
    withPorts();
    IniClass::Schreiben("", "MIDI", "AudioInDevice", "Line 1");
    open();
    // The key is overwritten after opening and before the choice, so the final check passes only
    // if choosing the entry writes the key, not the opening.
    IniClass::Schreiben("", c.section, c.key, "before");  // so the choice shows
    page(c.page);
    choose(P::ComboBox[c.combo], c.entry);
    EXPECT_EQ(IniClass::Lesen("", c.section, c.key), c.value) << c.what;
}

// The port and device names come from the fixture: entry 1 of the MIDI output is "Piano:1", of the
// MIDI input "Pads:1", and of the capture list "USB microphone". The GM choice is stored as the
// entry index, while the own-instrument choice is stored as its name.
INSTANTIATE_TEST_SUITE_P(
    Cases, EveryList,
    ::testing::Values(
        ListCase{"language", P::COMB_SPRACHE, 0, 0, "Allgemein", "Sprache", "0"},
        ListCase{"MIDI output", P::COMB_MIDI_OUT, 3, 1, "MIDI", "MidiOutDevice", "Piano:1"},
        ListCase{"GM instrument", P::COMB_MIDI_GM, 3, 19, "MIDI", "MidiInstrument", "19"},
        ListCase{"audio instrument", P::COMB_AUDIO_GM, 3, 0, "MIDI", "AudioInstrument", "Piano"},
        ListCase{"own instrument", P::COMB_EIGENES, 3, 7, "Allgemein", "EigenesInstrument",
                 "clarinet-bb"},
        ListCase{"MIDI input", P::COMB_MIDI_IN, 2, 1, "MIDI", "MidiInDevice", "Pads:1"},
        ListCase{"audio input", P::COMB_AUDIO_IN, 2, 1, "MIDI", "AudioInDevice",
                 "USB microphone"}));

// The dummy driver is found by its caption rather than by a fixed index, because the driver order
// in the list comes from SDL. Choosing it writes AudioOutDevice and switches the installed output
// at once.
TEST_F(SettingsDialog, TheAudioOutputListOffersSdlsDriversAndSwitchesAtOnce) {
    SdlAudioOutput::install();
    open();
    page(3);
    Gadget* drivers = P::ComboBox[P::COMB_AUDIO_OUT];
    ASSERT_GT(gui.itemCount(drivers), 0);
    int dummy = -1;
    for (int i = 0; i < gui.itemCount(drivers); ++i)
        if (gui.itemText(drivers, i) == "{{Default output}} (dummy)") dummy = i;
    ASSERT_GE(dummy, 0) << "SDL always has its dummy driver";
    choose(drivers, dummy);
    EXPECT_EQ(midi("AudioOutDevice"), "dummy");
    EXPECT_EQ(AudioPlatform::output()->driver(), "dummy");
    // Waits on SoundTyp's loader before the output is uninstalled.
    SoundTyp::WarteAufLader();
    AudioPlatform::install(nullptr);
}

// Each stepper has a TextField under the same index that shows its value. Sliding to 9 writes
// MidiKanal and sets SoundTyp::MidiOutKanal. On the input page, sliding to 40 is clamped, so "16"
// is written and shown.
TEST_F(SettingsDialog, TheSteppersWriteTheirChannelAndShowIt) {
    open();
    page(3);
    EXPECT_EQ(value(P::Slider[P::SLID_TON_KAN]), 1) << "the steppers open at 1";
    ASSERT_TRUE(gui.slide(P::Slider[P::SLID_TON_KAN], 9));
    run();
    EXPECT_EQ(midi("MidiKanal"), "9");
    EXPECT_EQ(SoundTyp::MidiOutKanal, 9);
    EXPECT_EQ(gui.text(P::TextField[P::SLID_TON_KAN]), "9");
    page(2);
    ASSERT_TRUE(gui.slide(P::Slider[P::SLID_IN_KANAL], 40));  // kept inside 1 to 16
    run();
    EXPECT_EQ(midi("MidiInKanal"), "16");
    EXPECT_EQ(gui.text(P::TextField[P::SLID_IN_KANAL]), "16");
}

// ---- note lengths ----------------------------------------------------------------------

TEST_F(SettingsDialog, LengthBoxesWriteTheirPartsAndTheLastOneStays) {
    // An empty NoteLang is replaced on opening by "4|2", with the half and quarter boxes checked.
    // Unchecking the half note gives "2|2|2|2". Unchecking the quarter as well is refused, so the
    // box stays checked and the key is unchanged. Checking the whole note then gives "8|2|2|2|2".
    IniClass::Schreiben("", "Allgemein", "NoteLang", "");
    open();
    EXPECT_EQ(general("NoteLang"), "4|2");
    const int opened[4] = {0, 1, 1, 0};
    for (int box = 0; box < 4; ++box) EXPECT_EQ(value(lengthBox(box)), opened[box]) << box;
    click(lengthBox(1));  // the half note off
    EXPECT_EQ(general("NoteLang"), "2|2|2|2");
    click(lengthBox(2));  // the quarter note, the last one, off
    EXPECT_EQ(value(lengthBox(2)), 1) << "the last box stays checked";
    EXPECT_EQ(general("NoteLang"), "2|2|2|2");
    click(lengthBox(0));
    EXPECT_EQ(general("NoteLang"), "8|2|2|2|2");
}

// ---- instrument and names ----------------------------------------------------------------

struct InstrumentOpen {
    const char* what;
    // A null pointer means the Instrument key is left unwritten before opening.
    const char* instrument;  // nullptr: missing
    const char* shortPiano;
    int selected;  // the radio that opens checked
};

class InstrumentOnOpening : public SettingsDialog,
                            public ::testing::WithParamInterface<InstrumentOpen> {};

// A missing Instrument key is written as "1" on opening, and the piano radio follows
// KurzesKlavier: "1" selects the fitting piano, while "0" or an empty value selects the long one.
// Instrument "3" checks the guitar radio even with KurzesKlavier "1".
TEST_P(InstrumentOnOpening, SelectsThePianoBySizeAndWritesAMissingInstrument) {
    const InstrumentOpen& c = GetParam();
    if (c.instrument) IniClass::Schreiben("", "Allgemein", "Instrument", c.instrument);
    IniClass::Schreiben("", "Allgemein", "KurzesKlavier", c.shortPiano);
    open();
    EXPECT_EQ(general("Instrument"), c.instrument ? c.instrument : "1") << c.what;
    for (int slot : {P::BUT_INST_KLAVIER, P::BUT_INST_LANGKLAVIER, P::BUT_INST_GUITAR})
        EXPECT_EQ(value(P::Button[slot]), slot == c.selected ? 1 : 0) << c.what << " " << slot;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstrumentOnOpening,
    ::testing::Values(InstrumentOpen{"missing, short piano", nullptr, "1", P::BUT_INST_KLAVIER},
                      InstrumentOpen{"missing, long piano", nullptr, "0", P::BUT_INST_LANGKLAVIER},
                      InstrumentOpen{"missing, size missing", nullptr, "", P::BUT_INST_LANGKLAVIER},
                      InstrumentOpen{"guitar", "3", "1", P::BUT_INST_GUITAR}));

// The fitting piano is rebuilt for the lesson's range (three octaves), and the long piano has six
// octaves with a transpose of 24. Reachable differs from shown: the guitar, name-style X and
// audio-input radios cannot be reached here at all.
TEST_F(SettingsDialog, ThePianoRadiosRebuildThePianoAtOnce) {
    useLesson({"22|25|28"});
    IniClass::Schreiben("", "Allgemein", "KurzesKlavier", "0");
    open();
    click(P::Button[P::BUT_INST_KLAVIER]);
    EXPECT_EQ(KlavierTyp::Oktaven, 3) << "fitted to C4 to G4";
    click(P::Button[P::BUT_INST_LANGKLAVIER]);
    EXPECT_EQ(KlavierTyp::Oktaven, 6);
    EXPECT_EQ(KlavierTyp::OktavTranspose, 24);
    EXPECT_FALSE(reachable(P::Button[P::BUT_INST_GUITAR])) << "the guitar is not offered";
    EXPECT_FALSE(reachable(P::Button[P::BUT_NAME_X]));
    page(2);
    EXPECT_FALSE(reachable(P::Button[P::BUT_IN_AUDIO])) << "nor audio input";
}

// The learn exercise is opened first, so the key captions it builds can be read after each radio
// click. Button[19] reads "b'" in English with octave style 0, "h'" in German, and "H4" with style
// 2. Solfege names turn Button[1] into "Do4".
TEST_F(SettingsDialog, TheButtonCaptionsFollowTheNameAndOctaveChoices) {
    useLesson({"22|25|28"});
    menu(MDI::MENU_LEARN);
    open();
    click(P::Button[P::BUT_NAME_E]);
    click(P::Button[P::BUT_OKT_0]);
    EXPECT_EQ(TastenFeldTyp::Button[19].Name, "b'");
    click(P::Button[P::BUT_NAME_D]);
    EXPECT_EQ(TastenFeldTyp::Button[19].Name, "h'");
    click(P::Button[P::BUT_OKT_2]);
    EXPECT_EQ(TastenFeldTyp::Button[19].Name, "H4");
    EXPECT_EQ(OktavName, 2);
    click(P::Button[P::BUT_NAME_I]);
    EXPECT_EQ(TastenFeldTyp::Button[1].Name, "Do4");
}

// A stored style of 7 is unknown and reads as 0. Opening applies it to the global OktavName,
// replacing the 2 set before, and checks the matching radio.
TEST_F(SettingsDialog, TheOctaveStyleTakesEffectWhenTheDialogOpens) {
    IniClass::Schreiben("", "Allgemein", "OktavName", "7");
    OktavName = 2;
    open();
    EXPECT_EQ(OktavName, 0) << "an unknown style reads as 0";
    EXPECT_EQ(value(P::Button[P::BUT_OKT_0]), 1);
}

// ---- the language --------------------------------------------------------------------------

struct LanguageCase {
    const char* what;
    int entry;
    // The expected captions are the translations of the marked source strings, for the list entry
    // in this case.
    const char* piano;     // the caption of "{{Fitting Piano}}"
    const char* contact;   // the caption of "{{No contact}}"
    const char* openMenu;  // the menu entry "{{Select exercise}}"
};

class LanguageList : public SettingsDialog, public ::testing::WithParamInterface<LanguageCase> {};

// The floating exercise runs for 300 ticks and SpielerRichtig is set to 5, so the drop to 0 shows
// that choosing a language reset the exercise. The captions are checked both on dialog gadgets and
// on the main menu.
TEST_P(LanguageList, RecaptionsEveryGadgetAndMenuAndResetsTheExercise) {
    const LanguageCase& c = GetParam();
    useLesson({"22|25|28"});
    menu(MDI::MENU_FLOATING);
    ticksFor(300);
    Spiel::SpielerRichtig = 5;
    open();
    choose(P::ComboBox[P::COMB_SPRACHE], c.entry);
    EXPECT_EQ(general("Sprache"), std::to_string(c.entry));
    EXPECT_EQ(gui.shown(P::Button[P::BUT_INST_KLAVIER]), c.piano) << c.what;
    EXPECT_EQ(gui.shown(P::Label[P::LABEL_KEIN]), c.contact) << c.what;
    // The menu entry is shown as its caption followed by 19 blanks.
    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_OPEN]), c.openMenu + std::string(19, ' ')) << c.what;
    EXPECT_EQ(Spiel::SpielerRichtig, 0) << "the exercise was reset";
    EXPECT_EQ(gui.record(MDI::Window)->title, MDI::TITLE);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageList,
    ::testing::Values(LanguageCase{"English", 0, "Fitting Piano", "No contact", "Select exercise"},
                      LanguageCase{"Deutsch", 1, "Klavier passend zur \u00dcbung", "Kein Kontakt",
                                   "\u00dcbung ausw\u00e4hlen"}));

// The dialog stays open over a language switch: its radios show the names and octave marks
// the new language brought.
TEST_F(SettingsDialog, ALanguageSwitchShowsTheNamesAndOctaveMarksItBrings) {
    struct Case {
        const char* code;
        int names;
        int octaves;
    };
    // Each language brings its own name style and octave style; Polish uses the German names with
    // octave style 1. SprachNummer turns the code into the list entry to choose, and the dialog
    // stays open throughout.
    const Case cases[] = {{"fr", P::BUT_NAME_F, P::BUT_OKT_3},
                          {"nl", P::BUT_NAME_N, P::BUT_OKT_1},
                          {"pl", P::BUT_NAME_D, P::BUT_OKT_1},
                          {"it", P::BUT_NAME_I, P::BUT_OKT_3},
                          {"en", P::BUT_NAME_E, P::BUT_OKT_0}};
    open();
    for (const Case& c : cases) {
        choose(P::ComboBox[P::COMB_SPRACHE], SprachNummer(c.code));
        EXPECT_EQ(value(P::Button[c.names]), 1) << c.code;
        EXPECT_EQ(value(P::Button[c.octaves]), 1) << c.code;
    }
}

TEST_F(SettingsDialog, TheLanguageListOpensOnTheSavedLanguage) {
    IniClass::Schreiben("", "Allgemein", "Sprache", "0");
    open();
    EXPECT_EQ(value(P::ComboBox[P::COMB_SPRACHE]), 0);
    // The list holds seven languages, and the stored "0" selects its first entry.
    EXPECT_EQ(gui.itemCount(P::ComboBox[P::COMB_SPRACHE]), 7) << "every language of the list";
}

// ---- devices -------------------------------------------------------------------------------

TEST_F(SettingsDialog, WithoutPortsTheMidiSidesFallBack) {
    // These fakes carry no ports. At opening, the stored MIDI choices of "1" are rewritten as "0",
    // the audio output and computer-keyboard radios are checked, and the MIDI radios and port
    // lists are disabled.
    auto noOutput = std::make_shared<FakeMidiOutput>();
    auto noInput = std::make_shared<FakeMidiInput>();
    MIDI::SetzeAusgang(noOutput);
    MIDI::SetzeEingang(noInput);
    IniClass::Schreiben("", "MIDI", "SignalOut", "1");
    IniClass::Schreiben("", "MIDI", "SignalIn", "1");
    open();
    EXPECT_EQ(midi("SignalOut"), "0");
    EXPECT_EQ(midi("SignalIn"), "0");
    EXPECT_EQ(value(P::Button[P::BUT_OUT_AUDIO]), 1);
    EXPECT_EQ(value(P::Button[P::BUT_IN_TASTE]), 1);
    EXPECT_FALSE(gui.record(P::Button[P::BUT_OUT_MIDI])->enabled);
    EXPECT_FALSE(gui.record(P::Button[P::BUT_IN_MIDI])->enabled);
    EXPECT_FALSE(gui.record(P::ComboBox[P::COMB_MIDI_OUT])->enabled);
    EXPECT_FALSE(gui.record(P::ComboBox[P::COMB_MIDI_IN])->enabled);
}

// The stored "Piano:1" selects output entry 1 of 2, and the stored instrument "40" selects GM
// entry 40 of 88. With no MidiInDevice stored, opening writes the first input port.
TEST_F(SettingsDialog, TheListsShowThePortsTheDriversAndTheInstruments) {
    withPorts();
    IniClass::Schreiben("", "MIDI", "MidiOutDevice", "Piano:1");
    IniClass::Schreiben("", "MIDI", "MidiInstrument", "40");
    open();
    Gadget* outputs = P::ComboBox[P::COMB_MIDI_OUT];
    ASSERT_EQ(gui.itemCount(outputs), 2);
    EXPECT_EQ(value(outputs), 1);
    EXPECT_EQ(gui.itemCount(P::ComboBox[P::COMB_MIDI_GM]), 88);
    EXPECT_EQ(value(P::ComboBox[P::COMB_MIDI_GM]), 40);
    EXPECT_EQ(gui.itemText(P::ComboBox[P::COMB_MIDI_GM], 40), "Violin");
    EXPECT_EQ(midi("MidiInDevice"), "Keys:0") << "the first input is written while none is set";
    EXPECT_EQ(value(P::ComboBox[P::COMB_MIDI_IN]), 0);
    EXPECT_EQ(gui.itemCount(P::ComboBox[P::COMB_AUDIO_IN]), 2) << "the capture devices";
}

// The own-instrument list has 19 entries and opens on the piano. Entry 9, the alto saxophone, is
// transposing: a written C4 sounds as Eb3, which is MIDI note 51. So 51 is allowed and 60 is not,
// and playing 51 for the written C4 counts as right.
TEST_F(SettingsDialog, TheOwnInstrumentListNamesEveryInstrumentAndPlaysOpenLessonsAtOnce) {
    withPorts();
    useLesson({"22|25|28"});  // an open lesson: C4 D4 E4 as written
    menu(MDI::MENU_SINGLE);
    open();
    page(3);
    Gadget* liste = P::ComboBox[P::COMB_EIGENES];
    ASSERT_TRUE(reachable(liste));
    ASSERT_EQ(gui.itemCount(liste), 19);
    EXPECT_EQ(value(liste), 0) << "the piano until the learner chooses";
    EXPECT_EQ(Lokalisiere(gui.itemText(liste, 7)), "Klarinette in B");
    EXPECT_EQ(Lokalisiere(gui.itemText(liste, 18)), "Stimme: Bass");
    EXPECT_EQ(value(P::ComboBox[P::COMB_MIDI_GM]), 0);

    choose(liste, 9);  // alto saxophone in E-flat: written C4 sounds Eb3
    EXPECT_EQ(general("EigenesInstrument"), "alto-sax");
    EXPECT_TRUE(KlavierTyp::Erlaubt(51));
    EXPECT_FALSE(KlavierTyp::Erlaubt(60));
    // A C4 (ChromaPos 22) is added, and the notes asked before it are answered until it is the one
    // asked, so the next played note is judged against it.
    SpielFenster::Haupt->AddChromaNote(22, 2, 1, 0);
    while (asked() && asked()->ChromaPos != 22) SpielFenster::EmpfangeChroma(asked()->ChromaPos, 3);
    const int richtig = Spiel::SpielerRichtig;
    SpielFenster::EmpfangeNote(51, 2);
    EXPECT_EQ(Spiel::SpielerRichtig, richtig + 1);

    // After closing and reopening, the saxophone entry is kept. The GM list shows 65 because no
    // MIDI program was chosen and the saxophone supplies its own.
    SchliesseDialog(P::Window);
    run();
    open();
    EXPECT_EQ(value(P::ComboBox[P::COMB_EIGENES]), 9) << "the choice is kept";
    EXPECT_EQ(value(P::ComboBox[P::COMB_MIDI_GM]), 65) << "no program chosen: the saxophone's";
}

// SignalOut 1 routes sound through the fake MIDI output. sent is cleared before each step, so only
// that step's bytes are checked.
TEST_F(SettingsDialog, TheGmListAndTheTestButtonPlayThroughTheMidiOutput) {
    withPorts();
    IniClass::Schreiben("", "MIDI", "SignalOut", "1");
    open();
    page(3);
    output->sent.clear();  // every menu command sends the saved instrument
    choose(P::ComboBox[P::COMB_MIDI_GM], 24);
    using Bytes = std::array<uint8_t, 3>;
    // 0xCn is a MIDI program change on channel n+1, so choosing entry 24 sends program 24 on the
    // first three channels.
    EXPECT_EQ(output->sent, (std::vector<Bytes>{{0xC0, 24, 0}, {0xC1, 24, 0}, {0xC2, 24, 0}}));
    output->sent.clear();
    click(P::Button[P::BUT_TESTTON]);
    // 2200 ms of ticks let the test tone play out. Only note-ons with a velocity above 0 are
    // counted, since in MIDI a note-on with velocity 0 ends a note; the count of 6 covers the
    // whole tone.
    ticksFor(2200);
    int notesOn = 0;
    for (const Bytes& bytes : output->sent)
        if ((bytes[0] & 0xF0) == 0x90 && bytes[2] > 0) ++notesOn;
    EXPECT_EQ(notesOn, 6);
}

// ---- SelectComboBox --------------------------------------------------------------------------

struct SelectCase {
    const char* what;
    std::vector<std::string> items;
    const char* text;
    int returned;
    int selected;
    bool enabled;
};

class SelectComboBox : public SettingsDialog, public ::testing::WithParamInterface<SelectCase> {};

// The combo box is created on the main window, outside the dialog. SelectComboBox returns the
// index of the first entry equal to the text, comparing case-sensitively, or -1. With no match it
// selects entry 0, and an empty list is disabled. The selection is checked only when the list has
// entries.
TEST_P(SelectComboBox, SelectsTheFirstEqualEntry) {
    const SelectCase& c = GetParam();
    Gadget* combo = gui.createGadget(GadgetClass::ComboBox, 0, 0, 10, 10, MDI::Window, "", 0);
    for (const std::string& item : c.items) gui.addItem(combo, item, "");
    EXPECT_EQ(P::SelectComboBox(combo, c.text), c.returned) << c.what;
    if (!c.items.empty()) EXPECT_EQ(value(combo), c.selected) << c.what;
    EXPECT_EQ(gui.record(combo)->enabled, c.enabled) << c.what;
}

// With duplicates, {"a", "b", "b"} and "b" give 1, the first equal entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectComboBox,
    ::testing::Values(SelectCase{"the equal entry", {"a", "b", "b"}, "b", 1, 1, true},
                      SelectCase{"no equal entry: the first", {"a", "b"}, "c", -1, 0, true},
                      SelectCase{"case counts", {"a", "B"}, "b", -1, 0, true},
                      SelectCase{"an empty list is disabled", {}, "a", -1, -1, false}));

// ---- the signal light ------------------------------------------------------------------------

TEST_F(SettingsDialog, TheLightTurnsYellowThenGreenAndTheExerciseDoesNotCount) {
    // A MIDI clock byte moves the light to 1, yellow. A note-on 0x92 then moves it to 2, green,
    // and the label shows the channel as 3 (the low nibble 2 plus one), with note 64 and velocity
    // 90. The running exercise's counters stay unchanged, because input on this page is not
    // judged.
    withPorts();
    useLesson({"22|25|28"});
    menu(MDI::MENU_FLOATING);
    ticksFor(300);
    open();
    page(2);
    const int right = Spiel::SpielerRichtig, wrong = Spiel::SpielerFalsch;
    input->waiting = {{0xF8}};  // a clock tick: MIDI is alive
    ticksFor(100);
    EXPECT_EQ(P::AmpelZustand, 1);
    EXPECT_EQ(gui.record(P::Panel[P::PAN_AMPEL])->picture, P::Ampelbild[1]);
    input->waiting = {{0x92, 64, 90}};
    ticksFor(100);
    EXPECT_EQ(P::AmpelZustand, 2);
    EXPECT_EQ(gui.record(P::Panel[P::PAN_AMPEL])->picture, P::Ampelbild[2]);
    EXPECT_EQ(gui.text(P::Label[P::LABEL_MIDIERGEBNIS]), " C= 3   N= 64   V= 90");
    EXPECT_EQ(Spiel::SpielerRichtig, right);
    EXPECT_EQ(Spiel::SpielerFalsch, wrong);
    // A velocity of 1 leaves the label showing the previous note.
    input->waiting = {{0x90, 60, 1}};  // too soft to count as a note
    ticksFor(100);
    EXPECT_EQ(gui.text(P::Label[P::LABEL_MIDIERGEBNIS]), " C= 3   N= 64   V= 90");
    choose(P::ComboBox[P::COMB_MIDI_IN], 1);
    EXPECT_EQ(P::AmpelZustand, 0) << "another input starts the test again";
    EXPECT_EQ(gui.record(P::Panel[P::PAN_AMPEL])->picture, P::Ampelbild[0]);
}

// Closing by the close box hides the first window and enables the main window. A key written
// between openings is shown by the new window's radios, and clicking them writes through the new
// window.
TEST_F(SettingsDialog, EachOpeningBuildsANewWindowThatTakesTheActions) {
    open();
    Gadget* first = P::Window;
    ASSERT_TRUE(gui.clickCloseBox(first));
    run();
    EXPECT_FALSE(shown(first));
    EXPECT_TRUE(gui.record(MDI::Window)->enabled);
    IniClass::Schreiben("", "Allgemein", "OktavName", "1");
    open();
    EXPECT_NE(P::Window, nullptr);
    EXPECT_TRUE(shown(P::Window));
    EXPECT_EQ(value(P::Button[P::BUT_OKT_1]), 1) << "the controls show the settings anew";
    click(P::Button[P::BUT_OKT_2]);
    EXPECT_EQ(general("OktavName"), "2");
}

// The stored value is asserted to differ from "2", so the final check would catch an action that
// was taken.
TEST_F(SettingsDialog, ActionsWhileTheMainWindowHoldsTheFocusGoNowhere) {
    const std::string before = general("OktavName");
    ASSERT_NE(before, "2");
    open();
    gui.activate(MDI::Canvas);
    // The action is posted while the canvas holds the focus, and the radio is marked checked
    // before the loop runs. The handler ignores it, so OktavName keeps its earlier value.
    gui.postEvent({EventId::GadgetAction, P::Button[P::BUT_OKT_2]});
    gui.setValue(P::Button[P::BUT_OKT_2], 1);
    run();
    EXPECT_EQ(general("OktavName"), before);
}

}  // namespace
