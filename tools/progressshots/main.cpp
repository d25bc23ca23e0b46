// The progress page of a learner with a month of practice, in German and English: the
// whole program off screen, its history filled through the history's own interface with
// a month of answers of a made-up learner who reads the middle of the treble staff well
// and the ledger lines and the low bass poorly, and gets faster week by week. A second
// learner practised a viola lesson in the alto clef and a guitar lesson in the treble 8vb
// clef ("progress-clefs-..."), and passes an examination of an alto-clef lesson, whose
// result page is "result-alto-...". The notes pictures are kept too ("...-notes-..."). The
// page's table of interval and chord kinds is drawn for a month of answers to stacks
// ("progress-stacks-...").

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../shots/DataFolder.h"
#include "../shots/WindowShots.h"
#include "app/MDI.h"
#include "app/Programm.h"
#include "data/Daten.h"
#include "data/Files.h"
#include "dialogs/Fortschritt.h"
#include "dialogs/InfoFenster.h"
#include "exercise/Spiel.h"
#include "exercise/SpielFenster.h"
#include "history/Verlauf.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsDatei.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/QtPlatform.h"
#include "settings/IniClass.h"

#include <QApplication>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace {
ManualClock programClock;
constexpr int64_t kTag = 24LL * 3600 * 1000;
constexpr int64_t kJetzt = 1796900000000LL;  // a fixed day, so that the pictures repeat

uint32_t zufall() {
    static uint32_t state = 12345;
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

struct Profil {
    int chroma;
    int treffer;  // percent right at the end of the month
    int ms;       // median answer time at the end of the month
};

// A lesson of a book, with its staff.
struct Stelle {
    std::string buch;
    int lektion, system;
};

// Where the answers of a learner come from: the lesson each note was asked in, and the
// lessons examined every fourth day.
struct Lehrplan {
    std::vector<Profil> profil;
    Stelle (*lektionVon)(int chroma);
    std::vector<Stelle> pruefungen;
};

// Treble: C4 to C6 and two accidentals; bass: C2 to C4.
const std::vector<Profil> kProfil = {
    {22, 96, 900},   {25, 95, 950},   {28, 97, 850},   {31, 93, 1000},  {34, 94, 1000},
    {37, 92, 1100},  {40, 90, 1200},  {43, 88, 1300},  {46, 85, 1400},  {49, 82, 1500},
    {52, 80, 1600},  {55, 70, 2100},  {58, 62, 2600},  {61, 55, 2900},  {64, 40, 3400},
    {32, 78, 1900},  {39, 66, 2300},  {122, 60, 2500}, {125, 55, 2700}, {128, 72, 2000},
    {131, 84, 1600}, {134, 88, 1400}, {137, 91, 1200}, {140, 93, 1100}, {143, 95, 1000},
    {146, 90, 1200}, {149, 92, 1100}, {152, 91, 1150}, {155, 90, 1200}, {158, 93, 1000},
    {161, 94, 950},  {164, 96, 900}};

Stelle klavierLektion(int chroma) {
    return {"DE 1", chroma > 100 ? 7 : chroma > 50 ? 5 : 3, chroma > 100 ? 2 : 1};
}

const Lehrplan kKlavier = {kProfil, klavierLektion, {{"DE 1", 3, 1}, {"DE 1", 5, 1}}};

// Viola in the alto clef: C3 to B4 with F sharp and C sharp; guitar in the treble 8vb
// clef: E2 to E4 with F sharp. Ledger lines and the guitar's low strings are read worst.
const std::vector<Profil> kStreicherProfil = {
    {222, 55, 2800}, {225, 62, 2500}, {228, 75, 1900}, {231, 88, 1300}, {234, 92, 1100},
    {237, 95, 950},  {240, 93, 1000}, {243, 97, 850},  {246, 94, 950},  {249, 90, 1100},
    {252, 86, 1300}, {253, 70, 2000}, {244, 66, 2200}, {255, 80, 1600}, {258, 65, 2300},
    {261, 50, 3000}, {407, 45, 3300}, {410, 52, 3000}, {413, 60, 2600}, {416, 72, 2000},
    {419, 78, 1800}, {422, 85, 1400}, {425, 90, 1200}, {428, 95, 900},  {431, 93, 1000},
    {432, 80, 1500}, {434, 96, 850},  {437, 92, 1000}, {440, 91, 1050}, {443, 88, 1200},
    {446, 82, 1500}, {449, 75, 1800}};

Stelle streicherLektion(int chroma) {
    return chroma >= 400 ? Stelle{"DE 6", 4, 6} : Stelle{"DE 5", 5, 4};
}

const Lehrplan kStreicher = {kStreicherProfil, streicherLektion, {{"DE 5", 5, 4}, {"DE 6", 4, 6}}};

void fuelleMonat(const std::string& user, const Lehrplan& plan) {
    for (int tag = 30; tag >= 1; --tag) {
        if (tag % 7 == 3) continue;  // a day off each week
        const int64_t beginn = kJetzt - tag * kTag + 17 * 3600 * 1000LL;
        const double frueh = tag / 30.0;  // 1 a month ago, 0 today
        for (int i = 0; i < 60; ++i) {
            const Profil& p = plan.profil[zufall() % plan.profil.size()];
            const int treffer = static_cast<int>(p.treffer - 25 * frueh);
            AntwortEintrag a;
            a.Zeit = beginn + i * 4000;
            a.User = user;
            const Stelle stelle = plan.lektionVon(p.chroma);
            a.Buch = stelle.buch;
            a.Lektion = stelle.lektion;
            a.System = stelle.system;
            a.Methode = 1 + static_cast<int>(zufall() % 2);
            a.Arbeitsschritt = 2;
            a.Chroma = p.chroma;
            a.Gefragt = Verlauf::Buchstabiert(p.chroma);
            a.Richtig = static_cast<int>(zufall() % 100) < treffer ? 1 : 0;
            a.Antwort = a.Richtig ? a.Gefragt : "?";
            a.Millis =
                static_cast<int>(p.ms * (1.0 + 0.9 * frueh) * (0.7 + (zufall() % 60) / 100.0));
            a.Geraet = a.Methode == 1 ? 1 : 2;
            Verlauf::Merke(a);
        }
        if (tag % 4 == 0) {
            for (const Stelle& stelle : plan.pruefungen) {
                const int lektion = stelle.lektion;
                PruefungsEintrag e;
                e.Zeit = beginn + 300000 + lektion * 1000;
                e.User = user;
                e.Buch = stelle.buch;
                e.Lektion = lektion;
                e.System = stelle.system;
                e.Bewertung = static_cast<int>((lektion == 3 ? 120 : 95) - 60 * frueh) +
                              static_cast<int>(zufall() % 12);
                e.Sekunden = 60;
                Verlauf::Merke(e);
            }
        }
    }
    Verlauf::Schreibe();
}

// The whole page in a view as wide as the window's and tall enough for all of it.
void saveWholePage(const std::string& folder, const std::string& name) {
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* shown = widget->isVisible() ? widget->findChild<QTextBrowser*>() : nullptr;
        if (!shown) continue;
        QTextBrowser whole;
        whole.resize(shown->width(), 1800);
        whole.setSource(shown->source());
        whole.show();
        QApplication::processEvents();
        std::string file = folder + "/" + name + ".png";
        whole.grab().save(QString::fromStdString(file));
        std::printf("wrote %s\n", file.c_str());
        return;
    }
}

// The notes picture (or another of the page's pictures) as the page shows it, at its own
// size.
void copyNotesPicture(const std::string& folder, const std::string& name,
                      const std::string& bild = "FortschrittNoten.png") {
    const std::string file = folder + "/" + name + ".png";
    std::filesystem::copy_file(AppPfad + bild, file,
                               std::filesystem::copy_options::overwrite_existing);
    std::printf("wrote %s\n", file.c_str());
}

void ticks(int milliseconds) {
    for (int passed = 0; passed < milliseconds; passed += 16) {
        programClock.advance(16);
        Programm::HandleEvent({EventId::TimerTick});
    }
}

// The result page of an examination of a viola lesson in the alto clef, answered rightly
// on a MIDI keyboard, with "{TONA}" and "{SYST}" filled from the lesson.
void altoExamination(const std::string& folder, const std::string& language, int sprache) {
    const std::string file =
        sprache == 1 ? "SchluesselLektionen.ini.de" : "SchluesselLektionen.ini.en";
    IniClass::Schreiben("", "Allgemein", "Buch", "DE 5");
    Files::writeBytes(AppPfad + "Lektionen.ini", Files::readBytes(DatenPfad + file).value_or(""));
    IniClass::UpdateIniFile(AppPfad + "Lektionen.ini");
    LadeLektion(3, 0);
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_SINGLE});
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_COMPETITION});
    ticks(6500);
    for (int i = 0; i < 400 && Spiel::SpielMode != Spiel::KeinSpiel; ++i) {
        for (const auto& note : SpielFenster::Haupt ? SpielFenster::Haupt->Liste
                                                    : decltype(SpielFenster::Haupt->Liste){})
            if (note->Aktiv == 1) {
                SpielFenster::EmpfangeNote(note->EchtMidi, 2);
                break;
            }
        ticks(300);
    }
    ticks(50);
    saveInfoWindowShot(folder, "result-alto-" + language);
    Programm::HandleEvent({EventId::WindowClose, InfoFenster::Window});
}

// A month of answers to stacks: thirds and fifths read well, triads in inversion and
// seventh chords slower and less sure. The table as the page writes it, in a view of the
// page's width.
void stackTable(const std::string& folder, const std::string& language) {
    struct Art {
        const char* key;
        int treffer, ms;
    };
    const Art arten[] = {{"M3", 95, 1100},     {"m3", 90, 1300},    {"P5", 97, 900},
                         {"P4", 80, 1600},     {"M6", 70, 2100},    {"maj/0", 92, 1500},
                         {"min/0", 85, 1800},  {"maj/1", 66, 2600}, {"min/2", 48, 3300},
                         {"dom7/0", 74, 2900}, {"dom7/3", 40, 4100}};
    std::vector<AntwortEintrag> antworten;
    for (int i = 0; i < 600; ++i) {
        const Art& art = arten[zufall() % std::size(arten)];
        AntwortEintrag a;
        a.Zeit = kJetzt - static_cast<int64_t>(zufall() % 28 + 1) * kTag;
        a.Stapel = art.key;
        a.Richtig = static_cast<int>(zufall() % 100) < art.treffer ? 1 : 0;
        a.Millis = static_cast<int>(art.ms * (0.7 + (zufall() % 60) / 100.0));
        antworten.push_back(a);
    }
    const std::string seite =
        "<html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"styles.css\">"
        "</head><body>\r\n" +
        StapelTabelle(StapelStaende(antworten, kJetzt)) + "</body></html>\r\n";
    const std::string datei = AppPfad + "FortschrittStapel.html";
    Files::writeBytes(datei, seite);
    QTextBrowser view;
    view.resize(640, 520);
    view.setSource(QUrl::fromLocalFile(QString::fromStdString(datei)));
    view.show();
    QApplication::processEvents();
    const std::string file = folder + "/progress-stacks-" + language + ".png";
    view.grab().save(QString::fromStdString(file));
    std::printf("wrote %s\n", file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(folder);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto data = useFreshDataFolder("progressshots");
    auto gui = makeQtGui(argc, argv);
    Runtime::clock = &programClock;
    programClock.now = 50000;
    Programm::StartUp(*gui);
    for (int i = 0; i < 100; ++i) {
        programClock.advance(16);
        Programm::HandleEvent({EventId::TimerTick});
    }
    Verlauf::Jetzt = [] { return kJetzt; };
    IniClass::Schreiben("", "Allgemein", "User", "Mia");
    fuelleMonat("Mia", kKlavier);
    for (int sprache : {1, 0}) {
        const std::string language = sprache == 1 ? "german" : "english";
        MDI::SwitchSprache(sprache);
        Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_FORTSCHRITT});
        saveInfoWindowShot(folder, "progress-" + language);
        saveWholePage(folder, "progress-whole-" + language);
        copyNotesPicture(folder, "progress-notes-" + language);
        copyNotesPicture(folder, "progress-memory-" + language, "FortschrittGedaechtnis.png");
        Programm::HandleEvent({EventId::GadgetAction, InfoFenster::Button[InfoFenster::BUT_BACK]});
        saveInfoWindowShot(folder, "progress-clear-question-" + language);
        Programm::HandleEvent({EventId::WindowClose, InfoFenster::Window});
    }
    // progressshots DIR [CODE...]: the page of each further language under its code.
    for (int a = 2; a < argc; ++a) {
        const std::string code = argv[a];
        if (code == "de" || code == "en") continue;
        if (SprachNummer(code) < 0) {
            std::printf("progressshots: no language '%s' in the list\n", code.c_str());
            continue;
        }
        MDI::SwitchSprache(SprachNummer(code));
        Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_FORTSCHRITT});
        saveInfoWindowShot(folder, "progress-" + code);
        Programm::HandleEvent({EventId::WindowClose, InfoFenster::Window});
    }
    for (int sprache : {1, 0}) {
        MDI::SwitchSprache(sprache);
        stackTable(folder, sprache == 1 ? "german" : "english");
    }
    IniClass::Schreiben("", "Allgemein", "User", "Jonas");
    fuelleMonat("Jonas", kStreicher);
    for (int sprache : {1, 0}) {
        const std::string language = sprache == 1 ? "german" : "english";
        MDI::SwitchSprache(sprache);
        Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_FORTSCHRITT});
        saveWholePage(folder, "progress-clefs-" + language);
        copyNotesPicture(folder, "progress-clefs-notes-" + language);
        Programm::HandleEvent({EventId::WindowClose, InfoFenster::Window});
    }
    IniClass::Schreiben("", "Allgemein", "User", "Jonas");
    for (int sprache : {1, 0}) {
        MDI::SwitchSprache(sprache);
        altoExamination(folder, sprache == 1 ? "german" : "english", sprache);
    }
    Verlauf::Schliesse();
    std::filesystem::remove_all(data);
    return 0;
}
