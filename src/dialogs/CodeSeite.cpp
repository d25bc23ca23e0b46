#include "dialogs/CodeSeite.h"

#include "data/Daten.h"
#include "data/Files.h"
#include "dialogs/Dialog.h"
#include "dialogs/InfoFenster.h"
#include "dialogs/InputFenster.h"
#include "exercise/Bewertung.h"
#include "i18n/Sprache.h"
#include "platform/Diagnostics.h"
#include "resultcode/Geheim.h"
#include "text/Text.h"

namespace {
// The code template of the current language; a language without one of its own gets
// the English template.
std::optional<std::string> CodeVorlage() {
    const std::string name = DateiInSprache("code.vorl", "", AktSprache);
    if (name.empty()) return std::nullopt;
    return Files::readText(DatenPfad + name);
}
}  // namespace

void HtmlAusCode(int schritt) {
    if (schritt != 0) Geheim::holeCodeZeile(schritt);
    auto vorlage = CodeVorlage();
    if (!vorlage) diagnostic() << "code page: no template";
    std::string seite;
    for (const std::string& zeile : Files::lines(vorlage.value_or("")))
        seite += ParseBewertungsZeile(Lokalisiere(zeile)) + "\r\n";
    Files::writeBytes(AppPfad + "Code.html", seite);
}

namespace {
constexpr size_t kCodeLetters = 14;

// The page for a code that cannot be analysed: what was typed, and why, with no field
// of an earlier analysis left standing.
void refuseCode(const std::string& code, const std::string& warum) {
    Geheim::ReturnCode = code;
    Geheim::ReturnAnalyse = "<b>" + text::htmlEscape(Lokalisiere(warum)) + "</b>";
    Geheim::PruefSummeOk = 0;
}

// Nothing typed: the server's line at the current place, when the server gave any.
void showServerLine(const std::string& code) {
    if (Geheim::CodeListe.empty())
        refuseCode(code, "{{No code was typed, and the server has sent no results.}}");
    else
        Geheim::holeCodeZeile(0);
}
}  // namespace

void CheckCode(const std::string& code) {
    std::string buchstaben;
    bool nurBuchstaben = true;
    for (char c : code) {
        if (c == ' ' || c == '-') continue;
        nurBuchstaben = nurBuchstaben && c >= 'A' && c <= 'Z';
        buchstaben += c;
    }
    if (buchstaben.empty())
        showServerLine(code);
    else if (!nurBuchstaben)
        refuseCode(code, "{{A learner's code has only the letters A to Z.}}");
    else if (buchstaben.size() < kCodeLetters)
        refuseCode(code, "{{This code is too short: a learner's code has 14 letters.}}");
    else if (buchstaben.size() > kCodeLetters)
        refuseCode(code, "{{This code is too long: a learner's code has 14 letters.}}");
    else
        Geheim::AnalyseHandCode(buchstaben);
    InfoFenster::ShowAs(InfoFenster::SHOW_CODE, "");
    SchliesseDialog(InputFenster::Window);
}

void joinCodeWindows() {
    InfoFenster::HtmlAusCode = HtmlAusCode;
    InputFenster::CheckCode = CheckCode;
}
