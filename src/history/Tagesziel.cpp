/*
 * Reads the daily goal from the settings and measures days and the streak against it. Tag finds
 * one day by binary search, Stand turns a day into the goal's unit, Erreicht decides whether it
 * counts, and Serie walks back from today or yesterday.
 */
#include "history/Tagesziel.h"

#include <algorithm>

#include "settings/IniClass.h"

Tagesziel Tagesziel::AusEinstellungen() {
    Tagesziel ziel;
    // Only a set TagesZiel replaces the 5-minute default; a negative one becomes 0.
    if (!IniClass::Lesen("", "Allgemein", "TagesZiel").empty())
        ziel.Ziel = std::max(0, IniClass::Value("", "Allgemein", "TagesZiel"));
    // Any value other than kAntworten means minutes.
    ziel.Art =
        IniClass::Value("", "Allgemein", "TagesZielArt") == kAntworten ? kAntworten : kMinuten;
    return ziel;
}

int Tagesziel::Stand(const TagesEintrag& tag) const {
    // Whole minutes, cut down: 119,999 ms gives 1.
    return Art == kAntworten ? tag.Antworten : static_cast<int>(tag.Millis / 60'000);
}

bool Tagesziel::Erreicht(const TagesEintrag& tag) const {
    // A goal of 0 still needs one answer.
    return tag.Antworten > 0 && Stand(tag) >= Ziel;
}

TagesEintrag Tagesziel::Tag(const std::vector<TagesEintrag>& tage, int64_t heute) {
    // lower_bound needs `tage` sorted by Tag, oldest first.
    const auto it =
        std::lower_bound(tage.begin(), tage.end(), heute,
                         [](const TagesEintrag& t, int64_t tag) { return t.Tag < tag; });
    if (it != tage.end() && it->Tag == heute) return *it;
    TagesEintrag leer;
    leer.Tag = heute;
    return leer;
}

int Tagesziel::Serie(const std::vector<TagesEintrag>& tage, int64_t heute) const {
    // Today not yet reached starts the count at yesterday, so it breaks nothing.
    int64_t tag = Erreicht(Tag(tage, heute)) ? heute : heute - 1;
    int serie = 0;
    while (Erreicht(Tag(tage, tag))) {
        ++serie;
        --tag;
    }
    return serie;
}
