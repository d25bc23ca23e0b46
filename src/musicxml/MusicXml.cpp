/*
 * Imports a MusicXML score, plain or packed in an MXL container, into an ImportPiece of parts,
 * staves and notes that the spelled-pitch model can hold. ImportiereMusicXml unpacks the file if
 * needed and hands the XML to readScore, which first makes a timewise score partwise, then reads
 * the header and the part names and runs one PartReader per part. PartReader walks each measure in
 * document order and keeps a running position in divisions. It keeps only what a staff can show:
 * the first key, time and clef, one voice per staff, the top note of a chord, and triplets but no
 * other tuplets. Everything it drops is tallied in one LeftOut shared by all parts, and anything
 * impossible throws BadScore, which discards the whole piece except the error sentence.
 */
#include "musicxml/MusicXml.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "music/Schluessel.h"
#include "musicxml/ImportRules.h"
#include "musicxml/MxlContainer.h"
#include "text/Text.h"

namespace {
using namespace musicxml;
using pugi::xml_node;

// A score names at most this many staves in a part; more is damage, not music.
constexpr int kMaxStaves = 16;
// No note or measure lasts longer than this many whole notes.
constexpr double kLongestWholes = 64;

// Thrown (and caught in ImportiereMusicXml) when the score holds what no music can.
struct BadScore {
    // Already the complete message: the catch in ImportiereMusicXml copies it into the piece's
    // error unchanged.
    std::string sentence;
};

// Strips spaces, tabs and line breaks from both ends, so " 12\n" gives "12" and a text of only
// whitespace gives "".
std::string trimmed(const char* text) {
    std::string value = text;
    const auto first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole number in an element's text, none when the text is no number.
std::optional<long long> integerIn(xml_node node) {
    const std::string value = trimmed(node.child_value());
    // Text longer than 12 characters is refused before parsing, so the value always fits a long
    // long.
    if (value.empty() || value.size() > 12) return std::nullopt;
    char* end = nullptr;
    const long long number = std::strtoll(value.c_str(), &end, 10);
    // Rejects any trailing text: "12a" leaves end on 'a' and gives none, and so does a lone "-",
    // which parses nothing.
    if (*end != '\0') return std::nullopt;
    return number;
}

std::optional<double> decimalIn(xml_node node) {
    const std::string value = trimmed(node.child_value());
    if (value.empty() || value.size() > 24) return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // strtod accepts texts such as "inf" and exponents too large for a double, so non-finite
    // results are turned away here.
    if (*end != '\0' || !std::isfinite(number)) return std::nullopt;
    return number;
}

int integerOr(xml_node node, int fallback) {
    const auto number = integerIn(node);
    // Numbers beyond a million either way read as the fallback, so the cast cannot overflow and
    // sums such as chromatic plus 12 times octave-change stay small.
    return number && *number >= -1000000 && *number <= 1000000 ? static_cast<int>(*number)
                                                               : fallback;
}

// What was left out, kind by kind in the order first met.
class LeftOut {
  public:
    // A linear search keeps the kinds in the order they were first met; a kind met again adds n to
    // its existing count.
    void count(const std::string& kind, int n = 1) {
        for (auto& [name, number] : kinds_)
            if (name == kind) {
                number += n;
                return;
            }
        kinds_.emplace_back(kind, n);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        for (const auto& [name, number] : kinds_)
            result.push_back(name + " (" + std::to_string(number) + ")");
        return result;
    }

  private:
    std::vector<std::pair<std::string, int>> kinds_;
};

// Chosen by actual-notes only. A 3 reaches here only with normal-notes other than 2 (3 in the time
// of 4, say), and it falls under the generic name.
std::string tupletName(int actual) {
    switch (actual) {
        case 2:
            return "{{duplets}}";
        case 4:
            return "{{quadruplets}}";
        case 5:
            return "{{quintuplets}}";
        case 6:
            return "{{sextuplets}}";
        case 7:
            return "{{septuplets}}";
        default:
            return "{{tuplets}}";
    }
}

// One staff while its part is read.
struct StaffState {
    ImportStaff staff;
    // Stays treble until a clef element sets it, and is also used for a clef the model has no
    // staff for.
    int clefNr = clef::kTreble;
    // Each of clef, key and time is taken once per staff; later ones are only tallied.
    bool clefSet = false, keySet = false, timeSet = false;
    std::string mainVoice;  // the first voice met on the staff; the others are left out
    int lastMidi = -1;      // the pitch of the note last kept, for the top note of a chord
    bool lastKept = false;  // whether the last chord head was kept
    // Makes the "chords" tally count once per chord rather than once per extra head; every
    // non-chord note resets it.
    bool chordCounted = false;
};

// Reads one <part> of a partwise score, measure by measure.
class PartReader {
  public:
    // Both references must outlive the reader: read appends to part.staves and adds to the shared
    // tally.
    PartReader(ImportPart& part, LeftOut& leftOut) : part_(part), leftOut_(leftOut) {}

    void read(xml_node partNode) {
        // bar_ counts measure elements as met, not their number attributes, so messages number
        // bars from 1 at the first measure read.
        for (xml_node measure : partNode.children("measure")) {
            readMeasure(measure);
            ++bar_;
        }
        // A part with no attributes and no kept notes still gets one treble staff.
        if (staves_.empty()) staves_.resize(1);
        for (StaffState& state : staves_) {
            // The system is taken from the clef only now, when no clef can change any more.
            state.staff.system = SchluesselNr(state.clefNr).System;
            part_.staves.push_back(std::move(state.staff));
        }
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        // A bad duration in the third measure of a part "Flute" gives "{{Bar}} 3 {{of the part}}
        // "Flute" {{holds an impossible duration.}}".
        throw BadScore{"{{Bar}} " + std::to_string(bar_ + 1) + " {{of the part}} \"" + part_.name +
                       "\" " + what};
    }

    void ensureStaves(int count) {
        // Checked before resizing, so a staves count of 1000 fails instead of growing the vector.
        if (count > kMaxStaves) fail("{{names more staves than a part can have.}}");
        if (count > static_cast<int>(staves_.size())) staves_.resize(count);
    }

    void readMeasure(xml_node measure) {
        // Positions are counted from the start of each bar, so backup and forward cannot carry
        // over from one measure to the next.
        position_ = 0;
        for (xml_node child : measure.children()) {
            const std::string name = child.name();
            // Children are handled in document order because backup and forward move the position
            // at which the following notes start; any other element is ignored.
            if (name == "attributes")
                readAttributes(child);
            else if (name == "note")
                readNote(child);
            else if (name == "backup")
                move(-duration(child));
            else if (name == "forward")
                move(duration(child));
        }
    }

    // A duration element's length in divisions, positive and of sound size.
    long long duration(xml_node node) {
        const auto value = integerIn(node.child("duration"));
        // A missing, non-numeric, zero or negative duration fails, since the position could not
        // move by it.
        if (!value || *value <= 0) fail("{{holds an impossible duration.}}");
        // Without divisions a duration cannot be turned into eighths.
        if (divisions_ <= 0) fail("{{gives a duration before the score says its divisions.}}");
        // With divisions 480 the limit is 64 × 4 × 480 = 122880; the product is computed in
        // double.
        if (*value > kLongestWholes * 4 * divisions_) fail("{{holds an impossible duration.}}");
        return *value;
    }

    void move(long long divisions) {
        // Bounds the position inside the bar, so backups and forwards together cannot take it
        // below 0 or beyond 64 whole notes.
        position_ += divisions;
        if (position_ < 0) fail("{{moves back before its own beginning.}}");
        if (position_ > kLongestWholes * 4 * divisions_) fail("{{holds an impossible duration.}}");
    }

    double eighthsOf(long long divisions) const {
        // Divisions count per quarter, so with divisions 4 a duration of 6 gives 2 × 6 / 4 = 3
        // eighths; before any divisions the result is 0.
        return divisions_ > 0 ? 2.0 * static_cast<double>(divisions) / divisions_ : 0;
    }

    void readAttributes(xml_node attributes) {
        if (xml_node divisions = attributes.child("divisions")) {
            const auto value = integerIn(divisions);
            if (!value || *value <= 0 || *value > 100000000)
                fail("{{says an impossible number of divisions.}}");
            // Positions already counted keep their time in the new divisions.
            if (divisions_ > 0) position_ = position_ * *value / divisions_;
            // Set only after the rescale, which needs the old value: position 6 at divisions 4
            // becomes 6 × 8 / 4 = 12 at divisions 8, and a rescale that does not divide evenly
            // truncates.
            divisions_ = static_cast<int>(*value);
        }
        if (xml_node staves = attributes.child("staves")) ensureStaves(integerOr(staves, 1));
        // A staves count below 1, or no staves element, adds nothing, so this still makes sure a
        // first staff exists before keys, times and clefs are spread over the staves.
        ensureStaves(1);
        for (xml_node key : attributes.children("key")) readKey(key);
        for (xml_node time : attributes.children("time")) readTime(time);
        for (xml_node clefNode : attributes.children("clef")) readClef(clefNode);
        // Only the first transpose element of the part counts: chromatic -2 with octave-change -1
        // gives -14 semitones.
        if (xml_node transpose = attributes.child("transpose"); transpose && !transposeSet_) {
            transposeSet_ = true;
            part_.transposeSemitones = integerOr(transpose.child("chromatic"), 0) +
                                       12 * integerOr(transpose.child("octave-change"), 0);
        }
    }

    // The staves an element numbers (attribute "number"), all when it numbers none.
    std::vector<StaffState*> stavesOf(xml_node node) {
        std::vector<StaffState*> result;
        // A missing or unreadable number reads as 0 and selects every staff; a number beyond the
        // staves selects none, so the element changes nothing.
        const int number = node.attribute("number").as_int(0);
        for (int i = 0; i < static_cast<int>(staves_.size()); ++i)
            if (number == 0 || number == i + 1) result.push_back(&staves_[i]);
        return result;
    }

    void readKey(xml_node key) {
        // A key without fifths is skipped entirely and is not even tallied.
        if (!key.child("fifths")) return;
        const int fifths = integerOr(key.child("fifths"), 0);
        bool exact = true;
        const int tonart = tonartOfFifths(fifths, exact);
        // Any mode other than "minor", including none, reads as major; minor becomes 1,
        // kMollNatuerlich.
        const int moll = trimmed(key.child_value("mode")) == "minor" ? 1 : 0;
        // Later signatures are changes the staff cannot show: counted, not kept.
        bool taken = false, changed = false;
        for (StaffState* state : stavesOf(key)) {
            if (state->keySet) {
                // Repeating the same signature, as a score may do at each system, is not tallied
                // as a change.
                changed |= state->staff.tonart != tonart || state->staff.moll != moll;
                continue;
            }
            // taken records whether some staff used this signature, so the inexact tally counts
            // only a key that was kept.
            state->keySet = taken = true;
            state->staff.tonart = tonart;
            state->staff.moll = moll;
        }
        if (taken && !exact) leftOut_.count("{{key signatures of six or seven sharps or flats}}");
        if (changed) leftOut_.count("{{key changes}}");
    }

    void readTime(xml_node time) {
        // Composite signatures ("3+2") add up; the first beats and beat-type count.
        int beats = 0;
        // A composite "3+2" gives 5 beats.
        for (const std::string& part : text::split(time.child_value("beats"), '+')) {
            const std::string digits = trimmed(part.c_str());
            // One bad piece drops the whole time element without a tally, and an empty beats text
            // ends with no beats and is dropped below.
            if (digits.empty() || digits.size() > 2 || !text::isDigits(digits)) return;
            beats += std::stoi(digits);
        }
        const int beatType = integerOr(time.child("beat-type"), 0);
        // Values above 64 are likewise dropped without a tally.
        if (beats <= 0 || beats > 64 || beatType <= 0 || beatType > 64) return;
        bool changed = false;
        for (StaffState* state : stavesOf(time)) {
            if (state->timeSet) {
                changed |= state->staff.beats != beats || state->staff.beatType != beatType;
                continue;
            }
            state->timeSet = true;
            state->staff.beats = beats;
            state->staff.beatType = beatType;
        }
        if (changed) leftOut_.count("{{time signature changes}}");
    }

    void readClef(xml_node clefNode) {
        // A missing line reads as 0, which clefNumber takes as "not given".
        const auto number =
            clefNumber(trimmed(clefNode.child_value("sign")), integerOr(clefNode.child("line"), 0),
                       integerOr(clefNode.child("clef-octave-change"), 0));
        for (StaffState* state : stavesOf(clefNode)) {
            // A staff without a clef reads treble; once it holds notes, its clef stays.
            if (state->clefSet || !state->staff.notes.empty()) {
                leftOut_.count("{{clef changes}}");
                continue;
            }
            state->clefSet = true;
            // A clef the model cannot show still fixes the staff, as treble, so a later usable
            // clef on it only counts as a change.
            state->clefNr = number.value_or(clef::kTreble);
            if (!number) leftOut_.count("{{clefs read as treble clefs}}");
        }
    }

    // A written pitch, checked against MIDI's range.
    SpelledPitch pitchOf(xml_node pitch, bool& fitted) {
        // A letter's index in this string is its number, 0 C to 6 B, as SpelledPitch counts
        // letters.
        static const std::string kLetters = "CDEFGAB";
        const std::string step = trimmed(pitch.child_value("step"));
        // No alter element means natural; one that is present but unreadable fails below, like a
        // bad step.
        const auto alter = pitch.child("alter") ? decimalIn(pitch.child("alter")) : 0.0;
        const auto octave = integerIn(pitch.child("octave"));
        // These bounds keep the numbers small before midi() is computed; the MIDI check below
        // decides the rest.
        if (step.size() != 1 || kLetters.find(step[0]) == std::string::npos || !alter ||
            std::abs(*alter) > 4 || !octave || *octave < -2 || *octave > 11)
            fail("{{holds a pitch no note can have.}}");
        // lround takes halves away from zero, so an alter of 0.5 becomes a sharp and is tallied as
        // a quarter tone.
        const long rounded = std::lround(*alter);
        if (rounded != *alter) leftOut_.count("{{quarter tones}}");
        const SpelledPitch written{static_cast<int>(kLetters.find(step[0])),
                                   static_cast<int>(rounded), static_cast<int>(*octave)};
        // Checked on the written spelling before fitting: C in octave -1 with alter -1 gives -1
        // and fails.
        if (written.midi() < 0 || written.midi() > 127)
            fail("{{holds a pitch outside the range of MIDI (0 to 127).}}");
        // Fitting is only reported here; the caller tallies it when the note is actually kept.
        return fitSpelling(written.letter, written.alter, written.octave, fitted);
    }

    // The staff a note is kept on; none when it is left out (counted if it sounds).
    StaffState* staffOfNote(xml_node note, const std::string& voice, bool sounds) {
        // A note without a staff element goes to staff 1, and an unreadable staff number reads as
        // 0 and fails.
        const int number = note.child("staff") ? integerOr(note.child("staff"), 0) : 1;
        if (number < 1 || number > kMaxStaves)
            fail("{{puts a note on a staff that does not exist.}}");
        ensureStaves(number);
        // A voice belongs to the staff it starts on; its notes on another staff cross over.
        const auto home = voiceHome_.try_emplace(voice, number).first->second;
        if (home != number) {
            if (sounds) leftOut_.count("{{cross-staff notes}}");
            return nullptr;
        }
        StaffState& state = staves_[number - 1];
        // The first voice to reach a staff keeps it for the rest of the part, across measures.
        if (state.mainVoice.empty()) state.mainVoice = voice;
        if (state.mainVoice != voice) {
            // Dropped notes that do not sound, such as rests, are not tallied.
            if (sounds) leftOut_.count("{{notes of second voices}}");
            return nullptr;
        }
        return &state;
    }

    void readNote(xml_node note) {
        const bool chord = note.child("chord");
        const bool grace = note.child("grace");
        const bool rest = note.child("rest");
        bool fitted = false;
        std::optional<SpelledPitch> pitch;
        // The pitch is read before the grace check, so an impossible pitch fails the score even on
        // a grace note.
        if (xml_node pitchNode = note.child("pitch")) pitch = pitchOf(pitchNode, fitted);
        if (grace) {
            leftOut_.count("{{grace notes}}");
            return;
        }
        // Grace notes left above without a duration; every other note needs one, cue and unpitched
        // notes included, because they still move the position.
        const long long length = duration(note);
        // A chord head starts where the chord's first note started, not at the position that note
        // moved on to.
        const long long start = chord ? chordStart_ : position_;
        if (!chord) {
            chordStart_ = position_;
            // Only the first note of a chord moves time on; the later heads share its start.
            move(length);
        }
        if (note.child("cue")) {
            leftOut_.count("{{cue notes}}");
            return;
        }
        // The note has already used its time, so notes after it keep their places.
        if (!rest && !pitch) {
            leftOut_.count("{{unpitched notes}}");
            return;
        }
        // Written length: a triplet's notes keep their written value, other tuplets go.
        double eighths = eighthsOf(length);
        if (xml_node modification = note.child("time-modification")) {
            const int actual = integerOr(modification.child("actual-notes"), 0);
            const int normal = integerOr(modification.child("normal-notes"), 0);
            if (actual != 3 || normal != 2) {
                // Tallied on the first note only, so the heads of a tuplet chord add nothing more.
                if (!chord) leftOut_.count(tupletName(actual));
                return;
            }
            // With divisions 3 a triplet eighth of duration 1 gives 2/3 of an eighth, and times
            // 3/2 its written value, 1.
            eighths = eighths * actual / normal;
        }
        StaffState* state =
            staffOfNote(note, trimmed(note.child_value("voice")), pitch.has_value());
        if (!state) return;
        if (chord) {
            addToChord(*state, pitch, note, fitted);
            return;
        }
        // 0.99 leaves room for rounding; a sixteenth at 0.5 is tallied here and then kept as an
        // eighth by fitEighths.
        if (eighths < 0.99) leftOut_.count("{{shorter notes}}");
        ImportNote kept;
        kept.eighths = fitEighths(eighths);
        kept.bar = bar_;
        // The start in eighths from the bar line, rounded down; the small addition keeps a value
        // computed just under 3 from falling to 2.
        kept.barPosition = static_cast<int>(std::floor(eighthsOf(start) + 1e-9));
        kept.tiedFromBefore = tiedFromBefore(note);
        // Reset before the pitch check, so chord heads after a rest or a dropped note cannot
        // change the previous kept note.
        state->lastKept = false;
        state->chordCounted = false;
        if (pitch) {
            const auto chroma = chromaInClef(*pitch, state->clefNr);
            // A pitch the clef's five blocks cannot hold drops the note; the position has already
            // moved on.
            if (!chroma) {
                leftOut_.count("{{notes beyond the clef's range}}");
                return;
            }
            if (fitted) leftOut_.count("{{double sharps and flats}}");
            kept.chroma = *chroma;
            state->lastMidi = pitch->midi();
            state->lastKept = true;
        }
        // Rests are kept too, with no chroma set here.
        state->staff.notes.push_back(kept);
    }

    static bool tiedFromBefore(xml_node note) {
        // A tie stop marks the note as continuing the one before it, even when the same note also
        // starts a tie.
        for (xml_node tie : note.children("tie"))
            if (std::string(tie.attribute("type").value()) == "stop") return true;
        return false;
    }

    // Of a chord only its top note stays.
    void addToChord(StaffState& state, const std::optional<SpelledPitch>& pitch, xml_node note,
                    bool fitted) {
        if (!state.chordCounted) {
            leftOut_.count("{{chords}}");
            state.chordCounted = true;
        }
        // Only a higher head replaces the kept one, so heads C4, E4, G4 end with G4; after a rest
        // or a dropped first head nothing changes.
        if (!pitch || !state.lastKept || pitch->midi() <= state.lastMidi) return;
        const auto chroma = chromaInClef(*pitch, state.clefNr);
        if (!chroma) return;
        if (fitted) leftOut_.count("{{double sharps and flats}}");
        // The note already pushed keeps its length and position from the first head; only its
        // pitch changes.
        ImportNote& top = state.staff.notes.back();
        top.chroma = *chroma;
        // The tie state is taken from the head that is now shown.
        top.tiedFromBefore = tiedFromBefore(note);
        state.lastMidi = pitch->midi();
    }

    ImportPart& part_;
    LeftOut& leftOut_;
    std::vector<StaffState> staves_;
    // Maps each voice to the staff it was first met on, kept for the whole part.
    std::map<std::string, int> voiceHome_;
    int bar_ = 0;
    int divisions_ = 0;
    // position_ counts divisions from the start of the current measure; chordStart_ is where the
    // last non-chord note began.
    long long position_ = 0, chordStart_ = 0;
    // Once set, later transpose elements of the part are ignored.
    bool transposeSet_ = false;
};

// A timewise score turned partwise: each measure's part pieces gathered under their part.
void makePartwise(pugi::xml_document& document) {
    // Builds a new score-partwise root next to the timewise one and removes the old root
    // afterwards, so the reader sees only the partwise form.
    xml_node timewise = document.child("score-timewise");
    xml_node partwise = document.append_child("score-partwise");
    std::map<std::string, xml_node> parts;
    for (xml_node child : timewise.children()) {
        if (std::string(child.name()) != "measure") {
            // Header children such as the part list are copied as they are, in their order.
            partwise.append_copy(child);
            continue;
        }
        // Parts are created in the order their ids first appear, and all measures with the same id
        // gather under one part.
        for (xml_node piece : child.children("part")) {
            const std::string id = piece.attribute("id").value();
            auto found = parts.find(id);
            if (found == parts.end()) {
                xml_node part = partwise.append_child("part");
                part.append_attribute("id") = id.c_str();
                found = parts.emplace(id, part).first;
            }
            xml_node measure = found->second.append_child("measure");
            // The measure's own attributes, such as its number, go onto each part's copy of the
            // measure.
            for (pugi::xml_attribute attribute : child.attributes()) measure.append_copy(attribute);
            for (xml_node content : piece.children()) measure.append_copy(content);
        }
    }
    document.remove_child(timewise);
}

void readHeader(xml_node score, ImportPiece& piece) {
    piece.title = trimmed(score.child("work").child_value("work-title"));
    piece.movement = trimmed(score.child_value("movement-title"));
    // Without a work title the movement title becomes the title, and movement is left empty.
    if (piece.title.empty()) std::swap(piece.title, piece.movement);
    // When several creators are marked composer, the last one is kept.
    for (xml_node creator : score.child("identification").children("creator"))
        if (std::string(creator.attribute("type").value()) == "composer")
            piece.composer = trimmed(creator.child_value());
}

// The names of the parts the part list declares, by id.
std::map<std::string, std::string> partNames(xml_node score) {
    std::map<std::string, std::string> names;
    for (xml_node scorePart : score.child("part-list").children("score-part")) {
        std::string name = trimmed(scorePart.child_value("part-name"));
        // Without a part name, the instrument name of the first score-instrument is used.
        if (name.empty())
            name = trimmed(scorePart.child("score-instrument").child_value("instrument-name"));
        // emplace keeps the first name when an id is repeated.
        names.emplace(scorePart.attribute("id").value(), name);
    }
    return names;
}

bool isMxl(const std::string& bytes, const std::string& fileName) {
    // Either an ".mxl" ending, in any letter case, or a start with the ZIP signature marks a
    // packed file.
    return text::asciiLower(fileName).ends_with(".mxl") || bytes.starts_with("PK\x03\x04");
}

void readScore(const std::string& xml, ImportPiece& piece) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        piece.error = "{{The file is not an XML file, so it holds no MusicXML score.}}";
        return;
    }
    // A timewise score is rewritten first, so the reading below handles only the partwise form.
    if (document.child("score-timewise")) makePartwise(document);
    xml_node score = document.child("score-partwise");
    if (!score) {
        piece.error = "{{The file is an XML file but no MusicXML score.}}";
        return;
    }
    readHeader(score, piece);
    const auto names = partNames(score);
    // One tally for all parts, so each kind is reported once for the whole score.
    LeftOut leftOut;
    for (xml_node partNode : score.children("part")) {
        ImportPart part;
        part.id = partNode.attribute("id").value();
        if (auto found = names.find(part.id); found != names.end()) part.name = found->second;
        // The part must be read in full before its instrument is chosen from the name and the
        // transposition.
        PartReader(part, leftOut).read(partNode);
        part.instrument = instrumentFor(part.name, part.transposeSemitones);
        piece.parts.push_back(std::move(part));
    }
    piece.leftOut = leftOut.lines();
    // A part element with no measures still counts as a part; only a score without any part
    // element fails here.
    if (piece.parts.empty()) piece.error = "{{The score holds no parts.}}";
}
}  // namespace

ImportPiece ImportiereMusicXml(const std::string& bytes, const std::string& fileName) {
    ImportPiece piece;
    // The size is checked before anything is unpacked or parsed.
    if (bytes.size() > musicxml::kMaxScoreBytes) {
        piece.error = "{{The file is larger than 20 MB, more than a score needs.}}";
        return piece;
    }
    const bool zipped = isMxl(bytes, fileName);
    std::string unpacked;
    // When unpackMxl fails, it has already written the error into the piece.
    if (zipped && !musicxml::unpackMxl(bytes, unpacked, piece.error)) return piece;
    try {
        readScore(zipped ? unpacked : bytes, piece);
    } catch (const BadScore& bad) {
        // A fresh piece drops the parts and the tally already read, so a failed score carries only
        // its error.
        piece = ImportPiece{};
        piece.error = bad.sentence;
    }
    return piece;
}
