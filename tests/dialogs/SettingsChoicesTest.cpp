// What the settings dialog's choices write and do in the running program, without its
// gadgets: note lengths, instrument, devices, program changes, the test scale, the
// teacher page's fields, and the language of the first start.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/Files.h"
#include "dialogs/SettingsChoices.h"
#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "input/KlavierTyp.h"
#include "input/TastenFeldTyp.h"
#include "midi/MidiFakes.h"
#include "music/ChromaTyp.h"
#include "platform/SystemLanguage.h"
#include "sound/MIDI.h"
#include "sound/SoundTyp.h"
#include "support/DiagnosticsCapture.h"

namespace {

using namespace SettingsChoices;
using Boxes = LengthBoxes;

// Reads a key of the "Allgemein" section, where the dialog's general choices are written.
std::string general(const std::string& key) {
    return IniClass::Lesen("", "Allgemein", key);
}
// Reads a key of the "MIDI" section, where the sound and device choices are written.
std::string midi(const std::string& key) {
    return IniClass::Lesen("", "MIDI", key);
}

// ---- note lengths ----------------------------------------------------------------

struct BoxesToValue {
    const char* what;
    Boxes boxes;  // whole, half, quarter, eighth
    const char* noteLang;
};

// Each box adds its own part to the value, in the order whole, half, quarter, eighth, joined with
// '|': whole "8", half "4|4", quarter "2|2|2|2", eighth "1|1"; all four give "8|4|4|2|2|2|2|1|1".
class LengthBoxesWrite : public ::testing::TestWithParam<BoxesToValue> {};

TEST_P(LengthBoxesWrite, JoinTheWeightedParts) {
    EXPECT_EQ(noteLangFor(GetParam().boxes), GetParam().noteLang) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LengthBoxesWrite,
    ::testing::Values(
        BoxesToValue{"whole and quarter", {true, false, true, false}, "8|2|2|2|2"},
        BoxesToValue{"all four", {true, true, true, true}, "8|4|4|2|2|2|2|1|1"},
        BoxesToValue{"half and quarter, the default", {false, true, true, false}, "4|4|2|2|2|2"},
        BoxesToValue{"eighth alone", {false, false, false, true}, "1|1"},
        BoxesToValue{"none", {false, false, false, false}, ""}));

struct ValueToBoxes {
    const char* what;
    const char* noteLang;
    Boxes boxes;
};

class LengthBoxesRead : public ::testing::TestWithParam<ValueToBoxes> {};

// A part other than 8, 4, 2 or 1 checks the box of the part before it, or the whole note's box
// when it comes first: in "3|4" the 3 checks the whole note and the 4 the half.
TEST_P(LengthBoxesRead, CheckTheBoxOfEachPart) {
    Boxes expected = GetParam().boxes;
    EXPECT_EQ(boxesFor(GetParam().noteLang), expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LengthBoxesRead,
    ::testing::Values(
        ValueToBoxes{"half and quarter", "4|2|2", {false, true, true, false}},
        ValueToBoxes{"a stray 3 checks the box before it", "2|3", {false, false, true, false}},
        ValueToBoxes{"a stray first part checks the whole note", "3|4", {true, true, false, false}},
        ValueToBoxes{"the default of an empty value", "4|2", {false, true, true, false}},
        ValueToBoxes{"all four", "8|4|4|2|2|2|2|1|1", {true, true, true, true}},
        ValueToBoxes{"nothing", "", {false, false, false, false}}));

class Choices : public ExerciseTest {};

// An empty value is replaced by "4|2" on opening, and that value is written back before the boxes
// are read from it.
TEST_F(Choices, AnEmptyNoteLangOpensAsHalfAndQuarterAndIsWritten) {
    IniClass::Schreiben("", "Allgemein", "NoteLang", "");
    EXPECT_EQ(noteLangOnOpen(), "4|2");
    EXPECT_EQ(general("NoteLang"), "4|2");
    EXPECT_EQ(boxesFor(noteLangOnOpen()), (Boxes{false, true, true, false}));
    // "4|2" survives the start-up repair, unlike "2|3".
    CheckIniAufUnsinn();
    EXPECT_EQ(general("NoteLang"), "4|2");
}

TEST_F(Choices, AStoredNoteLangOpensAsItIs) {
    IniClass::Schreiben("", "Allgemein", "NoteLang", "8|1|1");
    EXPECT_EQ(noteLangOnOpen(), "8|1|1");
    EXPECT_EQ(general("NoteLang"), "8|1|1");
}

struct Click {
    const char* what;
    Boxes before;
    int clicked;
    Boxes after;        // as the boxes stay
    const char* wrote;  // "NoteLang" afterwards; the previous value when nothing is written
};

// Each case flips the clicked box the way the dialog does before it calls `clickLengthBox`.
class LengthBoxClick : public ExerciseTest, public ::testing::WithParamInterface<Click> {};

TEST_P(LengthBoxClick, WritesAtOnceButNeverLeavesNoLength) {
    const Click& c = GetParam();
    // The sentinel "previous" shows whether the click wrote anything at all.
    IniClass::Schreiben("", "Allgemein", "NoteLang", "previous");
    Boxes toggled = c.before;
    toggled[c.clicked] = !toggled[c.clicked];
    // Unchecking the only checked box returns the boxes with it checked again and writes nothing.
    EXPECT_EQ(clickLengthBox(toggled, c.clicked), c.after) << c.what;
    EXPECT_EQ(general("NoteLang"), c.wrote) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, LengthBoxClick,
                         ::testing::Values(Click{"checking the whole note",
                                                 {false, false, true, false},
                                                 0,
                                                 {true, false, true, false},
                                                 "8|2|2|2|2"},
                                           Click{"unchecking the half note",
                                                 {false, true, true, false},
                                                 1,
                                                 {false, false, true, false},
                                                 "2|2|2|2"},
                                           Click{"unchecking the last box keeps it",
                                                 {false, false, true, false},
                                                 2,
                                                 {false, false, true, false},
                                                 "previous"},
                                           Click{"unchecking the only eighth keeps it",
                                                 {false, false, false, true},
                                                 3,
                                                 {false, false, false, true},
                                                 "previous"}));

// ---- instrument, names, piano -----------------------------------------------------

struct InstrumentCase {
    const char* what;
    const char* stored;
    int instrument;
    const char* written;
};

class InstrumentOnOpen : public ExerciseTest,
                         public ::testing::WithParamInterface<InstrumentCase> {};

TEST_P(InstrumentOnOpen, MissingBecomesThePiano) {
    IniClass::Schreiben("", "Allgemein", "Instrument", GetParam().stored);
    // Clears the current instrument first, so the check after opening sees what `instrumentOnOpen`
    // set.
    Spiel::AktMusikInstrument = Spiel::KeinInstrument;
    EXPECT_EQ(instrumentOnOpen(), GetParam().instrument) << GetParam().what;
    EXPECT_EQ(Spiel::AktMusikInstrument, GetParam().instrument);
    EXPECT_EQ(general("Instrument"), GetParam().written) << GetParam().what;
}

// An empty or non-numeric stored value becomes 1, the piano, and 1 is written back; a valid number
// such as 3 stays.
INSTANTIATE_TEST_SUITE_P(Cases, InstrumentOnOpen,
                         ::testing::Values(InstrumentCase{"missing", "", 1, "1"},
                                           InstrumentCase{"not a number", "x", 1, "1"},
                                           InstrumentCase{"the guitar", "3", 3, "3"},
                                           InstrumentCase{"the piano", "1", 1, "1"}));

// The short piano covers only the lesson's range, 3 octaves for C4 to G4, and so has fewer keys
// than the long piano's 6 octaves.
TEST_F(Choices, ThePianoIsRebuiltForTheLessonOrForSixOctaves) {
    useLesson({"22|25|28"});  // C4 to G4 on the treble staff
    choosePiano(false);
    EXPECT_EQ(general("Instrument"), "1");
    EXPECT_EQ(general("KurzesKlavier"), "0");
    EXPECT_EQ(KlavierTyp::Oktaven, 6);
    const size_t longKeys = KlavierTyp::Liste.size();

    // Choosing the short piano also makes the piano the current instrument.
    choosePiano(true);
    EXPECT_EQ(general("KurzesKlavier"), "1");
    EXPECT_EQ(Spiel::AktMusikInstrument, Spiel::Klavier);
    EXPECT_EQ(KlavierTyp::Oktaven, 3);
    EXPECT_LT(KlavierTyp::Liste.size(), longKeys);

    chooseGuitar();
    EXPECT_EQ(general("Instrument"), "3");
    EXPECT_EQ(Spiel::AktMusikInstrument, Spiel::Gitarre);
}

struct NamesCase {
    const char* what;
    int set;    // the note-name radio's value
    int style;  // the octave-name radio's value
    const char* c4;
    const char* b4;
};

class ButtonCaptions : public ExerciseTest, public ::testing::WithParamInterface<NamesCase> {};

// The note-name buttons of single notes show the names and octave marks chosen.
TEST_P(ButtonCaptions, FollowTheNameAndOctaveChoices) {
    const NamesCase& c = GetParam();
    useLesson({"22|25|28"});
    // Learn mode is used because there the buttons' captions carry the octave mark.
    menu(MDI::MENU_LEARN);  // learn and see names the buttons with their octave
    chooseNoteNames(c.set);
    chooseOctaveNames(c.style);
    EXPECT_EQ(general("NotenNamen"), std::to_string(c.set));
    EXPECT_EQ(general("OktavName"), std::to_string(c.style));
    EXPECT_EQ(OktavName, c.style);
    // Button 1 is expected to carry C4's name and button 19 B4's, so a German set shows "h1" for
    // B.
    EXPECT_EQ(TastenFeldTyp::Button[1].Name, c.c4) << c.what;
    EXPECT_EQ(TastenFeldTyp::Button[19].Name, c.b4) << c.what;
}

// Each case sets both radios to the same value: 0 English with c', 1 German with c1, 2 Solfege
// with C4 style.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonCaptions,
                         ::testing::Values(NamesCase{"English, c'", 0, 0, "c'", "b'"},
                                           NamesCase{"German, c1", 1, 1, "c1", "h1"},
                                           NamesCase{"Solfege, C4", 2, 2, "Do4", "Si4"}));

// ---- language ----------------------------------------------------------------------

struct LanguageCase {
    const char* what;
    int p;
    const char* openMenu;
    const char* practice;
};

class LanguageChoice : public ExerciseTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageChoice, SwitchesCaptionsMenusAndResetsTheExercise) {
    const LanguageCase& c = GetParam();
    useLesson({"22|25|28"});
    menu(MDI::MENU_FLOATING);
    ticksFor(500);
    // A score is set first so that the reset after the language switch can be seen.
    Spiel::SpielerRichtig = 4;
    // The GUI counts relocalizations; the switch must raise the count.
    const int relocalized = gui.relocalizations;
    chooseLanguage(c.p);
    EXPECT_EQ(general("Sprache"), std::to_string(c.p));
    EXPECT_EQ(AktSprache, c.p);
    EXPECT_GT(gui.relocalizations, relocalized);
    // The menu caption is expected as the translated text followed by 19 spaces.
    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_OPEN]), c.openMenu + std::string(19, ' ')) << c.what;
    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_PRACTICE]), c.practice) << c.what;
    EXPECT_EQ(Spiel::SpielerRichtig, 0) << "the exercise starts again";
    // The main window's title stays `MDI::TITLE` in each language.
    EXPECT_EQ(HeadlessGui::record(MDI::Window)->title, MDI::TITLE);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(LanguageCase{"English", 0, "Select exercise", "2. Practice"},
                      LanguageCase{"Deutsch", 1, "\u00dcbung ausw\u00e4hlen", "2. Training"}));

TEST_F(Choices, ANumberOutsideTheListIsNotChosen) {
    // Numbers outside the list are ignored: the language stays 1 and "Sprache" stays "1" after
    // each of them.
    for (int p : {7, 8, -1}) {
        chooseLanguage(p);
        EXPECT_EQ(AktSprache, 1) << "slot " << p;
        EXPECT_EQ(general("Sprache"), "1") << "slot " << p;
    }
}

TEST_F(Choices, ALanguagesOwnFileInTheUserFolderRewordsIt) {
    // A UTF-8 file with a byte order mark, a "LanguageDefinition" section and one translated
    // entry, placed in the user folder.
    writeFile(AppPfad + "francais.ini",
              "\xEF\xBB\xBF[LanguageDefinition]\nLanguageId=Fran\u00e7ais\n"
              "Select exercise=Choisir un exercice\n");
    // Languages are loaded again so the new file is listed; its messages are captured and kept out
    // of the output.
    diagnosticsOf([] { LadeSprachen(); });
    // `SprachNummer` finds the slot of the loaded language by its code.
    chooseLanguage(SprachNummer("fr"));
    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_OPEN]), "Choisir un exercice" + std::string(19, ' '));
}

// ---- sound and MIDI ----------------------------------------------------------------

class WithMidiOutput : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        // Two fake ports in each direction, so that choosing by index and by name can be checked.
        output->p.ports = {"Synth:0", "Piano:1"};
        input->p.ports = {"Keys:0", "Pads:1"};
        MIDI::SetzeAusgang(output);
        MIDI::SetzeEingang(input);
    }
    std::shared_ptr<FakeMidiOutput> output = std::make_shared<FakeMidiOutput>();
    std::shared_ptr<FakeMidiInput> input = std::make_shared<FakeMidiInput>();
};

TEST_F(WithMidiOutput, TheGmListSendsItsProgramOnChannelsOneToThree) {
    chooseGmProgram(40);
    EXPECT_EQ(midi("MidiInstrument"), "40");
    using Bytes = std::array<uint8_t, 3>;
    // Program change, status 0xC0 to 0xC2 in the MIDI standard, goes out on channels 1, 2 and 3
    // with program 40.
    EXPECT_EQ(output->sent, (std::vector<Bytes>{{0xC0, 40, 0}, {0xC1, 40, 0}, {0xC2, 40, 0}}));
    output->sent.clear();
    // With no entry chosen nothing is sent and the stored program stays 40.
    chooseGmProgram(-1);  // no entry chosen
    EXPECT_TRUE(output->sent.empty());
    EXPECT_EQ(midi("MidiInstrument"), "40");
}

TEST_F(WithMidiOutput, TheTestScalePlaysThroughTheChosenOutputChannel) {
    chooseOutput(1);
    chooseOutputChannel(5);
    EXPECT_EQ(midi("SignalOut"), "1");
    EXPECT_EQ(midi("MidiKanal"), "5");
    playTest();
    // Time enough for the whole test scale to play.
    ticksFor(2200);
    std::vector<int> notesOn;
    for (const auto& bytes : output->sent) {
        EXPECT_EQ(bytes[0], 0x94) << "a Note On on channel 5";
        // A Note On with velocity 0 counts as a note off in MIDI, so only positive velocities are
        // collected.
        if (bytes[2] > 0) notesOn.push_back(bytes[1]);
    }
    // The scale sends six notes, from 48 up to 60.
    EXPECT_EQ(notesOn, (std::vector<int>{48, 50, 52, 55, 57, 60}));
}

TEST_F(Choices, TheTestScaleWithMidiOutAndNoPortSendsNothing) {
    // The fixture's output is replaced by one without ports.
    auto output = std::make_shared<FakeMidiOutput>();  // a MIDI system without ports
    MIDI::SetzeAusgang(output);
    chooseOutput(1);
    DiagnosticsCapture capture;
    playTest();
    ticksFor(2200);
    const std::string said = capture.take();
    EXPECT_TRUE(output->sent.empty());
    EXPECT_TRUE(output->p.opened.empty());
    // The sound list is still empty after the scale has played, and no port was opened.
    EXPECT_TRUE(SoundTyp::SoundListe.empty()) << "the scale was played, only without a port";
    EXPECT_NE(said.find("messages are dropped"), std::string::npos);
}

TEST_F(WithMidiOutput, DeviceListsNameThePortsAndStopAtElevenOrTheFirstEmptyName) {
    EXPECT_EQ(midiOutputNames(), (std::vector<std::string>{"Synth:0", "Piano:1"}));
    EXPECT_EQ(midiInputNames(), (std::vector<std::string>{"Keys:0", "Pads:1"}));
    // The list ends at the first empty name, so "C" behind it is never offered.
    output->p.ports = {"A", "", "C"};
    EXPECT_EQ(midiOutputNames(), (std::vector<std::string>{"A"}));
    // Fifteen ports are cut to eleven names.
    output->p.ports.assign(15, "Port");
    EXPECT_EQ(midiOutputNames().size(), 11u);
    // Without an output device the list is empty.
    MIDI::SetzeAusgang(nullptr);
    EXPECT_TRUE(midiOutputNames().empty());
}

TEST_F(WithMidiOutput, ChoosingAnotherPortReopensAnOpenOneByItsName) {
    // Sending first opens a port, so the later choice meets an output that is already open.
    MIDI::Send(0x90, 60, 1);  // opens port 0, as "MidiOutDevice" is unset
    ASSERT_EQ(MIDI::OutStarted, 3);
    // A waiting input message, which the change of output is expected to clear.
    MIDI::InMessages.push_back({9, 0, 60, 90});
    chooseMidiOutput("Piano:1");
    EXPECT_EQ(midi("MidiOutDevice"), "Piano:1");
    // The new port is opened by the name chosen: port 0 first, then port 1.
    EXPECT_EQ(output->p.opened, (std::vector<int>{0, 1}));
    EXPECT_TRUE(MIDI::InMessages.empty()) << "what waited came from the old choice";

    // Only the name is stored here; `Receive` opens the chosen port later, port 1.
    chooseMidiInput("Pads:1");  // the input port is not open yet: it opens at its next use
    EXPECT_EQ(midi("MidiInDevice"), "Pads:1");
    EXPECT_TRUE(input->p.opened.empty());
    MIDI::Receive();
    EXPECT_EQ(input->p.opened, (std::vector<int>{1}));
}

TEST_F(Choices, TheOtherOutputControlsWriteTheirKeys) {
    chooseKeySound(false);
    EXPECT_EQ(midi("TastaturTonAn"), "0");
    chooseKeySound(true);
    EXPECT_EQ(midi("TastaturTonAn"), "1");
    chooseOutput(1);
    // Choosing output 1 turns on audio via MIDI and choosing 0 turns it off again.
    EXPECT_EQ(SoundTyp::AudioViaMidi, 1);
    chooseOutput(0);
    EXPECT_EQ(midi("SignalOut"), "0");
    EXPECT_EQ(SoundTyp::AudioViaMidi, 0);
    chooseInput(1);
    EXPECT_EQ(midi("SignalIn"), "1");
    chooseInputChannel(7);
    EXPECT_EQ(midi("MidiInKanal"), "7");
    // The input channel is also kept in `SettingsChoices::MidiInKanal`.
    EXPECT_EQ(SettingsChoices::MidiInKanal, 7);
    chooseAudioInput("Line In");
    EXPECT_EQ(midi("AudioInDevice"), "Line In");
    chooseAudioOutput("dummy");
    EXPECT_EQ(midi("AudioOutDevice"), "dummy");
    chooseAudioInstrument("Piano");
    EXPECT_EQ(midi("AudioInstrument"), "Piano");
    // Choosing the audio instrument "Piano" sets the sound offset and count to the values checked
    // here.
    EXPECT_EQ(SoundTyp::SoundNrOffset, 24);
    EXPECT_EQ(SoundTyp::AnzahlSounds, 65);
}

TEST_F(Choices, TheGmListHasTheEightyEightNamesOfTheTable) {
    std::vector<std::string> names = gmNames();
    // The table holds 88 names: index 0 is "Acoustic Grand Piano", 40 "Violin" and the last "Lead
    // and Bass".
    ASSERT_EQ(names.size(), 88u);
    EXPECT_EQ(names.front(), "Acoustic Grand Piano");
    EXPECT_EQ(names[40], "Violin");
    EXPECT_EQ(names.back(), "Lead and Bass");
    EXPECT_EQ(audioInstrumentNames().front(), "Piano");
}

// ---- the teacher page --------------------------------------------------------------

struct FieldCase {
    const char* text;
    bool teacher;
    bool server;
};

class TeacherFields : public ExerciseTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(TeacherFields, AcceptOnlyWhatTheyCanHold) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(isTeacherNumber(c.text), c.teacher) << "teacher: " << c.text;
    EXPECT_EQ(isServerAddress(c.text), c.server) << "server: " << c.text;
    // The sentinel "before" shows whether each choice wrote its field.
    IniClass::Schreiben("", "Allgemein", "Lehrer", "before");
    IniClass::Schreiben("", "Allgemein", "CodeServer", "before");
    {
        // The rejections' messages are captured so they stay out of the test output.
        DiagnosticsCapture quiet;
        EXPECT_EQ(chooseTeacher(c.text), c.teacher);
        EXPECT_EQ(chooseServer(c.text), c.server);
    }
    // A rejected text leaves the stored value as it was.
    EXPECT_EQ(general("Lehrer"), c.teacher ? c.text : "before");
    EXPECT_EQ(general("CodeServer"), c.server ? c.text : "before");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TeacherFields,
    ::testing::Values(FieldCase{"", true, true}, FieldCase{"4711", true, false},
                      FieldCase{"123456789", true, false}, FieldCase{"1234567890", false, false},
                      FieldCase{"12a", false, true}, FieldCase{"-3", false, false},
                      FieldCase{"codes.example.org", false, true},
                      FieldCase{"localhost:8080", false, true}, FieldCase{"127.0.0.1", false, true},
                      FieldCase{"127.0.0.1:80", false, true}, FieldCase{"[::1]:8080", false, false},
                      FieldCase{"host:0", false, false}, FieldCase{"host:65536", false, false},
                      FieldCase{"host:", false, false}, FieldCase{"300.1.1.1", false, false},
                      FieldCase{"a..b", false, false}, FieldCase{"-bad.org", false, false},
                      FieldCase{"http://host", false, false}, FieldCase{"ho st", false, false},
                      FieldCase{"[::1", false, false}));

// ---- the first start -----------------------------------------------------------------

struct StartCase {
    const char* what;
    const char* stored;   // "Sprache" before the start; nullptr: never written
    const char* system;   // the system's language code
    int language;         // the language the program starts in
    const char* lessons;  // a lesson of the copied "Lektionen.ini" of that language
};

class FirstStart : public FreshProgramTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FirstStart, KeepsAChosenLanguageAndOtherwiseSpeaksTheSystems) {
    const StartCase& c = GetParam();
    // The system language is set before the start, so the start sees it.
    SystemLanguage::override(c.system);
    // A null `stored` means "Sprache" is never written, as on a real first start.
    if (c.stored) IniClass::Schreiben("", "Allgemein", "Sprache", c.stored);
    IniClass::SetzeStartwerte();
    HeadlessGui gui;
    diagnosticsOf([&] { Programm::StartUp(gui); });
    // Writes the ini file before "Sprache" is read back from it.
    IniClass::UpdateIniFile("");
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Sprache"), std::to_string(c.language)) << c.what;
    EXPECT_EQ(AktSprache, c.language) << c.what;
    // The start-up copy follows the language the program starts in.
    if (c.lessons) {
        // The shipped lesson file for a language is named "Lektionen.ini." plus its code.
        const auto shipped = Files::readBytes(DatenPfad + "Lektionen.ini." + c.lessons);
        ASSERT_TRUE(shipped);
        EXPECT_EQ(readFile(AppPfad + "Lektionen.ini"), *shipped) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstStart,
    ::testing::Values(StartCase{"first start, German system", nullptr, "de", 1, "de"},
                      StartCase{"first start, English system", nullptr, "en", 0, "en"},
                      StartCase{"first start, French system", nullptr, "fr", 2, "fr"},
                      StartCase{"first start, Polish system", nullptr, "pl", 6, "pl"},
                      StartCase{"first start, Portuguese system", nullptr, "pt", 0, "en"},
                      StartCase{"first start, no locale", nullptr, "", 0, "en"},
                      StartCase{"an empty value counts as missing", "", "de", 1, "de"},
                      StartCase{"English chosen, German system", "0", "de", 0, "en"},
                      StartCase{"German chosen, English system", "1", "en", 1, "de"},
                      StartCase{"Dutch chosen: the Dutch lessons", "5", "de", 5, "nl"},
                      StartCase{"a number beyond the list", "9", "de", 1, "de"}));

struct NamesAtStart {
    const char* what;
    const char* system;
    // A null `stored` means "NotenNamen" is never written, so the start picks the names of the
    // system's language.
    const char* stored;  // "NotenNamen" before the start; nullptr: never written
    const char* after;
    const char* b;  // the name of spelling 19, B natural: "H" in German
};

class FirstStartNames : public FreshProgramTest,
                        public ::testing::WithParamInterface<NamesAtStart> {};

TEST_P(FirstStartNames, MatchTheLanguageUntilTheLearnerChooses) {
    const NamesAtStart& c = GetParam();
    SystemLanguage::override(c.system);
    if (c.stored) IniClass::Schreiben("", "Allgemein", "NotenNamen", c.stored);
    HeadlessGui gui;
    diagnosticsOf([&] { Programm::StartUp(gui); });
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "NotenNamen"), c.after) << c.what;
    EXPECT_EQ(ChromaTyp::Chroma[19]._Name, c.b) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstStartNames,
    ::testing::Values(NamesAtStart{"German first start", "de", nullptr, "1", "H"},
                      NamesAtStart{"English first start", "en", nullptr, "0", "B"},
                      NamesAtStart{"English names chosen, German system", "de", "0", "0", "B"},
                      NamesAtStart{"Solfege chosen", "en", "2", "2", "Si"},
                      NamesAtStart{"French first start", "fr", nullptr, "4", "Si"},
                      NamesAtStart{"Italian first start", "it", nullptr, "2", "Si"},
                      NamesAtStart{"Spanish first start", "es", nullptr, "2", "Si"},
                      NamesAtStart{"Dutch first start", "nl", nullptr, "5", "B"},
                      NamesAtStart{"Polish first start", "pl", nullptr, "1", "H"}));

TEST_F(Choices, AListKeyHoldsOnlyWhatABearerTokenCanHold) {
    struct Case {
        std::string text;
        bool kept;
    };
    // Up to 256 characters of letters, digits and the signs "-._~+/=" are kept; a space, a line
    // break, a non-ASCII letter, brackets or a 257th character cause refusal.
    const Case cases[] = {{"", true},
                          {"0123456789abcdefABCDEF", true},
                          {"a-b.c_d~e+f/g=", true},
                          {std::string(256, 'k'), true},
                          {std::string(257, 'k'), false},
                          {"two words", false},
                          {"line\r\nX-Header: 1", false},
                          {"schl\xc3\xbcssel", false},
                          {"[section]", false}};
    for (const Case& c : cases) {
        // The sentinel is written again before each case, so every case starts from "before".
        IniClass::Schreiben("", "Allgemein", "CodeListenSchluessel", "before");
        DiagnosticsCapture capture;
        EXPECT_EQ(chooseListKey(c.text), c.kept) << c.text;
        const std::string said = capture.take();
        EXPECT_EQ(general("CodeListenSchluessel"), c.kept ? c.text : "before") << c.text;
        // The key is never repeated in the diagnostics; the empty text is skipped, since any
        // output contains it.
        if (!c.text.empty())
            EXPECT_EQ(said.find(c.text), std::string::npos) << "the key is not said";
    }
}

}  // namespace
