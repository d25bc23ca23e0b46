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
// the German template.
std::optional<std::string> CodeVorlage() {
    static const char* const kEndung[] = {".en", ".de"};
    if (AktSprache >= 0 && AktSprache <= 1)
        if (auto vorlage = Files::readText(DatenPfad + "code.vorl" + kEndung[AktSprache]))
            return vorlage;
    return Files::readText(DatenPfad + "code.vorl.de");
}
}  // namespace

void HtmlAusCode(int schritt) {
    if (schritt != 0) Geheim::holeCodeZeile(schritt);
    auto vorlage = CodeVorlage();
    if (!vorlage) diagnostic() << "code page: no template";
    std::string seite;
    for (const std::string& zeile : Files::lines(vorlage.value_or("")))
        seite += ParseBewertungsZeile(zeile) + "\r\n";
    Files::writeBytes(AppPfad + "Code.html", seite);
}

void CheckCode(const std::string& code) {
    if (code.size() >= 12) {
        std::string buchstaben;
        for (char c : code) {
            if (c == ' ' || c == '-') continue;
            if (c < 'A' || c > 'Z') return;  // refused: the input window stays open
            buchstaben += c;
        }
        Geheim::AnalyseHandCode(buchstaben);
    }
    InfoFenster::ShowAs(InfoFenster::SHOW_CODE, "");
    SchliesseDialog(InputFenster::Window);
}

void joinCodeWindows() {
    InfoFenster::HtmlAusCode = HtmlAusCode;
    InputFenster::CheckCode = CheckCode;
}
