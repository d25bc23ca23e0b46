// What importing a large score costs: a 300-bar orchestral score (strings, winds with
// transposing parts, a piano on two staves) written in memory as a notation program writes
// MusicXML, then imported several times. Prints its size, its notes and the median time.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "musicxml/MusicXml.h"

namespace {
using Steady = std::chrono::steady_clock;

// One row per orchestral instrument; orchestralScore writes its attributes and bars from it. The
// piano is not a row: it is added as the last part and borrows kParts[0] only as a placeholder,
// which attributes ignores.
struct PartPlan {
    const char* name;
    const char* clef;  // the <clef> content
    int transpose;     // <chromatic>
    int lowest;        // MIDI of the lowest note it plays
    int notesPerBar;   // 8 eighths, 4 quarters or 2 halves
    int staff;         // 1, or 2 for the piano's left hand
};

// Thirteen rows, so with the piano the score has fourteen parts. Per bar they write 60 note
// elements (the tuba's two halves each carry a chord note), and the piano writes 12. That makes 72
// a bar, or 21,600 over 300 bars.
const std::vector<PartPlan> kParts = {
    {"Flute", "<sign>G</sign><line>2</line>", 0, 72, 4, 1},
    {"Oboe", "<sign>G</sign><line>2</line>", 0, 67, 4, 1},
    {"Clarinet in B\u266d", "<sign>G</sign><line>2</line>", -2, 62, 8, 1},
    {"Bassoon", "<sign>F</sign><line>4</line>", 0, 43, 4, 1},
    {"Horn in F", "<sign>G</sign><line>2</line>", -7, 60, 4, 1},
    {"B\u266d Trumpet", "<sign>G</sign><line>2</line>", -2, 62, 4, 1},
    {"Trombone", "<sign>F</sign><line>4</line>", 0, 45, 4, 1},
    {"Tuba", "<sign>F</sign><line>4</line>", 0, 36, 2, 1},
    {"Violin I", "<sign>G</sign><line>2</line>", 0, 67, 8, 1},
    {"Violin II", "<sign>G</sign><line>2</line>", 0, 62, 4, 1},
    {"Viola", "<sign>C</sign><line>3</line>", 0, 55, 4, 1},
    {"Violoncello", "<sign>F</sign><line>4</line>", 0, 43, 4, 1},
    {"Contrabass", "<sign>F</sign><line>4</line><clef-octave-change>-1</clef-octave-change>", 0, 40,
     4, 1},
};

const char* kSteps[] = {"C", "D", "E", "F", "G", "A", "B"};
const int kStepSemitones[] = {0, 2, 4, 5, 7, 9, 11};

// octave follows the MIDI convention where 60 is C4. For 61, within is 1 and the walk down from B
// stops at C, giving C4; black keys fall to the white key below, and no alter is written.
std::string pitch(int midi) {
    // A scale walk: the white key at or below `midi`.
    int octave = midi / 12 - 1, within = midi % 12, step = 6;
    while (kStepSemitones[step] > within) --step;
    return "<pitch><step>" + std::string(kSteps[step]) + "</step><octave>" +
           std::to_string(octave) + "</octave></pitch>";
}

// One note, as a notation program writes it without its layout.
std::string note(int midi, int duration, const char* type, int voice, int staff, bool chord) {
    std::string xml = "<note>";
    // The chord mark must come before the pitch so the note sounds with the one before it.
    if (chord) xml += "<chord/>";
    xml += pitch(midi) + "<duration>" + std::to_string(duration) + "</duration><voice>" +
           std::to_string(voice) + "</voice><type>" + type + "</type>";
    // A staff of 0 leaves the element out; only the piano's notes name their staff.
    if (staff > 0) xml += "<staff>" + std::to_string(staff) + "</staff>";
    return xml + "</note>\n";
}

const char* typeOf(int notesPerBar) {
    return notesPerBar == 8 ? "eighth" : notesPerBar == 4 ? "quarter" : "half";
}

void addBar(std::string& xml, int bar, int notesPerBar, int lowest, int voice, int staff) {
    for (int i = 0; i < notesPerBar; ++i) {
        // Pitches stay within lowest to lowest+13. For bar 2, note 3, (6 + 6) % 14 = 12.
        const int midi = lowest + (bar * 3 + i * 2) % 14;
        // With two divisions to the quarter, 8/notesPerBar gives 1 for eighths, 2 for quarters and
        // 4 for halves, so every bar fills 8 units, four beats.
        xml += note(midi, 8 / notesPerBar, typeOf(notesPerBar), voice, staff, false);
        // Every half note of the low parts is a chord of two.
        if (notesPerBar == 2) xml += note(midi + 4, 4, "half", voice, staff, true);
    }
}

// Written only into the first bar of each part.
std::string attributes(const PartPlan& part, bool piano) {
    std::string xml =
        "      <attributes>\n        <divisions>2</divisions>\n        <key>\n          "
        "<fifths>-1</fifths>\n          </key>\n        <time>\n          <beats>4</beats>\n"
        "          <beat-type>4</beat-type>\n          </time>\n";
    // The piano returns early with two staves and fixed treble and bass clefs, so the borrowed
    // plan's clef and transpose never reach it.
    if (piano)
        return xml +
               "        <staves>2</staves>\n        <clef number=\"1\"><sign>G</sign><line>2"
               "</line></clef>\n        <clef number=\"2\"><sign>F</sign><line>4</line></clef>\n"
               "        </attributes>\n";
    xml += "        <clef>" + std::string(part.clef) + "</clef>\n";
    // Transposing parts alone get the element; a zero shift writes none.
    if (part.transpose)
        xml += "        <transpose>\n          <chromatic>" + std::to_string(part.transpose) +
               "</chromatic>\n          </transpose>\n";
    return xml + "        </attributes>\n";
}

std::string orchestralScore(int bars) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<score-partwise version=\"3.1\">\n  <work>"
        "<work-title>Bench Symphony</work-title></work>\n  <part-list>\n";
    const int count = static_cast<int>(kParts.size()) + 1;
    // The ids P1 to P14 written here must match the part ids written below.
    for (int p = 0; p < count; ++p) {
        const char* name = p < count - 1 ? kParts[p].name : "Piano";
        xml += "    <score-part id=\"P" + std::to_string(p + 1) + "\"><part-name>" + name +
               "</part-name></score-part>\n";
    }
    xml += "    </part-list>\n";
    for (int p = 0; p < count; ++p) {
        const bool piano = p == count - 1;
        const PartPlan& plan = piano ? kParts[0] : kParts[p];
        xml += "  <part id=\"P" + std::to_string(p + 1) + "\">\n";
        for (int bar = 0; bar < bars; ++bar) {
            xml += "    <measure number=\"" + std::to_string(bar + 1) + "\" width=\"250.00\">\n";
            if (bar == 0) xml += attributes(plan, piano);
            // The right hand, eight eighths on staff 1, fills the bar's 8 units. The backup of 8
            // rewinds to the bar's start, so the left hand's quarters on staff 2 line up beneath
            // it.
            if (piano) {
                addBar(xml, bar, 8, 64, 1, 1);
                xml += "      <backup><duration>8</duration></backup>\n";
                addBar(xml, bar, 4, 40, 5, 2);
            } else {
                addBar(xml, bar, plan.notesPerBar, plan.lowest, 1, 0);
            }
            xml += "      </measure>\n";
        }
        xml += "    </part>\n";
    }
    return xml + "  </score-partwise>\n";
}

// Sums what the importer kept across every part and staff; main prints it next to the count of
// note elements written, which it can differ from.
size_t notesRead(const ImportPiece& piece) {
    size_t notes = 0;
    for (const ImportPart& part : piece.parts)
        for (const ImportStaff& staff : part.staves) notes += staff.notes.size();
    return notes;
}
}  // namespace

int main() {
    const std::string score = orchestralScore(300);
    size_t written = 0;
    // Counting resumes one past each match so the same tag is never counted twice.
    for (size_t at = score.find("<note>"); at != std::string::npos;
         at = score.find("<note>", at + 1))
        ++written;
    std::vector<double> millis;
    ImportPiece piece;
    // Eleven runs, so after sorting the median is element 5. Only the last run's result is checked
    // for an error and reported.
    for (int run = 0; run < 11; ++run) {
        const auto start = Steady::now();
        piece = ImportiereMusicXml(score, "bench.musicxml");
        millis.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
    }
    if (!piece.error.empty()) {
        std::printf("musicxml import: the score was refused: %s\n", piece.error.c_str());
        return 1;
    }
    // The sorted times give the median in the middle and the extremes at the ends.
    std::sort(millis.begin(), millis.end());
    std::printf(
        "musicxml import: 300 bars, %zu parts, %zu notes written (%.2f MB), %zu notes kept; "
        "%zu runs: median %.1f ms, fastest %.1f ms, slowest %.1f ms\n",
        piece.parts.size(), written, score.size() / (1024.0 * 1024.0), notesRead(piece),
        millis.size(), millis[millis.size() / 2], millis.front(), millis.back());
    return 0;
}
