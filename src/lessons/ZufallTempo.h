#pragma once
// Speed counts in practice: the lesson keeps the running median of the learner's
// right-answer times (the last kFenster right answers to any of its notes, seeded from
// the history of this learner and lesson, so it carries over between days). A right
// answer slower than that median puts one extra lot of its note into the random pool,
// as a miss puts in two; a right answer as fast as the median or faster takes a lot out
// as before. A note the learner is slow on thus comes more often until it is read as fast
// as the others. The examination draws as it always did, so ratings stay comparable:
// nothing here acts outside practice.

struct ZufallTempo {
    static constexpr int kFenster = 31;    // right answers the median is taken over
    static constexpr int kMindestens = 5;  // answers the median needs before speed counts

    // A right answer's time in practice: it is judged against the median so far, then
    // joins the answers.
    static void Merke(int chroma, int millis);
    // True when the last right answer recorded was to `chroma`, in practice, and slower
    // than the median before it.
    static bool WarLangsam(int chroma);
    // The lesson's median right-answer time in ms; -1 with fewer than kMindestens answers.
    static int Median();
    // One extra lot of `chroma` in the pool (a slow right answer).
    static void LangsamRichtig(int chroma);

    static void SetzeStartwerte();
};
