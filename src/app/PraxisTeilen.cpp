/*
 * Builds a summary of recent practice from the answer history and uploads it to the class server
 * on a background thread. PraxisTeilenWennFaellig, called each tick, checks a shared due time
 * under one mutex, joins the previous upload, and starts lade with the content last stored. lade
 * stores new content only after the server answers Ok, so a failed upload is tried again on the
 * next due tick. Warte and Zuruecksetzen join a running upload outside the lock.
 */
#include "app/PraxisTeilen.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Diagnostics.h"
#include "resultcode/CodeServer.h"
#include "settings/IniClass.h"

namespace {

constexpr int64_t kTagMs = 24 * 60 * 60 * 1000;
constexpr size_t kMeisteNoten = 8;

std::string tagVon(int64_t ms) {
    const std::time_t sekunden = static_cast<std::time_t>(ms / 1000);
    std::tm tag{};
    gmtime_r(&sekunden, &tag);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &tag);
    return text;
}

struct Lauf {
    std::mutex lock;
    std::jthread upload;
    int64_t naechster = 0;  // no upload before this time
    std::string gesendet;   // what the last stored upload said (class, share, days)
};

Lauf& lauf() {
    static Lauf l;
    return l;
}

void lade(const std::string& server, const std::string& code, const std::string& name, bool teilen,
          const std::string& bisher) {
    std::vector<PraxisTag> tage;
    if (teilen) {
        Verlauf::Schreibe();
        tage = PraxisAus(Verlauf::Antworten(name), Verlauf::Jetzt());
    }
    // Days come in date order, so an unchanged history gives the same text and the comparison
    // below sends nothing.
    const std::string inhalt = code + "|" + (teilen ? "1" : "0") + "|" + PraxisZeilen(tage);
    // Nothing new, or never shared and still not: no request.
    if (inhalt == bisher || (!teilen && bisher.empty())) return;
    const KlassenErgebnis ergebnis = SendePraxis(server, code, name, teilen, tage);
    // A failed request leaves gesendet unchanged, so the next due tick sends the same content
    // again.
    if (ergebnis.Antwort != KlassenAntwort::Ok) return;
    diagnostic() << "class: practice of " << tage.size() << " days "
                 << (teilen ? "shared with" : "withdrawn from") << " class " << code;
    std::lock_guard guard(lauf().lock);
    lauf().gesendet = inhalt;
}

}  // namespace

std::vector<PraxisTag> PraxisAus(const std::vector<AntwortEintrag>& antworten, int64_t heute) {
    // Midnight UTC of today minus 27 days, so with kPraxisTage at 28 the window holds today and
    // the 27 days before it.
    const int64_t ab = heute - (kPraxisTage - 1) * kTagMs - heute % kTagMs;
    std::map<std::string, int64_t> millis;
    std::map<std::string, std::map<std::string, int>> verfehlt;
    int64_t vorher = -1;
    for (const AntwortEintrag& antwort : antworten) {
        if (antwort.Zeit < ab || antwort.Zeit > heute) continue;
        const std::string tag = tagVon(antwort.Zeit);
        // Creates the day with zero minutes, so a day with a single answer still appears.
        millis[tag];
        // Only gaps of at most two minutes within the same UTC day count; vorher follows only
        // answers inside the window.
        if (vorher >= 0 && antwort.Zeit >= vorher && antwort.Zeit - vorher <= kLaengstePauseMs &&
            tagVon(vorher) == tag)
            millis[tag] += antwort.Zeit - vorher;
        vorher = antwort.Zeit;
        if (antwort.Richtig == 0 && !antwort.Gefragt.empty()) ++verfehlt[tag][antwort.Gefragt];
    }
    std::vector<PraxisTag> tage;
    for (const auto& [tag, ms] : millis) {
        // Rounds to whole minutes, capped at one day: 90 000 ms gives (90 000 + 30 000) / 60 000 =
        // 2.
        PraxisTag praxis{tag, static_cast<int>(std::min<int64_t>((ms + 30000) / 60000, 1440)), {}};
        for (const auto& [note, anzahl] : verfehlt[tag]) praxis.Verfehlt.push_back({note, anzahl});
        // The sort is stable, so notes missed equally often keep the map's alphabetical order.
        std::stable_sort(praxis.Verfehlt.begin(), praxis.Verfehlt.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        if (praxis.Verfehlt.size() > kMeisteNoten) praxis.Verfehlt.resize(kMeisteNoten);
        tage.push_back(std::move(praxis));
    }
    return tage;
}

void PraxisTeilenWennFaellig(int64_t jetztMs) {
    Lauf& l = lauf();
    std::jthread vorige;
    std::string bisher;
    {
        std::lock_guard guard(l.lock);
        if (jetztMs < l.naechster) return;
        // Set before the class code is read, so a learner without a class is also checked at most
        // once a minute.
        l.naechster = jetztMs + kPraxisAbstandMs;
        vorige.swap(l.upload);
        bisher = l.gesendet;
    }
    const std::string code = KlassenCode();
    if (code.empty()) return;
    // Joined outside the lock, because lade takes the same lock at its end.
    vorige = {};  // joins the one of a minute ago, long ended: a request lasts at most 2 s
    std::lock_guard guard(l.lock);
    l.upload = std::jthread(lade, CodeServerAdresse(), code,
                            IniClass::Lesen("", "Allgemein", "User"), PraxisTeilen(), bisher);
}

void PraxisTeilenWarte() {
    std::jthread upload;
    {
        std::lock_guard guard(lauf().lock);
        // The thread swapped out here is joined when upload leaves scope, after the lock is
        // released.
        upload.swap(lauf().upload);
    }
}

void PraxisTeilenZuruecksetzen() {
    std::jthread upload;
    {
        std::lock_guard guard(lauf().lock);
        upload.swap(lauf().upload);
        lauf().naechster = 0;
        // With gesendet empty, a learner who does not share sends nothing until sharing is turned
        // on.
        lauf().gesendet.clear();
    }
}
