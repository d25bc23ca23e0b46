// The code client in the whole program against the real lesmora-server on 127.0.0.1: an
// examination reports its line, the next start fetches the list, and the teacher reads
// typed codes and server lines on the code page.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/Files.h"
#include "dialogs/InfoFenster.h"
#include "dialogs/InputFenster.h"
#include "exercise/Bewertung.h"
#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "platform/Net.h"
#include "platform/net/SocketNetClient.h"
#include "resultcode/CodeServer.h"
#include "resultcode/Geheim.h"
#include "server/ServerProcess.h"
#include "support/DiagnosticsCapture.h"
#include "text/Text.h"

namespace {
using I = InfoFenster;

// The result page shows exactly one of these: sent, or kept until the server can be reached.
const std::string kSentNotice = "(wurde bereits an deinen Lehrer gesendet)";
const std::string kKeptNotice = "(dein Ergebnis wird gesendet, sobald der Server erreichbar ist)";
const std::string kAnna = "CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1|42";
const std::string kBen = "CODE|06 Mar 2026|Ben|B|1|60|100|0|0|2|0";

// The server's database lives in a fresh temporary folder; each test starts the server itself
// through startServer, so it can stop it or start another on the same database.
class CodeServerRoad : public ExerciseTest {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/lesmora-code-road-XXXXXX";
        folder = mkdtemp(pattern);
        ExerciseTest::SetUp();
        SocketNetClient::install();
        IniClass::Schreiben("", "Allgemein", "User", "Greta");
    }
    void TearDown() override {
        // The server process ends before its folder and database are removed.
        server.reset();
        NetPlatform::install(nullptr);
        ExerciseTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    void startServer() {
        server = std::make_unique<ServerProcess>(folder + "/results.sqlite");
        ASSERT_TRUE(server->running()) << server->output();
        useServer(server->port());
    }
    void useServer(int port) {
        IniClass::Schreiben("", "Allgemein", "CodeServer", "127.0.0.1:" + std::to_string(port));
    }
    void report(const std::string& line) {
        // Sends a line straight to the server, past the program and its outbox, to fill the list a
        // start fetches.
        ASSERT_EQ(httpGet(server->port(), reportTarget(line)).status, 200) << line;
    }
    // A passed examination of two questions, to its result page.
    void passAnExamination(const std::string& learner = "Greta") {
        IniClass::Schreiben("", "Allgemein", "User", learner);
        startExamination({"22", 1, 0, 60, 2, 3});
        answer(true);
        answer(true);
        // Up to 200 ticks for the game to end after the two right answers; a pass scores 100 or
        // more.
        for (int i = 0; i < 200 && Spiel::SpielMode != Spiel::KeinSpiel; ++i) tick();
        ASSERT_EQ(Spiel::SpielMode, Spiel::KeinSpiel);
        ASSERT_GE(Bewertung, 100);
    }
    // The program starts again; its third tick fetches the list.
    void nextStart() {
        // Everything the program logs during the start is collected in said, where tests find what
        // the outbox and the list fetch did.
        DiagnosticsCapture capture;
        Programm::StartUp(gui);
        Programm::NamensEingabeNachTicks = 0;
        // By the third tick the kept results have gone out and the list has been fetched.
        for (int i = 0; i < 3; ++i) tick();
        said = capture.take();
    }
    // The teacher types a code into the input window's code mode.
    void typeCode(const std::string& code) {
        menu(MDI::MENU_CODE);
        ASSERT_TRUE(gui.isShown(InputFenster::Window));
        // The "\r" submits the field, closing the input window and opening the code page.
        ASSERT_TRUE(gui.type(InputFenster::TextFeld, code + "\r"));
        Programm::EventLoop();
    }
    void press(int button) {
        ASSERT_TRUE(gui.click(I::Button[button]));
        Programm::EventLoop();
    }
    std::string page() { return gui.record(I::HtmlView)->pageText; }
    std::string shownFile() {
        std::string shown = gui.currentPage(I::HtmlView);
        // Keeps the part after the last slash, so a path ending in /Code.html gives Code.html;
        // with no slash, rfind's npos plus one is 0 and the whole string is kept.
        return shown.substr(shown.rfind('/') + 1);
    }
    // The student's name on the code page.
    std::string student() {
        // The name stands in bold after the localized Student label; a page without the label, as
        // for a refused code, gives "".
        const std::string key = Lokalisiere("{{Student}}") + " = <b>";
        std::string text = page();
        size_t at = text.find(key);
        if (at == std::string::npos) return "";
        at += key.size();
        return text.substr(at, text.find("</b>", at) - at);
    }
    std::string handCodeOf(const std::string& name) {
        // A hand code for the given name with fixed other fields, grouped as a learner would type
        // it; the page's code is read back with its dashes removed.
        return Geheim::group(Geheim::handCode(name, "A", 3, 47, 127, 1, 2, 1));
    }

    // The learner field of each line the server lists.
    std::vector<std::string> listedLearners() {
        std::vector<std::string> learners;
        for (const std::string& line : listedLines(server->port()))
            learners.push_back(text::split(line, '|')[2]);
        return learners;
    }
    std::vector<std::string> outboxLearners() {
        std::vector<std::string> learners;
        for (const std::string& line : OutboxLines()) learners.push_back(text::split(line, '|')[2]);
        return learners;
    }
    // The server stops; a new one starts on another port, as after a move, and the
    // settings name it.
    void serverBackOnAnotherPort() {
        // The same database file keeps the earlier lines; only the port changes, so the program
        // finds the server solely through the rewritten setting.
        server = std::make_unique<ServerProcess>(folder + "/results.sqlite");
        ASSERT_TRUE(server->running()) << server->output();
        useServer(server->port());
    }

    std::string folder, said;
    std::unique_ptr<ServerProcess> server;
};

using Names = std::vector<std::string>;

TEST_F(CodeServerRoad, ResultsMadeWhileTheServerIsDownAreKeptAndTheNextStartSendsThemOnceInOrder) {
    startServer();
    server->stop();
    passAnExamination("Greta");
    // Both examinations run with the server stopped, so each result is kept, in the order made.
    EXPECT_NE(page().find(kKeptNotice), std::string::npos) << page();
    EXPECT_EQ(page().find(kSentNotice), std::string::npos);
    passAnExamination("Hanna");
    EXPECT_EQ(outboxLearners(), (Names{"Greta", "Hanna"}));

    serverBackOnAnotherPort();
    nextStart();
    EXPECT_EQ(listedLearners(), (Names{"Greta", "Hanna"})) << said;
    EXPECT_TRUE(OutboxLines().empty());
    EXPECT_NE(said.find("2 results from the outbox sent"), std::string::npos) << said;
    // The list is fetched after the outbox was sent, so it already holds both results.
    ASSERT_EQ(Geheim::CodeListe.size(), 2u) << "the list fetched after them holds them";

    nextStart();
    EXPECT_EQ(listedLearners(), (Names{"Greta", "Hanna"})) << "each is sent once";
    Reply dashboard = httpGet(server->port(), "/?lang=en");
    EXPECT_NE(dashboard.body.find(">Greta<"), std::string::npos) << dashboard.body;
    EXPECT_NE(dashboard.body.find(">Hanna<"), std::string::npos);
}

TEST_F(CodeServerRoad, AnExaminationSendsTheKeptResultsBeforeItsOwn) {
    startServer();
    server->stop();
    passAnExamination("Greta");
    serverBackOnAnotherPort();
    // This examination runs with the server up; it sends the kept result first and then its own,
    // so the list keeps that order.
    passAnExamination("Hanna");
    EXPECT_NE(page().find(kSentNotice), std::string::npos) << page();
    EXPECT_EQ(page().find(kKeptNotice), std::string::npos);
    EXPECT_EQ(listedLearners(), (Names{"Greta", "Hanna"}));
    EXPECT_TRUE(OutboxLines().empty());
}

TEST_F(CodeServerRoad, ALineTheServerRefusesIsSetAsideAndTheRestStillGoes) {
    startServer();
    const std::string refused = "CODE|not a result";
    ASSERT_EQ(httpGet(server->port(), reportTarget(refused)).status, 400);
    // The refused line comes first, so the start must go on to kAnna after the refusal; the
    // refused line is moved to its own file and is not tried again.
    Files::writeBytes(OutboxPath(), refused + "\n" + kAnna + "\n");
    nextStart();
    EXPECT_EQ(listedLines(server->port()), (Names{kAnna})) << said;
    EXPECT_TRUE(OutboxLines().empty());
    EXPECT_EQ(Files::readBytes(AppPfad + kRefusedFile).value_or(""), refused + "\n");
    EXPECT_NE(said.find("refused the result \"" + refused + "\" (400)"), std::string::npos) << said;
    nextStart();
    EXPECT_EQ(listedLines(server->port()), (Names{kAnna})) << "not tried again";
}

TEST_F(CodeServerRoad, AFailedExaminationOnTheCodePageShowsNoLaughingFace) {
    startServer();
    report(kBen);
    // A line that did not pass; the code page must show the sad face for it but still the laughing
    // one for kBen.
    report("CODE|07 Mar 2026|Carl|A|2|90|98|1|0|1|0");  // time ran out: nearly passed
    nextStart();
    typeCode("");  // nothing typed: the page opens on the server's newest line
    ASSERT_EQ(student(), "Carl");
    EXPECT_NE(page().find("SmilyTraurig.png"), std::string::npos) << page();
    EXPECT_EQ(page().find("SmilyLacht.png"), std::string::npos);
    press(I::BUT_BACK);
    EXPECT_EQ(student(), "Ben");
    EXPECT_NE(page().find("SmilyLacht.png"), std::string::npos) << "a pass still laughs";
}

TEST_F(CodeServerRoad, APassedExaminationSendsItsLineAndThePageSaysSo) {
    startServer();
    passAnExamination();
    EXPECT_EQ(shownFile(), "Bewertung.html");
    EXPECT_NE(page().find(kSentNotice), std::string::npos) << page();
    std::vector<std::string> lines = listedLines(server->port());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("CODE|", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("|Greta|"), std::string::npos) << lines[0];
    // CODE| takes five characters and the date field begins with two digits, so its first blank
    // sits at index 7 only if blanks were not encoded on the way.
    EXPECT_EQ(lines[0].find(" "), 7u) << "the date's blanks arrive as blanks: " << lines[0];
    // The server's log must show the report as a GET to the code path.
    EXPECT_TRUE(server->waitForOutput("GET /code/code.php?code=CODE|")) << server->output();
}

TEST_F(CodeServerRoad, WithTheServerStoppedThePageShowsTheHandCode) {
    startServer();
    server->stop();
    passAnExamination();
    std::string text = page();
    EXPECT_EQ(text.find(kSentNotice), std::string::npos);
    const std::string label = Lokalisiere("{{Phrase54}}") + ": ";
    size_t at = text.find(label);
    ASSERT_NE(at, std::string::npos) << text;
    // The code ends at the notice that it will be sent later.
    const size_t from = at + label.size();
    // The code runs from the label to the first blank or tag; with dashes removed it has 14
    // letters, a valid check sum, and letters 5 to 7 carry the learner's name, read back as GRE.
    std::string code = text.substr(from, text.find_first_of(" <", from) - from);
    std::erase(code, '-');
    EXPECT_EQ(code.size(), 14u) << code;
    EXPECT_EQ(Geheim::PruefSummeCheck(code), 1) << code;
    EXPECT_EQ(Geheim::CodeInName(code.substr(5, 3)), "GRE");
}

TEST_F(CodeServerRoad, TheNextStartFetchesTheListAndTheCodePageStepsThroughIt) {
    startServer();
    report(kAnna);
    report("MAUS||Anna|300");
    report(kBen);
    nextStart();
    // Only CODE lines are kept, newest first; the other report is left out.
    ASSERT_EQ(Geheim::CodeListe, (std::vector<std::string>{kBen, kAnna})) << said;

    typeCode("");  // nothing typed: the page opens on the newest line
    ASSERT_TRUE(gui.isShown(I::Window));
    EXPECT_FALSE(gui.isShown(InputFenster::Window));
    EXPECT_EQ(shownFile(), "Code.html");
    EXPECT_EQ(student(), "Ben");
    EXPECT_NE(page().find("(direkt vom Server)"), std::string::npos);
    EXPECT_NE(page().find("SmilyLacht.png"), std::string::npos);

    struct Step {
        const char* what;
        int button;
        const char* shown;
    };
    // Back and forward stop at the oldest and newest line, so pressing past an end leaves the page
    // as it was.
    const Step steps[] = {
        {"back goes to the older line", I::BUT_BACK, "Anna"},
        {"back again past the oldest changes nothing", I::BUT_BACK, "Anna"},
        {"forward returns to the newest", I::BUT_FORWARD, "Ben"},
        {"forward past the newest changes nothing", I::BUT_FORWARD, "Ben"},
    };
    for (const Step& s : steps) {
        press(s.button);
        EXPECT_EQ(student(), s.shown) << s.what;
    }
}

TEST_F(CodeServerRoad, TypedCodesOnTheCodePage) {
    startServer();
    report(kBen);
    nextStart();
    const std::string valid = handCodeOf("Lotte");
    std::string broken = valid;
    // The last letter is swapped for another, A becoming B and any other letter A, so the check
    // sum fails while the name stays readable.
    broken.back() = broken.back() == 'A' ? 'B' : 'A';
    std::string lower = valid;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Case {
        const char* what;
        std::string typed;
        std::string student;
        const char* face;
        const char* says;  // a part of the page's reason for refusing the code
    };
    // The valid code has 14 letters: adding a digit breaks the A-to-Z rule, adding a letter makes
    // 15 and too long, and ABCD-EFGHI is too short.
    const Case cases[] = {
        {"a valid code in capitals", valid, "LOT", "SmilyLacht", ""},
        {"the same code in small letters with its groups", lower, "LOT", "SmilyLacht", ""},
        {"a wrong check letter is analysed and marked", broken, "LOT", "SmilyWut", ""},
        // Each refused code follows an analysed one, whose fields must not stay on the page.
        {"a code with a digit says so", valid + "1", "", "SmilyWut", "nur die Buchstaben A bis Z"},
        {"a valid code again", valid, "LOT", "SmilyLacht", ""},
        {"ten characters say the code is too short", "ABCD-EFGHI", "", "SmilyWut", "zu kurz"},
        {"a valid code once more", valid, "LOT", "SmilyLacht", ""},
        {"fifteen letters say the code is too long", valid + "A", "", "SmilyWut", "zu lang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeCode(c.typed);
        ASSERT_TRUE(gui.isShown(I::Window));
        EXPECT_FALSE(gui.isShown(InputFenster::Window));
        EXPECT_EQ(student(), c.student);
        EXPECT_NE(page().find(std::string(c.face) + ".png"), std::string::npos);
        if (*c.says) EXPECT_NE(page().find(c.says), std::string::npos) << page();
        // A refused code shows no Book field, so the fields of the analysed code before it must be
        // gone.
        if (*c.says) EXPECT_EQ(page().find(Lokalisiere("{{Book}}") + " = "), std::string::npos);
        // OK closes the code page so the next typeCode opens it again.
        press(I::BUT_OK);
    }
}

// With no list, Back and Forward have nothing to step to, and the typed code's analysis stays
// shown.
TEST_F(CodeServerRoad, WithAnEmptyListSteppingKeepsTheTypedCodesAnalysis) {
    startServer();
    nextStart();
    ASSERT_TRUE(Geheim::CodeListe.empty()) << said;
    typeCode(handCodeOf("Lotte"));
    EXPECT_EQ(student(), "LOT");
    press(I::BUT_BACK);
    EXPECT_EQ(student(), "LOT");
    press(I::BUT_FORWARD);
    EXPECT_EQ(student(), "LOT");
}

TEST_F(CodeServerRoad, WithTheServerStoppedTheListStaysEmptyAndTheStartGoesOn) {
    startServer();
    report(kBen);
    server->stop();
    nextStart();
    EXPECT_TRUE(Geheim::CodeListe.empty());
    // The failed fetch is only logged; the start goes on with an empty list.
    EXPECT_NE(said.find("no list from 127.0.0.1:"), std::string::npos) << said;
}

TEST_F(CodeServerRoad, ANameFromTheNetworkIsTextOnTheCodePage) {
    startServer();
    report("CODE|06 Mar 2026|<img src=x>&{NAME}|B|1|60|100|0|0|2|0");
    nextStart();
    typeCode("");  // nothing typed: the page shows the server's newest line
    EXPECT_EQ(page().find("<img src=x>"), std::string::npos);
    // The name arrives as markup, ampersand and braces; the page must show all of them escaped as
    // text.
    EXPECT_NE(page().find("&lt;img src=x&gt;&amp;&#123;NAME&#125;"), std::string::npos) << page();
}

}  // namespace
