/*
 * Reads the sampled-instrument table from the data archive's ini file. all walks Set1, Set2 and so
 * on, keeping the usable sets, and find picks one by name. Both fall back to the built-in piano.
 */
#include "sound/SampleSets.h"

#include "data/Daten.h"
#include "platform/Diagnostics.h"
#include "settings/IniClass.h"

namespace SampleSets {

namespace {
constexpr int kMaxSets = 50;  // the table is short; this only bounds the walk

std::string read(const std::string& section, const std::string& key) {
    return IniClass::Lesen(DatenPfad + kTable, section, key);
}

bool usable(const SampleSet& set) {
    // A set needs a name, a prefix, and a range inside 0 to 127 with lowest not above highest; for
    // example, Lowest 30 and Highest 20 is left out.
    return !set.name.empty() && !set.prefix.empty() && set.lowest >= 0 && set.highest <= 127 &&
           set.lowest <= set.highest;
}
}  // namespace

SampleSet piano() {
    return {"Piano", "Piano/Acoustic Grand Piano", 24, 89};
}

std::vector<SampleSet> all() {
    std::vector<SampleSet> sets;
    for (int i = 1; i <= kMaxSets; ++i) {
        const std::string section = "Set" + std::to_string(i);
        SampleSet set{read(section, "Name"), read(section, "Prefix")};
        // The walk ends at the first section with neither a name nor a prefix; a section with only
        // one of them is reported and skipped, and the walk goes on.
        if (set.name.empty() && set.prefix.empty()) break;
        set.lowest = IniClass::Value(DatenPfad + kTable, section, "Lowest");
        set.highest = IniClass::Value(DatenPfad + kTable, section, "Highest");
        if (!usable(set)) {
            diagnostic() << "sound: the sample set [" << section << "] of " << kTable
                         << " has no name, prefix or range; it is left out";
            continue;
        }
        sets.push_back(set);
    }
    // Without any usable set the list holds the piano alone.
    if (sets.empty()) sets.push_back(piano());
    return sets;
}

SampleSet find(const std::string& name) {
    if (name.empty()) return piano();
    // Each call reads the whole table again through all.
    for (const SampleSet& set : all())
        if (set.name == name) return set;
    diagnostic() << "sound: no sampled instrument '" << name << "'; the piano plays";
    return piano();
}

}  // namespace SampleSets
