/*
 * Talks to the class side of the result server. Each request is built as raw HTTP/1.0 text by
 * request, handed to Austausch with a reply bound, and its status and body are turned into a
 * KlassenAntwort by answerOf. HoleAuftraege, HoleLektionsDatei, MeldeErledigt and SendePraxis
 * differ only in their target and form fields, which are all built from KlassenFelder and
 * percent-encoded values. Assignment replies are split into bar-separated fields and checked line
 * by line, so a malformed line is logged and skipped without losing the rest of the list. Nothing
 * is kept between calls; the class code and the sharing choice are read from the settings each
 * time.
 */
#include "resultcode/Klasse.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

#include "data/Files.h"
#include "platform/Diagnostics.h"
#include "resultcode/CodeServer.h"
#include "settings/IniClass.h"
#include "text/Percent.h"
#include "text/Text.h"

namespace {

// An assignment list or a lesson file longer than this is no answer of a class server.
constexpr size_t kLongestReply = 512 * 1024;

// Splits at every '|' and keeps empty fields: "A||B" gives "A", "", "B". A line without a bar
// gives one field, so the result is never empty and teile[0] can always be read.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> teile;
    size_t start = 0;
    for (;;) {
        const size_t bar = line.find('|', start);
        teile.push_back(line.substr(start, bar - start));
        if (bar == std::string::npos) return teile;
        start = bar + 1;
    }
}

// Accepts only digit strings of at most 15 characters, so std::stoll cannot overflow and never
// meets a sign or a blank; anything else gives no value.
std::optional<int64_t> number(const std::string& text) {
    if (!text::isDigits(text) || text.size() > 15) return std::nullopt;
    return std::stoll(text);
}

// A body turns the request into a form POST with its Content-Length counted in bytes. The blank
// line before the body ends the headers.
std::string request(const std::string& server, const std::string& target, const std::string& body) {
    std::string anfrage =
        (body.empty() ? "GET " : "POST ") + target + " HTTP/1.0\r\nHost: " + server + "\r\n";
    if (!body.empty())
        anfrage += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n";
    return anfrage + "\r\n" + body;
}

// Stops at the first CR or LF and keeps at most 80 characters for the diagnostic; a text with no
// line break is cut at 80.
std::string firstLine(const std::string& text) {
    return text.substr(0, std::min<size_t>(text.find_first_of("\r\n"), 80));
}

// Status 0 is Austausch's "no reply". Any other status outside 2xx and 404, including 1xx and 3xx,
// counts as a refusal.
KlassenAntwort answerOf(int status, const std::string& body) {
    if (status == 0) return KlassenAntwort::KeinServer;
    if (status >= 200 && status < 300) return KlassenAntwort::Ok;
    // The class server says "no class has this join code"; an older server knows no /api/
    // at all and says 404 without it.
    if (status == 404)
        return body.find("join code") != std::string::npos ? KlassenAntwort::KeineKlasse
                                                           : KlassenAntwort::KeinLehrer;
    return KlassenAntwort::Abgelehnt;
}

}  // namespace

// Blanks and "-" are dropped and small letters are raised; any other character outside
// kKlassenBuchstaben rejects the whole code. For example, "acd-efh" gives "ACDEFH", but "abc-def"
// gives "" because B is not a join letter.
std::string NormalKlassenCode(const std::string& getippt) {
    std::string code;
    for (char c : getippt) {
        if (c == ' ' || c == '-') continue;
        const char gross = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        // strchr finds the string's terminator when asked for '\0', so that character has to be
        // rejected on its own.
        if (gross == '\0' || !std::strchr(kKlassenBuchstaben, gross)) return "";
        code += gross;
    }
    return code.size() == kKlassenCodeLaenge ? code : "";
}

std::string KlassenCode() {
    return NormalKlassenCode(IniClass::Lesen("", "Allgemein", kKlassenCodeSchluessel));
}

bool PraxisTeilen() {
    return IniClass::Value("", "Allgemein", kPraxisTeilenSchluessel) == 1;
}

std::vector<Auftrag> LiesAuftraege(const std::string& text) {
    std::vector<Auftrag> auftraege;
    for (const std::string& zeile : Files::lines(text)) {
        if (zeile.empty()) continue;
        const std::vector<std::string> teile = fields(zeile);
        // The short-circuit order matters: fields 3 to 6 are read only after the id and the lesson
        // were parsed, and parsing them needs at least seven fields.
        const auto id = teile.size() >= 7 ? number(teile[1]) : std::nullopt;
        const auto lektion = teile.size() >= 7 ? number(teile[5]) : std::nullopt;
        if (teile[0] != "ASSIGNMENT" || !id || !lektion || (teile[3] != "0" && teile[3] != "1")) {
            diagnostic() << "class: the assignment line \"" << zeile << "\" is not understood";
            continue;
        }
        // Fields after the seventh are joined back with '|', so a title may itself contain bars.
        std::string titel = teile[6];
        for (size_t i = 7; i < teile.size(); ++i) titel += "|" + teile[i];
        auftraege.push_back(
            {*id, teile[2], teile[3] == "1", teile[4], static_cast<int>(*lektion), titel});
    }
    return auftraege;
}

std::string FormWert(const std::string& text) {
    return text::percentEncode(text);
}

std::string KlassenFelder(const std::string& code, const std::string& learner) {
    return "class=" + FormWert(code) + "&learner=" + FormWert(learner);
}

KlassenErgebnis KlassenAnfrage(const std::string& server, const std::string& target,
                               const std::string& body) {
    KlassenErgebnis ergebnis;
    // The reply is bounded by kLongestReply. The status decides the answer; the body is looked at
    // only to tell the two kinds of 404 apart.
    ergebnis.Status =
        Austausch(server, request(server, target, body), ergebnis.Text, kLongestReply);
    ergebnis.Antwort = answerOf(ergebnis.Status, ergebnis.Text);
    // Only the path is logged: the query, which holds the class code and the learner name, is cut
    // off at '?'.
    if (ergebnis.Antwort != KlassenAntwort::Ok)
        diagnostic() << "class: " << server << target.substr(0, target.find('?')) << " answered "
                     << (ergebnis.Status == 0
                             ? std::string("nothing")
                             : std::to_string(ergebnis.Status) + " " + firstLine(ergebnis.Text));
    return ergebnis;
}

KlassenErgebnis HoleAuftraege(const std::string& server, const std::string& code,
                              const std::string& learner, std::vector<Auftrag>& auftraege) {
    // Cleared first, so any answer other than Ok leaves the caller with an empty list.
    auftraege.clear();
    KlassenErgebnis ergebnis =
        KlassenAnfrage(server, "/api/assignments?" + KlassenFelder(code, learner));
    if (ergebnis.Antwort == KlassenAntwort::Ok) auftraege = LiesAuftraege(ergebnis.Text);
    return ergebnis;
}

KlassenErgebnis HoleLektionsDatei(const std::string& server, const std::string& code,
                                  const std::string& learner, int64_t auftrag) {
    return KlassenAnfrage(server, "/api/lesson?" + KlassenFelder(code, learner) +
                                      "&assignment=" + std::to_string(auftrag));
}

KlassenErgebnis MeldeErledigt(const std::string& server, const std::string& code,
                              const std::string& learner, int64_t auftrag) {
    // A POST: the same fields that the GETs put in the query go in the body here.
    return KlassenAnfrage(server, "/api/done",
                          KlassenFelder(code, learner) + "&assignment=" + std::to_string(auftrag));
}

// A day with no missed notes ends its line with an empty field: 30 minutes with none missed gives
// the day, "|30|" and nothing after.
std::string PraxisZeilen(const std::vector<PraxisTag>& tage) {
    std::string text;
    for (const PraxisTag& tag : tage) {
        std::string verfehlt;
        for (const auto& [note, anzahl] : tag.Verfehlt)
            verfehlt += (verfehlt.empty() ? "" : ",") + note + ":" + std::to_string(anzahl);
        text += tag.Tag + "|" + std::to_string(tag.Minuten) + "|" + verfehlt + "\n";
    }
    return text;
}

KlassenErgebnis SendePraxis(const std::string& server, const std::string& code,
                            const std::string& learner, bool teilen,
                            const std::vector<PraxisTag>& tage) {
    // The days text is percent-encoded as a whole, so its bars, commas and line breaks survive
    // inside the form body.
    return KlassenAnfrage(server, "/api/practice",
                          KlassenFelder(code, learner) + "&share=" + (teilen ? "1" : "0") +
                              "&days=" + FormWert(PraxisZeilen(tage)));
}

std::string KlassenMeldung(KlassenAntwort antwort) {
    switch (antwort) {
        case KlassenAntwort::Ok:
            return "";
        case KlassenAntwort::KeinServer:
            return "{{The result server cannot be reached; your class's assignments come when "
                   "it can.}}";
        case KlassenAntwort::KeineKlasse:
            return "{{The server knows no class of this code. Check the class code on the "
                   "teacher page of the settings.}}";
        case KlassenAntwort::KeinLehrer:
            return "{{The result server keeps no classes.}}";
        case KlassenAntwort::Abgelehnt:
            return "{{The result server refused the class's request.}}";
    }
    // Reached only for a value outside the enumerators.
    return "";
}
