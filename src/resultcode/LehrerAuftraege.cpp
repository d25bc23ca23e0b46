#include "resultcode/LehrerAuftraege.h"

#include <functional>
#include <mutex>
#include <thread>

#include "platform/Diagnostics.h"
#include "resultcode/CodeServer.h"
#include "settings/IniClass.h"

int64_t LehrerAuftraege::Geoeffnet = 0;
std::string LehrerAuftraege::GeoeffnetBuch;
int LehrerAuftraege::GeoeffnetLektion = 0;

namespace {

struct Stand {
    std::mutex lock;
    std::vector<Auftrag> auftraege;
    std::string code;  // the class the list is of
    std::string meldung;
    bool geholt = false;
    std::vector<std::jthread> laufend;
};

Stand& stand() {
    static Stand s;
    return s;
}

std::string learner() {
    return IniClass::Lesen("", "Allgemein", "User");
}

void imHintergrund(std::function<void()> arbeit) {
    std::lock_guard guard(stand().lock);
    stand().laufend.emplace_back(std::move(arbeit));
}

void merke(const KlassenErgebnis& ergebnis) {
    std::lock_guard guard(stand().lock);
    stand().meldung = KlassenMeldung(ergebnis.Antwort);
}

}  // namespace

void LehrerAuftraege::Abrufen() {
    const std::string code = KlassenCode();
    if (code.empty()) return;
    const std::string server = CodeServerAdresse(), name = learner();
    imHintergrund([server, code, name] {
        std::vector<Auftrag> auftraege;
        const KlassenErgebnis ergebnis = HoleAuftraege(server, code, name, auftraege);
        merke(ergebnis);
        std::lock_guard guard(stand().lock);
        stand().geholt = true;
        if (ergebnis.Antwort != KlassenAntwort::Ok) return;
        stand().auftraege = std::move(auftraege);
        stand().code = code;
        diagnostic() << "class: " << stand().auftraege.size() << " assignments of class " << code
                     << " from " << server;
    });
}

void LehrerAuftraege::Warte() {
    std::vector<std::jthread> laufend;
    {
        std::lock_guard guard(stand().lock);
        laufend.swap(stand().laufend);
    }
    laufend.clear();  // joins each
}

std::vector<Auftrag> LehrerAuftraege::Liste() {
    // A list of the class the learner has left is no longer theirs.
    const std::string code = KlassenCode();
    std::lock_guard guard(stand().lock);
    return code == stand().code ? stand().auftraege : std::vector<Auftrag>{};
}

std::string LehrerAuftraege::Meldung() {
    std::lock_guard guard(stand().lock);
    return stand().meldung;
}

bool LehrerAuftraege::Geholt() {
    std::lock_guard guard(stand().lock);
    return stand().geholt;
}

void LehrerAuftraege::PruefungBestanden(const std::string& buch, int lektion) {
    const std::string code = KlassenCode();
    if (code.empty()) return;
    const bool hochgeladen = Geoeffnet != 0 && buch == GeoeffnetBuch && lektion == GeoeffnetLektion;
    std::vector<int64_t> erledigt;
    {
        std::lock_guard guard(stand().lock);
        if (stand().code != code) return;  // the list is of a class the learner left
        for (Auftrag& auftrag : stand().auftraege) {
            const bool diese = hochgeladen ? auftrag.Id == Geoeffnet
                                           : !auftrag.Buch.empty() && auftrag.Buch == buch &&
                                                 auftrag.Lektion == lektion;
            if (!diese || auftrag.Erledigt) continue;
            auftrag.Erledigt = true;
            erledigt.push_back(auftrag.Id);
        }
    }
    const std::string server = CodeServerAdresse(), name = learner();
    for (int64_t id : erledigt) {
        diagnostic() << "class: assignment " << id << " passed, the server is told";
        imHintergrund([server, code, name, id] { merke(MeldeErledigt(server, code, name, id)); });
    }
}

void LehrerAuftraege::SetzeStartwerte() {
    Warte();
    std::lock_guard guard(stand().lock);
    stand().auftraege.clear();
    stand().code.clear();
    stand().meldung.clear();
    stand().geholt = false;
    Geoeffnet = 0;
    GeoeffnetBuch.clear();
    GeoeffnetLektion = 0;
}
