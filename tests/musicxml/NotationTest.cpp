// What the model keeps of MusicXML's notation and what it leaves out, on small hand-written
// scores.

#include <gtest/gtest.h>

#include "Fixtures.h"

namespace {
using mxltest::mentions;
using mxltest::partwise;
using mxltest::sequence;

// The extra text is placed right after <note>, before <pitch>, so <chord/> or <grace/> land where
// MusicXML wants them. Alter 0 writes no <alter> element, and the voice is always 1.
std::string note(const std::string& step, int octave, int duration, const std::string& extra = "",
                 int alter = 0) {
    return "<note>" + extra + "<pitch><step>" + step + "</step>" +
           (alter ? "<alter>" + std::to_string(alter) + "</alter>" : "") + "<octave>" +
           std::to_string(octave) + "</octave></pitch><duration>" + std::to_string(duration) +
           "</duration><voice>1</voice></note>";
}

// Six divisions per quarter: a duration of 12 is a half note, 4 eighths, and 2 is a triplet
// eighth. The score is in C major, 4/4, treble clef.
const std::string kAttributes =
    "<attributes><divisions>6</divisions><key><fifths>0</fifths></key>"
    "<time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line>"
    "</clef></attributes>";

ImportPiece importMeasures(const std::string& measures, const std::string& partName = "Flute") {
    return ImportiereMusicXml(partwise(measures, partName), "test.musicxml");
}

// The first chord lists G4 before E4, so the top note is found by pitch, not by order in the file.
TEST(Notation, ChordsKeepTheirTopNote) {
    // C4-E4-G4 then G4 (tied on) with C5 above it: the top notes G4 and C5.
    const std::string measure = "<measure>" + kAttributes + note("C", 4, 12) +
                                note("G", 4, 12, "<chord/>") + note("E", 4, 12, "<chord/>") +
                                note("G", 4, 12) + note("C", 5, 12, "<chord/>") + "</measure>";
    const ImportPiece piece = importMeasures(measure);
    ASSERT_EQ(piece.error, "");
    // G4 is chroma 34 and C5 is 43. The chords count is 2, the number of chords, though three
    // notes carry <chord/>.
    EXPECT_EQ(sequence(piece.parts[0].staves[0]), "34:4 43:4");
    EXPECT_TRUE(mentions(piece, "{{chords}} (2)"));
}

// The triplet's three written eighths take 6 divisions, one quarter; the quintuplet takes another.
// That is why the half note sits at eighth 4 of the bar, the dropped quintuplet's time included.
TEST(Notation, TripletsKeepTheirOrderOtherTupletsAndGraceNotesGo) {
    const std::string triplet =
        "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes>"
        "</time-modification>";
    const std::string quintuplet =
        "<time-modification><actual-notes>5</actual-notes><normal-notes>4</normal-notes>"
        "</time-modification>";
    // A triplet of eighths (duration 2 each at 6 divisions), a grace note, a quintuplet of
    // sixteenths filling a quarter, a half note.
    std::string measure = "<measure>" + kAttributes;
    for (const char* step : {"E", "D", "C"}) {
        measure += "<note><pitch><step>" + std::string(step) +
                   "</step><octave>5</octave></pitch><duration>2</duration><voice>1</voice>"
                   "<type>eighth</type>" +
                   triplet + "</note>";
    }
    measure +=
        "<note><grace/><pitch><step>B</step><octave>4</octave></pitch><voice>1</voice>"
        "</note>";
    // Five sixteenths in the time of four fill a quarter (6 divisions) as 1+1+1+1+2.
    for (int duration : {1, 1, 1, 1, 2})
        measure += "<note><pitch><step>A</step><octave>4</octave></pitch><duration>" +
                   std::to_string(duration) + "</duration><voice>1</voice>" + quintuplet +
                   "</note>";
    // E5, D5 and C5 come out as 49, 46 and 43, one eighth each, keeping their order.
    measure += note("G", 4, 12) + "</measure>";
    const ImportPiece piece = importMeasures(measure);
    ASSERT_EQ(piece.error, "");
    EXPECT_EQ(sequence(piece.parts[0].staves[0]), "49:1 46:1 43:1 34:4");
    EXPECT_EQ(piece.parts[0].staves[0].notes.back().barPosition, 4);
    // The whole leftOut list is compared, so neither the triplet nor the half note may add an
    // entry.
    EXPECT_EQ(piece.leftOut,
              (std::vector<std::string>{"{{grace notes}} (1)", "{{quintuplets}} (5)"}));
}

// Four divisions per quarter make one division half an eighth. The sixteenths round up to 1 and
// are counted as shorter notes, while the dotted quarters become 3 eighths and the eighth 1.
TEST(Notation, ShortAndDottedValuesAreFitted) {
    // Divisions 4: sixteenths 1 -> 1 (shorter), dotted quarters 6 -> 3, an eighth 2 -> 1;
    // a dotted half 12 -> 6, a quarter 4 -> 2.
    const std::string measure = "<measure><attributes><divisions>4</divisions></attributes>" +
                                note("C", 5, 1) + note("D", 5, 1) + note("E", 5, 6) +
                                note("F", 5, 6) + note("G", 5, 2) + "</measure><measure>" +
                                note("G", 5, 12) + note("A", 5, 4) + "</measure>";
    const ImportPiece piece = importMeasures(measure);
    ASSERT_EQ(piece.error, "");
    EXPECT_EQ(sequence(piece.parts[0].staves[0]), "43:1 46:1 49:3 52:3 55:1 | 55:6 58:2");
    EXPECT_EQ(piece.leftOut, std::vector<std::string>{"{{shorter notes}} (2)"});
}

// Divisions 1 make each quarter 2 eighths. One sharp in minor is E minor, on two staves with
// treble and bass clefs.
TEST(Notation, CrossStaffNotesDoubleSharpsAndOutOfRangeNotesAreListed) {
    const std::string attributes =
        "<attributes><divisions>1</divisions><key><fifths>1</fifths><mode>minor</mode></key>"
        "<staves>2</staves><clef number=\"1\"><sign>G</sign><line>2</line></clef>"
        "<clef number=\"2\"><sign>F</sign><line>4</line></clef></attributes>";
    auto on = [](int staff, const std::string& noteXml) {
        std::string withStaff = noteXml;
        // The <staff> element goes in just before </note>, after the voice.
        withStaff.insert(withStaff.find("</note>"), "<staff>" + std::to_string(staff) + "</staff>");
        return withStaff;
    };
    // Staff 1: F##4 (a G), a note of its voice crossing to staff 2, E7 above the treble
    // clef's blocks; staff 2: C3 in voice 5.
    std::string measure = "<measure>" + attributes + on(1, note("F", 4, 1, "", 2)) +
                          on(2, note("D", 3, 1)) + on(1, note("E", 7, 1)) + on(1, note("G", 4, 1));
    // Backing up the full four quarters returns to the start of the bar for the second voice on
    // staff 2.
    measure += "<backup><duration>4</duration></backup>";
    std::string bass = on(2, note("C", 3, 4));
    // 16 is the length of "<voice>1</voice>".
    bass.replace(bass.find("<voice>1</voice>"), 16, "<voice>5</voice>");
    measure += bass + "</measure>";
    const ImportPiece piece = importMeasures(measure, "Piano");
    ASSERT_EQ(piece.error, "");
    ASSERT_EQ(piece.parts[0].staves.size(), 2u);
    // F##4 becomes G4 (34), the voice-1 note written on staff 2 and E7, above Eb7's 90, are
    // dropped, and G4 stays.
    EXPECT_EQ(sequence(piece.parts[0].staves[0]), "34:2 34:2");
    // C3 in the bass clef is 143, 21 below C4's 164, and the whole note is 8 eighths.
    EXPECT_EQ(sequence(piece.parts[0].staves[1]), "143:8");
    EXPECT_TRUE(mentions(piece, "{{double sharps and flats}} (1)"));
    EXPECT_TRUE(mentions(piece, "{{cross-staff notes}} (1)"));
    EXPECT_TRUE(mentions(piece, "{{notes beyond the clef's range}} (1)"));
    // E minor: the signature of G major.
    EXPECT_EQ(piece.parts[0].staves[0].tonart, 7);
    EXPECT_EQ(piece.parts[0].staves[0].moll, 1);
    EXPECT_EQ(piece.parts[0].staves[1].tonart, 7);
}

// The first key and time are kept. The repeat in bar 2 is not a change, and bar 3's F major and
// 2/4 count once each.
TEST(Notation, TheFirstKeyAndTimeStayLaterChangesAreListed) {
    auto attributes = [](int fifths, int beats) {
        return "<attributes><divisions>1</divisions><key><fifths>" + std::to_string(fifths) +
               "</fifths></key><time><beats>" + std::to_string(beats) +
               "</beats><beat-type>4</beat-type></time></attributes>";
    };
    // D major in 3/4; the same again (no change); then F major in 2/4.
    const ImportPiece piece =
        importMeasures("<measure>" + attributes(2, 3) + note("D", 5, 3) + "</measure><measure>" +
                       attributes(2, 3) + note("D", 5, 3) + "</measure><measure>" +
                       attributes(-1, 2) + note("F", 5, 2) + "</measure>");
    ASSERT_EQ(piece.error, "");
    EXPECT_EQ(piece.parts[0].staves[0].tonart, 2);
    EXPECT_EQ(piece.parts[0].staves[0].beats, 3);
    EXPECT_EQ(piece.leftOut,
              (std::vector<std::string>{"{{key changes}} (1)", "{{time signature changes}} (1)"}));
}

// With no clef the staff reads treble (system 1). The alto clef after the first note is counted
// but not applied, so D4 is still 25 in treble chroma.
TEST(Notation, AClefAfterTheFirstNotesIsAChange) {
    // Without a clef a staff reads the treble clef; an alto clef after its first note is a
    // change, and the notes stay in one clef.
    const ImportPiece piece =
        importMeasures("<measure><attributes><divisions>1</divisions></attributes>" +
                       note("C", 4, 1) + "<attributes><clef><sign>C</sign><line>3</line></clef>" +
                       "</attributes>" + note("D", 4, 1) + "</measure>");
    ASSERT_EQ(piece.error, "");
    EXPECT_EQ(piece.parts[0].staves[0].system, 1);
    EXPECT_EQ(sequence(piece.parts[0].staves[0]), "22:2 25:2");
    EXPECT_EQ(piece.leftOut, std::vector<std::string>{"{{clef changes}} (1)"});
}

// A tenor clef keeps system 5 with its 3xx chroma, and the octave-down G clef gives system 6 and
// 4xx. Only the percussion clef falls back to treble and is listed.
TEST(Notation, OtherClefsReadAsTrebleAndSayIt) {
    const ImportPiece tenor = importMeasures(
        "<measure><attributes><divisions>1</divisions><clef><sign>C</sign><line>4</line></clef>"
        "</attributes>" +
        note("C", 4, 1) + "</measure>");
    EXPECT_EQ(tenor.parts[0].staves[0].system, 5);
    EXPECT_EQ(sequence(tenor.parts[0].staves[0]), "343:2");

    const ImportPiece guitar = importMeasures(
        "<measure><attributes><divisions>1</divisions><clef><sign>G</sign><line>2</line>"
        "<clef-octave-change>-1</clef-octave-change></clef></attributes>" +
            note("E", 3, 1) + "</measure>",
        "Guitar");
    EXPECT_EQ(guitar.parts[0].staves[0].system, 6);
    EXPECT_EQ(sequence(guitar.parts[0].staves[0]), "428:2");
    // With no transposition in the score, the name "Guitar" at 0 semitones picks the guitar.
    EXPECT_EQ(guitar.parts[0].instrument, "guitar");

    const ImportPiece percussion = importMeasures(
        "<measure><attributes><divisions>1</divisions><clef><sign>percussion</sign></clef>"
        "</attributes>" +
        note("C", 5, 1) + "</measure>");
    EXPECT_EQ(percussion.parts[0].staves[0].system, 1);
    EXPECT_TRUE(mentions(percussion, "{{clefs read as treble clefs}} (1)"));
}

// The parts are interleaved in each measure; the reader must regroup them by part id, so each
// part's staff holds both bars in order.
TEST(Notation, TimewiseScoresReadAsPartwise) {
    // Two parts, two measures, written measure by measure.
    const std::string timewise =
        "<?xml version=\"1.0\"?><score-timewise version=\"3.1\"><work><work-title>Round"
        "</work-title></work><part-list><score-part id=\"A\"><part-name>Violin</part-name>"
        "</score-part><score-part id=\"B\"><part-name>Cello</part-name></score-part></part-list>"
        "<measure number=\"1\"><part id=\"A\"><attributes><divisions>1</divisions><time>"
        "<beats>3</beats><beat-type>4</beat-type></time></attributes>" +
        note("A", 4, 1) + note("B", 4, 2) +
        "</part><part id=\"B\"><attributes><divisions>1</divisions><clef><sign>F</sign>"
        "<line>4</line></clef></attributes>" +
        note("C", 3, 3) + "</part></measure><measure number=\"2\"><part id=\"A\">" +
        note("C", 5, 3, "", 1) +
        "</part><part id=\"B\"><note><rest/><duration>3</duration>"
        "<voice>1</voice></note></part></measure></score-timewise>";
    const ImportPiece piece = ImportiereMusicXml(timewise, "round.xml");
    ASSERT_EQ(piece.error, "");
    EXPECT_EQ(piece.title, "Round");
    ASSERT_EQ(piece.parts.size(), 2u);
    EXPECT_EQ(piece.parts[0].name, "Violin");
    // A4 is 37 and B4 is 40, then C#5 is 44 for the whole bar of 6 eighths. Bar 1's time signature
    // gives beats 3.
    EXPECT_EQ(sequence(piece.parts[0].staves[0]), "37:2 40:4 | 44:6");
    EXPECT_EQ(piece.parts[0].staves[0].beats, 3);
    EXPECT_EQ(piece.parts[1].name, "Cello");
    EXPECT_EQ(piece.parts[1].staves[0].system, 2);
    // The F clef gives the cello system 2, and C3 is 143. A rest shows as "r" with its length.
    EXPECT_EQ(sequence(piece.parts[1].staves[0]), "143:6 | r:6");
}

}  // namespace
