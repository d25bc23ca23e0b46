/*
 * Keeps a memory state for each answered item, using a forgetting curve with fixed weights. Lerne
 * grades an answer from its correctness and time. On the first answer it seeds stability and
 * difficulty; on later ones it updates them from the recall at answer time. Abruf gives recall
 * from the days since Zuletzt, Faellig solves for when recall falls to kZielAbruf, and
 * FaelligeListe ranks the items below that aim. Wrong answers also set one bit per key, which
 * HaeufigsteFehlerTonart counts.
 */
#include "history/Gedaechtnis.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// FSRS-4.5's default weights w0 to w16.
constexpr std::array<double, 17> w = {0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298,
                                      0.8975, 0.031,  1.6474, 0.1367,  1.0461, 2.1072,
                                      0.0793, 0.3246, 1.587,  0.2272,  2.8755};
// The forgetting curve R(t, S) = (1 + F t / S)^D, with R(S, S) = 0.9.
constexpr double kZerfall = -0.5;
// With decay -0.5, waiting t = S gives (1 + 19/81)^-0.5 = (100/81)^-0.5 = 81/100... squared root,
// that is 9/10.
constexpr double kFaktor = 19.0 / 81.0;
constexpr double kMinStabilitaet = 0.01;  // days
constexpr double kMaxStabilitaet = 36500;

// Grade 3 gives w4 = 5.1618. Each grade below 3 adds w5 = 1.2298 and each grade above subtracts
// it, and the result is kept within 1 to 10.
double anfangsSchwierigkeit(int note) {
    return std::clamp(w[4] - (note - 3) * w[5], 1.0, 10.0);
}

double naechsteSchwierigkeit(double d, int note) {
    const double verschoben = d - w[6] * (note - 3);
    // Mean reversion toward the difficulty of a first "good".
    return std::clamp(w[7] * anfangsSchwierigkeit(Gedaechtnis::Gut) + (1 - w[7]) * verschoben, 1.0,
                      10.0);
}

// Because d is at most 10 and r at most 1, the added term is never negative, so a success never
// lowers stability. A lower recall at answer time raises the gain, and a hard grade scales it by
// w15 = 0.2272.
double nachErfolg(double s, double d, double r, int note) {
    const double schwer = note == Gedaechtnis::Schwer ? w[15] : 1.0;
    return s * (std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1) *
                    schwer +
                1);
}

double nachFehler(double s, double d, double r) {
    const double neu =
        w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
    return std::min(neu, s);  // a lapse never raises stability
}

// A span that runs backwards counts as zero days.
double tage(int64_t von, int64_t bis) {
    return std::max<int64_t>(0, bis - von) / static_cast<double>(Gedaechtnis::kTagMs);
}
}  // namespace

// A right answer slower than kLangsamMs is graded hard.
int Gedaechtnis::Note(bool richtig, int millis) {
    if (!richtig) return Nochmal;
    return millis > kLangsamMs ? Schwer : Gut;
}

GedaechtnisZustand Gedaechtnis::Lerne(GedaechtnisZustand z, bool richtig, int millis, int64_t zeit,
                                      int tonart) {
    const int note = Note(richtig, millis);
    if (z.Antworten == 0) {
        // The first grade indexes w0 to w3 directly, so it must lie in 1 to 4.
        z.Stabilitaet = w[note - 1];
        z.Schwierigkeit = anfangsSchwierigkeit(note);
    } else {
        const double r = Abruf(z, zeit);
        z.Stabilitaet = richtig ? nachErfolg(z.Stabilitaet, z.Schwierigkeit, r, note)
                                : nachFehler(z.Stabilitaet, z.Schwierigkeit, r);
        z.Schwierigkeit = naechsteSchwierigkeit(z.Schwierigkeit, note);
    }
    z.Stabilitaet = std::clamp(z.Stabilitaet, kMinStabilitaet, kMaxStabilitaet);
    // Taking the max keeps an out-of-order answer from moving the last review back in time.
    z.Zuletzt = std::max(z.Zuletzt, zeit);
    ++z.Antworten;
    if (!richtig) {
        ++z.Fehler;
        // Only keys 0 to 11 fit the mask; any other value is not recorded.
        if (tonart >= 0 && tonart < 12) z.FehlerTonarten |= 1 << tonart;
    }
    return z;
}

double Gedaechtnis::Abruf(const GedaechtnisZustand& z, int64_t jetzt) {
    // An item never answered reports zero recall.
    if (z.Antworten == 0 || z.Stabilitaet <= 0) return 0;
    return std::pow(1 + kFaktor * tage(z.Zuletzt, jetzt) / z.Stabilitaet, kZerfall);
}

int64_t Gedaechtnis::Faellig(const GedaechtnisZustand& z) {
    // R(t) = kZielAbruf solved for t; with the usual aim of 0.9 this is S days.
    const double t = z.Stabilitaet / kFaktor * (std::pow(kZielAbruf, 1 / kZerfall) - 1);
    return z.Zuletzt + static_cast<int64_t>(t * kTagMs);
}

std::vector<GedaechtnisZustand> Gedaechtnis::FaelligeListe(std::vector<GedaechtnisZustand> noten,
                                                           int64_t jetzt, size_t hoechstens) {
    struct Eintrag {
        double abruf;
        const GedaechtnisZustand* z;
    };
    std::vector<Eintrag> faellig;
    faellig.reserve(noten.size());
    for (const GedaechtnisZustand& z : noten) {
        const double r = Abruf(z, jetzt);
        // The stored pointers refer into the by-value copy noten, so they stay valid until the
        // function returns.
        if (z.Antworten > 0 && r < kZielAbruf) faellig.push_back({r, &z});
    }
    // Lowest recall comes first, then more errors, then the lower Chroma, so ties have a fixed
    // order.
    auto vorher = [](const Eintrag& a, const Eintrag& b) {
        if (a.abruf != b.abruf) return a.abruf < b.abruf;
        if (a.z->Fehler != b.z->Fehler) return a.z->Fehler > b.z->Fehler;
        return a.z->Chroma < b.z->Chroma;
    };
    const size_t n = std::min(hoechstens, faellig.size());
    std::partial_sort(faellig.begin(), faellig.begin() + n, faellig.end(), vorher);
    std::vector<GedaechtnisZustand> liste;
    liste.reserve(n);
    for (size_t i = 0; i < n; ++i) liste.push_back(*faellig[i].z);
    return liste;
}

int Gedaechtnis::HaeufigsteFehlerTonart(const std::vector<GedaechtnisZustand>& noten) {
    std::array<int, 12> zaehler{};
    for (const GedaechtnisZustand& z : noten)
        for (int k = 0; k < 12; ++k)
            if (z.FehlerTonarten & (1 << k)) ++zaehler[k];
    const auto beste = std::max_element(zaehler.begin(), zaehler.end());
    // With no errors at all the result is 0, the same as when key 0 is the most frequent.
    return *beste > 0 ? static_cast<int>(beste - zaehler.begin()) : 0;
}
