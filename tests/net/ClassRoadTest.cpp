// The learner's class against the real teacher's server on 127.0.0.1: joining with the
// class code, reports naming the class, the assignments in the lesson browser, an
// examination passed marking one done on the teacher's page, shared practice; and what
// the learner reads when the server is away, refuses, or knows no such class.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>

#include "app/PraxisTeilen.h"
#include "dialogs/LektionenBrowser.h"
#include "exercise/Bewertung.h"
#include "exercise/ExerciseFixture.h"
#include "history/Verlauf.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsBuch.h"
#include "platform/Net.h"
#include "platform/net/SocketNetClient.h"
#include "resultcode/CodeServer.h"
#include "resultcode/Klasse.h"
#include "resultcode/LehrerAuftraege.h"
#include "server/TeacherSite.h"

namespace {

using B = LektionenBrowser;

// kAnna and kBen are result lines in the pipe-separated form ReportThroughOutbox sends; the tests
// only ask which of them lands under which class code, as counted by linesOfClass.
const std::string kAnna = "CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1|42";
const std::string kBen = "CODE|06 Mar 2026|Ben|B|1|60|100|0|0|2|0";
// The fixture registers the admin with this password and logs in with it; both calls must use the
// same string or logIn does not answer with the 303 redirect SetUp requires.
const std::string kPassword = "a long teacher password";
// A lesson file as a teacher uploads it: one lesson of its own.
const std::string kLessonFile =
    "[Lesen 1]\r\nName=Frau Brandts Quinten\r\nNoten=22|24\r\nSystem=1\r\nTonart=0\r\n"
    "Intervall=99\r\nZweiHand=0\r\nSpielZeit=60\r\nMaxRichtig=2\r\nMaxFalsch=3\r\nLevel=1\r\n";

// Each test gets a fresh teacher site on a local port, a logged-in teacher who owns one class,
// that class's join code, a learner name in the settings and the program's code server setting
// pointed at the site.
class ClassRoad : public ExerciseTest {
  protected:
    // The site must exist before the Browser, which is built on its port, and SocketNetClient is
    // installed so the program's own requests go over real sockets to that port.
    void SetUp() override {
        ExerciseTest::SetUp();
        SocketNetClient::install();
        site = std::make_unique<teachersite::Site>();
        teacher = std::make_unique<teachersite::Browser>(site->port());
        site->addAdmin("Anke", kPassword);
        ASSERT_EQ(teacher->logIn("Anke", kPassword), 303);
        teacher->get("/teacher");
        // classIdOf reads the new class's id from the reply to the class form; 0 or less means no
        // class was made, and the test stops there.
        classId = teachersite::classIdOf(teacher->post("/teacher/classes", {{"name", "4b"}}));
        ASSERT_GT(classId, 0);
        auto page = teacher->get("/teacher/class?id=" + std::to_string(classId));
        std::smatch code;
        // The class page shows the join code in an element of class "code"; the regex captures its
        // six capitals, so a page holding class="code">ABCDEF gives joinCode ABCDEF.
        ASSERT_TRUE(page &&
                    std::regex_search(page->body, code, std::regex("class=\"code\">([A-Z]{6})")));
        joinCode = code[1];
        // learnerPage asks the teacher's site for the learner of this same name, so the two must
        // agree.
        IniClass::Schreiben("", "Allgemein", "User", "Greta");
        // Tests that need a dead server call useServer(1) afterwards: nothing listens on port 1,
        // so requests fail at once.
        useServer(site->port());
    }
    // The program's assignment and shared-practice state is reset first, so no later test inherits
    // this one's list or pending upload; the browser goes before the site it talks to, and the net
    // platform is removed before the base fixture ends.
    void TearDown() override {
        LehrerAuftraege::SetzeStartwerte();
        PraxisTeilenZuruecksetzen();
        teacher.reset();
        site.reset();
        NetPlatform::install(nullptr);
        ExerciseTest::TearDown();
    }
    void useServer(int port) {
        IniClass::Schreiben("", "Allgemein", "CodeServer", "127.0.0.1:" + std::to_string(port));
    }
    // The code is stored exactly as given; turning a typed code into the class's code is the
    // program's work, and an empty string leaves the class.
    void join(const std::string& code) {
        IniClass::Schreiben("", "Allgemein", kKlassenCodeSchluessel, code);
    }
    void assign(const std::string& book, const std::string& lesson, const std::string& due) {
        teacher->get("/teacher/class?id=" + std::to_string(classId));
        // Each multipart entry is name, content, file name and content type; plain fields leave
        // the last two empty. The site answers a stored assignment with the 303 redirect, and any
        // other reply puts its body in the failure message.
        auto reply =
            teacher->postMultipart("/teacher/assign", {{"class", std::to_string(classId), "", ""},
                                                       {"book", book, "", ""},
                                                       {"lesson", lesson, "", ""},
                                                       {"due", due, "", ""}});
        ASSERT_TRUE(reply && reply->status == 303) << (reply ? reply->body : "no reply");
    }
    void assignFile(const std::string& due) {
        teacher->get("/teacher/class?id=" + std::to_string(classId));
        // With the book left empty, the lesson travels as an uploaded text file instead, which the
        // site takes as the teacher's own lesson.
        auto reply = teacher->postMultipart(
            "/teacher/assign", {{"class", std::to_string(classId), "", ""},
                                {"book", "", "", ""},
                                {"lessonfile", kLessonFile, "quinten.ini", "text/plain"},
                                {"due", due, "", ""}});
        ASSERT_TRUE(reply && reply->status == 303) << (reply ? reply->body : "no reply");
    }
    // The program's start: its third tick asks for the class's assignments on a thread of
    // its own; the test then waits for that request.
    void startTicks() {
        // Exactly three ticks start the fetch; the test in which the learner passes an assigned
        // lesson checks that nothing is fetched before them. Warte then blocks until the
        // background request has ended, so Liste is complete.
        for (int i = 0; i < 3; ++i) tick();
        LehrerAuftraege::Warte();
    }
    void openBrowser() {
        menu(MDI::MENU_OPEN);
        // Menu commands arrive as events; the loop must run before the window can be seen as
        // shown.
        Programm::EventLoop();
        ASSERT_TRUE(gui.isShown(B::Window));
    }
    // The texts come in list order: with a class, position 0 is the teacher's heading and 1 the
    // first assignment.
    std::vector<std::string> listed() {
        std::vector<std::string> items;
        for (int i = 0; i < gui.itemCount(B::ListBox); ++i)
            items.push_back(gui.itemText(B::ListBox, i));
        return items;
    }
    void chooseAndConfirm(int position) {
        // An event loop follows both the choice and the click, so the selection is handled before
        // OK acts on it.
        ASSERT_TRUE(gui.choose(B::ListBox, position));
        Programm::EventLoop();
        ASSERT_TRUE(gui.click(B::Button[B::BUT_OK]));
        Programm::EventLoop();
    }
    // An examination of the current lesson, every note answered right.
    void passTheExamination() {
        menu(MDI::MENU_SINGLE);
        menu(MDI::MENU_COMPETITION);
        // The lead-in time before questions begin; afterwards the grade must be the examination.
        ticksFor(6500);
        ASSERT_EQ(Spiel::AktGrade, Spiel::Pruefung);
        // Up to 100 ticks, answering right whenever a question is asked; the loop stops early once
        // the game has ended.
        for (int i = 0; i < 100 && Spiel::SpielMode != Spiel::KeinSpiel; ++i) {
            if (asked()) answer(true);
            tick();
        }
        ASSERT_EQ(Spiel::SpielMode, Spiel::KeinSpiel);
        ASSERT_GE(Bewertung, 100);
        // A pass sends the done assignment to the teacher's server in the background; waiting here
        // lets the teacher's page show it before the test reads it.
        LehrerAuftraege::Warte();
    }
    std::string learnerPage() {
        auto page =
            teacher->get("/teacher/learner?class=" + std::to_string(classId) + "&name=Greta");
        // An empty body on no reply makes every find give npos, so a "done" check fails rather
        // than crashing.
        return page ? page->body : "";
    }
    int64_t linesOfClass(const std::string& code) {
        // An empty code counts the lines stored without any class.
        return site->count("SELECT count(*) FROM lines WHERE class_code = '" + code + "'");
    }

    std::unique_ptr<teachersite::Site> site;
    std::unique_ptr<teachersite::Browser> teacher;
    int64_t classId = 0;
    std::string joinCode;
};

TEST_F(ClassRoad, ReportsAfterJoiningNameTheClassAndAResultKeptFromBeforeDoesNot) {
    // With the result kept first and the class joined after, the two reports show that the class
    // is taken when a result is made, not when it is sent.
    useServer(1);  // nothing listens: the result waits in the outbox
    EXPECT_EQ(ReportThroughOutbox(CodeServerAdresse(), CodeServerPfad, kAnna), kReportKept);
    join(joinCode);
    useServer(site->port());
    EXPECT_EQ(ReportThroughOutbox(CodeServerAdresse(), CodeServerPfad, kBen), kReportSent);
    // The outbox is empty, so the send of kBen also carried the kept kAnna, and it arrived without
    // a class.
    EXPECT_TRUE(OutboxLines().empty());
    EXPECT_EQ(linesOfClass(joinCode), 1) << "Ben's result, made in the class";
    EXPECT_EQ(linesOfClass(""), 1) << "Anna's result, made before joining, stays without class";
}

TEST_F(ClassRoad, AJoinCodeIsTakenAsLearnersTypeIt) {
    std::string typed = joinCode;
    // Lowering by offset works because the code holds only capitals; with the dash after the third
    // letter, ABCDEF is typed as abc-def and KlassenCode must still give back ABCDEF.
    for (char& c : typed) c = static_cast<char>(c - 'A' + 'a');
    typed.insert(3, "-");
    join(typed);
    EXPECT_EQ(KlassenCode(), joinCode);
    EXPECT_EQ(ReportThroughOutbox(CodeServerAdresse(), CodeServerPfad, kBen), kReportSent);
    EXPECT_EQ(linesOfClass(joinCode), 1);
}

// The whole road: the teacher assigns a lesson of a shipped book; the program finds it in
// its browser after start, the learner opens it there and passes its examination, and
// the teacher's page of the learner shows it done.
TEST_F(ClassRoad, AnAssignedBookLessonPassedInTheProgramIsDoneOnTheTeachersPage) {
    assign("B", "3", "2026-12-24");
    join(joinCode);
    EXPECT_FALSE(LehrerAuftraege::Geholt()) << "nothing is asked before the first frames";
    startTicks();
    ASSERT_EQ(LehrerAuftraege::Liste().size(), 1u) << LehrerAuftraege::Meldung();
    EXPECT_EQ(LehrerAuftraege::Liste()[0].Buch, "B");
    EXPECT_EQ(LehrerAuftraege::Liste()[0].Lektion, 3);
    // The page lacks the done marker before the examination, so finding it later proves the pass
    // put it there.
    EXPECT_EQ(learnerPage().find("class=\"done\">done"), std::string::npos);

    openBrowser();
    const std::vector<std::string> items = listed();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0], "\u2014 " + Lokalisiere("{{From your teacher}}") + " \u2014");
    EXPECT_NE(items[1].find("2026-12-24"), std::string::npos) << items[1];
    // An assignment not yet done starts with an open circle; after the pass the same item starts
    // with a check mark.
    EXPECT_EQ(items[1].rfind("\u25cb ", 0), 0u) << "not done yet: " << items[1];
    chooseAndConfirm(1);
    EXPECT_FALSE(gui.isShown(B::Window));
    // The teacher's book B opens as the settings value "DE 2", and the lesson number carries over
    // unchanged.
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Buch"), "DE 2");
    EXPECT_EQ(Lektion::AktLektionNr, 3);

    passTheExamination();
    EXPECT_TRUE(LehrerAuftraege::Liste()[0].Erledigt);
    EXPECT_NE(learnerPage().find("<span class=\"done\">done</span>"), std::string::npos)
        << learnerPage();
    EXPECT_EQ(linesOfClass(joinCode), 1) << "the examination's report names the class";

    openBrowser();
    EXPECT_EQ(listed()[1].rfind("\u2713 ", 0), 0u) << "done: " << listed()[1];
}

TEST_F(ClassRoad, AnUploadedLessonIsSavedToMyLessonsOpenedAndMarkedDone) {
    assignFile("2026-12-31");
    join(joinCode);
    startTicks();
    ASSERT_EQ(LehrerAuftraege::Liste().size(), 1u) << LehrerAuftraege::Meldung();
    openBrowser();
    chooseAndConfirm(1);
    // An uploaded lesson opens in the learner's own book and is saved to its file under the
    // current lesson's section, so it stays after the assignment list changes.
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Buch"), "DE " + std::to_string(kEigenesBuch));
    ASSERT_TRUE(Lektion::AktLektion);
    EXPECT_EQ(Lektion::AktLektion->Name, "Frau Brandts Quinten");
    EXPECT_EQ(IniClass::Lesen(ownBookFile(), lessonSection(Lektion::AktLektionNr), "Name"),
              "Frau Brandts Quinten");
    passTheExamination();
    EXPECT_NE(learnerPage().find("<span class=\"done\">done</span>"), std::string::npos);
}

TEST_F(ClassRoad, ADoneTheServerCouldNotTakeGoesAgainAfterTheNextFetch) {
    assign("B", "3", "2026-12-24");
    join(joinCode);
    startTicks();
    ASSERT_EQ(LehrerAuftraege::Liste().size(), 1u);
    // Port 1 makes the done report fail; the mark is set here at once and kept in the waiting file
    // for later.
    useServer(1);  // the server went away before the examination ended
    LehrerAuftraege::PruefungBestanden("B", 3);
    LehrerAuftraege::Warte();
    EXPECT_TRUE(LehrerAuftraege::Liste()[0].Erledigt) << "done here at once";
    EXPECT_EQ(learnerPage().find("<span class=\"done\">done</span>"), std::string::npos);
    EXPECT_NE(readFile(AppPfad + kWartendeErledigt), "");

    // SetzeStartwerte stands for a new start: the fetch that follows first sends the waiting done,
    // after which the waiting file is empty.
    LehrerAuftraege::SetzeStartwerte();  // the next start
    useServer(site->port());
    LehrerAuftraege::Abrufen();
    LehrerAuftraege::Warte();
    EXPECT_NE(learnerPage().find("<span class=\"done\">done</span>"), std::string::npos);
    ASSERT_EQ(LehrerAuftraege::Liste().size(), 1u);
    EXPECT_TRUE(LehrerAuftraege::Liste()[0].Erledigt);
    EXPECT_EQ(readFile(AppPfad + kWartendeErledigt), "") << "nothing waits any more";
}

TEST_F(ClassRoad, AFailedExaminationMarksNothingDone) {
    assign("B", "3", "2026-12-24");
    join(joinCode);
    startTicks();
    // Only a pass of the same book and lesson marks an assignment; each of these two differs in
    // one of them.
    LehrerAuftraege::PruefungBestanden("B", 4);  // another lesson of the book
    LehrerAuftraege::PruefungBestanden("C", 3);  // the same number in another book
    LehrerAuftraege::Warte();
    EXPECT_FALSE(LehrerAuftraege::Liste()[0].Erledigt);
    EXPECT_EQ(learnerPage().find("<span class=\"done\">done</span>"), std::string::npos);
}

TEST_F(ClassRoad, AfterLeavingOrChangingTheClassItsAssignmentsAreGone) {
    assign("B", "3", "2026-12-24");
    join(joinCode);
    startTicks();
    ASSERT_EQ(LehrerAuftraege::Liste().size(), 1u);
    // Changing the code empties the list at once, before any fetch, so a pass in the old class
    // marks nothing there.
    join("ACDEFH");  // another class, not fetched yet
    EXPECT_TRUE(LehrerAuftraege::Liste().empty());
    LehrerAuftraege::PruefungBestanden("B", 3);
    LehrerAuftraege::Warte();
    EXPECT_EQ(learnerPage().find("<span class=\"done\">done</span>"), std::string::npos)
        << "nothing is marked in a class the learner left";
    join("");
    // A book is chosen so the browser has lessons to list; without a class no heading comes first.
    IniClass::Schreiben("", "Allgemein", "Buch", "DE 2");
    openBrowser();
    EXPECT_EQ(listed().front().find(Lokalisiere("{{From your teacher}}")), std::string::npos)
        << "without a class the browser lists only lessons";
}

// A server of the old kind, or one that refuses: a reply of that status to every
// request; it counts the requests and keeps the last one's body.
class FixedServer {
  public:
    FixedServer(int status, std::string body) {
        // One handler answers every GET and POST path; the lock is needed because httplib runs it
        // on its own threads while the test reads the count and body.
        auto answer = [this, status, body](const httplib::Request& request, httplib::Response& r) {
            std::lock_guard guard(lock);
            ++requests;
            last = request.body;
            r.status = status;
            r.set_content(body, "text/plain");
        };
        server.Get(".*", answer);
        server.Post(".*", answer);
        // bind_to_any_port picks a free port, so several servers and the real site can run side by
        // side.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits up to 200 × 5 ms = 1 s for the listening thread, so the first request is not sent
        // before the server listens.
        for (int i = 0; i < 200 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~FixedServer() {
        // listen_after_bind returns only after stop, so stop must come before the join.
        server.stop();
        thread.join();
    }
    int count() {
        std::lock_guard guard(lock);
        return requests;
    }
    std::string lastBody() {
        std::lock_guard guard(lock);
        return last;
    }
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex lock;
    int requests = 0;
    std::string last;
};

struct TroubleCase {
    const char* what;
    // 0 points the program at port 1, a positive status at a FixedServer answering with it, -1 at
    // the real site with a code no class has.
    int status;  // of the fixed server; 0: no server; -1: the real server
    const char* code;
    KlassenAntwort antwort;
    // kReportKept when the result waits in the outbox, kReportSent when the server took it.
    int reportGoes;  // how a result fares by the old path
};

// Each case names the KlassenAntwort the fetch must end with and how a result then fares.
const TroubleCase kTrouble[] = {
    {"no server listens", 0, nullptr, KlassenAntwort::KeinServer, kReportKept},
    {"the server refuses (503)", 503, nullptr, KlassenAntwort::Abgelehnt, kReportKept},
    {"an older server without classes", 404, nullptr, KlassenAntwort::KeinLehrer, kReportSent},
    {"a wrong class code", -1, "ACDEFH", KlassenAntwort::KeineKlasse, kReportSent},
};

TEST_F(ClassRoad, TroubleWithTheClassIsSaidInWordsAndResultsStillGo) {
    for (const TroubleCase& c : kTrouble) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh assignment state and an empty outbox, so a result kept by
        // an earlier case cannot change this case's report.
        LehrerAuftraege::SetzeStartwerte();
        std::filesystem::remove(OutboxPath());
        std::unique_ptr<FixedServer> fixed;
        // The FixedServer lives only for this pass of the loop; its destructor stops it before the
        // next case.
        if (c.status > 0) fixed = std::make_unique<FixedServer>(c.status, "gone\n");
        useServer(c.status == 0 ? 1 : c.status > 0 ? fixed->port : site->port());
        join(c.code ? c.code : joinCode);
        LehrerAuftraege::Abrufen();
        LehrerAuftraege::Warte();
        EXPECT_TRUE(LehrerAuftraege::Liste().empty());
        EXPECT_EQ(LehrerAuftraege::Meldung(), KlassenMeldung(c.antwort));
        EXPECT_NE(LehrerAuftraege::Meldung(), "");

        openBrowser();
        ASSERT_GE(gui.itemCount(B::ListBox), 1);
        EXPECT_NE(gui.itemText(B::ListBox, 0).find(Lokalisiere(KlassenMeldung(c.antwort))),
                  std::string::npos)
            << gui.itemText(B::ListBox, 0);
        // The heading shows the server's answer; choosing it leaves OK disabled and writes
        // Lektion.html with a heading that says the same.
        ASSERT_TRUE(gui.choose(B::ListBox, 0));
        Programm::EventLoop();
        EXPECT_FALSE(gui.record(B::Button[B::BUT_OK])->enabled) << "the heading opens nothing";
        EXPECT_NE(readFile(AppPfad + "Lektion.html").find("<h2>"), std::string::npos)
            << "its page says what the server said";
        // Closing the browser lets the next case's openBrowser find it shown anew.
        gui.postEvent({EventId::WindowClose, B::Window});
        Programm::EventLoop();

        // A 200 from the fixed "older" server takes the report; 404 is not 2xx there, so the
        // old path is shown on the real server instead.
        if (c.status == 404) useServer(site->port());
        EXPECT_EQ(ReportThroughOutbox(CodeServerAdresse(), CodeServerPfad, kBen), c.reportGoes);
    }
}

// A listening socket that never answers: a request to it lasts the whole request bound.
class SilentServer {
  public:
    SilentServer() {
        // Binding the zeroed address gives port 0, so the system picks a free port, and
        // getsockname reads it back; connections are queued by listen but nobody reads them, so a
        // request waits until it gives up.
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(socket, 8);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket); }
    int socket = -1, port = 0;
};

TEST_F(ClassRoad, TheFetchRunsBesideTheTickAndASilentServerIsGivenUp) {
    SilentServer silent;
    useServer(silent.port);
    join(joinCode);
    // Abrufen returns before the server answers, and neither it nor a tick waits; only Warte
    // blocks until the request's time bound, and the result is the same answer as no server at
    // all.
    LehrerAuftraege::Abrufen();
    EXPECT_FALSE(LehrerAuftraege::Geholt()) << "the caller does not wait for the server";
    tick();
    EXPECT_FALSE(LehrerAuftraege::Geholt()) << "nor does the tick";
    LehrerAuftraege::Warte();  // the request gives up at its bound
    EXPECT_TRUE(LehrerAuftraege::Geholt());
    EXPECT_EQ(LehrerAuftraege::Meldung(), KlassenMeldung(KlassenAntwort::KeinServer));
}

class SharedPractice : public ClassRoad {
  protected:
    // Records one answer made ago ms before now under the learner's name and writes the history,
    // so the next upload can see it.
    void answered(int64_t ago, const char* note, int right) {
        AntwortEintrag answer;
        answer.Zeit = Verlauf::Jetzt() - ago;
        answer.User = "Greta";
        answer.Gefragt = note;
        answer.Richtig = right;
        Verlauf::Merke(answer);
        Verlauf::Schreibe();
    }
    void share(bool on) {
        // Sharing is a setting of "1" or "0"; NothingGoesUpUntilTheLearnerAllowsIt shows it is off
        // when never set.
        IniClass::Schreiben("", "Allgemein", kPraxisTeilenSchluessel, on ? "1" : "0");
    }
    // One tick's look at the minute, and the upload it may have started, ended.
    void at(int64_t ms) {
        // ms is the time given to the minute check; waiting for the upload makes the server's
        // count final before the test reads it.
        PraxisTeilenWennFaellig(ms);
        PraxisTeilenWarte();
    }
};

TEST_F(SharedPractice, NothingGoesUpUntilTheLearnerAllowsIt) {
    FixedServer counting(200, "OK\n");
    useServer(counting.port);
    join(joinCode);
    answered(60000, "C4", 0);
    at(1000);
    at(70000);
    EXPECT_EQ(counting.count(), 0) << "sharing is off by default";
    share(true);
    at(140000);
    EXPECT_EQ(counting.count(), 1);
    EXPECT_NE(counting.lastBody().find("share=1"), std::string::npos) << counting.lastBody();
    // The body is form-encoded, so C4:1 arrives as C4%3A1.
    EXPECT_NE(counting.lastBody().find("C4%3A1"), std::string::npos) << counting.lastBody();
}

TEST_F(SharedPractice, AtMostOneRequestAMinuteAndNoneWhenNothingChanged) {
    FixedServer counting(200, "OK\n");
    useServer(counting.port);
    join(joinCode);
    share(true);
    answered(120000, "C4", 0);
    // The upload at 1000 sets the minute: 30000 and 60999 are less than 60000 after it and send
    // nothing, 61000 is exactly a minute later and sends, and at 122000 nothing has changed, so no
    // request goes.
    at(1000);
    EXPECT_EQ(counting.count(), 1);
    answered(60000, "D4", 0);
    at(30000);
    at(60999);
    EXPECT_EQ(counting.count(), 1) << "within the minute the new answer waits";
    at(61000);
    EXPECT_EQ(counting.count(), 2);
    EXPECT_NE(counting.lastBody().find("D4%3A1"), std::string::npos) << counting.lastBody();
    at(122000);
    EXPECT_EQ(counting.count(), 2) << "nothing new: no request";
}

TEST_F(SharedPractice, TheTeachersServerKeepsItAndForgetsItWhenWithdrawn) {
    join(joinCode);
    share(true);
    // Two misses of C4 on the same day give one row whose missed notes start with C4:2.
    answered(120000, "C4", 0);
    answered(60000, "C4", 0);
    at(1000);
    auto rows = [&] {
        return site->count("SELECT count(*) FROM practice WHERE learner = 'Greta'");
    };
    EXPECT_EQ(rows(), 1) << "one day of practice";
    EXPECT_EQ(site->count("SELECT count(*) FROM practice WHERE missed LIKE 'C4:2%'"), 1);
    share(false);
    // 62000 is a minute after the upload at 1000; with sharing off, that upload withdraws the
    // rows.
    at(62000);
    EXPECT_EQ(rows(), 0) << "withdrawn: the server forgets it";
}

TEST(PracticeDays, MinutesComeFromTheTimeBetweenAnswersAndMissedNotesAreCounted) {
    constexpr int64_t day = 24LL * 3600 * 1000;
    // today is noon of a day, so ten minutes before it is still the same day.
    const int64_t today = 20000 * day + 12 * 3600 * 1000;  // noon
    auto at = [&](int64_t ms, const char* note, int right) {
        AntwortEintrag a;
        a.Zeit = ms;
        a.Gefragt = note;
        a.Richtig = right;
        return a;
    };
    const std::vector<AntwortEintrag> answers = {
        at(today - 40 * day, "C4", 0),  // before the days shared
        at(today - day, "C4", 0),       // yesterday: one answer, no time
        at(today - 600000, "C4", 0),    // ten minutes ago
        at(today - 540000, "D4", 0),    // a minute later
        at(today - 480000, "C4", 1),    // a minute later
        at(today - 60000, "C4", 0),     // after a long pause: no time
        at(today + 60000, "E4", 0),     // after now: left out
    };
    // Today's answers 600000, 540000 and 480000 ms ago are one minute apart, giving 2 minutes; the
    // answer 60000 ms ago follows a seven-minute pause and adds none. Yesterday's single answer
    // gives 0, the answer 40 days back falls outside, and the one after today is left out.
    const std::vector<PraxisTag> days = PraxisAus(answers, today);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].Minuten, 0);
    EXPECT_EQ(days[1].Minuten, 2);
    ASSERT_EQ(days[1].Verfehlt.size(), 2u);
    // Only wrong answers count: C4 wrong twice today gives 2, D4 once gives 1, and C4 answered
    // right adds nothing.
    EXPECT_EQ(days[1].Verfehlt[0], (std::pair<std::string, int>{"C4", 2}));
    EXPECT_EQ(days[1].Verfehlt[1], (std::pair<std::string, int>{"D4", 1}));
    // substr(10) drops the first line's day field, which the test does not build; yesterday's line
    // must then read 0 minutes and one miss of C4.
    EXPECT_EQ(PraxisZeilen(days).substr(10), "|0|C4:1\n" + days[1].Tag + "|2|C4:2,D4:1\n");
}

}  // namespace
