/*
 * Tests for the INI reader and writer, at two levels. Table-driven cases call LiesSektion and
 * SchreibeSektion on in-memory Text, and LenientInt on number strings. File tests go through the
 * static Lesen, Schreiben and UpdateIniFile calls, where a file's text stays cached until
 * UpdateIniFile gets the same name. An empty name means the settings file. Saved text is written
 * as single bytes when it can be and as UTF-8 otherwise. Lines or keys the format cannot hold are
 * refused, and archive paths change only the memory copy.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "data/Daten.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

// `what` labels the case. The other fields give the text, the lookup, and the value it must
// return.
struct ReadCase {
    const char* what;
    const char* text;
    const char* section;
    const char* key;
    const char* expected;
};

class IniReading : public ::testing::TestWithParam<ReadCase> {};

// Text is set directly, so parsing is tested without any file.
TEST_P(IniReading, FindsExactlyWhatTheFormatAllows) {
    IniClass entry;
    entry.Text = GetParam().text;
    EXPECT_EQ(entry.LiesSektion(GetParam().section, GetParam().key), GetParam().expected);
}

// Keys match exactly and case-sensitively, and the value runs from the first '=' to the line end.
// Only a line that begins with '[' counts as a header. The first match wins, and anything not
// found reads as "".
const ReadCase kReadCases[] = {
    {"plain value", "[A]\r\nK=v\r\n", "A", "K", "v"},
    {"value holding a further equals sign", "[A]\r\nK=a=b\r\n", "A", "K", "a=b"},
    {"trailing blank kept", "[A]\r\nK=25 \r\n", "A", "K", "25 "},
    {"key case matters", "[A]\r\nKey=1\r\n", "A", "key", ""},
    {"blank before equals hides the entry", "[A]\r\nKey =1\r\n", "A", "Key", ""},
    {"bracket in a value keeps the section going", "[A]\r\nK=a[b\r\nL=2\r\n", "A", "L", "2"},
    {"bracket in a value reads as written", "[A]\r\nK=a[b\r\nL=2\r\n", "A", "K", "a[b"},
    {"a header inside a value is no header", "[A]\r\nK=x[B]y\r\n[B]\r\nK=2\r\n", "B", "K", "2"},
    {"a line starting with a bracket ends the section", "[A]\r\n[junk\r\nK=1\r\n", "A", "K", ""},
    {"last line without a line end", "[A]\r\nK=abc", "A", "K", "abc"},
    {"bare line feeds lose nothing", "[A]\nK=abc\nL=x\n", "A", "K", "abc"},
    {"section 1 is not section 10", "[Lesen 10]\r\nK=10\r\n[Lesen 1]\r\nK=1\r\n", "Lesen 1", "K",
     "1"},
    {"a longer key does not match", "[A]\r\nKeyLong=1\r\nKey=2\r\n", "A", "Key", "2"},
    {"first matching line wins", "[A]\r\nK=1\r\nK=2\r\n", "A", "K", "1"},
    {"key of another section", "[A]\r\nX=1\r\n[B]\r\nK=2\r\n", "A", "K", ""},
    {"missing section", "[A]\r\nK=1\r\n", "B", "K", ""},
    {"empty value", "[A]\r\nK=\r\n", "A", "K", ""},
    {"empty text", "", "A", "K", ""},
    {"comment lines are skipped", "[A]\r\n; K=0\r\nno equals here\r\nK=7\r\n", "A", "K", "7"},
};
INSTANTIATE_TEST_SUITE_P(Cases, IniReading, ::testing::ValuesIn(kReadCases));

struct WriteCase {
    const char* what;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class IniWriting : public ::testing::TestWithParam<WriteCase> {};

// Reading back the written key must give the written value, whatever the table says about the
// exact text.
TEST_P(IniWriting, ChangesOnlyWhatItMust) {
    IniClass entry;
    entry.Text = GetParam().before;
    entry.SchreibeSektion(GetParam().section, GetParam().key, GetParam().value);
    EXPECT_EQ(entry.Text, GetParam().after);
    EXPECT_EQ(entry.LiesSektion(GetParam().section, GetParam().key), GetParam().value);
}

// A new key goes just before the next header, after any blank line. An unterminated last line
// stays unterminated when its value changes, but gets CRLF before anything is appended. A line
// feed without a carriage return is kept as it was.
const WriteCase kWriteCases[] = {
    {"into an empty text", "", "A", "K", "v", "[A]\r\nK=v\r\n"},
    {"new key into the last section", "[A]\r\nX=1\r\n", "A", "K", "v", "[A]\r\nX=1\r\nK=v\r\n"},
    {"new key before the next section", "[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n", "A", "K", "v",
     "[A]\r\nX=1\r\n\r\nK=v\r\n[B]\r\nY=2\r\n"},
    {"changed value only", "[A]\r\nK=old\r\nL=1\r\n", "A", "K", "new", "[A]\r\nK=new\r\nL=1\r\n"},
    {"empty new value", "[A]\r\nK=old\r\n", "A", "K", "", "[A]\r\nK=\r\n"},
    {"unterminated last line changed", "[A]\r\nK=abc", "A", "K", "xy", "[A]\r\nK=xy"},
    {"key after an unterminated last line", "[A]\r\nK=abc", "A", "L", "1",
     "[A]\r\nK=abc\r\nL=1\r\n"},
    {"section after an unterminated last line", "[A]\r\nK=abc", "B", "L", "1",
     "[A]\r\nK=abc\r\n[B]\r\nL=1\r\n"},
    {"same key in a later section untouched", "[A]\r\nX=1\r\n[B]\r\nK=2\r\n", "A", "K", "3",
     "[A]\r\nX=1\r\nK=3\r\n[B]\r\nK=2\r\n"},
    {"new section at the end", "[A]\r\nX=1\r\n", "B", "K", "v", "[A]\r\nX=1\r\n[B]\r\nK=v\r\n"},
    {"bare line feed kept", "[A]\nK=old\n", "A", "K", "new", "[A]\nK=new\n"},
    {"new key after a value holding a port number in brackets",
     "[MIDI]\r\nMidiOutDevice=a2j:Midi Through [14] (playback)\r\n", "MIDI", "MidiInstrument", "5",
     "[MIDI]\r\nMidiOutDevice=a2j:Midi Through [14] (playback)\r\nMidiInstrument=5\r\n"},
    {"new key before the next section after a bracketed value",
     "[MIDI]\r\nMidiOutDevice=Through [14]\r\n[U]\r\nX=1\r\n", "MIDI", "MidiInstrument", "5",
     "[MIDI]\r\nMidiOutDevice=Through [14]\r\nMidiInstrument=5\r\n[U]\r\nX=1\r\n"},
    {"value holding a bracket written", "[A]\r\nK=1\r\n", "A", "K", "Port [2]",
     "[A]\r\nK=Port [2]\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Cases, IniWriting, ::testing::ValuesIn(kWriteCases));

struct NumberCase {
    const char* text;
    int expected;
};

class LenientNumbers : public ::testing::TestWithParam<NumberCase> {};

// Leading blanks and a sign are accepted, and conversion stops at the first non-digit. '$' reads
// hex and '%' reads binary, so "$1F" is 31, "%101" is 5 and "-$10" is -16. A blank after the sign
// gives 0, and overflow clamps to the int range.
TEST_P(LenientNumbers, ConvertLikeTheFilesExpect) {
    EXPECT_EQ(LenientInt(GetParam().text), GetParam().expected) << GetParam().text;
}

const NumberCase kNumberCases[] = {
    {"25", 25},
    {"25 ", 25},
    {"  -7", -7},
    {"+3", 3},
    {"12abc", 12},
    {"abc", 0},
    {"", 0},
    {"$1F", 31},
    {"%101", 5},
    {"-$10", -16},
    {"\t42", 42},
    {"- 4", 0},
    {"99999999999", 2147483647},
    {"-99999999999", -2147483647 - 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, LenientNumbers, ::testing::ValuesIn(kNumberCases));

class IniFiles : public FreshProgramTest {};

TEST_F(IniFiles, MissingFileReadsEmptyAndTheFirstWriteCreatesIt) {
    // A missing file reads as "" and Value gives 0. The first write creates the file with CRLF
    // lines.
    std::string file = root + "/new.ini";
    EXPECT_EQ(IniClass::Lesen(file, "A", "K"), "");
    EXPECT_EQ(IniClass::Value(file, "A", "K"), 0);
    IniClass::Schreiben(file, "A", "K", "v");
    EXPECT_EQ(readFile(file), "[A]\r\nK=v\r\n");
}

TEST_F(IniFiles, EachWriteSavesTheWholeFile) {
    std::string file = root + "/two.ini";
    IniClass::Schreiben(file, "A", "K", "1");
    IniClass::Schreiben(file, "B", "L", "2");
    // The second write keeps the first section, which shows the whole file is saved each time.
    EXPECT_EQ(readFile(file), "[A]\r\nK=1\r\n[B]\r\nL=2\r\n");
}

TEST_F(IniFiles, CachedTextWinsUntilUpdatedByTheSameName) {
    std::string file = root + "/cached.ini";
    writeFile(file, "[A]\r\nK=old\r\n");
    EXPECT_EQ(IniClass::Lesen(file, "A", "K"), "old");
    writeFile(file, "[A]\r\nK=new\r\n");
    EXPECT_EQ(IniClass::Lesen(file, "A", "K"), "old");
    // The cache is keyed by the name as spelled, so the "//" spelling does not refresh the entry
    // the plain spelling made.
    IniClass::UpdateIniFile(root + "//cached.ini");  // another spelling of the name
    EXPECT_EQ(IniClass::Lesen(file, "A", "K"), "old");
    IniClass::UpdateIniFile(file);
    EXPECT_EQ(IniClass::Lesen(file, "A", "K"), "new");
}

TEST_F(IniFiles, EmptyNameMeansTheSettingsFile) {
    IniClass::Schreiben("", "Allgemein", "User", "Anna");
    // An empty name resolves to the settings file in AppPfad, both for writing and for reading.
    EXPECT_EQ(readFile(ApiClass::AppPfad() + "Lesmora.Ini"), "[Allgemein]\r\nUser=Anna\r\n");
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "User"), "Anna");
    EXPECT_EQ(IniClass::SettingsFile(), root + "/data/Corvello/Lesmora/Lesmora.Ini");
}

TEST_F(IniFiles, UnderscoreReadTakesTheSettingsNameInTheCurrentFolder) {
    writeFile(root + "/cwd/Lesmora.Ini", "[Allgemein]\r\nUser=Here\r\n");
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(root + "/cwd");
    // With an empty name, _Lesen reads a settings file of that name in the current folder. The old
    // folder is restored afterwards.
    EXPECT_EQ(IniClass::_Lesen("", "Allgemein", "User"), "Here");
    std::filesystem::current_path(previous);
}

TEST_F(IniFiles, SingleByteTextReadsAsItsCharacters) {
    std::string file = root + "/latin.ini";
    writeFile(file,
              "[A]\r\nName=Gr\xF6\xDF"
              "e \x80\r\n");
    // Each byte becomes one character: F6 and DF come back as ö and ß, and 80 as €.
    EXPECT_EQ(IniClass::Lesen(file, "A", "Name"), "Größe €");
}

TEST_F(IniFiles, Utf16WithByteOrderMarkIsRead) {
    std::string file = root + "/wide.ini";
    std::string bytes = "\xFF\xFE";
    // After the FF FE mark, each ASCII-range character is followed by a zero byte, which is the
    // UTF-16 little-endian form.
    for (char c : std::string("[A]\r\nK=\xE4\r\n")) bytes += std::string{c, '\0'};
    writeFile(file, bytes);
    EXPECT_EQ(IniClass::Lesen(file, "A", "K"), "ä");
}

struct RoundTripCase {
    const char* text;
    const char* storedValue;  // the bytes of the value in the saved file
    const char* mark = "";    // the byte-order mark the saved file starts with
};

class IniRoundTrip : public FreshProgramTest,
                     public ::testing::WithParamInterface<RoundTripCase> {};

// The exact saved bytes are checked first. The cache is then refreshed so the read comes from the
// file.
TEST_P(IniRoundTrip, SavedTextReadsBackAsTyped) {
    std::string file = root + "/lesson.ini";
    IniClass::Schreiben(file, "Lektion 1", "Beschreibung", GetParam().text);
    EXPECT_EQ(readFile(file), std::string(GetParam().mark) +
                                  "[Lektion 1]\r\nBeschreibung=" + GetParam().storedValue + "\r\n");
    IniClass::UpdateIniFile(file);
    EXPECT_EQ(IniClass::Lesen(file, "Lektion 1", "Beschreibung"), GetParam().text);
}

// Text that one byte per character can hold is saved so; anything else as UTF-8.
INSTANTIATE_TEST_SUITE_P(Cases, IniRoundTrip,
                         ::testing::Values(RoundTripCase{"Noten \u00fcber \u20ac 5",
                                                         "Noten \xFC"
                                                         "ber \x80 5"},
                                           RoundTripCase{"\u010ce\u0161tina a \u00e4",
                                                         "\xC4\x8C"
                                                         "e\xC5\xA1tina a \xC3\xA4",
                                                         "\xEF\xBB\xBF"},
                                           RoundTripCase{"plain", "plain"}));

TEST_F(IniFiles, LineBreaksInAValueAreSaidAndKeepTheEntryOnOneLine) {
    std::string file = root + "/lines.ini";
    DiagnosticsCapture capture;
    // The CR and the LF each become a space. "L=two" therefore stays inside K's value and creates
    // no key L.
    IniClass::Schreiben(file, "A", "K", "one\r\nL=two");
    std::string said = capture.take();
    EXPECT_NE(said.find("line breaks"), std::string::npos) << said;
    EXPECT_EQ(IniClass::Lesen(file, "A", "L"), "");
    EXPECT_EQ(IniClass::Lesen(file, "A", "K"), "one  L=two");
}

TEST_F(IniFiles, KeysTheFormatCannotHoldAreNotWritten) {
    std::string file = root + "/keys.ini";
    IniClass::Schreiben(file, "A", "K", "1");
    // Keys that are empty, contain '=', start with '[', contain a line feed or hold invalid bytes
    // are refused. So is a section name containing ']', and the file keeps only K=1.
    for (const char* key : {"", "a=b", "[B]", "x\ny", "\xFF\xFFrt"})
        IniClass::Schreiben(file, "A", key, "v");
    IniClass::Schreiben(file, "A]", "K", "v");
    EXPECT_EQ(readFile(file), "[A]\r\nK=1\r\n");
}

// Texts whose single-byte form reads back as something else: UTF-8 sequences, a UTF-16
// or UTF-8 byte-order mark, characters that need UTF-8 beside characters that do not.
class IniTextIdentity : public FreshProgramTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(IniTextIdentity, SaveThenReadGivesTheSameText) {
    std::string file = root + "/identity.ini";
    // The values before and after K catch any change that switching the file's encoding makes to
    // its neighbours.
    IniClass::Schreiben(file, "A", "Before", "Stra\u00dfe");
    IniClass::Schreiben(file, "A", "K", GetParam());
    IniClass::Schreiben(file, "A", "After", "\u00c3\u0153be");
    IniClass::UpdateIniFile(file);
    EXPECT_EQ(IniClass::Lesen(file, "A", "K"), GetParam());
    EXPECT_EQ(IniClass::Lesen(file, "A", "Before"), "Stra\u00dfe");
    EXPECT_EQ(IniClass::Lesen(file, "A", "After"), "\u00c3\u0153be");
}

INSTANTIATE_TEST_SUITE_P(Cases, IniTextIdentity,
                         ::testing::Values("\u00c3\u00a9", "Stra\u00df\u201c", "\u00ff\u00feabc",
                                           "\u00ef\u00bb\u00bfabc", "\ufeffabc", "\u00c3\u0153be",
                                           "\u00fe\u00ff", "Gr\u00f6\u00dfe \u20ac",
                                           "\u010ce\u0161tina"));

TEST_F(IniFiles, WritingOneValueDoesNotChangeAnotherThroughTheEncoding) {
    std::string file = root + "/switch.ini";
    IniClass::Schreiben(file, "A", "Word", "\u00c3\u0153be");  // reads as "Übe" in single bytes
    IniClass::Schreiben(file, "A", "Name", "\u010cech");       // needs UTF-8
    // Name goes to UTF-8 and back to single bytes. Word, whose UTF-8 bytes read differently as
    // single bytes, must survive both saves.
    IniClass::Schreiben(file, "A", "Name", "Anna");            // single bytes would do again
    IniClass::UpdateIniFile(file);
    EXPECT_EQ(IniClass::Lesen(file, "A", "Word"), "\u00c3\u0153be");
    EXPECT_EQ(IniClass::Lesen(file, "A", "Name"), "Anna");
}

// Root reads every file; an unprivileged user finds the mode-000 file unreadable. The
// scenario runs in a child process under that user when the tests run as root.
TEST_F(IniFiles, UnreadableSettingsFileIsNeverSavedOver) {
    const std::string settings = IniClass::SettingsFile();
    const std::string stored = "[Allgemein]\r\nUser=Anna\r\n[Anna]\r\nMausZeit=312\r\n";
    writeFile(settings, stored);
    // The file is made mode 000 before the fork. Only the child tries to write.
    std::filesystem::permissions(settings, std::filesystem::perms::none);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0) {
            // As root, the child first hands the paths to an unprivileged id. It sets the group
            // before the user, because after setuid it could no longer change the group. Exit 3
            // means this step failed.
            for (const std::string path :
                 {root, root + "/data", root + "/data/Corvello", AppPfad, settings})
                if (chown(path.c_str(), 65534, 65534) != 0) _exit(3);
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        }
        DiagnosticsCapture capture;
        IniClass::Schreiben("", "Allgemein", "LastStart", "11 Dec 2026 10:00");
        IniClass::Schreiben("", "Allgemein", "Sprache", "1");
        std::string said = capture.take();
        bool inMemory = IniClass::Lesen("", "Allgemein", "Sprache") == "1";
        bool told = said.find("cannot be read") != std::string::npos;
        // _exit ends the forked test runner without running exit handlers or its own test
        // reporting.
        _exit(inMemory && told ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not kept in memory or not said; 3: no user change";
    // Once read permission is restored, the stored bytes must be unchanged. AppPfad may hold no
    // file besides the settings file.
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read);
    EXPECT_EQ(readFile(settings), stored);
    for (const auto& entry : std::filesystem::directory_iterator(AppPfad))
        EXPECT_EQ(entry.path().filename(), "Lesmora.Ini");
}

TEST_F(IniFiles, FailedSaveKeepsTheChangeAndSaysSo) {
    std::string file = root + "/missing-folder/settings.ini";
    DiagnosticsCapture capture;
    // The folder does not exist, so the save fails and reports "saving". The value still reads
    // back from memory, and no file appears.
    IniClass::Schreiben(file, "A", "K", "kept");
    std::string said = capture.take();
    EXPECT_NE(said.find("saving"), std::string::npos) << said;
    EXPECT_EQ(IniClass::Lesen(file, "A", "K"), "kept");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(IniFiles, SaveLeavesNoTemporaryFileBehind) {
    std::string file = root + "/clean.ini";
    IniClass::Schreiben(file, "A", "K", "1");
    IniClass::Schreiben(file, "A", "K", "2");
    // Besides the file only its lock, which stays for the next save of any copy.
    int files = 0;
    // Only regular files are counted, with the lock file left out, so a leftover temporary file
    // would make the count 2.
    for (const auto& entry : std::filesystem::directory_iterator(root))
        files += entry.is_regular_file() && entry.path().filename() != "clean.ini.lock";
    EXPECT_EQ(files, 1);
    EXPECT_EQ(readFile(file), "[A]\r\nK=2\r\n");
}

TEST_F(IniFiles, ArchiveFilesAreNeverWritten) {
    IniClass::Schreiben("ZIP::Incbin::DATEN.ZIP//Setup.Lst", "A", "K", "v");
    EXPECT_EQ(IniClass::Lesen("ZIP::Incbin::DATEN.ZIP//Setup.Lst", "A", "K"), "v");
    // The write changed only the cached text. Rereading the archive member, which lacks the key,
    // brings back "".
    IniClass::UpdateIniFile("ZIP::Incbin::DATEN.ZIP//Setup.Lst");
    EXPECT_EQ(IniClass::Lesen("ZIP::Incbin::DATEN.ZIP//Setup.Lst", "A", "K"), "");
}

}  // namespace
