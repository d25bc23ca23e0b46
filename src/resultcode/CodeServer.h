#pragma once
// Requests to the result-code server: a result line or the mouse time is reported with
// one HTTP/1.0 GET, and the list of result lines is fetched the same way. Every request,
// name lookup included, ends within kRequestBudget; the connection itself comes from the
// platform's network client.

#include <chrono>
#include <string>
#include <vector>

// The host name of the result-code server when the settings name none.
extern const std::string CodeServerName;
// The path a result line is appended to.
extern const std::string CodeServerPfad;
// The path of the list of result lines.
extern const std::string CodeListePfad;

// How long one request may take in all.
constexpr std::chrono::milliseconds kRequestBudget{2000};
// The most of a list that is kept: its newest (last) lines; the older rest is dropped and
// said on standard output.
constexpr size_t kMaxListLines = 10000;
constexpr size_t kMaxListBytes = 2 * 1024 * 1024;

// The list key: the setting "CodeListenSchluessel" of "Allgemein" without surrounding
// blanks. A server with a dashboard key answers the list only to a request carrying it.
std::string CodeListenSchluessel();

// The server's address: the setting "CodeServer" of "Allgemein" (host or host:port), or
// CodeServerName when it is empty.
std::string CodeServerAdresse();

// A server address taken apart: "host", "host:port", "[v6 address]:port". Port 80 where
// none is given or the given one is not a port number.
struct HostAndPort {
    std::string host;
    int port = 80;
};
HostAndPort hostAndPort(const std::string& server);

// The request target: path + text with every blank as "%20", nothing else escaped.
std::string requestTarget(const std::string& pfad, const std::string& text);
// The whole HTTP/1.0 request for a target; with a key, it carries
// "Authorization: Bearer KEY"; with a class code, "X-Lesmora-Class: CODE" (a server
// without classes passes the header by).
std::string requestFor(const std::string& server, const std::string& target,
                       const std::string& schluessel = "", const std::string& klasse = "");

// The reading of a reply, apart from the connection.
// The status of a reply's first line when that line is whole and reads exactly
// "HTTP/1.x NNN" followed by a blank or the line's end, NNN from 100 to 599; else 0.
int replyStatus(const std::string& bytes);
// The lines of a list body (without "\r"), at most the newest kMaxListLines; a last line
// without its end is kept only when the body is whole. `dropped` gets the number of older
// lines left out.
std::vector<std::string> newestLines(const std::string& body, bool whole,
                                     size_t* dropped = nullptr);
// A body grown beyond kMaxListBytes loses its oldest lines: what is kept starts at a line
// start and holds at most kMaxListBytes. True when something was dropped.
bool keepNewestBytes(std::string& body);

// Sends path + text to the server; 1 when the server said it took it (a 2xx reply),
// else 0. The reply's body is not read.
int SendeProtokoll(const std::string& server, const std::string& pfad, const std::string& text);
// The same request; the reply's status, 0 when no whole status line came. With a class
// code the report names the class.
int ReportStatus(const std::string& server, const std::string& pfad, const std::string& text,
                 const std::string& klasse = "");

// Sends a whole request and reads the reply: its status (0 when no whole head came) and
// in `body` at most `most` bytes of its body, within kRequestBudget.
int Austausch(const std::string& server, const std::string& anfrage, std::string& body,
              size_t most);

// The outbox: result lines not yet taken by the server wait in the user folder, one a
// line, oldest first, and go out before any newer line, at start-up and with every
// examination's report. A line leaves the file only once the server took it; a line the
// server refuses as not a result goes to the refused file, so it is not tried forever.
// Both files keep their newest kMaxOutboxLines lines. A result made while the learner is
// in a class carries the class code after a tab, so a result kept from before joining
// goes out as it was made.
inline const char* kOutboxFile = "Outbox.txt";
inline const char* kRefusedFile = "Outbox-refused.txt";
constexpr size_t kMaxOutboxLines = 1000;

// How one report went.
constexpr int kReportLost = 0;  // neither taken nor kept: refused, or the outbox cannot be written
constexpr int kReportSent = 1;  // the server took it
constexpr int kReportKept = 2;  // it waits in the outbox for the next try

// What one sending of the outbox did.
struct OutboxRun {
    size_t sent = 0, refused = 0, waiting = 0;
    int last = kReportKept;    // how the newest line went, when the run came to it
    bool unreachable = false;  // the run stopped because no reply came at all
};

std::string OutboxPath();
std::vector<std::string> OutboxLines();
// Sends the waiting lines in order; stops at the first the server cannot take now.
OutboxRun SendOutbox(const std::string& server, const std::string& pfad);
// Keeps the line in the outbox and sends the outbox: kReportSent, kReportKept or
// kReportLost for this line. The line names the class the settings name now.
int ReportThroughOutbox(const std::string& server, const std::string& pfad,
                        const std::string& line);

// The text lines of the body of a GET, the newest kMaxListLines lines within the newest
// kMaxListBytes bytes; a body cut short keeps its whole lines. With a key, the request
// carries it. Returns the reply's status (the lines are read only with 200); 0 when no
// whole HTTP head came.
int HoleTextZeilen(const std::string& server, const std::string& pfad,
                   const std::string& schluessel, std::vector<std::string>& zeilen);
