/*
 * Turns one part of an imported piece into two lesson drafts. LektionenAusStueck picks the chosen
 * staves. poolStaves narrows them to those one staff view can show, and distinctPitches gathers
 * their pitches for the note pool lesson. The first chosen staff with notes feeds the
 * read-through, whose notes FolgeAusStaff writes bar by bar as a "Folge" text of rests, notes and
 * tie continuations. isPitch is the one test of an asked note, shared by the pitch list, the note
 * count and the largest step, so the three agree.
 */
#include "lessons/LektionAusStueck.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "i18n/Sprache.h"
#include "music/ChromaTyp.h"
#include "platform/Diagnostics.h"

namespace {
constexpr int kTreble = 1, kBass = 2, kGrandStaff = 3;

// Rests (a negative chroma) and tie continuations fail; a spelling must also map to a MIDI number
// above 0.
bool isPitch(const ImportNote& note) {
    return note.chroma >= 0 && !note.tiedFromBefore && ChromaTyp::Midi(note.chroma) > 0;
}

// The chosen staves that one lesson can show: a treble and a bass staff together on the
// grand staff, staves in one clef together, otherwise the first one alone.
std::vector<const ImportStaff*> poolStaves(const std::vector<const ImportStaff*>& gewaehlt,
                                           int& system) {
    // Once the system is 3, every later staff joins whatever its clef. Example: treble, bass,
    // treble gives 1, then 3 when the bass joins, and the second treble joins too; a treble
    // followed by a grand-staff staff leaves the second out, since 3 differs from 1 and is no
    // treble-bass pair.
    system = gewaehlt.front()->system;
    std::vector<const ImportStaff*> staves{gewaehlt.front()};
    for (size_t i = 1; i < gewaehlt.size(); ++i) {
        const int s = gewaehlt[i]->system;
        const bool grand = (system == kTreble && s == kBass) || (system == kBass && s == kTreble);
        if (s != system && !grand && system != kGrandStaff) {
            diagnostic() << "import: a staff in System " << s
                         << " cannot join the lesson beside System " << system << "; left out";
            continue;
        }
        if (grand) system = kGrandStaff;
        staves.push_back(gewaehlt[i]);
    }
    return staves;
}

// The distinct written pitches, low to high, as a "Noten" text; at most a lesson's worth.
std::string distinctPitches(const std::vector<const ImportStaff*>& staves) {
    std::set<int> chroma;
    for (const ImportStaff* staff : staves)
        for (const ImportNote& note : staff->notes)
            if (isPitch(note)) chroma.insert(note.chroma);
    // The set orders by spelling index; the stable sort by MIDI number keeps two spellings of one
    // pitch in that order. Beyond kMaxNoten the highest pitches are cut.
    std::vector<int> sortiert(chroma.begin(), chroma.end());
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](int a, int b) { return ChromaTyp::Midi(a) < ChromaTyp::Midi(b); });
    if (static_cast<int>(sortiert.size()) > Lektion::kMaxNoten) {
        diagnostic() << "import: " << sortiert.size() << " pitches; the lesson keeps the first "
                     << Lektion::kMaxNoten;
        sortiert.resize(Lektion::kMaxNoten);
    }
    std::string noten;
    for (int c : sortiert) noten += (noten.empty() ? "" : "|") + std::to_string(c);
    return noten;
}

int askedNotes(const ImportStaff& staff) {
    return static_cast<int>(std::count_if(staff.notes.begin(), staff.notes.end(),
                                          [](const ImportNote& n) { return isPitch(n); }));
}

std::string pieceName(const ImportPiece& stueck, const std::string& fileName) {
    std::string name = stueck.title.empty() ? stueck.movement : stueck.title;
    if (!stueck.title.empty() && !stueck.movement.empty() && stueck.movement != stueck.title)
        name += " - " + stueck.movement;
    if (name.empty()) {
        // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name
        // stays; without a dot substr(0, npos) keeps it all as well.
        name = fileName.substr(fileName.find_last_of("/\\") + 1);
        name = name.substr(0, name.find_last_of('.'));
    }
    return name;
}

std::string description(const ImportPiece& stueck, const ImportPart& part,
                        const std::string& fileName) {
    std::string text;
    if (!stueck.composer.empty()) text = stueck.composer + ". ";
    if (!part.name.empty()) text += part.name + ". ";
    const std::string datei = fileName.substr(fileName.find_last_of("/\\") + 1);
    return text + Lokalisiere("{{Imported from}} ") + datei;
}

// A level by how many pitches the learner meets.
int levelFor(int pitches) {
    // 8 pitches or fewer give level 2, 9 to 16 level 3, more level 4.
    return pitches <= 8 ? 2 : pitches <= 16 ? 3 : 4;
}
}  // namespace

int GroessterSchritt(const ImportStaff& staff) {
    int groesster = 0, vorher = 0;
    for (const ImportNote& note : staff.notes) {
        if (!isPitch(note)) continue;
        const int midi = ChromaTyp::Midi(note.chroma);
        // vorher 0 means no note yet; isPitch makes every MIDI number above 0, so the first note
        // is never counted as a step.
        if (vorher > 0) groesster = std::max(groesster, std::abs(midi - vorher));
        vorher = midi;
    }
    return groesster;
}

std::string FolgeAusStaff(const ImportStaff& staff, int taktAchtel) {
    std::string folge;
    auto add = [&](const std::string& was, int achtel) {
        // Each piece is an "x:n" element of at most 8 eighths: 12 eighths of rest become
        // "r:8|r:4", and 0 or fewer add nothing.
        while (achtel > 0) {  // a rest longer than a whole note is written in whole notes
            const int teil = std::min(achtel, 8);
            folge += (folge.empty() ? "" : "|") + was + ":" + std::to_string(teil);
            achtel -= teil;
        }
    };
    // A pickup bar is shorter than the time says: its rests come first.
    int vorlauf = 0;
    // Example in 4/4 (8 eighths): a pickup of one quarter note at position 0 ends at 2, so vorlauf
    // is 6; "r:6" comes first and the note is placed at position 6.
    if (!staff.notes.empty() && staff.notes.front().bar == 0) {
        int ende = 0;
        for (const ImportNote& note : staff.notes)
            if (note.bar == 0) ende = std::max(ende, note.barPosition + note.eighths);
        vorlauf = std::max(0, taktAchtel - ende);
    }
    int takt = 0, stelle = 0;  // bar and position written so far
    add("r", vorlauf);
    stelle = vorlauf;
    for (const ImportNote& note : staff.notes) {
        const int position = note.barPosition + (note.bar == 0 ? vorlauf : 0);
        // Moving to a later bar closes the open bar with rests to its end and writes each bar in
        // between as a full bar of rests.
        if (note.bar > takt) {
            add("r", taktAchtel - stelle);  // the rest of this bar, then empty bars whole
            for (int leer = takt + 1; leer < note.bar; ++leer) add("r", taktAchtel);
            takt = note.bar;
            stelle = 0;
        }
        // Only the first note at a position is kept; a note starting before the written position
        // overlaps it and is dropped.
        if (note.bar < takt || position < stelle) continue;  // a second voice or chord note
        add("r", position - stelle);
        // A note is cut at the bar line; one starting at or past the bar's end is dropped.
        const int achtel = std::min(note.eighths, taktAchtel - position);
        if (achtel <= 0) continue;
        add(note.chroma < 0       ? "r"
            : note.tiedFromBefore ? "t"
                                  : std::to_string(note.chroma),
            achtel);
        stelle = position + achtel;
    }
    // Fills the last bar to its line; when nothing was written in it yet (stelle 0), no empty bar
    // is added.
    add("r", stelle > 0 ? taktAchtel - stelle : 0);
    return folge;
}

ImportLessons LektionenAusStueck(const ImportPiece& stueck, const ImportWahl& wahl,
                                 std::string& fehler) {
    ImportLessons lessons;
    if (wahl.part < 0 || wahl.part >= static_cast<int>(stueck.parts.size())) {
        fehler = Lokalisiere("{{The piece has no such part.}}");
        return lessons;
    }
    const ImportPart& part = stueck.parts[wahl.part];
    std::vector<const ImportStaff*> gewaehlt;
    // Indices in wahl.staves that name no staff of the part are passed over, so a choice of only
    // such indices ends in the error below.
    for (size_t i = 0; i < part.staves.size(); ++i)
        if (wahl.staves.empty() || std::find(wahl.staves.begin(), wahl.staves.end(),
                                             static_cast<int>(i)) != wahl.staves.end())
            gewaehlt.push_back(&part.staves[i]);
    if (gewaehlt.empty() || std::none_of(gewaehlt.begin(), gewaehlt.end(),
                                         [](auto* s) { return askedNotes(*s) > 0; })) {
        fehler = Lokalisiere("{{The chosen staves hold no notes.}}");
        return lessons;
    }
    // The read-through follows the first chosen staff that has notes.
    const ImportStaff& lesen = **std::find_if(gewaehlt.begin(), gewaehlt.end(),
                                              [](auto* s) { return askedNotes(*s) > 0; });
    const std::string name = pieceName(stueck, wahl.fileName);
    const std::string beschreibung = description(stueck, part, wahl.fileName);

    int system = kTreble;
    // The pool may leave out a chosen staff; the read-through follows lesen whether or not it is
    // among the pooled staves.
    const std::vector<const ImportStaff*> staves = poolStaves(gewaehlt, system);
    LektionsEntwurf& pool = lessons.pool;
    pool.Name = name + Lokalisiere(" ({{note pool}})");
    pool.Noten = distinctPitches(staves);
    pool.System = system;
    pool.Tonart = staves.front()->tonart;
    pool.Moll = staves.front()->moll;
    pool.Instrument = part.instrument;
    for (const ImportStaff* staff : staves)
        pool.Intervall = std::max(pool.Intervall, GroessterSchritt(*staff));
    // Pitches are counted by the separators of the "Noten" text: n pitches have n - 1 bars.
    const int tonhoehen =
        static_cast<int>(std::count(pool.Noten.begin(), pool.Noten.end(), '|')) + 1;
    pool.Level = levelFor(tonhoehen);
    pool.MaxRichtig = 30;
    pool.MaxFalsch = 5;
    pool.SpielZeit = 120;
    pool.Beschreibung = beschreibung;

    LektionsEntwurf& lesung = lessons.readThrough;
    int zaehler = 4, nenner = 4;
    const std::string takt = std::to_string(lesen.beats) + "/" + std::to_string(lesen.beatType);
    if (!taktAusText(takt, zaehler, nenner))
        diagnostic() << "import: the time " << takt << " cannot be shown; read in 4/4";
    lesung.Name = name;
    lesung.Noten = distinctPitches({&lesen});
    lesung.System = lesen.system;
    lesung.Tonart = lesen.tonart;
    lesung.Moll = lesen.moll;
    lesung.Instrument = part.instrument;
    lesung.Intervall = GroessterSchritt(lesen);
    lesung.Level = pool.Level;
    lesung.Takt = std::to_string(zaehler) + "/" + std::to_string(nenner);
    // Bar length in eighths: 4/4 gives 8, 3/4 and 6/8 give 6, 2/4 gives 4.
    lesung.Folge = FolgeAusStaff(lesen, zaehler * 8 / nenner);
    lesung.Tempo = std::clamp(wahl.tempo, 20, 240);
    // One pass through the piece: every note once. The learner reads at her own pace, so
    // the time is the longer of three seconds a note and half as long again as the piece
    // lasts at its tempo.
    lesung.MaxRichtig = std::min(999, askedNotes(lesen));
    int achtel = 0;
    for (const FolgeEintrag& e : folgeAusText(lesung.Folge)) achtel += e.achtel;
    // Eighths halved are quarter notes of 60 / Tempo seconds each; the clamp keeps Tempo at 20 or
    // more, so the division is defined. Example: 64 eighths at 80 give 3840 / 2 / 80 = 24 seconds;
    // with 30 notes SpielZeit is max(60, 90, 36) = 90 and MaxFalsch max(3, 3) = 3.
    const int sekunden = achtel * 60 / 2 / lesung.Tempo;
    lesung.SpielZeit = std::max({60, 3 * lesung.MaxRichtig, sekunden * 3 / 2});
    lesung.MaxFalsch = std::max(3, lesung.MaxRichtig / 10);
    lesung.Beschreibung = beschreibung;
    return lessons;
}
