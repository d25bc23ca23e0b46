/*
 * Maps a rating to language keys through descending thresholds, and trims the localized verdict to
 * its first sentence for the teacher.
 */
#include "resultcode/Verdict.h"

#include <utility>

#include "i18n/Sprache.h"

std::string UrteilFuer(int bewertung) {
    // The bounds run from highest to lowest, and the first bound the rating reaches wins: 90 gives
    // "{{NearlyGood}}", and 25 falls through to the fail key.
    static const std::pair<int, const char*> kUrteile[] = {
        {151, "{{First class performance}}"},
        {126, "{{Very good}}"},
        {100, "{{Good}}"},
        {88, "{{NearlyGood}}"},
        {76, "{{Respectable}}"},
        {68, "{{NearlyRespectable}}"},
        {51, "{{Satisfactory}}"},
        {38, "{{NearlySatisfactory}}"},
        {26, "{{Unsatisfactory}}"},
    };
    for (const auto& [ab, key] : kUrteile)
        if (bewertung >= ab) return key;
    return "{{Very poor/fail}}";
}

std::string BestandenFuer(int bewertung) {
    if (bewertung >= 100) return "{{Phrase48}}";
    if (bewertung >= 93) return "{{Phrase55}}";
    if (bewertung >= 86) return "{{Phrase56}}";
    if (bewertung >= 79) return "{{Phrase57}}";
    return "{{Phrase49}}";
}

std::string teacherVerdict(int rating) {
    std::string verdict = Lokalisiere(UrteilFuer(rating));
    // The text is cut at the first ". ", then any trailing "!" and "." are stripped, so a
    // one-sentence verdict loses its final mark too.
    size_t end = verdict.find(". ");
    if (end != std::string::npos) verdict.erase(end);
    while (!verdict.empty() && (verdict.back() == '!' || verdict.back() == '.')) verdict.pop_back();
    return verdict;
}
