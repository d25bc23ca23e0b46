/*
 * Turns one exercise result into a report and reads reports back as localized HTML. CryptCode
 * builds a "|"-separated server line and passes it to the replaceable Senden hook; only when that
 * hook returns kReportSent does the learner get a notice instead of a 14-letter hand code with a
 * checksum, split into dash-joined groups. AnalyseHandCode decodes a typed code and
 * AnalyseAutoCode reads a server line; both put the values at the same indexes 1 to 9 and hand
 * them to ErstelleTextAusTeilen, which stores the text in ReturnAnalyse. LadeCodeServerListe fills
 * CodeListe newest first, and holeCodeZeile steps through it. All state is static and shared, and
 * SetzeStartwerte restores it, the today and Senden hooks included.
 */
#include "resultcode/Geheim.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "data/Daten.h"
#include "i18n/Sprache.h"
#include "music/ChromaTyp.h"
#include "music/Schluessel.h"
#include "music/Tonart.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "resultcode/CodeServer.h"
#include "resultcode/Verdict.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "text/Text.h"

// The code as it was typed, or the localized server notice when a server line is analysed.
std::string Geheim::ReturnCode;
std::string Geheim::ReturnAnalyse;
// 1 when the checksum held, else 0; ErstelleTextAusTeilen reads it, so each analysis sets it
// before building the text.
int Geheim::PruefSummeOk = 0;
std::vector<std::string> Geheim::CodeListe;
// Index into CodeListe; 0 is the newest line, because the list is stored in reverse.
int Geheim::CodeZeile = 0;
// The rating found by the last analysis, taken without its clamp mark.
int Geheim::analysedRating = 0;
// Replaceable source of the current day, used both for the server line and for the hand code's
// date pair.
std::function<CalendarDay()> Geheim::today = systemToday;
// Replaceable report sender; its result decides whether CryptCode shows the notice or a hand code.
std::function<int(const std::string&, const std::string&, const std::string&)> Geheim::Senden =
    ReportThroughOutbox;
// How the last CryptCode report went: kReportSent, kReportKept or kReportLost.
int Geheim::lastDelivery = kReportLost;

namespace {

// German: "(wurde bereits an deinen Lehrer gesendet)".
const std::string kSentNotice = "({{already sent to your teacher}})";
// Stored in ReturnCode so the analysis shows where the values came from instead of a code.
const std::string kFromServer = "{{(direct from server)}}";
const std::string kOrMore = "{{or more}}";
const std::string kListKeyNeeded =
    "{{The result list needs the dashboard key. Enter it as the list key on the teacher page "
    "of the settings.}}";
// Books are looked up in the sections "DE 1" through "DE 99" of Buch.ini.
constexpr int kLastBook = 99;

// Values outside 0..kLargestLetter are clamped, so every value fits into one capital letter.
char letter(int n) {
    return static_cast<char>('A' + std::clamp(n, 0, Geheim::kLargestLetter));
}

// The value the letter at a position (counted from 1) stands for; 0 past the end.
int letterValue(const std::string& code, size_t position) {
    // Positions count from 1, so position 1 reads code[0]; callers never pass 0.
    return position <= code.size() ? static_cast<unsigned char>(code[position - 1]) - 'A' : 0;
}

bool hasPosition(const std::string& code, size_t position) {
    return position <= code.size();
}

// A decoded count with the clamp mark when it reached the largest value of its letters.
std::string countText(int value, int largest) {
    // The mark tells the reader that the true value may have been larger than the code could hold.
    return std::to_string(value) + (value >= largest ? std::string(1, Geheim::kClampMark) : "");
}

std::string withoutMark(const std::string& teil) {
    // Gives the bare number for parsing, so "LenientInt" never sees the mark.
    return Geheim::isClamped(teil) ? teil.substr(0, teil.size() - 1) : teil;
}

// Only ASCII letters change; UTF-8 bytes of accented letters pass through untouched.
std::string toUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The next code point of a UTF-8 text; a broken sequence gives one byte as 0xFFFD.
char32_t nextCodePoint(const std::string& text, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    // The UTF-8 sequence length comes from the lead byte's high bits: 0xxxxxxx gives 1, 110xxxxx
    // 2, 1110xxxx 3, 11110xxx 4; a stray continuation byte gives 0.
    int length = lead < 0x80         ? 1
                 : (lead >> 5) == 6  ? 2
                 : (lead >> 4) == 14 ? 3
                 : (lead >> 3) == 30 ? 4
                                     : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // Keeps only the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return value;
}

// The capital A to Z a name letter is written with (accents dropped), or 0 for a
// character that is no Latin letter.
char baseLetter(char32_t c) {
    // Each table is indexed by the code point minus its first code point; a "." entry means no
    // letter.
    static const std::string kLatin1 =  // U+00C0 to U+00FF; "." for the two signs
        "AAAAAAACEEEEIIIIDNOOOOO.OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO.OUUUUYTY";
    static const std::string kExtendedA =  // U+0100 to U+017F
        "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGGGGGGHHHHIIIIIIIIIIIIJJKKKLLLLLLLLLLNNNNNNNNNOOOOOOOO"
        "RRRRRRSSSSSSSSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZS";
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c);
    char base = 0;
    if (c >= 0xC0 && c <= 0xFF) base = kLatin1[c - 0xC0];
    if (c >= 0x100 && c <= 0x17F) base = kExtendedA[c - 0x100];
    // 0xFFFD and any other code point outside both ranges yield 0, so NameInCrypt skips it.
    return base == '.' ? 0 : base;
}

char shifted(char c, int by) {
    if (c < 'A' || c > 'Z') return c;
    // The double modulo also wraps negative shifts: shifting 'A' by -1 gives ((0 - 1) % 26 + 26) %
    // 26 = 25, which is 'Z'; non-letters stay unchanged.
    return static_cast<char>('A' + ((c - 'A' + by) % 26 + 26) % 26);
}

// A field of the server line: a "|" inside a name or book would shift every later field.
std::string lineField(std::string text) {
    // For example, a name "A|B" is sent as "A/B".
    std::replace(text.begin(), text.end(), '|', '/');
    return text;
}

}  // namespace

CalendarDay systemToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900 below.
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

std::string Geheim::dateText(const CalendarDay& date) {
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[32];
    // The month is clamped, so a bad month 0 prints "Jan" and 13 prints "Dec" instead of reading
    // outside the table.
    std::snprintf(text, sizeof text, "%02d %s %d", date.day,
                  kMonths[std::clamp(date.month, 1, 12) - 1], date.year);
    return text;
}

std::string Geheim::serverLine(const std::string& name, const std::string& buch, int lektion,
                               int sekunden, int bewertung, int fehler, int tonart, int system) {
    // The field order matches the indexes ErstelleTextAusTeilen reads (1 date, 2 name, 3 book, 4
    // lesson, 5 seconds, 6 rating, 7 mistakes, 8 key, 9 staff); the teacher setting is an extra
    // eleventh field.
    std::vector<std::string> fields = {"CODE",
                                       dateText(today()),
                                       lineField(name),
                                       lineField(buch.empty() ? defaultBookLetter() : buch),
                                       std::to_string(lektion),
                                       std::to_string(sekunden),
                                       std::to_string(bewertung),
                                       std::to_string(fehler),
                                       std::to_string(tonart),
                                       std::to_string(system),
                                       std::to_string(IniClass::Value("", "Allgemein", "Lehrer"))};
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "|") + field;
    return line;
}

std::string Geheim::handCode(const std::string& name, const std::string& buch, int lektion,
                             int sekunden, int bewertung, int fehler, int tonart, int system) {
    // One letter for the book: the first of "Kurz", or the default book's when it is
    // empty or no capital, so that every later position stays in place.
    std::string kurz = toUpperAscii(buch.substr(0, 1));
    // The fallback chain (book letter, then default book letter, then "A") always yields one
    // character, keeping the code at 14 letters.
    if (kurz.empty() || kurz[0] < 'A' || kurz[0] > 'Z') kurz = toUpperAscii(defaultBookLetter());
    if (kurz.empty()) kurz = "A";
    CalendarDay now = today();
    std::string code;
    // Letter layout: 1 rating/10, 2 lesson, 3-4 date pair, 5 key, 6-8 name, 9-10 seconds pair, 11
    // staff, 12 book, 13 mistakes, 14 checksum; AnalyseHandCode reads these same positions. For
    // example, a rating of 87 gives 8, the letter 'I'.
    code += letter(std::max(bewertung, 0) / 10);
    code += letter(lektion);
    // The day and month share one pair: the 15th of month 3 gives 15 + 120 = 135, written "FK".
    code += ZweiByteCode(now.day + 40 * now.month);
    code += letter(tonart);
    code += NameInCrypt(name);
    code += ZweiByteCode(sekunden);
    code += letter(system);
    code += kurz.substr(0, 1);
    code += letter(fehler);
    // The checksum covers the 13 letters before it.
    return code + PruefSumme(code);
}

std::string Geheim::group(const std::string& code) {
    std::string grouped;
    size_t at = 0;
    // Cuts chunks of random length; when the next cut would leave no more than the chunk length,
    // the remainder becomes the last group.
    for (;;) {
        size_t length = static_cast<size_t>(Runtime::rand(2, 4));
        size_t left = code.size() - at;
        if (left < length) break;
        grouped += code.substr(at, length) + "-";
        at += length;
        // For example, with chunks of 4 on 14 letters, 2 letters are left after three chunks, so
        // the result is 4-4-4-2.
        if (length >= code.size() - at) break;
    }
    grouped += code.substr(at);
    // A dash is left at the end when the last chunk used up the code exactly.
    if (!grouped.empty() && grouped.back() == '-') grouped.pop_back();
    return grouped;
}

std::string Geheim::CryptCode(const std::string& name, const std::string& buch, int lektion,
                              int sekunden, int bewertung, int fehler, int tonart, int system) {
    std::string line = serverLine(name, buch, lektion, sekunden, bewertung, fehler, tonart, system);
    // A line kept in the outbox still returns a hand code, so the learner has a result even when
    // the report has not arrived yet.
    lastDelivery = Senden(CodeServerAdresse(), CodeServerPfad, line);
    if (lastDelivery == kReportSent) return kSentNotice;
    return group(handCode(name, buch, lektion, sekunden, bewertung, fehler, tonart, system));
}

std::string Geheim::ZweiByteCode(int n) {
    // Two base-25 letters: 135 gives 'A'+5 and 'A'+10, "FK"; values above kLargestPair are
    // clamped.
    n = std::clamp(n, 0, kLargestPair);
    return {static_cast<char>('A' + n / 25), static_cast<char>('A' + n % 25)};
}

std::string Geheim::NameInCrypt(const std::string& name) {
    std::string letters;
    // Takes the first three Latin letters of the name, with accents dropped and other characters
    // skipped.
    for (size_t at = 0; at < name.size() && letters.size() < 3;)
        if (char c = baseLetter(nextCodePoint(name, at))) letters += c;
    // A name with fewer letters is padded so the later positions stay in place.
    letters.resize(3, kNamePadding);
    for (char& c : letters) c = shifted(c, kNameShift);
    return letters;
}

std::string Geheim::CodeInName(const std::string& text) {
    std::string name = text;
    // Reverses the shift of NameInCrypt; the padding comes back as kNamePadding.
    for (char& c : name) c = shifted(c, -kNameShift);
    return name;
}

std::string Geheim::PruefSumme(const std::string& text) {
    int sum = 0;
    for (char c : text) sum += static_cast<unsigned char>(c);
    // Sums the bytes modulo 25, so the checksum letter is always 'A' to 'Y'.
    return std::string(1, static_cast<char>('A' + sum % 25));
}

int Geheim::PruefSummeCheck(const std::string& code) {
    if (code.empty()) return 0;
    std::string rest = code.substr(0, code.size() - 1);
    // Recomputes the checksum from all letters but the last and compares it with the last letter.
    return PruefSumme(rest)[0] == code.back() ? 1 : 0;
}

namespace {
int pairValue(const std::string& paar) {
    // Inverse of ZweiByteCode: "FK" gives 5 * 25 + 10 = 135.
    if (paar.size() < 2) return 0;
    return (static_cast<unsigned char>(paar[0]) - 'A') * 25 +
           (static_cast<unsigned char>(paar[1]) - 'A');
}
}  // namespace

std::string Geheim::CodeInDatum(const std::string& paar) {
    if (paar.size() < 2) return "";
    int n = pairValue(paar);
    // Splits the pair back into day and month: 135 gives day 135 % 40 = 15 and month 135 / 40 = 3,
    // so "15.3".
    return std::to_string(n % 40) + "." + std::to_string(n / 40);
}

std::string Geheim::CodeInWert(const std::string& paar) {
    if (paar.size() < 2) return "";
    return std::to_string(pairValue(paar));
}

bool Geheim::isClamped(const std::string& teil) {
    return !teil.empty() && teil.back() == kClampMark;
}

std::string Geheim::AnalyseHandCode(const std::string& code) {
    ReturnCode = code;
    std::string letters;
    // Dashes and blanks are dropped, so the random grouping and the letter case do not matter.
    for (char c : toUpperAscii(code))
        if (c != '-' && c != ' ') letters += c;
    // A code of another length cannot be checked: its positions do not line up.
    PruefSummeOk = letters.size() == 14 ? PruefSummeCheck(letters) : 0;
    // Near the end of a short code the substring comes out shorter than 2, and CodeInDatum and
    // CodeInWert then return "".
    auto pair = [&](size_t from) { return letters.substr(std::min(from - 1, letters.size()), 2); };
    // A position past the end gives an empty part instead of a 0.
    auto count = [&](size_t position, int factor, int largest) -> std::string {
        if (!hasPosition(letters, position)) return "";
        return countText(letterValue(letters, position) * factor, largest * factor);
    };
    auto plain = [&](size_t position) -> std::string {
        return hasPosition(letters, position) ? std::to_string(letterValue(letters, position)) : "";
    };
    // Index 0 stays empty so the indexes match the fields of a server line.
    std::vector<std::string> teile(10);
    std::string date = CodeInDatum(pair(3));
    // The code holds no year, so the decade is shown with a "?".
    teile[1] = date.empty() ? "" : date + ".202?";
    teile[2] = CodeInName(letters.substr(std::min<size_t>(5, letters.size()), 3));
    teile[3] = hasPosition(letters, 12) ? letters.substr(11, 1) : "";
    teile[4] = count(2, 1, kLargestLetter);
    std::string sekunden = CodeInWert(pair(9));
    // The seconds are marked as clamped once they reach kLargestPair.
    teile[5] = sekunden.empty() ? "" : countText(std::stoi(sekunden), kLargestPair);
    teile[6] = count(1, 10, kLargestLetter);
    teile[7] = count(13, 1, kLargestLetter);
    teile[8] = plain(5);
    teile[9] = plain(11);
    // The rating is taken before the text is built, from the number without its clamp mark.
    analysedRating = LenientInt(withoutMark(teile[6]));
    return ErstelleTextAusTeilen(teile);
}

std::string Geheim::AnalyseAutoCode(const std::string& zeile) {
    ReturnCode = Lokalisiere(kFromServer);  // in the language of the analysis, as its text
    // A server line has no checksum, so it counts as valid.
    PruefSummeOk = 1;
    std::vector<std::string> fields = text::split(zeile, '|');
    analysedRating = fields.size() > 6 ? LenientInt(fields[6]) : 0;
    // The rating above is set even when the line turns out not to be a result line.
    if (fields[0] != "CODE") return "";
    return ErstelleTextAusTeilen(fields);
}

std::string Geheim::bookSection(const std::string& kurz) {
    // Finds the book whose "Kurz" matches; the first matching section wins.
    for (int n = 1; n <= kLastBook; ++n) {
        std::string sektion = "DE " + std::to_string(n);
        if (IniClass::Lesen(DatenPfad + "Buch.ini", sektion, "Kurz") == kurz) return sektion;
    }
    // A section outside the scanned range, so the lookups for an unknown book find nothing there.
    return "DE " + std::to_string(kLastBook + 1);
}

std::string Geheim::bookName(const std::string& kurz, int sprache) {
    return LiesInSprache(DatenPfad + "Buch.ini", bookSection(kurz), "Name", sprache);
}

std::string Geheim::lessonName(const std::string& kurz, const std::string& lektion, int sprache) {
    // The lesson file can differ by language; the lesson's name is read from the section "Lesen"
    // plus the lesson number.
    std::string datei = LiesInSprache(DatenPfad + "Buch.ini", bookSection(kurz), "Datei", sprache);
    if (datei.empty()) return "";
    return IniClass::Lesen(DatenPfad + datei, "Lesen " + lektion, "Name");
}

std::string Geheim::staffText(const std::string& system) {
    // One key per staff, so that a language names both clefs of the grand staff in its own
    // words ("Clés de sol et de fa") where "Treble" and "Bass" joined would mix two forms.
    if (system == "1" || system == "2" || system == "3") return "{{Staff short " + system + "}}";
    const int nummer = LenientInt(system);
    // The round trip through to_string rejects text such as "04" or "5x", which is then shown
    // escaped as it stands.
    if (nummer >= 4 && std::to_string(nummer) == system && IstBekanntesSystem(nummer))
        return SchluesselFuerSystem(nummer).Token;
    return text::htmlEscape(system);
}

namespace {
bool isMinorOfASignature(int tonart, int moll) {
    return moll >= 1 && moll <= 3 && tonart >= 0 && tonart <= 11 && tonart != 6;
}
}  // namespace

std::string Geheim::keyName(int tonart, int moll) {
    if (isMinorOfASignature(tonart, moll)) return scaleText(tonart, moll);
    // Numbers outside 0..11, and 6, go to ChromaTyp's name; otherwise the major key is named.
    if (tonart < 0 || tonart > 11 || tonart == 6) return ChromaTyp::NameDerTonArt(tonart);
    return Lokalisiere(TonartNameKey(tonart, kDur));
}

std::string Geheim::scaleText(int tonart, int moll) {
    // Without a minor form 1 to 3, the name comes from ChromaTyp, not from the localized key
    // table.
    if (!isMinorOfASignature(tonart, moll)) return ChromaTyp::NameDerTonArt(tonart);
    return Lokalisiere(TonartNameKey(tonart, moll));
}

int Geheim::lessonMinorForm(const std::string& kurz, const std::string& lektion) {
    std::string datei = IniClass::Lesen(DatenPfad + "Buch.ini", bookSection(kurz), "Datei");
    if (datei.empty() || lektion.empty()) return 0;
    const std::string wert = IniClass::Lesen(DatenPfad + datei, "Lesen " + lektion, "Moll");
    // Only "1", "2" or "3" count as a minor form; anything else, an empty value included, gives 0.
    return wert == "1" || wert == "2" || wert == "3" ? wert[0] - '0' : 0;
}

std::string Geheim::staffNameKey(int system) {
    return SystemNameKey(system);
}

std::string Geheim::defaultBookLetter() {
    // The working lesson file starts as a copy of "Lektionen.ini" + language suffix.
    auto isDefaultLessonFile = [](const std::string& datei) {
        const std::string lower = text::asciiLower(datei);
        return lower == "lektionen.ini.de" || lower == "lektionen.ini.en";
    };
    for (int n = 1; n <= kLastBook; ++n) {
        std::string sektion = "DE " + std::to_string(n);
        if (isDefaultLessonFile(IniClass::Lesen(DatenPfad + "Buch.ini", sektion, "Datei")))
            return IniClass::Lesen(DatenPfad + "Buch.ini", sektion, "Kurz");
    }
    // The caller then falls back to "A" (handCode) or to an empty book field (serverLine).
    diagnostic() << "resultcode: no book holds the default lesson file";
    return "";
}

std::string Geheim::currentBookLetter() {
    // The setting holds a section name of Buch.ini, not a letter.
    std::string sektion = IniClass::Lesen("", "Allgemein", "Buch");
    if (sektion.empty()) return defaultBookLetter();
    return IniClass::Lesen(DatenPfad + "Buch.ini", sektion, "Kurz");
}

std::string Geheim::ErstelleTextAusTeilen(const std::vector<std::string>& teile) {
    auto teil = [&](size_t k) { return k < teile.size() ? teile[k] : std::string(); };
    // A clamped value shows its number and "or more" after its unit.
    auto value = [&](size_t k, const std::string& unit) {
        std::string shown = text::htmlEscape(withoutMark(teil(k))) + unit;
        return isClamped(teil(k)) ? shown + kOrMore : shown;
    };
    // The code names the signature's major key; a minor lesson of the book says its form.
    const int lessonMinor = isClamped(teil(4)) ? 0 : lessonMinorForm(teil(3), teil(4));
    std::string lessonShown =
        isClamped(teil(4)) ? "{{Lesson}} " + text::htmlEscape(withoutMark(teil(4))) + " " + kOrMore
                           : text::htmlEscape(lessonName(teil(3), teil(4), AktSprache));
    std::string text =
        "{{Student}} = <b>" + text::htmlEscape(teil(2)) + "</b><br>" + "{{Book}} = <b>'" +
        text::htmlEscape(bookName(teil(3), AktSprache)) + "'</b><br>" + "{{Exercise}} = <b>'" +
        lessonShown + "'</b><br>" + "{{Scale}} = <b>'" +
        text::htmlEscape(scaleText(LenientInt(teil(8)), lessonMinor)) + "'</b><br>" +
        "{{System}} = <b>'" + staffText(teil(9)) + "'</b><br>" + "{{Date}} = <b>" +
        text::htmlEscape(teil(1)) + "</b><br>" + "{{Needed time}} = <b>" + value(5, " s ") +
        "</b><br>" + "{{Performance}} = <b>" +
        text::htmlEscape(teacherVerdict(LenientInt(withoutMark(teil(6))))) + " " + value(6, " ") +
        "</b> ({{100 means passed in exactly the allowed time}})<br>" + "{{Mistakes made}} = <b>" +
        value(7, isClamped(teil(7)) ? " " : "") + "</b> <br><br>" + "{{Checksum}} = <b>" +
        (PruefSummeOk == 1 ? "{{Valid}}" : "{{Invalid}}") + "</b>";
    // Replaces the "{{...}}" keys with the current language's words and keeps the result for the
    // caller.
    ReturnAnalyse = Lokalisiere(text);
    return ReturnAnalyse;
}

void Geheim::LadeCodeServerListe(const std::string& server) {
    // Results kept while the server was away go first, so the list holds them; a server
    // that did not answer them would not answer for the list either.
    if (!OutboxLines().empty() && SendOutbox(server, CodeServerPfad).unreachable) {
        diagnostic() << "resultcode: " << server << " did not answer, the list stays as it was";
        return;
    }
    std::vector<std::string> zeilen;
    const int status = HoleTextZeilen(server, CodeListePfad, CodeListenSchluessel(), zeilen);
    // The message replaces the analysis text, while CodeListe stays as it was.
    if (status == 401) {
        // The teacher can mend this: the server keeps its list for the dashboard's key.
        diagnostic() << "resultcode: " << server << " wants the dashboard key for the list";
        ReturnAnalyse = text::htmlEscape(Lokalisiere(kListKeyNeeded));
        return;
    }
    if (status != 200) {
        diagnostic() << "resultcode: no list from " << server << ", the list stays as it was";
        return;
    }
    std::vector<std::string> liste;
    // The server lists the newest line last; reading in reverse puts the newest first, and lines
    // not starting with "CODE|" are dropped.
    for (auto zeile = zeilen.rbegin(); zeile != zeilen.rend(); ++zeile)
        if (zeile->compare(0, 5, "CODE|") == 0) liste.push_back(*zeile);
    CodeListe = std::move(liste);
    diagnostic() << "resultcode: " << CodeListe.size() << " result lines from " << server;
    // The newest result is analysed at once, so ReturnAnalyse shows it.
    if (!CodeListe.empty()) AnalyseAutoCode(CodeListe[0]);
}

void Geheim::holeCodeZeile(int schritt) {
    // Computing in long keeps the sum from overflowing int; steps outside the list are ignored.
    const long neu = static_cast<long>(CodeZeile) + schritt;
    if (neu < 0 || neu >= static_cast<long>(CodeListe.size())) return;
    CodeZeile = static_cast<int>(neu);
    AnalyseAutoCode(CodeListe[CodeZeile]);
}

void Geheim::SetzeStartwerte() {
    CodeZeile = 0;
    analysedRating = 0;
    ReturnCode.clear();
    ReturnAnalyse.clear();
    PruefSummeOk = 0;
    CodeListe.clear();
    // The hooks are reset as well, so a replaced clock or sender does not outlive a restart.
    today = systemToday;
    Senden = ReportThroughOutbox;
    lastDelivery = kReportLost;
}
