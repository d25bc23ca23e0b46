/*
 * Builds and runs the class controls of the teacher page: Baue creates the code field, the hint
 * label, the share box and a key filter; Fuelle puts in the saved values; Uebernimm checks and
 * writes them on OK. The three gadget pointers are null until Baue, so until then Fuelle does
 * nothing and Uebernimm returns true. A code that differs from the one saved before fetches the
 * class's assignments.
 */
#include "dialogs/KlassenSeite.h"

#include "dialogs/DialogGadgets.h"
#include "i18n/Sprache.h"
#include "platform/Diagnostics.h"
#include "resultcode/Klasse.h"
#include "resultcode/LehrerAuftraege.h"
#include "settings/IniClass.h"

namespace klassenseite {
namespace {

namespace G = DialogGadgets;

Gadget* codeFeld = nullptr;
Gadget* codeHinweis = nullptr;
Gadget* teilenKnopf = nullptr;

// Letters, hyphens and blanks may be typed; NormalKlassenCode decides later whether the whole text
// is a code.
bool isCodeCharacter(int character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           character == '-' || character == ' ';
}

}  // namespace

void Baue(Gadget* seite) {
    G::label("{{Class code}} ({{from your teacher, e.g. KMR-TXH}}):", 40, 262, 540, 23, seite);
    codeFeld = G::textField(40, 287, 120, 26, seite);
    // Beside the field: a refused key, or what the server said about the class.
    codeHinweis = G::label("", 170, 289, 410, 23, seite);
    teilenKnopf = G::checkBox("{{Share my practice with my teacher}}", 40, 318, 400, 24, seite);
    G::setKeyFilter(codeFeld, [](int, int character) {
        // Control characters (below 32, and 127) pass so that deleting and moving still work. A
        // refused key shows the refusal, and the next accepted key clears it.
        const bool passes = character < 32 || character == 127 || isCodeCharacter(character);
        G::setText(codeHinweis, passes ? "" : AbgelehnterCodeText());
        return passes;
    });
}

void Fuelle() {
    if (!codeFeld) return;
    G::setText(codeFeld, IniClass::Lesen("", "Allgemein", kKlassenCodeSchluessel));
    G::setChecked(teilenKnopf, PraxisTeilen());
    // The server's last word is shown only while a class code is set.
    G::setText(codeHinweis, KlassenCode().empty() ? "" : LehrerAuftraege::Meldung());
}

bool Uebernimm() {
    if (!codeFeld) return true;
    // The old code is read before writing, so that only a real change triggers a fetch.
    const std::string vorher = KlassenCode();
    const bool code = WaehleKlassenCode(G::text(codeFeld));
    G::setText(codeHinweis, code ? "" : AbgelehnterCodeText());
    // Sharing is written even when the code was refused.
    WaehlePraxisTeilen(G::isChecked(teilenKnopf));
    if (code && KlassenCode() != vorher) LehrerAuftraege::Abrufen();
    return code;
}

bool WaehleKlassenCode(const std::string& text) {
    const std::string code = NormalKlassenCode(text);
    // A text made only of blanks and hyphens, the empty text included, may normalise to "" and so
    // leaves the class. Any other text that normalises to "" is refused and nothing is written.
    if (code.empty() && text.find_first_not_of(" -") != std::string::npos) {
        diagnostic() << "settings: '" << text << "' is no class code; not saved";
        return false;
    }
    IniClass::Schreiben("", "Allgemein", kKlassenCodeSchluessel, code);
    return true;
}

void WaehlePraxisTeilen(bool teilen) {
    // Stored as "1" or "0".
    IniClass::Schreiben("", "Allgemein", kPraxisTeilenSchluessel, teilen ? "1" : "0");
}

std::string AbgelehnterCodeText() {
    return "{{A class code is six letters, e.g. KMR-TXH}}";
}

Gadget* CodeFeld() {
    return codeFeld;
}
Gadget* TeilenKnopf() {
    return teilenKnopf;
}
Gadget* Hinweis() {
    return codeHinweis;
}

}  // namespace klassenseite
