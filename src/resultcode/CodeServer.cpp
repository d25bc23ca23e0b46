/*
 * Talks HTTP/1.0 to the code server over plain connections: it reports results as GET query text
 * and fetches a text list whose newest lines are kept. readHead parses the status and headers
 * within a size bound and passes on any body bytes that came with them; Austausch and
 * HoleTextZeilen then read the body under their own limits. Results first go to an outbox file,
 * one line each with an optional tab and class code. SendOutbox sends those lines in order,
 * removes each one that is taken or refused for good, and stops at the first that must wait.
 */
#include "resultcode/CodeServer.h"

#include <algorithm>
#include <memory>

#include "data/Daten.h"
#include "data/Files.h"
#include "platform/Diagnostics.h"
#include "platform/Net.h"
#include "resultcode/Klasse.h"
#include "settings/FileLock.h"
#include "settings/IniClass.h"
#include "text/Text.h"

const std::string CodeServerName = "lesmora-code.local";
const std::string CodeServerPfad = "/code/code.php?code=";
const std::string CodeListePfad = "/code/CodeDaten.txt";

namespace {
constexpr size_t kMaxHeaderBytes = 64 * 1024;

// One to five ASCII digits, so stoi cannot overflow: "8080" passes, "123456" and "" fail.
bool allDigits(const std::string& text) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The reply's head: the status line and the header lines up to the empty line.
struct Head {
    bool complete = false;  // the empty line after the headers came
    int status = 0;         // 0: no HTTP status line
    std::string afterHead;  // bytes read beyond the head (the start of the body)
    long contentLength = -1;
};

// Picks whichever terminator comes first, CRLF CRLF or LF LF, and reports its length so the body
// starts right after it; npos when neither came.
size_t headEnd(const std::string& bytes, size_t& separatorLength) {
    size_t crlf = bytes.find("\r\n\r\n"), lf = bytes.find("\n\n");
    if (crlf != std::string::npos && (lf == std::string::npos || crlf < lf)) {
        separatorLength = 4;
        return crlf;
    }
    separatorLength = 2;
    return lf;
}

// The leading newline in the key matches only a header line's start; stol takes the leading
// digits, so "\nContent-Length: 42\r" gives 42, and no digits give -1.
long contentLengthOf(const std::string& head) {
    const std::string key = "\ncontent-length:";
    size_t at = text::asciiLower(head).find(key);
    if (at == std::string::npos) return -1;
    try {
        return std::stol(head.substr(at + key.size()));
    } catch (...) {
        return -1;
    }
}

// Reads the head of the reply. A reply that does not begin like HTTP is cut at once.
Head readHead(NetConnection& connection, const std::string& server) {
    Head head;
    std::string bytes;
    for (;;) {
        size_t separatorLength = 0;
        // Checked before each read, so a head already complete in the buffer returns without
        // waiting for more.
        size_t end = headEnd(bytes, separatorLength);
        if (end != std::string::npos) {
            head.complete = true;
            head.status = replyStatus(bytes);
            head.contentLength = contentLengthOf(bytes.substr(0, end));
            head.afterHead = bytes.substr(end + separatorLength);
            return head;
        }
        // Five bytes are enough to reject a non-HTTP reply before its whole head arrives.
        if (bytes.size() >= 5 && bytes.compare(0, 5, "HTTP/") != 0) {
            diagnostic() << "code server: " << server << " did not answer in HTTP, reply cut";
            return head;
        }
        if (bytes.size() > kMaxHeaderBytes) {
            diagnostic() << "code server: the reply's header from " << server
                         << " is too long, cut";
            return head;
        }
        NetConnection::Read read = connection.read(bytes, kMaxHeaderBytes);
        if (read == NetConnection::Read::Data) continue;
        if (read == NetConnection::Read::TimedOut)
            diagnostic() << "code server: no reply from " << server << " in time";
        else
            diagnostic() << "code server: " << server << " ended the reply in its header";
        // A broken-off head still yields a status if its first line came whole, but complete stays
        // false.
        head.status = replyStatus(bytes);
        return head;
    }
}

// Connects and sends the GET; null when either failed.
std::unique_ptr<NetConnection> sendRequest(const std::string& server, const std::string& bytes) {
    HostAndPort address = hostAndPort(server);
    auto connection = NetPlatform::client().connect(address.host, address.port, kRequestBudget);
    if (!connection) return nullptr;
    if (!connection->send(bytes)) return nullptr;
    return connection;
}

std::unique_ptr<NetConnection> request(const std::string& server, const std::string& target,
                                       const std::string& schluessel = "",
                                       const std::string& klasse = "") {
    return sendRequest(server, requestFor(server, target, schluessel, klasse));
}

// How much of the list one read takes at most.
constexpr size_t kListReadBytes = 256 * 1024;

}  // namespace

// Trims spaces and tabs; an all-blank setting gives an empty key, which sends no Authorization
// line.
std::string CodeListenSchluessel() {
    std::string schluessel = IniClass::Lesen("", "Allgemein", "CodeListenSchluessel");
    size_t first = schluessel.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = schluessel.find_last_not_of(" \t");
    return schluessel.substr(first, last - first + 1);
}

// Same trimming; a blank setting falls back to CodeServerName.
std::string CodeServerAdresse() {
    std::string server = IniClass::Lesen("", "Allgemein", "CodeServer");
    size_t first = server.find_first_not_of(" \t");
    if (first == std::string::npos) return CodeServerName;
    size_t last = server.find_last_not_of(" \t");
    return server.substr(first, last - first + 1);
}

// Splits off an optional port, otherwise 80: "[::1]:8080" gives host ::1 and port 8080, "a:b:c"
// has several colons and stays whole as the host, and "host:0" or "host:x" keeps 80 with a
// message.
HostAndPort hostAndPort(const std::string& server) {
    HostAndPort address{server, 80};
    std::string port;
    if (!server.empty() && server[0] == '[') {
        size_t close = server.find(']');
        if (close != std::string::npos) {
            address.host = server.substr(1, close - 1);
            if (close + 1 < server.size() && server[close + 1] == ':')
                port = server.substr(close + 2);
        }
    } else if (size_t colon = server.rfind(':');
               colon != std::string::npos && server.find(':') == colon) {
        address.host = server.substr(0, colon);
        port = server.substr(colon + 1);
    }
    if (allDigits(port) && std::stoi(port) > 0 && std::stoi(port) < 65536)
        address.port = std::stoi(port);
    else if (!port.empty())
        diagnostic() << "code server: \"" << port << "\" is no port, port 80 is used";
    return address;
}

// Only spaces are escaped: pfad "/p?code=" with text "a b" gives "/p?code=a%20b".
std::string requestTarget(const std::string& pfad, const std::string& text) {
    std::string target = pfad;
    for (char c : text) target += c == ' ' ? std::string("%20") : std::string(1, c);
    return target;
}

std::string requestFor(const std::string& server, const std::string& target,
                       const std::string& schluessel, const std::string& klasse) {
    // HTTP/1.0, so by default the server ends the connection after the reply; the final empty line
    // closes the head.
    std::string request = "GET " + target + " HTTP/1.0\r\nHost: " + server + "\r\n";
    if (!schluessel.empty()) request += "Authorization: Bearer " + schluessel + "\r\n";
    if (!klasse.empty()) request += "X-Lesmora-Class: " + klasse + "\r\n";
    return request + "\r\n";
}

int replyStatus(const std::string& bytes) {
    // Only a whole first line counts: "HTTP/1.1 200" may still go on as "2001".
    size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string::npos) return 0;
    std::string line = bytes.substr(0, lineEnd);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string prefix = "HTTP/1.";
    if (line.size() < 12 || line.compare(0, prefix.size(), prefix) != 0) return 0;
    if (!text::isDigits(line.substr(7, 1)) || line[8] != ' ') return 0;
    if (!text::isDigits(line.substr(9, 3))) return 0;
    if (line.size() > 12 && line[12] != ' ') return 0;
    int status = std::stoi(line.substr(9, 3));
    return status >= 100 && status <= 599 ? status : 0;
}

// A last line without LF counts only when whole is true, so a broken-off tail is dropped; beyond
// kMaxListLines the first lines go, and their count goes to dropped when it is given.
std::vector<std::string> newestLines(const std::string& body, bool whole, size_t* dropped) {
    std::vector<std::string> zeilen;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos && !whole) break;
        std::string line = body.substr(start, end == std::string::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        zeilen.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const size_t extra = zeilen.size() > kMaxListLines ? zeilen.size() - kMaxListLines : 0;
    zeilen.erase(zeilen.begin(), zeilen.begin() + static_cast<long>(extra));
    if (dropped) *dropped = extra;
    return zeilen;
}

// With a bound of 10 and a 14-byte body the cut is 4; the search starts at byte 3, so a newline
// there keeps everything from byte 4, and otherwise the rest of that line goes too. Returns true
// only when something was cut.
bool keepNewestBytes(std::string& body) {
    if (body.size() <= kMaxListBytes) return false;
    // The first line start at or after the cut: the line the cut falls into goes whole.
    const size_t cut = body.size() - kMaxListBytes;
    const size_t lineEnd = body.find('\n', cut - 1);
    body.erase(0, lineEnd == std::string::npos ? body.size() : lineEnd + 1);
    return true;
}

// Returns only the status, without reading the body; 0 for no connection or no status line.
int ReportStatus(const std::string& server, const std::string& pfad, const std::string& text,
                 const std::string& klasse) {
    auto connection = request(server, requestTarget(pfad, text), "", klasse);
    if (!connection) return 0;
    return readHead(*connection, server).status;
}

// Sends a prepared request and reads the body up to Content-Length or the connection's end,
// keeping at most most bytes; 0 when the connection or the head fails.
int Austausch(const std::string& server, const std::string& anfrage, std::string& body,
              size_t most) {
    body.clear();
    auto connection = sendRequest(server, anfrage);
    if (!connection) return 0;
    Head head = readHead(*connection, server);
    if (!head.complete) return 0;
    body = std::move(head.afterHead);
    const size_t length =
        head.contentLength >= 0 ? static_cast<size_t>(head.contentLength) : std::string::npos;
    // One extra byte shows an overlong reply: most 100 with a 150-byte body stops at 101 bytes,
    // and the cut below trims it to 100.
    while (body.size() < std::min(length, most + 1)) {
        if (connection->read(body, most + 1 - body.size()) != NetConnection::Read::Data) break;
    }
    if (body.size() > most) {
        diagnostic() << "code server: the reply from " << server << " is longer than " << most
                     << " bytes, cut";
        body.resize(most);
    }
    // Bytes past Content-Length that arrived with the head are dropped.
    if (length != std::string::npos && body.size() > length) body.resize(length);
    return head.status;
}

namespace {
bool taken(int status) {
    return status >= 200 && status < 300;
}
}  // namespace

// 1 when taken, else 0; a message comes only when a status was actually received.
int SendeProtokoll(const std::string& server, const std::string& pfad, const std::string& text) {
    const int status = ReportStatus(server, pfad, text);
    if (taken(status)) return 1;
    if (status != 0)
        diagnostic() << "code server: " << server << " refused the report (" << status << ")";
    return 0;
}

namespace {

// The server looked at the line and will never take it; anything else (no answer, busy,
// a server error, a proxy in the way) may pass later.
bool refusedForGood(int status) {
    return status == 400 || status == 413 || status == 414 || status == 422;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Empty lines are dropped, so a missing or empty file gives no lines.
std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    for (std::string& line : Files::lines(Files::readBytes(path).value_or("")))
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// Appends under the file's lock; the oldest lines go when the file is full.
bool appendLine(const std::string& path, const std::string& line) {
    // Read, change and write all happen under one lock; when full, appending one line drops
    // exactly the oldest one.
    FileLock lock(path);
    std::vector<std::string> lines = readLines(path);
    lines.push_back(line);
    if (lines.size() > kMaxOutboxLines) {
        const size_t dropped = lines.size() - kMaxOutboxLines;
        diagnostic() << "code server: " << path << " holds more than " << kMaxOutboxLines
                     << " results, the oldest " << dropped << " dropped";
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(dropped));
    }
    return Files::writeBytes(path, joined(lines));
}

// Takes the first copy of the line out, under the file's lock: another copy of the
// program may have added lines since this one read the file.
void removeLine(const std::string& path, const std::string& line) {
    FileLock lock(path);
    std::vector<std::string> lines = readLines(path);
    // Only the first equal line goes, so a duplicate result stays for a later send.
    auto found = std::find(lines.begin(), lines.end(), line);
    if (found == lines.end()) return;
    lines.erase(found);
    if (!Files::writeBytes(path, joined(lines)))
        diagnostic() << "code server: " << path << " cannot be written; a sent result may go again";
}

}  // namespace

std::string OutboxPath() {
    return AppPfad + kOutboxFile;
}

std::vector<std::string> OutboxLines() {
    return readLines(OutboxPath());
}

namespace {
// An outbox line is the result, then, when it was made in a class, a tab and the class code.
std::pair<std::string, std::string> resultAndClass(const std::string& line) {
    // Splits at the last tab; ReportThroughOutbox turns tabs in a result into spaces, so the split
    // cannot fall inside it.
    const size_t tab = line.rfind('\t');
    if (tab == std::string::npos) return {line, ""};
    return {line.substr(0, tab), line.substr(tab + 1)};
}
}  // namespace

// Works on a snapshot read once, and each line leaves the file only after its answer. With lines
// A, B, C where B gets 503, A is sent and removed, waiting becomes 2 and C is not tried.
OutboxRun SendOutbox(const std::string& server, const std::string& pfad) {
    OutboxRun run;
    const std::vector<std::string> lines = OutboxLines();
    for (size_t at = 0; at < lines.size(); ++at) {
        const auto [result, klasse] = resultAndClass(lines[at]);
        const int status = ReportStatus(server, pfad, result, klasse);
        if (taken(status)) {
            removeLine(OutboxPath(), lines[at]);
            ++run.sent;
            run.last = kReportSent;
        } else if (refusedForGood(status)) {
            diagnostic() << "code server: " << server << " refused the result \"" << lines[at]
                         << "\" (" << status << "); it is kept in " << kRefusedFile
                         << " and not sent again";
            appendLine(AppPfad + kRefusedFile, lines[at]);
            removeLine(OutboxPath(), lines[at]);
            ++run.refused;
            run.last = kReportLost;
        } else {
            // Counts this line and all after it; stopping keeps the sending order.
            run.waiting = lines.size() - at;
            run.last = kReportKept;
            // True only when no status came at all, not for a server error.
            run.unreachable = status == 0;
            diagnostic() << "code server: " << server << " cannot take results now"
                         << (status != 0 ? " (" + std::to_string(status) + ")" : std::string())
                         << "; " << run.waiting << " wait in " << OutboxPath();
            break;
        }
    }
    if (run.sent > 0)
        diagnostic() << "code server: " << run.sent << " results from the outbox sent to "
                     << server;
    return run;
}

// Queues the result with the current class code, then sends the whole outbox and returns how its
// last handled line fared; an unreachable server gives kReportKept.
int ReportThroughOutbox(const std::string& server, const std::string& pfad,
                        const std::string& text) {
    // One result a line: a line end inside would cut it in two.
    std::string line = text;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    const std::string klasse = KlassenCode();
    if (!appendLine(OutboxPath(), klasse.empty() ? line : line + "\t" + klasse)) {
        // Without the outbox the result goes out now or not at all.
        diagnostic() << "code server: the outbox cannot be written, the result is sent once";
        return taken(ReportStatus(server, pfad, line, klasse)) ? kReportSent : kReportLost;
    }
    return SendOutbox(server, pfad).last;
}

// Fetches the list with the key as bearer token: 200 with lines, another status with none, or 0
// without a connection or a complete head.
int HoleTextZeilen(const std::string& server, const std::string& pfad,
                   const std::string& schluessel, std::vector<std::string>& zeilen) {
    zeilen.clear();
    auto connection = request(server, requestTarget(pfad, ""), schluessel);
    if (!connection) return 0;
    Head head = readHead(*connection, server);
    if (!head.complete || head.status != 200) {
        if (head.status != 0)
            diagnostic() << "code server: " << server << pfad << " answered " << head.status;
        return head.complete ? head.status : 0;
    }
    // The newest lines are the last ones: a list too long is read to its end (within the
    // request's bound) and its oldest part dropped on the way.
    std::string body = std::move(head.afterHead);
    // Counts every body byte read, including bytes later cut away, so it stays comparable with
    // Content-Length.
    size_t received = body.size();
    bool whole = false, cut = keepNewestBytes(body);
    const bool sized = head.contentLength >= 0;
    const size_t length = sized ? static_cast<size_t>(head.contentLength) : 0;
    for (;;) {
        if (sized && received >= length) {
            // Bytes beyond Content-Length sit at the end of body: a length of 1000 with 1010
            // received drops the last 10.
            body.resize(body.size() - std::min(body.size(), received - length));
            whole = true;
            break;
        }
        const size_t before = body.size();
        NetConnection::Read read = connection->read(body, kListReadBytes);
        if (read == NetConnection::Read::Data) {
            received += body.size() - before;
            // Trimmed after every read, so body stays near kMaxListBytes plus one read.
            cut = keepNewestBytes(body) || cut;
            continue;
        }
        // Without Content-Length the connection's end completes the list; otherwise an early end
        // or a timeout leaves an unfinished last line, which newestLines drops.
        whole = read == NetConnection::Read::End && !sized;
        if (!whole)
            diagnostic() << "code server: the list from " << server
                         << " broke off, its whole lines are kept";
        break;
    }
    if (cut)
        diagnostic() << "code server: the list from " << server << " is larger than "
                     << kMaxListBytes << " bytes, its newest part is kept";
    size_t dropped = 0;
    zeilen = newestLines(body, whole, &dropped);
    if (dropped > 0)
        diagnostic() << "code server: the list from " << server << " has more than "
                     << kMaxListLines << " lines, the newest " << kMaxListLines << " are kept";
    return 200;
}
