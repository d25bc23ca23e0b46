/*
 * Keeps the class's assignment list in one process-wide state behind a single mutex. Background
 * threads started by Abrufen and PruefungBestanden fill it, and Warte joins them. A fetch stores
 * its list only when the server answered Ok, and before storing it resends the done marks waiting
 * in the user folder for this class and learner. Marks are set in the local list at once and
 * reported in the background. A report that found no server, or was refused with a status other
 * than 400, goes to the waiting file for the next fetch. Liste and PruefungBestanden use the list
 * only while it belongs to the class code currently saved.
 */
#include "resultcode/LehrerAuftraege.h"

#include <functional>
#include <mutex>
#include <thread>

#include "data/Daten.h"
#include "data/Files.h"
#include "platform/Diagnostics.h"
#include "resultcode/CodeServer.h"
#include "settings/IniClass.h"
#include "text/Text.h"

// The assignment id of the opened upload, 0 for none. PruefungBestanden compares the passed lesson
// with the book and lesson this upload was saved under.
int64_t LehrerAuftraege::Geoeffnet = 0;
std::string LehrerAuftraege::GeoeffnetBuch;
int LehrerAuftraege::GeoeffnetLektion = 0;

namespace {

// Every field, the running threads included, is read and written only while `lock` is held.
struct Stand {
    std::mutex lock;
    std::vector<Auftrag> auftraege;
    std::string code;  // the class the list is of
    std::string meldung;
    bool geholt = false;
    // A jthread joins when it is destroyed, so clearing this vector waits for every thread in it.
    std::vector<std::jthread> laufend;
};

Stand& stand() {
    static Stand s;
    return s;
}

std::string learner() {
    return IniClass::Lesen("", "Allgemein", "User");
}

// The thread starts inside emplace_back while the lock is held. Its own first lock, for example in
// merke, waits until the push is done.
void imHintergrund(std::function<void()> arbeit) {
    std::lock_guard guard(stand().lock);
    stand().laufend.emplace_back(std::move(arbeit));
}

void merke(const KlassenErgebnis& ergebnis) {
    std::lock_guard guard(stand().lock);
    stand().meldung = KlassenMeldung(ergebnis.Antwort);
}

// A "done" the server did not take waits in the user folder, "CODE|learner|id" a line,
// and goes again after the next fetch that reaches the server. Under the state's lock.
std::string wartendePfad() {
    return AppPfad + kWartendeErledigt;
}

// Empty lines are dropped, and a missing file reads as no lines.
std::vector<std::string> wartende() {
    std::vector<std::string> zeilen;
    for (std::string& zeile : Files::lines(Files::readBytes(wartendePfad()).value_or("")))
        if (!zeile.empty()) zeilen.push_back(std::move(zeile));
    return zeilen;
}

// The whole file is rewritten, so the caller must pass every line to keep, not only its own.
void schreibeWartende(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& zeile : zeilen) text += zeile + "\n";
    if (!Files::writeBytes(wartendePfad(), text))
        diagnostic() << "class: " << wartendePfad() << " cannot be written";
}

bool meldeErledigt(const std::string& server, const std::string& code, const std::string& name,
                   int64_t id) {
    // The request runs before the lock is taken. Holding the lock through the exchange would stall
    // Liste, Meldung and every other thread until the reply arrived.
    const KlassenErgebnis ergebnis = MeldeErledigt(server, code, name, id);
    merke(ergebnis);
    const std::string zeile = code + "|" + name + "|" + std::to_string(id);
    std::lock_guard guard(stand().lock);
    std::vector<std::string> zeilen = wartende();
    // The line is erased before the retry decision, which keeps one line per mark: a mark that
    // fails again moves to the end instead of being doubled.
    std::erase(zeilen, zeile);
    // No reply, or a refusal for now: it goes again. A 404 (no such class or assignment)
    // never passes.
    const bool nochmal = ergebnis.Antwort == KlassenAntwort::KeinServer ||
                         (ergebnis.Antwort == KlassenAntwort::Abgelehnt && ergebnis.Status != 400);
    if (nochmal) zeilen.push_back(zeile);
    schreibeWartende(zeilen);
    return ergebnis.Antwort == KlassenAntwort::Ok;
}

// The waiting marks of this class and learner, sent again in order; the assignments the
// server took are marked done in the list.
void meldeWartende(const std::string& server, const std::string& code, const std::string& name,
                   std::vector<Auftrag>& auftraege) {
    // The lines are copied under the lock, and the lock is released before sending, because
    // meldeErledigt takes the same non-recursive mutex.
    std::vector<std::string> zeilen;
    {
        std::lock_guard guard(stand().lock);
        zeilen = wartende();
    }
    const std::string praefix = code + "|" + name + "|";
    for (const std::string& zeile : zeilen)
        if (zeile.rfind(praefix, 0) == 0 && text::isDigits(zeile.substr(praefix.size()))) {
            const int64_t id = std::stoll(zeile.substr(praefix.size()));
            if (!meldeErledigt(server, code, name, id)) continue;
            // The fetched list is corrected before it is stored, so a mark the server has just
            // taken shows as done.
            for (Auftrag& auftrag : auftraege)
                if (auftrag.Id == id) auftrag.Erledigt = true;
        }
}

}  // namespace

void LehrerAuftraege::Abrufen() {
    const std::string code = KlassenCode();
    if (code.empty()) return;
    // Code, server and learner are read now and copied into the thread, so a later change to the
    // settings does not alter a running fetch.
    const std::string server = CodeServerAdresse(), name = learner();
    imHintergrund([server, code, name] {
        std::vector<Auftrag> auftraege;
        const KlassenErgebnis ergebnis = HoleAuftraege(server, code, name, auftraege);
        merke(ergebnis);
        // Waiting marks are resent only after a fetch that reached the server, and on this same
        // thread.
        if (ergebnis.Antwort == KlassenAntwort::Ok) meldeWartende(server, code, name, auftraege);
        std::lock_guard guard(stand().lock);
        // Set on failure too: Geholt tells that a fetch ended, not that it succeeded. A failed
        // fetch keeps the previous list.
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
        // The threads are swapped out under the lock and joined outside it. They take the same
        // lock, so joining while holding it would deadlock.
        laufend.swap(stand().laufend);
    }
    laufend.clear();  // joins each
}

std::vector<Auftrag> LehrerAuftraege::Liste() {
    // A list of the class the learner has left is no longer theirs.
    const std::string code = KlassenCode();
    std::lock_guard guard(stand().lock);
    // For example, after a list of class ACDEFH was stored, saving another code makes this return
    // an empty list until a fetch of the new class succeeds.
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
    // An upload counts only when it was saved at exactly this book and lesson; it is then matched
    // by id. Otherwise an assignment matches by a non-empty book letter and the lesson number.
    const bool hochgeladen = Geoeffnet != 0 && buch == GeoeffnetBuch && lektion == GeoeffnetLektion;
    std::vector<int64_t> erledigt;
    {
        std::lock_guard guard(stand().lock);
        if (stand().code != code) return;  // the list is of a class the learner left
        for (Auftrag& auftrag : stand().auftraege) {
            const bool diese = hochgeladen ? auftrag.Id == Geoeffnet
                                           : !auftrag.Buch.empty() && auftrag.Buch == buch &&
                                                 auftrag.Lektion == lektion;
            // An assignment already done is skipped, so passing the same lesson again sends no
            // second report.
            if (!diese || auftrag.Erledigt) continue;
            auftrag.Erledigt = true;
            erledigt.push_back(auftrag.Id);
        }
    }
    const std::string server = CodeServerAdresse(), name = learner();
    // Each report runs on its own thread after the lock is released; a failed report reaches the
    // waiting file through meldeErledigt.
    for (int64_t id : erledigt) {
        diagnostic() << "class: assignment " << id << " passed, the server is told";
        imHintergrund([server, code, name, id] { (void)meldeErledigt(server, code, name, id); });
    }
}

void LehrerAuftraege::SetzeStartwerte() {
    // Joined first, so a fetch still running cannot store its list after the clearing below.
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
