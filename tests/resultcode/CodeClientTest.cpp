// The requests to the result-code server, on a fake network client: what goes out, how
// a report's reply is judged, and how the list is read, cut and turned into CodeListe.

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/Daten.h"
#include "data/Files.h"
#include "i18n/Sprache.h"
#include "music/ChromaTyp.h"
#include "platform/Net.h"
#include "resultcode/CodeServer.h"
#include "resultcode/Geheim.h"
#include "settings/IniClass.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

// A server that answers every connection with the same reply, in chunks, and then
// either closes or goes silent.
struct FakeServer {
    // When false, connect returns nullptr after recording the host and port.
    bool reachable = true;
    std::vector<std::string> chunks;
    // What read returns once every chunk is used up: End stands for a closed connection and
    // TimedOut for a server that goes silent.
    NetConnection::Read afterChunks = NetConnection::Read::End;
    // What was asked of it.
    std::vector<std::string> hosts;
    std::vector<int> ports;
    std::vector<std::string> requests;
    // Counts read calls, so a test can show that the client stopped reading early.
    int reads = 0;
};

class FakeConnection : public NetConnection {
  public:
    explicit FakeConnection(FakeServer& server)
        : server_(server), left_(server.chunks.begin(), server.chunks.end()) {}
    bool send(const std::string& bytes) override {
        server_.requests.push_back(bytes);
        return true;
    }
    // Appends at most `most` bytes of the front chunk and keeps the rest for the next call. A
    // chunk may take several reads, but one read never spans two chunks.
    Read read(std::string& into, size_t most) override {
        ++server_.reads;
        if (left_.empty()) return server_.afterChunks;
        std::string& chunk = left_.front();
        into += chunk.substr(0, most);
        chunk.erase(0, most);
        if (chunk.empty()) left_.pop_front();
        return Read::Data;
    }

  private:
    FakeServer& server_;
    std::deque<std::string> left_;
};

class FakeClient : public NetClient {
  public:
    explicit FakeClient(FakeServer& server) : server_(server) {}
    // The host and port are recorded before reachability is checked, so connection attempts to an
    // unreachable server are still counted.
    std::unique_ptr<NetConnection> connect(const std::string& host, int port,
                                           std::chrono::milliseconds budget) override {
        // Every connection attempt must ask for a budget of at most 2000 ms.
        EXPECT_LE(budget.count(), 2000);
        server_.hosts.push_back(host);
        server_.ports.push_back(port);
        if (!server_.reachable) return nullptr;
        return std::make_unique<FakeConnection>(server_);
    }

  private:
    FakeServer& server_;
};

class CodeClient : public FreshProgramTest {
  protected:
    // Resets the Geheim state, loads both languages and makes language 1 current, so localized
    // text in the tests is German. The fake client is installed last.
    void SetUp() override {
        FreshProgramTest::SetUp();
        Geheim::SetzeStartwerte();
        SprachLoader(0, "english");
        SprachLoader(1, "deutsch");
        AktSprache = 1;
        SetCurrentLanguage(Language[1]);
        ChromaTyp::StartUp();
        NetPlatform::install(std::make_shared<FakeClient>(server));
    }
    void TearDown() override {
        // Uninstalling comes before the fixture, and with it the server that the FakeClient refers
        // to, is destroyed.
        NetPlatform::install(nullptr);
        Geheim::SetzeStartwerte();
        FreshProgramTest::TearDown();
    }
    void replyWith(const std::string& body, const std::string& head = "HTTP/1.0 200 OK\r\n") {
        // The reply has no Content-Length, so the body ends only when reads return End.
        server.chunks = {head + "Content-Type: text/plain\r\n\r\n" + body};
    }
    FakeServer server;
};

// A result line whose fields are separated by bars and whose date field holds blanks.
const std::string kLine = "CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1|42";
const std::string kLineB = "CODE|06 Mar 2026|Ben|B|1|60|100|0|0|2|0";

TEST_F(CodeClient, AReportIsOneHttp10GetWithBlanksAsPercent20AndTheBarsUnchanged) {
    replyWith("OK");
    EXPECT_EQ(SendeProtokoll("results.example", CodeServerPfad, kLine), 1);
    ASSERT_EQ(server.requests.size(), 1u);
    // Blanks become %20 while the bars stay as they are, and the request is HTTP/1.0 with a Host
    // header only.
    EXPECT_EQ(server.requests[0],
              "GET /code/code.php?code=CODE|05%20Mar%202026|Anna|A|3|47|127|1|2|1|42 HTTP/1.0\r\n"
              "Host: results.example\r\n\r\n");
    EXPECT_EQ(server.hosts, std::vector<std::string>{"results.example"});
    // An address with no port connects to port 80.
    EXPECT_EQ(server.ports, std::vector<int>{80});
}

TEST_F(CodeClient, AReportCountsAsSentOnlyWhenTheServerSaidItTookIt) {
    struct Case {
        const char* what;
        bool reachable;
        std::vector<std::string> chunks;
        NetConnection::Read after;
        int sent;
    };
    const Case cases[] = {
        {"a 200 reply", true, {"HTTP/1.0 200 OK\r\n\r\nOK"}, NetConnection::Read::End, 1},
        {"a 200 reply whose body never ends",
         true,
         {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n"},
         NetConnection::Read::TimedOut,
         1},
        {"a head in small pieces with bare line ends",
         true,
         {"HTTP/1.0 2", "00 OK\n", "\n"},
         NetConnection::Read::TimedOut,
         1},
        {"no connection", false, {}, NetConnection::Read::End, 0},
        {"the line was refused",
         true,
         {"HTTP/1.0 400 Bad Request\r\n\r\nrefused: date"},
         NetConnection::Read::End,
         0},
        {"no reply before the deadline", true, {}, NetConnection::Read::TimedOut, 0},
        {"closed without a reply", true, {}, NetConnection::Read::End, 0},
        {"a reply that is not HTTP",
         true,
         {"SSH-2.0-OpenSSH_9.2\r\n"},
         NetConnection::Read::End,
         0},
        {"a head cut off by the deadline",
         true,
         {"HTTP/1.0 200 OK\r\nServer: x"},
         NetConnection::Read::TimedOut,
         1},
    };
    for (const Case& c : cases) {
        // Resets everything, including the recorded requests, before each case.
        server = {};
        server.reachable = c.reachable;
        server.chunks = c.chunks;
        server.afterChunks = c.after;
        EXPECT_EQ(SendeProtokoll("h", CodeServerPfad, kLine), c.sent) << c.what;
    }
}

TEST_F(CodeClient, AReportStopsReadingAtTheEndOfTheHead) {
    server.chunks = {"HTTP/1.0 200 OK\r\n\r\n", "a body that is never read"};
    EXPECT_EQ(SendeProtokoll("h", CodeServerPfad, kLine), 1);
    // The whole head with its blank line is in the first chunk, so only one read is made and the
    // body chunk is never requested.
    EXPECT_EQ(server.reads, 1);
}

TEST_F(CodeClient, TheServerAddressComesFromTheSettingOrIsTheFixedName) {
    EXPECT_EQ(CodeServerAdresse(), CodeServerName);
    // The setting is trimmed of its surrounding blanks.
    IniClass::Schreiben("", "Allgemein", "CodeServer", " 127.0.0.1:8080 ");
    EXPECT_EQ(CodeServerAdresse(), "127.0.0.1:8080");

    struct Case {
        const char* what;
        std::string server;
        std::string host;
        int port;
    };
    const Case cases[] = {
        {"a host alone takes port 80", "schule.example", "schule.example", 80},
        {"host and port", "127.0.0.1:8080", "127.0.0.1", 8080},
        {"an IPv6 address in brackets with a port", "[::1]:8081", "::1", 8081},
        {"an IPv6 address in brackets alone", "[::1]", "::1", 80},
        {"a bare IPv6 address has no port", "::1", "::1", 80},
        {"a port that is no number falls back to 80", "host:http", "host", 80},
        {"a port beyond 65535 falls back to 80", "host:70000", "host", 80},
    };
    for (const Case& c : cases) {
        // The cases show the rules: a bracketed IPv6 host loses its brackets, a bare IPv6 address
        // is not split at a colon, and a port that is not a number or is above 65535 falls back to
        // 80.
        HostAndPort address = hostAndPort(c.server);
        EXPECT_EQ(address.host, c.host) << c.what;
        EXPECT_EQ(address.port, c.port) << c.what;
    }
}

TEST_F(CodeClient, TheHostHeaderCarriesThePortOfTheSetting) {
    replyWith("OK");
    SendeProtokoll("127.0.0.1:8080", CodeServerPfad, "MAUS||Anna|300");
    ASSERT_EQ(server.ports, std::vector<int>{8080});
    EXPECT_EQ(server.requests[0],
              "GET /code/code.php?code=MAUS||Anna|300 HTTP/1.0\r\nHost: 127.0.0.1:8080\r\n\r\n");
}

TEST_F(CodeClient, TheListKeepsResultLinesLastFirstAndAnalysesTheNewest) {
    // Of the four lines, only the two result lines are kept, in reverse order so the last one sent
    // comes first. The first line and the short line are dropped.
    replyWith("Kopfzeile der Liste\r\n" + kLine + "\r\nMAUS||Anna|300\r\n" + kLineB + "\r\n");
    Geheim::LadeCodeServerListe("h");
    EXPECT_EQ(server.requests[0], "GET /code/CodeDaten.txt HTTP/1.0\r\nHost: h\r\n\r\n");
    EXPECT_EQ(Geheim::CodeListe, (std::vector<std::string>{kLineB, kLine}));
    EXPECT_EQ(Geheim::ReturnCode, Lokalisiere("{{(direct from server)}}"));
    // The analysis is made from the newest line, which is why its name appears in bold.
    EXPECT_EQ(Geheim::PruefSummeOk, 1);
    EXPECT_NE(Geheim::ReturnAnalyse.find("<b>Ben</b>"), std::string::npos) << Geheim::ReturnAnalyse;
}

TEST_F(CodeClient, AFailedFetchKeepsTheListAndTheAnalysis) {
    replyWith(kLine + "\n");
    Geheim::LadeCodeServerListe("h");
    ASSERT_EQ(Geheim::CodeListe.size(), 1u);
    const std::string analysis = Geheim::ReturnAnalyse;
    struct Case {
        const char* what;
        bool reachable;
        std::vector<std::string> chunks;
        NetConnection::Read after;
    };
    // Each case fails differently: no connection, silence, a 404 carrying a valid line, a body
    // with no HTTP head, and a head with no blank line before the end. In every case both the list
    // and the analysis stay as they were.
    const Case cases[] = {
        {"no connection", false, {}, NetConnection::Read::End},
        {"no reply in time", true, {}, NetConnection::Read::TimedOut},
        {"not found",
         true,
         {"HTTP/1.0 404 Not Found\r\n\r\n" + kLineB + "\n"},
         NetConnection::Read::End},
        {"not HTTP", true, {kLineB + "\n" + kLineB + "\n"}, NetConnection::Read::End},
        {"a head that never ends", true, {"HTTP/1.0 200 OK\r\n"}, NetConnection::Read::End},
    };
    for (const Case& c : cases) {
        server = {};
        server.reachable = c.reachable;
        server.chunks = c.chunks;
        server.afterChunks = c.after;
        Geheim::LadeCodeServerListe("h");
        EXPECT_EQ(Geheim::CodeListe, std::vector<std::string>{kLine}) << c.what;
        EXPECT_EQ(Geheim::ReturnAnalyse, analysis) << c.what;
    }
}

TEST_F(CodeClient, AListThatBreaksOffKeepsOnlyItsWholeLines) {
    // The read ends in TimedOut in the middle of the second line, so that cut line is dropped and
    // the whole first line stays.
    server.chunks = {"HTTP/1.0 200 OK\r\n\r\n" + kLine + "\n" + "CODE|06 Mar 2026|Be"};
    server.afterChunks = NetConnection::Read::TimedOut;
    Geheim::LadeCodeServerListe("h");
    EXPECT_EQ(Geheim::CodeListe, std::vector<std::string>{kLine});
}

TEST_F(CodeClient, AListWithoutALastLineEndKeepsItsLastLine) {
    // This body ends with End, so it counts as whole, and its last line is kept even without a
    // line end.
    replyWith(kLine + "\n" + kLineB);
    Geheim::LadeCodeServerListe("h");
    EXPECT_EQ(Geheim::CodeListe, (std::vector<std::string>{kLineB, kLine}));
}

TEST_F(CodeClient, AContentLengthEndsTheBodyEvenWhenTheServerKeepsTheConnection) {
    const std::string body = kLine + "\n";
    // The Content-Length equals the body's size, so the body is complete without waiting for the
    // silence that follows.
    server.chunks = {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                     "\r\n\r\n" + body};
    server.afterChunks = NetConnection::Read::TimedOut;
    Geheim::LadeCodeServerListe("h");
    EXPECT_EQ(Geheim::CodeListe, std::vector<std::string>{kLine});
}

std::string numberedLine(int i, const std::string& tail = "") {
    return "CODE|05 Mar 2026|L" + std::to_string(i) + "|A|3|47|127|1|2|1|42" + tail;
}

TEST_F(CodeClient, AListOfMoreThanTenThousandLinesKeepsItsNewestTenThousand) {
    std::string body;
    // 10005 lines numbered 0 to 10004 are sent. The 10000 newest, 5 to 10004, are kept with the
    // newest first.
    for (int i = 0; i < 10005; ++i) body += numberedLine(i) + "\n";
    replyWith(body);
    DiagnosticsCapture capture;
    Geheim::LadeCodeServerListe("h");
    std::string said = capture.take();
    ASSERT_EQ(Geheim::CodeListe.size(), 10000u);
    EXPECT_EQ(Geheim::CodeListe.front(), numberedLine(10004)) << "the last line is the newest";
    EXPECT_EQ(Geheim::CodeListe.back(), numberedLine(5));
    EXPECT_NE(Geheim::ReturnAnalyse.find("<b>L10004</b>"), std::string::npos);
    EXPECT_NE(said.find("more than 10000 lines"), std::string::npos) << said;
}

TEST_F(CodeClient, AListOfMoreThanTwoMegabytesKeepsItsNewestWholeLines) {
    // 3 MB in lines of 250 bytes, sent in pieces.
    const int lineCount = 30 * 420;
    auto line = [](int i) {
        std::string text = numberedLine(i, "|");
        // Each line is padded with 'x' to 249 characters, plus the line end.
        return text + std::string(249 - text.size(), 'x') + "\n";
    };
    server.chunks = {"HTTP/1.0 200 OK\r\n\r\n"};
    for (int piece = 0; piece < 30; ++piece) {
        std::string bytes;
        for (int j = 0; j < 420; ++j) bytes += line(piece * 420 + j);
        server.chunks.push_back(bytes);
    }
    DiagnosticsCapture capture;
    Geheim::LadeCodeServerListe("h");
    std::string said = capture.take();
    // 2 MB hold 8388 whole lines of 250 bytes: the last 8388 sent.
    const size_t kept = 2 * 1024 * 1024 / 250u;
    ASSERT_EQ(Geheim::CodeListe.size(), kept);
    // The list holds lines without their ends, so the expected text is cut at 249. The oldest line
    // kept is 12600 - 8388 = 4212.
    EXPECT_EQ(Geheim::CodeListe.front(), line(lineCount - 1).substr(0, 249));
    EXPECT_EQ(Geheim::CodeListe.back(), line(lineCount - static_cast<int>(kept)).substr(0, 249));
    EXPECT_NE(said.find("larger than 2097152 bytes"), std::string::npos) << said;
}

TEST(ListReading, TheNewestLinesAndBytesAreKeptAndCutAtALineStart) {
    struct Case {
        const char* what;
        std::string body;
        bool whole;
        std::vector<std::string> lines;
    };
    // A missing last line end is kept only when the body is whole, and an empty body gives no
    // lines.
    const Case cases[] = {
        {"whole lines", "a\r\nb\n", true, {"a", "b"}},
        {"a last line without its end in a whole body", "a\nb", true, {"a", "b"}},
        {"a last line without its end in a broken body", "a\nb", false, {"a"}},
        {"an empty body", "", true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(newestLines(c.body, c.whole), c.lines) << c.what;

    std::string body;
    for (int i = 0; i < 10002; ++i) body += std::to_string(i) + "\n";
    size_t dropped = 0;
    std::vector<std::string> lines = newestLines(body, true, &dropped);
    ASSERT_EQ(lines.size(), kMaxListLines);
    // Unlike CodeListe, newestLines keeps file order: with 10002 lines it drops "0" and "1",
    // reports 2 dropped, and keeps "2" to "10001".
    EXPECT_EQ(lines.front(), "2");
    EXPECT_EQ(lines.back(), "10001");
    EXPECT_EQ(dropped, 2u);

    // big is kMaxListBytes + 7 bytes long. Keeping the last kMaxListBytes starts 7 bytes in,
    // inside the long 'y' line, so that line goes whole and only "new\n" is left.
    std::string big = "old\n" + std::string(kMaxListBytes - 2, 'y') + "\nnew\n";
    EXPECT_TRUE(keepNewestBytes(big));
    EXPECT_EQ(big, "new\n") << "the line the cut falls into goes whole";
    std::string small = "a\nb\n";
    // A body under the limit is left unchanged and the call returns false.
    EXPECT_FALSE(keepNewestBytes(small));
    EXPECT_EQ(small, "a\nb\n");
}

TEST(ListReading, TheStatusIsReadOnlyFromAWholeFirstLineOfThreeDigits) {
    struct Case {
        const char* reply;
        int status;
    };
    const Case cases[] = {
        {"HTTP/1.0 200 OK\r\n\r\n", 200},
        {"HTTP/1.1 200\r\n\r\n", 200},
        {"HTTP/1.1 401 Unauthorized\n\n", 401},
        {"HTTP/1.1 503 Service Unavailable\r\n", 503},
        {"HTTP/1.1 2001 OK\r\n\r\n", 0},
        {"HTTP/1.1\r\nX-Note: 200\r\n\r\n", 0},
        {"HTTP/1.1 abc\r\nX: 200 OK\r\n\r\n", 0},
        {"HTTP/1.1  200 OK\r\n\r\n", 0},
        {"HTTP/1.1 20 OK\r\n\r\n", 0},
        {"HTTP/1.1 099 Low\r\n\r\n", 0},
        {"HTTP/1.1 600 High\r\n\r\n", 0},
        {"HTTP/2 200\r\n\r\n", 0},
        {"XTTP/1.1 200 OK\r\n\r\n", 0},
        {"HTTP/1.1 200", 0},  // the first line may still go on
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(replyStatus(c.reply), c.status) << c.reply;
}

TEST_F(CodeClient, AReplyWhoseFirstLineIsNoStatusIsNoSuccess) {
    const std::string heads[] = {"HTTP/1.1 2001 OK\r\n\r\n", "HTTP/1.1\r\nX-Note: 200\r\n\r\n"};
    for (const std::string& head : heads) {
        server = {};
        server.chunks = {head + "OK"};
        EXPECT_EQ(SendeProtokoll("h", CodeServerPfad, kLine), 0) << head;
        server = {};
        server.chunks = {head + kLine + "\n"};
        // The list is cleared first, so an empty list proves that the reply added nothing.
        Geheim::CodeListe.clear();
        Geheim::LadeCodeServerListe("h");
        EXPECT_TRUE(Geheim::CodeListe.empty()) << head;
    }
}

TEST_F(CodeClient, TheListRequestCarriesTheListKeyWhenOneIsSet) {
    replyWith(kLine + "\n");
    Geheim::LadeCodeServerListe("h");
    ASSERT_EQ(server.requests.size(), 1u);
    // With no key set, the list request has no Authorization header.
    EXPECT_EQ(server.requests[0].find("Authorization"), std::string::npos);
    // The key is trimmed of blanks, and its other characters, including ~ + / =, are sent
    // unchanged.
    IniClass::Schreiben("", "Allgemein", "CodeListenSchluessel", " k3y-Abc_9~+/= ");
    Geheim::LadeCodeServerListe("h");
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(server.requests[1],
              "GET /code/CodeDaten.txt HTTP/1.0\r\nHost: h\r\n"
              "Authorization: Bearer k3y-Abc_9~+/=\r\n\r\n");
    SendeProtokoll("h", CodeServerPfad, kLine);
    EXPECT_EQ(server.requests[2].find("Authorization"), std::string::npos)
        << "reports stay open and carry no key";
}

TEST_F(CodeClient, ARefusedListTellsTheTeacherThatTheListNeedsTheDashboardKey) {
    replyWith(kLine + "\n");
    Geheim::LadeCodeServerListe("h");
    server = {};
    server.chunks = {"HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n"};
    // A 401 keeps the list but, unlike the failures tested above, replaces the analysis with a
    // message in the current language.
    Geheim::LadeCodeServerListe("h");
    EXPECT_EQ(Geheim::CodeListe, std::vector<std::string>{kLine}) << "the list stays";
    EXPECT_EQ(Geheim::ReturnAnalyse,
              "Die Ergebnisliste braucht den Dashboard-Schlüssel. Trag ihn als Listenschlüssel "
              "auf der Lehrer-Seite der Einstellungen ein.");
    // Switching to language 0 and fetching again gives the same message in English.
    AktSprache = 0;
    SetCurrentLanguage(Language[0]);
    Geheim::LadeCodeServerListe("h");
    EXPECT_EQ(Geheim::ReturnAnalyse,
              "The result list needs the dashboard key. Enter it as the list key on the teacher "
              "page of the settings.");
}

TEST_F(CodeClient, SteppingMovesThroughTheListAndStopsAtItsEnds) {
    const std::string kLineC = "CODE|07 Mar 2026|Cleo|A|2|50|110|0|0|1|0";
    replyWith(kLine + "\n" + kLineB + "\n" + kLineC + "\n");
    // Entry 0 is the newest line. A step that would leave the list keeps the entry shown; for
    // example, -3 from entry 2 would give -1, so entry 2 stays.
    Geheim::LadeCodeServerListe("h");  // [Cleo, Ben, Anna], Cleo shown
    struct Step {
        const char* what;
        int step;
        const char* shown;
    };
    const Step steps[] = {
        {"back from the start goes nowhere", -1, "Cleo"},
        {"the first step forward goes to entry 1", +1, "Ben"},
        {"on to the oldest", +1, "Anna"},
        {"past the end goes nowhere", +1, "Anna"},
        {"two at once past the start goes nowhere", -3, "Anna"},
        {"back to the newest", -2, "Cleo"},
    };
    for (const Step& s : steps) {
        Geheim::holeCodeZeile(s.step);
        EXPECT_NE(Geheim::ReturnAnalyse.find(std::string("<b>") + s.shown + "</b>"),
                  std::string::npos)
            << s.what;
    }
}

TEST_F(CodeClient, WithoutAnInstalledClientNothingIsReached) {
    NetPlatform::install(nullptr);
    EXPECT_EQ(SendeProtokoll("h", CodeServerPfad, kLine), 0);
    EXPECT_TRUE(server.hosts.empty());
}

}  // namespace

namespace {

std::string outboxLine(size_t n) {
    // Lines differ only in their fifth field, which holds n.
    return "CODE|05 Mar 2026|Anna|A|" + std::to_string(n) + "|47|127|1|2|1|42";
}

TEST_F(CodeClient, TheOutboxKeepsItsNewestThousandLinesAndSaysWhatItDropped) {
    server.reachable = false;
    std::string full;
    // The outbox is filled to kMaxOutboxLines with lines numbered 1 onward.
    for (size_t n = 1; n <= kMaxOutboxLines; ++n) full += outboxLine(n) + "\n";
    ASSERT_TRUE(Files::writeBytes(OutboxPath(), full));
    DiagnosticsCapture capture;
    EXPECT_EQ(ReportThroughOutbox("results.example", CodeServerPfad, outboxLine(1001)),
              kReportKept);
    std::vector<std::string> kept = OutboxLines();
    ASSERT_EQ(kept.size(), kMaxOutboxLines);
    EXPECT_EQ(kept.front(), outboxLine(2));
    EXPECT_EQ(kept.back(), outboxLine(1001));
    const std::string said = capture.take();
    EXPECT_NE(said.find("the oldest 1 dropped"), std::string::npos) << said;
    EXPECT_NE(said.find("1000 wait in"), std::string::npos) << said;
    // After the first failed connection the remaining lines are not tried.
    EXPECT_EQ(server.hosts.size(), 1u) << "an unreachable server is asked once, not per line";
}

TEST_F(CodeClient, TheOutboxSendsOldestFirstAndStopsAtTheFirstLineTheServerCannotTakeNow) {
    struct Case {
        const char* what;
        std::string head;
        int delivery;
        size_t left, refused;
    };
    const Case cases[] = {
        {"taken", "HTTP/1.0 200 OK\r\n", kReportSent, 0, 0},
        {"the server is busy", "HTTP/1.0 503 Service Unavailable\r\n", kReportKept, 3, 0},
        {"too many reports", "HTTP/1.0 429 Too Many Requests\r\n", kReportKept, 3, 0},
        {"refused as no result", "HTTP/1.0 400 Bad Request\r\n", kReportLost, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.requests.clear();
        // The refused file is removed before each case so that counts from earlier cases do not
        // add up.
        std::remove((AppPfad + kRefusedFile).c_str());
        ASSERT_TRUE(Files::writeBytes(OutboxPath(), kLine + "\n" + kLineB + "\n"));
        replyWith("", c.head);
        // The new line holds a line end, which is stored as a blank and joins the two outbox lines
        // as the third and newest.
        EXPECT_EQ(ReportThroughOutbox("results.example", CodeServerPfad, "CODE|a line\nbroken"),
                  c.delivery);
        EXPECT_EQ(OutboxLines().size(), c.left);
        EXPECT_EQ(Files::lines(Files::readBytes(AppPfad + kRefusedFile).value_or("")).size(),
                  c.refused);
        ASSERT_FALSE(server.requests.empty());
        EXPECT_NE(server.requests[0].find("Anna"), std::string::npos) << "the oldest goes first";
        EXPECT_EQ(server.requests.size(), c.left > 0 ? 1u : 3u);
        if (c.left == 3) EXPECT_EQ(OutboxLines().back(), "CODE|a line broken");
    }
}

}  // namespace
