/*
 * Judges one played stack from key presses. Frage sets the stack and window, Taste feeds each key,
 * and Zeit lets time end a chord whose window ran out. gesammelt_ holds the distinct stack keys of
 * the current try, and beginn_ holds the time of its first key. verworfen_ marks a try already
 * judged wrong, so the rest of that chord is swallowed. An Offen verdict means no answer yet.
 */
#include "input/AkkordFenster.h"

#include <algorithm>

void AkkordFenster::Frage(std::vector<int> tasten, int fensterMs) {
    tasten_ = std::move(tasten);
    fensterMs_ = fensterMs;
    gesammelt_.clear();
    verworfen_ = false;
}

void AkkordFenster::Leeren() {
    gesammelt_.clear();
    verworfen_ = false;
}

AkkordUrteil AkkordFenster::abgelaufen() {
    AkkordUrteil urteil;
    urteil.art = AkkordUrteil::Falsch;
    // Missing keys come in the order of tasten_.
    for (int taste : tasten_)
        if (std::find(gesammelt_.begin(), gesammelt_.end(), taste) == gesammelt_.end())
            urteil.fehlend.push_back(taste);
    gesammelt_.clear();
    return urteil;
}

AkkordUrteil AkkordFenster::Zeit(int64_t jetzt) {
    // Example: window 60, first key at 1000: Zeit(1060) stays open, Zeit(1061) judges. Nothing
    // collected or no window always gives Offen.
    if (gesammelt_.empty() || fensterMs_ <= 0 || jetzt - beginn_ <= fensterMs_) return {};
    return abgelaufen();
}

AkkordUrteil AkkordFenster::Taste(int taste, int64_t zeit) {
    if (AkkordUrteil alt = Zeit(zeit); alt.art != AkkordUrteil::Offen) {
        // The late key opens the next try at the stack; the chord before it is judged now.
        if (std::find(tasten_.begin(), tasten_.end(), taste) != tasten_.end()) {
            gesammelt_.push_back(taste);
            beginn_ = zeit;
        }
        return alt;
    }
    // The rest of a chord already judged wrong belongs to that answer.
    if (verworfen_ && fensterMs_ > 0 && zeit - beginn_ <= fensterMs_) return {};
    verworfen_ = false;
    if (gesammelt_.empty()) beginn_ = zeit;
    AkkordUrteil urteil;
    if (std::find(tasten_.begin(), tasten_.end(), taste) == tasten_.end()) {
        urteil.art = AkkordUrteil::Falsch;
        urteil.falsch = taste;
        gesammelt_.clear();
        verworfen_ = true;
        return urteil;
    }
    // A key pressed twice counts once.
    if (std::find(gesammelt_.begin(), gesammelt_.end(), taste) == gesammelt_.end())
        gesammelt_.push_back(taste);
    const bool komplett = std::all_of(tasten_.begin(), tasten_.end(), [&](int t) {
        return std::find(gesammelt_.begin(), gesammelt_.end(), t) != gesammelt_.end();
    });
    if (komplett) {
        urteil.art = AkkordUrteil::Richtig;
        // Until every key of tasten_ has come, the verdict stays Offen.
        gesammelt_.clear();
    }
    return urteil;
}
