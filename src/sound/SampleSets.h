#pragma once
// The sampled instruments the audio output can play: a table in the data archive,
// "SampleSets.ini", one section "Set1", "Set2", ... per instrument in the order of the
// settings list. Each set has one file per note of its sounding range; the program
// reads the name, the file prefix and the range (the rest is for the render tool).

#include <string>
#include <vector>

struct SampleSet {
    std::string name;    // the list entry: a language key, or "Piano"
    std::string prefix;  // the archive files are prefix + MIDI note + ".ogg"
    int lowest = 0;      // the notes that have a file
    int highest = -1;

    bool has(int note) const { return note >= lowest && note <= highest; }
};

namespace SampleSets {
inline constexpr const char* kTable = "SampleSets.ini";

// The piano, notes 24 to 89: the set notes outside another set's range sound with, and
// the one played when the table or a name cannot be used.
SampleSet piano();
// The sets of the table in order, up to the first missing section. A row without a
// name, a prefix or a range is left out and said on standard output; without any usable
// row the list is the piano alone.
std::vector<SampleSet> all();
// The set of that name. An empty name (nothing chosen yet) gives the piano; so does an
// unknown one, with one line on standard output.
SampleSet find(const std::string& name);
}  // namespace SampleSets
