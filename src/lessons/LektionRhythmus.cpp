/*
 * Reads and checks a lesson's rhythm keys through a `lies` callback that gives a key's text.
 * LiesRhythmusSchluessel reads the kind first and stops on 0. Otherwise it reads the tempo range,
 * the examination bars and the time signature, and it reads the values only when that signature is
 * supported. A bad value is reported on the diagnostic stream and either replaced by a default or
 * leaves the lesson asking nothing rhythmic. WerteAusText and WerteText convert between a "Werte"
 * text and its values.
 */
#include "lessons/LektionRhythmus.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "lessons/LektionsDatei.h"
#include "platform/Diagnostics.h"
#include "settings/ApiClass.h"
#include "text/Text.h"

namespace {

std::string trimmed(const std::string& text) {
    const size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return "";
    // Only spaces and tabs are stripped; blanks alone give the empty string.
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

// A whole number written as itself; none for anything else (blank included).
std::optional<int> wholeNumber(const std::string& wert) {
    const std::string text = trimmed(wert);
    const int zahl = LenientInt(text);
    // The round trip through to_string accepts only the plain spelling of a number: "+5", "05",
    // "5x" and "1.0" are refused.
    if (text.empty() || std::to_string(zahl) != text) return std::nullopt;
    return zahl;
}

std::string signatureText(const Lektion& lektion) {
    return std::to_string(lektion.TaktZaehler) + "/" + std::to_string(lektion.TaktNenner);
}

// "Rhythmus": 0, 1 or 2. Anything else reads as 0, so the lesson asks notes as before.
int rhythmKind(const std::string& wert, const std::string& sektion) {
    // A blank key is the silent default; only a written value outside 0 to 2 is reported.
    if (trimmed(wert).empty()) return 0;
    const std::optional<int> art = wholeNumber(wert);
    if (art && *art >= 0 && *art <= 2) return *art;
    diagnostic() << "lessons: " << sektion << " gives Rhythmus \"" << trimmed(wert)
                 << "\", which is none of 0, 1, 2; it asks no rhythm";
    return 0;
}

// One tempo key within 30 to 240; `ersatz` when it is absent or no number.
int tempoOf(const std::string& wert, int ersatz, const char* key, const std::string& sektion) {
    // A blank key takes `ersatz` silently. The result, replacement included, is then clamped, with
    // a line when the clamp moves it.
    int tempo = ersatz;
    if (!trimmed(wert).empty()) {
        if (const std::optional<int> zahl = wholeNumber(wert))
            tempo = *zahl;
        else
            diagnostic() << "lessons: " << sektion << " gives " << key << " \"" << trimmed(wert)
                         << "\", which is no number; it reads as " << ersatz;
    }
    const int geklemmt = std::clamp(tempo, kLangsamstesTempo, kSchnellstesTempo);
    if (geklemmt != tempo)
        diagnostic() << "lessons: " << sektion << " gives " << key << " " << tempo << ", outside "
                     << kLangsamstesTempo << " to " << kSchnellstesTempo
                     << " quarter notes per minute; it is played at " << geklemmt;
    return geklemmt;
}

void readTempoRange(Lektion& lektion, const std::function<std::string(const char*)>& lies,
                    const std::string& sektion) {
    // The lesson's own Tempo is the replacement when set. TempoBis falls back to the already
    // clamped TempoVon, so giving only TempoVon yields one tempo. Example: TempoVon 120 and
    // TempoBis 90, both inside the clamp, end as 90 to 120 after the swap.
    const int ersatz = lektion.Tempo > 0 ? lektion.Tempo : kStandardTempo;
    lektion.TempoVon = tempoOf(lies("TempoVon"), ersatz, "TempoVon", sektion);
    lektion.TempoBis = tempoOf(lies("TempoBis"), lektion.TempoVon, "TempoBis", sektion);
    if (lektion.TempoVon <= lektion.TempoBis) return;
    diagnostic() << "lessons: " << sektion << " gives TempoVon " << lektion.TempoVon
                 << " above TempoBis " << lektion.TempoBis << "; the two are swapped";
    std::swap(lektion.TempoVon, lektion.TempoBis);
}

int examinationBars(const std::string& wert, const std::string& sektion) {
    if (trimmed(wert).empty()) return kStandardPruefungsTakte;
    const std::optional<int> takte = wholeNumber(wert);
    // A blank key gives kStandardPruefungsTakte silently; 0, a negative number or more than
    // kMeistePruefungsTakte is reported and gives it too.
    if (takte && *takte >= 1 && *takte <= kMeistePruefungsTakte) return *takte;
    diagnostic() << "lessons: " << sektion << " gives Takte \"" << trimmed(wert)
                 << "\", which is no number of bars from 1 to " << kMeistePruefungsTakte
                 << "; the examination has " << kStandardPruefungsTakte;
    return kStandardPruefungsTakte;
}

// The signature a rhythm is written in: one of the five, or the lesson asks no rhythm.
bool readSignature(Lektion& lektion, const std::string& takt, const std::string& sektion) {
    // Starting from 4/4 makes a blank Takt mean 4/4 and discards any signature set before. A
    // signature that was read but is not supported stays in the lesson when false is returned.
    lektion.TaktZaehler = lektion.TaktNenner = 4;
    const bool gelesen =
        trimmed(takt).empty() || taktAusText(takt, lektion.TaktZaehler, lektion.TaktNenner);
    if (gelesen && Rhythmus::Unterstuetzt(TaktartVon(lektion))) return true;
    diagnostic() << "lessons: " << sektion << " names the time \"" << trimmed(takt)
                 << "\", which a rhythm is not written in (2/4, 3/4, 4/4, 6/8, 3/8); it asks "
                    "nothing rhythmic";
    return false;
}

// The values; empty when none is left or they cannot fill a bar, each said.
std::vector<Rhythmus::Wert> readValues(const Lektion& lektion, const std::string& text,
                                       const std::string& sektion) {
    std::vector<std::string> unbekannt;
    std::vector<Rhythmus::Wert> werte = WerteAusText(text, unbekannt);
    if (!unbekannt.empty()) {
        std::string namen;
        // Unknown tokens are listed quoted and comma-separated, as "a", "b".
        for (const std::string& token : unbekannt)
            namen += (namen.empty() ? "\"" : ", \"") + token + "\"";
        diagnostic() << "lessons: " << sektion << " names the values " << namen
                     << " in Werte, which are none; they are left out";
    }
    // A list made only of rests is refused.
    const bool klingt =
        std::any_of(werte.begin(), werte.end(), [](const Rhythmus::Wert& w) { return !w.Pause; });
    if (!klingt) {
        diagnostic() << "lessons: " << sektion << " names no note value in Werte \""
                     << trimmed(text) << "\"; it asks nothing rhythmic";
        return {};
    }
    if (!Rhythmus::KannFuellen(TaktartVon(lektion), werte)) {
        diagnostic() << "lessons: " << sektion << ": the values " << WerteText(werte)
                     << " cannot fill a bar of " << signatureText(lektion)
                     << "; it asks nothing rhythmic";
        return {};
    }
    return werte;
}

}  // namespace

std::vector<Rhythmus::Wert> WerteAusText(const std::string& text,
                                         std::vector<std::string>& unbekannt) {
    std::vector<Rhythmus::Wert> werte;
    // Blank pieces, as in "4||8", are skipped and duplicates kept; `unbekannt` is appended to,
    // never cleared.
    for (const std::string& teil : text::split(text, '|')) {
        const std::string token = trimmed(teil);
        if (token.empty()) continue;
        if (const std::optional<Rhythmus::Wert> wert = Rhythmus::WertAusToken(token))
            werte.push_back(*wert);
        else
            unbekannt.push_back(token);
    }
    return werte;
}

std::string WerteText(const std::vector<Rhythmus::Wert>& werte) {
    std::string text;
    for (const Rhythmus::Wert& wert : werte)
        text += (text.empty() ? "" : "|") + Rhythmus::TokenAusWert(wert);
    return text;
}

bool FragtRhythmus(const Lektion& lektion) {
    // Both are needed: a lesson whose values were refused keeps Rhythmus 1 or 2 with no values.
    return lektion.Rhythmus != 0 && !lektion.RhythmusWerte.empty();
}

Rhythmus::Taktart TaktartVon(const Lektion& lektion) {
    return Rhythmus::Taktart{lektion.TaktZaehler, lektion.TaktNenner};
}

void LiesRhythmusSchluessel(Lektion& lektion, const std::function<std::string(const char*)>& lies,
                            const std::string& sektion) {
    lektion.Rhythmus = rhythmKind(lies("Rhythmus"), sektion);
    if (lektion.Rhythmus == 0) return;
    // Anzahl must already hold the lesson's notes here, or a rhythm-with-pitch lesson drops to
    // rhythm only.
    if (lektion.Rhythmus == 2 && lektion.Anzahl == 0) {
        diagnostic() << "lessons: " << sektion
                     << " asks rhythm with pitch but has no notes; it asks rhythm only";
        lektion.Rhythmus = 1;
    }
    // The signature must be set before readValues checks the values against it; when it is
    // refused, RhythmusWerte stays as it was.
    readTempoRange(lektion, lies, sektion);
    lektion.PruefungsTakte = examinationBars(lies("Takte"), sektion);
    if (readSignature(lektion, lies("Takt"), sektion))
        lektion.RhythmusWerte = readValues(lektion, lies("Werte"), sektion);
}
