#include "lessons/LektionsDatei.h"

#include <algorithm>
#include <functional>

#include "data/Daten.h"
#include "lessons/LektionRhythmus.h"
#include "lessons/LektionStapel.h"
#include "music/Instrument.h"
#include "music/Schluessel.h"
#include "music/Tonart.h"
#include "music/Transposer.h"
#include "platform/Diagnostics.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "state/ExerciseState.h"
#include "text/Text.h"

namespace {
constexpr int kLetzteLektion = 99;

std::string trimmed(const std::string& text) {
    size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return "";
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

struct KeyAndTransposition {
    int tonart = 0;
    int transpose = 0;
};

// "?" takes the learner's choice; a "T" transposes to the chosen key when the key is
// the learner's choice too, and reads as 0 beside a fixed key.
KeyAndTransposition resolveChoices(const std::string& tonart, const std::string& transpose) {
    bool tonartGewaehlt = trimmed(tonart) == "?";
    std::string verschiebung = trimmed(transpose);
    KeyAndTransposition wahl;
    wahl.tonart = tonartGewaehlt ? Transposer::Transpose : LenientInt(tonart);
    if (verschiebung == "?" || (verschiebung == "T" && tonartGewaehlt))
        wahl.transpose = Transposer::Transpose;
    else
        wahl.transpose = LenientInt(transpose);
    return wahl;
}

// "Moll" names the form of a minor key; absent, it is a major key. A value that names no
// form reads as major, so the lesson still loads.
int minorForm(const std::string& wert, const std::string& sektion) {
    const int form = minorFormOf(wert);
    if (form >= kDur) return form;
    diagnostic() << "lessons: " << sektion << " names the minor form \"" << trimmed(wert)
                 << "\", which is none; the lesson is read as major";
    return kDur;
}

// A minor lesson moved to another key keeps its raised sixth and seventh spelled as those
// degrees of the minor key the notes land in (written in C when the key is chosen).
void spellRaisedDegrees(Lektion& lektion, int transpose, const std::string& tonart) {
    if (transpose < 1 || transpose > 11) return;
    const int von = trimmed(tonart) == "?" ? 0 : LenientInt(tonart);
    const int ziel = ((von + transpose) % 12 + 12) % 12;
    for (int i = 0; i < lektion.Anzahl; ++i)
        lektion.Chroma[i] = Transposer::spellAsRaisedDegree(lektion.Chroma[i], ziel);
}

// A two-hand lesson runs as scrolling notes only; a one-hand lesson offers every method.
void fitMethodsTo(const Lektion& lektion) {
    bool zweiHand = lektion.AlsZweiHand == 1;
    ZweiHandMenu(zweiHand ? 1 : 0);
    if (zweiHand) Spiel::SpielMode = Spiel::LaufendeNoten;
}

// The lesson's "Instrument" key: empty leaves the lesson open, an unknown id plays it on
// the piano.
std::string instrumentOf(const std::string& eintrag, const std::string& sektion) {
    if (trimmed(eintrag).empty()) return "";
    const Instrument* instrument = Instrument::Finde(eintrag);
    if (instrument) return instrument->Id;
    diagnostic() << "lessons: " << sektion << " names the unknown instrument '" << eintrag
                 << "'; it is played on the piano";
    return Instrument::Klavier().Id;
}

// Notes the lesson's own instrument cannot play are left out, as non-pitches are.
void keepWithinRange(Lektion& lektion) {
    const Instrument* instrument = Instrument::Finde(lektion.Instrument);
    if (!instrument) return;
    int behalten = 0;
    for (int i = 0; i < lektion.Anzahl; ++i) {
        if (!instrument->ImUmfang(lektion.Midi[i])) {
            diagnostic() << "lessons: note " << lektion.Chroma[i] << " lies outside the range of "
                         << instrument->Id << "; it is left out";
            continue;
        }
        lektion.Chroma[behalten] = lektion.Chroma[i];
        lektion.Midi[behalten++] = lektion.Midi[i];
    }
    for (int i = behalten; i <= lektion.Anzahl; ++i) lektion.Chroma[i] = lektion.Midi[i] = 0;
    lektion.Anzahl = behalten;
}

// A read-through's notes in order and its time signature.
void readReadThrough(Lektion& lektion, const std::string& folge, const std::string& takt,
                     const std::string& sektion) {
    if (trimmed(folge).empty()) return;
    lektion.Folge = folgeAusText(folge);
    if (!trimmed(takt).empty() && !taktAusText(takt, lektion.TaktZaehler, lektion.TaktNenner))
        diagnostic() << "lessons: " << sektion << " names the time \"" << takt
                     << "\", which is none; it is read in 4/4";
}

// A line break would split the entry and a "[" would end the section for every later
// key, so a saved text holds neither.
std::string asOneLine(const std::string& text, const char* key) {
    std::string zeile = text;
    for (char& c : zeile) {
        if (c == '\r' || c == '\n') c = ' ';
        if (c == '[') c = '(';
    }
    if (zeile != text)
        diagnostic() << "lessons: line breaks and '[' in the lesson's " << key
                     << " are saved as blanks and '('";
    return zeile;
}
// A small whole number written as itself: the stack keys take nothing else.
int stackNumber(const std::string& wert, int hoechster, const std::string& sektion,
                const char* key) {
    const std::string text = trimmed(wert);
    if (text.empty()) return 0;
    const int zahl = LenientInt(text);
    if (std::to_string(zahl) == text && zahl >= 0 && zahl <= hoechster) return zahl;
    diagnostic() << "lessons: " << sektion << " gives " << key << " \"" << text
                 << "\", which is none; it reads as 0";
    return 0;
}

// The stack keys. A lesson without "Stapel" asks single notes, as every older file does. A
// choice the check refuses (a span wider than a staff shows) is said here and kept, so the
// pool asks nothing rather than something the lesson did not mean.
void readStacks(Lektion& lektion, const std::function<std::string(const char*)>& lies,
                const std::string& sektion) {
    StapelWahl wahl;
    wahl.stapel = stackNumber(lies("Stapel"), 2, sektion, "Stapel");
    if (wahl.stapel == 0) return;
    std::vector<std::string> unbekannt;
    wahl.arten = StapelArtenAusText(lies("StapelArten"), wahl.stapel, unbekannt);
    if (!trimmed(lies("Umkehrungen")).empty())
        wahl.umkehrungen = UmkehrungenAusText(lies("Umkehrungen"), unbekannt);
    for (const std::string& name : unbekannt)
        diagnostic() << "lessons: " << sektion << " names the stack kind or inversion \"" << name
                     << "\", which is none; it is left out";
    wahl.spanne = stackNumber(lies("Spanne"), 99, sektion, "Spanne");
    wahl.antwort = stackNumber(lies("StapelAntwort"), 2, sektion, "StapelAntwort");
    const std::string fehler = StapelFehler(wahl);
    if (!fehler.empty()) diagnostic() << "lessons: " << sektion << ": " << fehler;
    SetzeStapelWahl(lektion, wahl);
}

constexpr int kLaengsterTakt = 16;  // eighths: two whole notes

// One "chroma:eighths" entry; false when it names no pitch or no length.
bool folgeEintrag(const std::string& teil, FolgeEintrag& eintrag) {
    const size_t doppelpunkt = teil.find(':');
    if (doppelpunkt == std::string::npos) return false;
    const std::string was = trimmed(teil.substr(0, doppelpunkt));
    const std::string lang = trimmed(teil.substr(doppelpunkt + 1));
    eintrag.achtel = LenientInt(lang);
    if (std::to_string(eintrag.achtel) != lang || eintrag.achtel < 1 || eintrag.achtel > 8)
        return false;
    if (was == "r" || was == "t") {
        eintrag.art = was == "r" ? FolgeEintrag::Pause : FolgeEintrag::Bindung;
        eintrag.chroma = 0;
        return true;
    }
    eintrag.art = FolgeEintrag::Ton;
    eintrag.chroma = LenientInt(was);
    const int c = ChromaOhneSchluessel(eintrag.chroma);
    return std::to_string(eintrag.chroma) == was && c > 0 && c <= 90;
}
}  // namespace

std::vector<FolgeEintrag> folgeAusText(const std::string& text) {
    std::vector<FolgeEintrag> folge;
    for (const std::string& teil : text::split(text, '|')) {
        if (trimmed(teil).empty()) continue;
        FolgeEintrag eintrag;
        if (folgeEintrag(teil, eintrag))
            folge.push_back(eintrag);
        else
            diagnostic() << "lessons: the entry \"" << teil
                         << "\" of a read-through names no note and length; it is left out";
    }
    return folge;
}

bool taktAusText(const std::string& text, int& zaehler, int& nenner) {
    zaehler = nenner = 4;
    const std::string takt = trimmed(text);
    const size_t strich = takt.find('/');
    if (strich == std::string::npos) return false;
    const std::string oben = takt.substr(0, strich), unten = takt.substr(strich + 1);
    const int z = LenientInt(oben), n = LenientInt(unten);
    if (std::to_string(z) != oben || std::to_string(n) != unten) return false;
    if (z < 1 || (n != 1 && n != 2 && n != 4 && n != 8)) return false;
    if (z * 8 / n > kLaengsterTakt) return false;
    zaehler = z;
    nenner = n;
    return true;
}

int minorFormOf(const std::string& wert) {
    const std::string text = trimmed(wert);
    if (text.empty()) return kDur;
    const int form = LenientInt(text);
    if (std::to_string(form) == text && form >= kDur && form <= kMollMelodisch) return form;
    return -1;
}

std::string lessonFile() {
    return AppPfad + "Lektionen.ini";
}

std::string lessonSection(int nummer) {
    return "Lesen " + std::to_string(nummer);
}

std::shared_ptr<Lektion> readLesson(int nummer, int wahl) {
    if (wahl < 0 || wahl > 3) {
        diagnostic() << "lessons: staff choice " << wahl << " is unknown; the lesson's own is used";
        wahl = 0;
    }
    const std::string datei = lessonFile(), sektion = lessonSection(nummer);
    auto lies = [&](const char* key) { return IniClass::Lesen(datei, sektion, key); };
    auto zahl = [&](const char* key) { return IniClass::Value(datei, sektion, key); };

    auto lektion = std::make_shared<Lektion>();
    lektion->Name = lies("Name");
    KeyAndTransposition tonart = resolveChoices(lies("Tonart"), lies("Transpose"));
    lektion->Tonart = tonart.tonart;
    lektion->Transpose = tonart.transpose;
    lektion->NotenFeldAusString(lies("Noten"), wahl);
    lektion->Moll = minorForm(lies("Moll"), sektion);
    if (lektion->Moll != kDur) spellRaisedDegrees(*lektion, tonart.transpose, lies("Tonart"));
    lektion->Instrument = instrumentOf(lies("Instrument"), sektion);
    keepWithinRange(*lektion);
    lektion->System = wahl != 0 ? wahl : zahl("System");
    if (lektion->System != 0 && !IstBekanntesSystem(lektion->System)) {
        diagnostic() << "lessons: " << sektion << " names the unknown staff " << lies("System")
                     << "; it is read in the treble clef";
        lektion->System = 1;
    }
    lektion->MaxIntervall = zahl("Intervall");
    lektion->AlsZweiHand = zahl("ZweiHand");
    lektion->SpielZeit = zahl("SpielZeit");
    lektion->MaxRichtig = zahl("MaxRichtig");
    lektion->MaxFalsch = zahl("MaxFalsch");
    lektion->Level = zahl("Level");
    readReadThrough(*lektion, lies("Folge"), lies("Takt"), sektion);
    lektion->Tempo = std::max(0, zahl("Tempo"));
    readStacks(*lektion, lies, sektion);
    LiesRhythmusSchluessel(*lektion, lies, sektion);
    if (lektion->Anzahl == 0)
        diagnostic() << "lessons: " << sektion << " of " << datei << " has no notes";
    return lektion;
}

void LadeLektion(int nummer, int wahl) {
    std::shared_ptr<Lektion> lektion = readLesson(nummer, wahl);
    fitMethodsTo(*lektion);
    Lektion::SetAktLektion(lektion);
    Lektion::AktLektionNr = nummer;
    // A stack lesson says at once when its notes cannot build what it asks.
    if (lektion->Stapel != 0) Lektion::ResetStapelZufall();
}

void SaveLektion(int nummer, const LektionsEntwurf& entwurf) {
    SaveLektionIn(lessonFile(), nummer, entwurf);
}

namespace {
// Every key of the lesson into its section of the file's text, in memory.
void setzeLektion(IniClass& datei, int nummer, const LektionsEntwurf& entwurf) {
    const std::string sektion = lessonSection(nummer);
    auto schreibe = [&](const char* key, const std::string& wert) {
        datei.SchreibeSektion(sektion, key, wert);
    };
    auto zahl = [](int wert) { return std::to_string(wert); };
    schreibe("Name", asOneLine(entwurf.Name, "name"));
    schreibe("Noten", asOneLine(entwurf.Noten, "notes"));
    schreibe("Tonart", zahl(entwurf.Tonart));
    schreibe("Oktave", zahl(entwurf.Oktave));
    schreibe("System", zahl(entwurf.System));
    schreibe("Intervall", zahl(entwurf.Intervall));
    schreibe("MaxRichtig", zahl(entwurf.MaxRichtig));
    schreibe("MaxFalsch", zahl(entwurf.MaxFalsch));
    schreibe("SpielZeit", zahl(entwurf.SpielZeit));
    schreibe("Level", zahl(entwurf.Level));
    schreibe("ZweiHand", zahl(entwurf.ZweiHand));
    schreibe("Beschreibung", asOneLine(entwurf.Beschreibung, "description"));
    // A lesson replaced in a full file must not keep the old lesson's transposition.
    if (!datei.LiesSektion(sektion, "Transpose").empty()) schreibe("Transpose", "0");
    // A replaced lesson must not keep the old lesson's read-through either.
    auto wennGesetzt = [&](const char* key, const std::string& wert) {
        if (!wert.empty() || !datei.LiesSektion(sektion, key).empty()) schreibe(key, wert);
    };
    wennGesetzt("Moll", entwurf.Moll != 0 ? zahl(entwurf.Moll) : "");
    wennGesetzt("Instrument", asOneLine(entwurf.Instrument, "instrument"));
    wennGesetzt("Folge", asOneLine(entwurf.Folge, "notes in order"));
    wennGesetzt("Takt", asOneLine(entwurf.Takt, "time signature"));
    wennGesetzt("Tempo", entwurf.Tempo > 0 ? zahl(entwurf.Tempo) : "");
    const bool stapel = entwurf.Stapel != 0;
    wennGesetzt("Stapel", stapel ? zahl(entwurf.Stapel) : "");
    wennGesetzt("StapelArten", stapel ? asOneLine(entwurf.StapelArten, "stack kinds") : "");
    wennGesetzt("Umkehrungen", stapel ? asOneLine(entwurf.Umkehrungen, "inversions") : "");
    wennGesetzt("Spanne", stapel && entwurf.Spanne > 0 ? zahl(entwurf.Spanne) : "");
    wennGesetzt("StapelAntwort",
                stapel && entwurf.StapelAntwort > 0 ? zahl(entwurf.StapelAntwort) : "");
    // The wizard makes no rhythm lesson: a lesson saved over one must not keep its rhythm.
    for (const char* key : {"Rhythmus", "Werte", "TempoVon", "TempoBis", "Takte"})
        wennGesetzt(key, "");
    schreibe("-", std::string(53, '*'));
}
}  // namespace

void SaveLektionIn(const std::string& datei, int nummer, const LektionsEntwurf& entwurf) {
    // One save for the whole lesson: a kill leaves all of it or none.
    IniClass::Aendern(datei, [&](IniClass& file) { setzeLektion(file, nummer, entwurf); });
}

int SaveLektionInFreie(const std::string& datei, LektionsEntwurf& entwurf,
                       const std::function<std::string(int)>& nameFuer) {
    int nummer = 0;
    // The free number is looked for in the file as it is on disk, under its lock, so two
    // copies saving at once take two numbers.
    IniClass::Aendern(datei, [&](IniClass& file) {
        for (int frei = 1; frei <= kLetzteLektion && nummer == 0; ++frei)
            if (file.LiesSektion(lessonSection(frei), "Name").empty()) nummer = frei;
        if (nummer == 0) return;
        if (entwurf.Name.empty()) entwurf.Name = nameFuer(nummer);
        setzeLektion(file, nummer, entwurf);
    });
    return nummer;
}

bool IstVollstaendigeLektion(const std::string& datei, int nummer) {
    // "-" comes last in the wizard's order of keys, so an older save cut short lacks it.
    static const char* const kNoetig[] = {"Name",      "Tonart",     "Oktave",    "System",
                                          "Intervall", "MaxRichtig", "MaxFalsch", "SpielZeit",
                                          "Level",     "ZweiHand",   "-"};
    const std::string sektion = lessonSection(nummer);
    for (const char* key : kNoetig)
        if (IniClass::Lesen(datei, sektion, key).empty()) return false;
    return true;
}

int FindeFreiINILektion() {
    for (int nummer = 1; nummer <= kLetzteLektion; ++nummer)
        if (IniClass::Lesen(lessonFile(), lessonSection(nummer), "Name").empty()) return nummer;
    return kLetzteLektion;
}
