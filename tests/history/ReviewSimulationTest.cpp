// Sixty days of two simulated learners with the same notes and the same number of answers:
// one practises "Today's review" (the due notes), the other random lessons of all notes.
// The learner's true memory is not the model's: each note has its own known rate of
// forgetting, and recall after t days is exp(-t / tau). A right answer strengthens tau the
// more, the harder it was to recall (the spacing effect); a miss sets it back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "history/Gedaechtnis.h"

namespace {

constexpr int64_t kTag = Gedaechtnis::kTagMs;
constexpr int kNoten = 24, kSchwach = 8;  // the first kSchwach notes are the weak ones
constexpr int kTage = 60, kJeTag = 30;
constexpr size_t kReviewGroesse = 12;

struct Lerner {
    std::vector<double> tau;      // true days until recall falls to 1/e
    std::vector<double> zuletzt;  // true day of the last answer, -1 never
    std::vector<GedaechtnisZustand> modell;
    std::mt19937 zufall;

    explicit Lerner(unsigned seed) : zufall(seed) {
        for (int n = 0; n < kNoten; ++n) {
            tau.push_back(n < kSchwach ? 0.4 : 6.0);
            zuletzt.push_back(-1);
            GedaechtnisZustand z;
            z.Chroma = n;
            modell.push_back(z);
        }
    }
    double recall(int n, double tag) const {
        return zuletzt[n] < 0 ? 0.0 : std::exp(-(tag - zuletzt[n]) / tau[n]);
    }
    // One answer to note n at the day's moment `tag`: the truth decides, the model learns.
    void antworte(int n, double tag) {
        const double p = recall(n, tag);
        const bool richtig = std::uniform_real_distribution<double>(0, 1)(zufall) < p;
        const int millis = richtig ? static_cast<int>(800 + 4000 * (1 - p)) : 3000;
        if (richtig)
            tau[n] *= 1 + 2.5 * (1 - p);
        else
            tau[n] = std::max(n < kSchwach ? 0.4 : 6.0, tau[n] * 0.6);
        zuletzt[n] = tag;
        modell[n] =
            Gedaechtnis::Lerne(modell[n], richtig, millis, static_cast<int64_t>(tag * kTag), 0);
    }
    int zufaellig(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }
    double schwacheErinnerung(double tag) const {
        double summe = 0;
        for (int n = 0; n < kSchwach; ++n) summe += recall(n, tag);
        return summe / kSchwach;
    }
    double alleErinnerung(double tag) const {
        double summe = 0;
        for (int n = 0; n < kNoten; ++n) summe += recall(n, tag);
        return summe / kNoten;
    }
};

// A day's answers, a few seconds apart in the evening.
double moment(int tag, int i) {
    return tag + 0.75 + i * 5.0 / 86400;
}

void uebeZufaellig(Lerner& l) {
    for (int tag = 0; tag < kTage; ++tag)
        for (int i = 0; i < kJeTag; ++i) l.antworte(l.zufaellig(0, kNoten - 1), moment(tag, i));
}

// With fewer than three notes due, the review offers the last lesson: all notes.
void uebeWiederholung(Lerner& l) {
    for (int tag = 0; tag < kTage; ++tag) {
        const auto faellig = Gedaechtnis::FaelligeListe(
            l.modell, static_cast<int64_t>(moment(tag, 0) * kTag), kReviewGroesse);
        for (int i = 0; i < kJeTag; ++i) {
            const int n = faellig.size() >= 3
                              ? faellig[l.zufaellig(0, static_cast<int>(faellig.size()) - 1)].Chroma
                              : l.zufaellig(0, kNoten - 1);
            l.antworte(n, moment(tag, i));
        }
    }
}

TEST(ReviewSimulation, TheReviewLearnerRemembersTheWeakNotesBetter) {
    double zufallSchwach = 0, reviewSchwach = 0, zufallAlle = 0, reviewAlle = 0;
    constexpr int kLaeufe = 20;
    for (unsigned seed = 1; seed <= kLaeufe; ++seed) {
        Lerner zufall(seed), review(seed);
        uebeZufaellig(zufall);
        uebeWiederholung(review);
        // Measured the morning after the sixtieth day.
        zufallSchwach += zufall.schwacheErinnerung(kTage + 0.4) / kLaeufe;
        reviewSchwach += review.schwacheErinnerung(kTage + 0.4) / kLaeufe;
        zufallAlle += zufall.alleErinnerung(kTage + 0.4) / kLaeufe;
        reviewAlle += review.alleErinnerung(kTage + 0.4) / kLaeufe;
    }
    std::printf("recall of the weak notes after %d days of %d answers: review %.3f, random %.3f\n",
                kTage, kJeTag, reviewSchwach, zufallSchwach);
    std::printf("recall of all notes: review %.3f, random %.3f\n", reviewAlle, zufallAlle);
    RecordProperty("weak_review", std::to_string(reviewSchwach));
    RecordProperty("weak_random", std::to_string(zufallSchwach));
    EXPECT_GT(reviewSchwach, zufallSchwach + 0.05);
}

}  // namespace
