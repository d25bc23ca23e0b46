// The review over a year of daily practice (500,000 answers of one learner, written through
// the history's writer, which learns each note's memory as it goes): the start-up read that
// yields the due list (open the file, read the memory and the days, plan the review), the
// one-time bringing up to date of such a file from the first layout, and choosing the next
// note in practice with speed weighting (judging the answer time against the running
// median, adjusting the pool, drawing). Prints median, 99th percentile and the largest.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "app/Programm.h"
#include "data/Daten.h"
#include "exercise/Spiel.h"
#include "history/Verlauf.h"
#include "history/Wiederholung.h"
#include "lessons/Lektion.h"
#include "lessons/LektionsDatei.h"
#include "lessons/ZufallTempo.h"
#include "platform/Clock.h"
#include "platform/HeadlessGui.h"
#include "settings/IniClass.h"

namespace {
using Steady = std::chrono::steady_clock;
constexpr int64_t kTag = 86'400'000;
constexpr int kAntworten = 500'000;

void report(const char* what, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    std::printf("%s, %zu times: median %.3f ms, 99th %.3f ms, largest %.3f ms\n", what,
                micros.size(), micros[micros.size() / 2] / 1000,
                micros[micros.size() * 99 / 100] / 1000, micros.back() / 1000);
}

double since(Steady::time_point start) {
    return std::chrono::duration<double, std::micro>(Steady::now() - start).count();
}

// A year of evenings: 1370 answers a day over 60 notes of both clefs, a few wrong, the
// times spread from 500 ms to 4 s.
void writeAYear(int64_t anfang) {
    std::mt19937 zufall(5);
    std::vector<int> noten;
    for (int c = 22; c < 22 + 30; ++c) noten.push_back(c);
    for (int c = 143; c < 143 + 30; ++c) noten.push_back(c);
    AntwortEintrag a;
    a.User = "Bench";
    a.Buch = "DE 1";
    a.Methode = 1;
    a.Arbeitsschritt = 2;
    const int jeTag = kAntworten / 365 + 1;
    for (int i = 0; i < kAntworten; ++i) {
        const int tag = i / jeTag;
        a.Zeit = anfang + tag * kTag + 18 * 3'600'000LL + (i % jeTag) * 2000;
        a.Lektion = 1 + tag % 20;
        a.Chroma = noten[zufall() % noten.size()];
        a.Gefragt = a.Antwort = Verlauf::Buchstabiert(a.Chroma);
        a.Richtig = zufall() % 10 != 0;
        a.Millis = 500 + static_cast<int>(zufall() % 3500);
        a.Tonart = static_cast<int>(zufall() % 3);
        Verlauf::Merke(a);
    }
    Verlauf::Schreibe();
}

void backToTheFirstLayout(const std::string& datei) {
    sqlite3* db = nullptr;
    sqlite3_open(datei.c_str(), &db);
    sqlite3_exec(db,
                 "DROP TABLE gedaechtnis; DROP TABLE tage; DROP INDEX antworten_lektion;"
                 "ALTER TABLE antworten DROP COLUMN stack; PRAGMA user_version=0;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
}  // namespace

int main() {
    auto folder = std::filesystem::temp_directory_path() / "lesmora-bench-review";
    std::filesystem::remove_all(folder);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    HeadlessGui gui;
    ManualClock clock;
    clock.now = 100000;
    Runtime::clock = &clock;
    Programm::StartUp(gui);
    Programm::NamensEingabeNachTicks = 0;
    IniClass::Schreiben("", "Allgemein", "User", "Bench");
    IniClass::Schreiben("", "Allgemein", "Buch", "DE 1");

    const int64_t anfang = 1'735'689'600'000;  // 1 January 2025
    const int64_t heute = anfang + 366 * kTag;
    auto start = Steady::now();
    writeAYear(anfang);
    std::printf("a year of %d answers written through the history's writer in %.1f s\n", kAntworten,
                since(start) / 1e6);
    Verlauf::Schliesse();

    std::vector<double> faellig;
    size_t anzahl = 0;
    for (int i = 0; i < 30; ++i) {
        start = Steady::now();
        const WiederholungsPlan plan = Wiederholung::Plane(Verlauf::LiesRueckblick("Bench"), heute);
        faellig.push_back(since(start));
        anzahl = plan.Noten.size();
    }
    report("start-up read of the due list (open, memory, days, plan)", faellig);
    std::printf("notes due: %zu of 60\n", anzahl);

    // Choosing notes in a practice of lesson 1 whose running median starts from the year.
    LadeLektion(1, 0);
    Lektion::AktLektionNr = 1;
    Spiel::AktGrade = Spiel::Ueben;
    std::mt19937 zufall(9);
    std::vector<double> waehlen;
    int note = Lektion::GetZufallnote(0, 0);
    ZufallTempo::Median();  // the first call reads the lesson's times from the history
    for (int i = 0; i < 20000; ++i) {
        const int millis = 500 + static_cast<int>(zufall() % 3500);
        start = Steady::now();
        ZufallTempo::Merke(note, millis);
        if (ZufallTempo::WarLangsam(note))
            ZufallTempo::LangsamRichtig(note);
        else
            Lektion::ZufallAnpassen(0, note, 1);
        note = Lektion::GetZufallnote(0, 0);
        waehlen.push_back(since(start));
    }
    report("choose the next note with speed weighting", waehlen);
    start = Steady::now();
    ZufallTempo::SetzeStartwerte();
    ZufallTempo::Median();
    std::printf("read the lesson's running median from the history once: %.3f ms\n",
                since(start) / 1000);

    const std::string datei = AppPfad + "Verlauf.sqlite";
    Verlauf::Schliesse();
    backToTheFirstLayout(datei);
    start = Steady::now();
    const Rueckblick migriert = Verlauf::LiesRueckblick("Bench");
    std::printf("bring the year's file up from the first layout once: %.0f ms (%zu notes)\n",
                since(start) / 1000, migriert.Noten.size());
    Verlauf::Schliesse();
    std::filesystem::remove_all(folder);
    return 0;
}
