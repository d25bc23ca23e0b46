#include "resultcode/CodeServer.h"

#include <algorithm>
#include <memory>

#include "platform/Diagnostics.h"
#include "platform/Net.h"
#include "settings/IniClass.h"
#include "text/Text.h"

const std::string CodeServerName = "lesmora-code.local";
const std::string CodeServerPfad = "/code/code.php?code=";
const std::string CodeListePfad = "/code/CodeDaten.txt";

namespace {
constexpr size_t kMaxHeaderBytes = 64 * 1024;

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

size_t headEnd(const std::string& bytes, size_t& separatorLength) {
    size_t crlf = bytes.find("\r\n\r\n"), lf = bytes.find("\n\n");
    if (crlf != std::string::npos && (lf == std::string::npos || crlf < lf)) {
        separatorLength = 4;
        return crlf;
    }
    separatorLength = 2;
    return lf;
}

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
        size_t end = headEnd(bytes, separatorLength);
        if (end != std::string::npos) {
            head.complete = true;
            head.status = replyStatus(bytes);
            head.contentLength = contentLengthOf(bytes.substr(0, end));
            head.afterHead = bytes.substr(end + separatorLength);
            return head;
        }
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
        head.status = replyStatus(bytes);
        return head;
    }
}

// Connects and sends the GET; null when either failed.
std::unique_ptr<NetConnection> request(const std::string& server, const std::string& target,
                                       const std::string& schluessel = "") {
    HostAndPort address = hostAndPort(server);
    auto connection = NetPlatform::client().connect(address.host, address.port, kRequestBudget);
    if (!connection) return nullptr;
    if (!connection->send(requestFor(server, target, schluessel))) return nullptr;
    return connection;
}

// How much of the list one read takes at most.
constexpr size_t kListReadBytes = 256 * 1024;

}  // namespace

std::string CodeListenSchluessel() {
    std::string schluessel = IniClass::Lesen("", "Allgemein", "CodeListenSchluessel");
    size_t first = schluessel.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = schluessel.find_last_not_of(" \t");
    return schluessel.substr(first, last - first + 1);
}

std::string CodeServerAdresse() {
    std::string server = IniClass::Lesen("", "Allgemein", "CodeServer");
    size_t first = server.find_first_not_of(" \t");
    if (first == std::string::npos) return CodeServerName;
    size_t last = server.find_last_not_of(" \t");
    return server.substr(first, last - first + 1);
}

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

std::string requestTarget(const std::string& pfad, const std::string& text) {
    std::string target = pfad;
    for (char c : text) target += c == ' ' ? std::string("%20") : std::string(1, c);
    return target;
}

std::string requestFor(const std::string& server, const std::string& target,
                       const std::string& schluessel) {
    std::string request = "GET " + target + " HTTP/1.0\r\nHost: " + server + "\r\n";
    if (!schluessel.empty()) request += "Authorization: Bearer " + schluessel + "\r\n";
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

bool keepNewestBytes(std::string& body) {
    if (body.size() <= kMaxListBytes) return false;
    // The first line start at or after the cut: the line the cut falls into goes whole.
    const size_t cut = body.size() - kMaxListBytes;
    const size_t lineEnd = body.find('\n', cut - 1);
    body.erase(0, lineEnd == std::string::npos ? body.size() : lineEnd + 1);
    return true;
}

int SendeProtokoll(const std::string& server, const std::string& pfad, const std::string& text) {
    auto connection = request(server, requestTarget(pfad, text));
    if (!connection) return 0;
    Head head = readHead(*connection, server);
    if (head.status >= 200 && head.status < 300) return 1;
    if (head.status != 0)
        diagnostic() << "code server: " << server << " refused the report (" << head.status << ")";
    return 0;
}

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
    size_t received = body.size();
    bool whole = false, cut = keepNewestBytes(body);
    const bool sized = head.contentLength >= 0;
    const size_t length = sized ? static_cast<size_t>(head.contentLength) : 0;
    for (;;) {
        if (sized && received >= length) {
            body.resize(body.size() - std::min(body.size(), received - length));
            whole = true;
            break;
        }
        const size_t before = body.size();
        NetConnection::Read read = connection->read(body, kListReadBytes);
        if (read == NetConnection::Read::Data) {
            received += body.size() - before;
            cut = keepNewestBytes(body) || cut;
            continue;
        }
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
