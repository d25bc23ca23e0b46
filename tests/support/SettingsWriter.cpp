// A small program for the kill and two-copies tests: starts as the program does (the
// user folder, what interrupted saves left there, the start-up copy), then
//   write               saves settings through IniClass as fast as it can until killed;
//   wizard              saves lessons through the lesson wizard until killed;
//   keys TAG N GO       after the file GO appears, sets "TAG-0".."TAG-9" and "Shared"
//                       of [Allgemein] N times in turn, then ends;
//   lessons TAG N GO    after GO appears, saves N lessons named "TAG-i" with the wizard.
// Before waiting for GO, the keys and lessons modes read their file, as a running copy
// has, and make "GO.TAG" to say they are ready.

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "data/Daten.h"
#include "data/Files.h"
#include "dialogs/LektionenAssistent.h"
#include "lessons/LektionsBuch.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace {
using A = LektionenAssistent;

// A lesson as the wizard leaves it on its last page.
void wizardSaves(const std::string& name) {
    A::AssiName = name;
    A::AssiBeschreibung = "Made by the settings writer";
    A::AssiNotenString = "22|25|28|31|34";
    A::AssiTonart = 0;
    A::AssiSystem = 1;
    A::AssiIntervall = 4;
    A::AssiRichtig = 15;
    A::AssiFalsch = 10;
    A::AssiZeit = 60;
    A::AssiLevel = 1;
    A::Speichern();
}

// Says it is ready and waits (at most 10 s) until the test lets every copy go at once.
bool readyAndWait(const std::string& go, const std::string& tag) {
    std::ofstream(go + "." + tag) << "ready";
    for (int wait = 0; wait < 10000; ++wait) {
        if (Files::exists(go)) return true;
        usleep(1000);
    }
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    RegistriereDatenArchiv();
    DatenPfad = "ZIP::Incbin::DATEN.ZIP//";
    AppPfad = ApiClass::AppPfad();
    KopiereAppDateien();
    const std::string mode = argc >= 2 ? argv[1] : "start";
    if (mode == "write") {
        for (long counter = 1;; ++counter) {
            IniClass::Schreiben("", "Allgemein", "Counter", std::to_string(counter));
            IniClass::Schreiben("", "Anna", "MausZeit", std::to_string(300 + counter % 50));
        }
    }
    if (mode == "wizard") {
        for (long counter = 1;; ++counter) wizardSaves("Kill " + std::to_string(counter));
    }
    if ((mode == "keys" || mode == "lessons") && argc == 5) {
        const std::string tag = argv[2], go = argv[4];
        const int times = std::atoi(argv[3]);
        IniClass::Lesen("", "Allgemein", "Sprache");
        IniClass::Lesen(ownBookFile(), "Lesen 1", "Name");
        if (!readyAndWait(go, tag)) return 2;
        for (int i = 0; i < times; ++i) {
            if (mode == "lessons") {
                wizardSaves(tag + "-" + std::to_string(i));
                continue;
            }
            IniClass::Schreiben("", "Allgemein", tag + "-" + std::to_string(i % 10),
                                std::to_string(i));
            IniClass::Schreiben("", "Allgemein", "Shared", tag + "-" + std::to_string(i));
        }
        return 0;
    }
    return 0;
}
