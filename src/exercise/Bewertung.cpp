#include "exercise/Bewertung.h"

#include <algorithm>

#include "data/Daten.h"
#include "data/Files.h"
#include "exercise/RhythmusSpiel.h"
#include "exercise/Spiel.h"
#include "history/Verlauf.h"
#include "i18n/Sprache.h"
#include "lessons/Lektion.h"
#include "lessons/LektionsBuch.h"
#include "platform/Diagnostics.h"
#include "resultcode/CodeServer.h"
#include "resultcode/Geheim.h"
#include "resultcode/LehrerAuftraege.h"
#include "settings/IniClass.h"
#include "sound/Phrasen.h"
#include "text/Text.h"

int Bewertung = 0;

namespace {
// Staff system and key of the lesson last rated, for the code.
int gemerktesSystem = 0;
int gemerkteTonart = 0;

struct Werte {
    int spielZeit = 0, maxRichtig = 0, maxFalsch = 0;
    std::string name;
    int system = 0, tonart = 0, moll = 0;
};

Werte LektionsWerte() {
    Werte werte;
    if (const auto& lektion = Lektion::AktLektion) {
        werte.spielZeit = lektion->SpielZeit;
        werte.maxRichtig = lektion->MaxRichtig;
        werte.maxFalsch = lektion->MaxFalsch;
        werte.name = lektion->Name;
        werte.system = lektion->System;
        werte.tonart = lektion->Transpose != 0 ? lektion->Transpose : lektion->Tonart;
        werte.moll = lektion->Moll;
    }
    // A rhythm examination asks the attacks of its bars in the time they take.
    if (const RhythmusSpiel::PruefungsStand& p = RhythmusSpiel::Pruefung(); p.Gelaufen) {
        werte.spielZeit = p.Sekunden;
        werte.maxRichtig = p.Einsaetze;
        werte.maxFalsch = p.Leben;
    }
    return werte;
}

int ZehntelBenutzt() {
    return LektionsWerte().spielZeit * 10 - Spiel::Punkte;
}

int Fehler() {
    return LektionsWerte().maxFalsch - Spiel::SpielerFalsch;
}

int RichtigGespielt() {
    const Werte werte = LektionsWerte();
    return (werte.maxRichtig + werte.maxFalsch) - (Spiel::SpielerRichtig + Spiel::SpielerFalsch);
}

std::string ZeitText() {
    const int zehntel = std::max(0, ZehntelBenutzt());
    return std::to_string(zehntel / 10) + "." + std::to_string(zehntel % 10);
}

void Bewerte() {
    const Werte werte = LektionsWerte();
    // The bars of a rhythm examination take the same time however they are played: its
    // rating is how many attacks came on time.
    const RhythmusSpiel::PruefungsStand& rhythmus = RhythmusSpiel::Pruefung();
    Bewertung = rhythmus.Gelaufen ? RhythmusSpiel::Bewertung(rhythmus)
                                  : werte.spielZeit * 100 / BenutzteSekunden();
    if (Fehler() >= werte.maxFalsch) Bewertung = 10;  // every life lost
    gemerktesSystem = werte.system;
    gemerkteTonart = werte.tonart;
}

// German: "(dein Ergebnis wird gesendet, sobald der Server erreichbar ist)", in the
// manner of the notice that it was sent.
const std::string kKeptNotice = "({{your result will be sent when the server is reachable}})";

std::string Code() {
    const std::string text = Geheim::CryptCode(
        IniClass::Lesen("", "Allgemein", "User"), resultBookLetter(), Lektion::AktLektionNr,
        BenutzteSekunden(), Bewertung, Fehler(), gemerkteTonart, gemerktesSystem);
    if (Bewertung >= 100)
        LehrerAuftraege::PruefungBestanden(resultBookLetter(), Lektion::AktLektionNr);
    // Every rating is reported and the page says where the report went; only a passed
    // examination that could not be sent shows its code.
    if (Geheim::lastDelivery == kReportSent) return Lokalisiere(text);
    const std::string kept = Geheim::lastDelivery == kReportKept ? Lokalisiere(kKeptNotice) : "";
    if (Bewertung < 100) return kept;
    return Lokalisiere("{{Phrase54}}") + ": " + text + (kept.empty() ? "" : " " + kept);
}

std::string Ersatz(const std::string& name) {
    if (name == "NAME") return LektionsWerte().name;
    if (name == "ANZA") return std::to_string(RichtigGespielt());
    if (name == "MAXI") return std::to_string(LektionsWerte().maxRichtig);
    if (name == "FALS") return std::to_string(Fehler());
    if (name == "ZEIT") return ZeitText();
    if (name == "MAXZ") return std::to_string(LektionsWerte().spielZeit);
    // The code keeps the signature's major key; the page, which has the lesson, names a
    // minor key as such.
    if (name == "TONA") return Geheim::keyName(LektionsWerte().tonart, LektionsWerte().moll);
    if (name == "SYST") return Lokalisiere(Geheim::staffNameKey(LektionsWerte().system));
    if (name == "ERGB") {
        Bewerte();
        return "";
    }
    if (name == "BILD") return FaceFor(Bewertung);
    if (name == "KOMM") return Lokalisiere(UrteilFuer(Bewertung));
    if (name == "BEST") return Lokalisiere(BestandenFuer(Bewertung));
    if (name == "CODE") return Code();
    if (name == "RTCO") return Geheim::ReturnCode;
    if (name == "ANLY") return Geheim::ReturnAnalyse;
    if (name == "BIAY")
        return Geheim::PruefSummeOk == 1 ? FaceFor(Geheim::analysedRating) : "SmilyWut";
    return "!PARSER-ERROR!" + name + "!";
}

// The code page's analysis is page text from the result-code module; every other value,
// the typed code too, is plain text and is escaped for the page.
bool istMarkup(const std::string& name) {
    return name == "ANLY";
}

}  // namespace

std::string FaceFor(int bewertung) {
    return bewertung >= 100 ? "SmilyLacht" : "SmilyTraurig";
}

int BenutzteSekunden() {
    return std::max(1, ZehntelBenutzt() / 10);
}

std::string ParseBewertungsZeile(const std::string& line) {
    // One pass from left to right: an inserted text is never searched again, so a lesson
    // named "{CODE}" reports nothing and one named "{NAME}" does not grow.
    std::string text;
    size_t from = 0;
    for (size_t at = line.find('{'); at != std::string::npos; at = line.find('{', from)) {
        text.append(line, from, at - from);
        const std::string name = line.substr(at + 1, 4);
        text += istMarkup(name) ? Ersatz(name) : text::htmlEscape(Ersatz(name));
        from = std::min(line.size(), at + 6);
    }
    text.append(line, from, std::string::npos);
    return text;
}

// The finished examination goes into the learner's history.
void MerkePruefung() {
    Bewerte();
    PruefungsEintrag e;
    e.Zeit = Verlauf::Jetzt();
    e.User = IniClass::Lesen("", "Allgemein", "User");
    e.Buch = IniClass::Lesen("", "Allgemein", "Buch");
    e.Lektion = Lektion::AktLektionNr;
    e.Tonart = gemerkteTonart;
    e.System = gemerktesSystem;
    // The method has ended with the examination; its answer device is still the one it set.
    e.Methode = RhythmusSpiel::Pruefung().Gelaufen            ? Spiel::Rhythmus
                : Spiel::AktivInstrument == Spiel::Tastenfeld ? 1
                                                              : 2;
    e.Sekunden = BenutzteSekunden();
    e.Gespielt = RichtigGespielt();
    e.Fehler = Fehler();
    e.Bewertung = Bewertung;
    Verlauf::Merke(e);
}

void HtmlAusBewertung() {
    // A language without a template of its own gets the English one.
    const std::string name = DateiInSprache("Bewertung.vorl", "", AktSprache);
    auto vorlage = name.empty() ? std::nullopt : Files::readText(DatenPfad + name);
    if (!vorlage) diagnostic() << "result: no template for language " << AktSprache;
    std::string seite;
    for (const std::string& zeile : Files::lines(vorlage.value_or("")))
        seite += ParseBewertungsZeile(zeile) + "\r\n";
    Files::writeBytes(AppPfad + "Bewertung.html", seite);
    MerkePruefung();
    diagnostic() << "result: rating " << Bewertung;
    if (Bewertung >= 31) {
        PlayAkkord(24, 28, 31, 36, 750, 0);
    } else {
        PlayAkkord(24, 11, 10, 9, 750, 0);
        PlayAkkord(8, 7, 6, 5, 1750, 0);
    }
}

void SetzeStartwerteBewertung() {
    Bewertung = 0;
    gemerktesSystem = 0;
    gemerkteTonart = 0;
}
