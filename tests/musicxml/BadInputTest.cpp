// Files that hold no score the program can read: each gets one sentence and no parts. The
// sentence is written in language tokens; the dialog that shows it localizes it.

#include <gtest/gtest.h>

#include <cstring>

#include "Fixtures.h"
#include "support/ZipWriter.h"

namespace {
using mxltest::partwise;
using mxltest::readScoreFile;

// Container manifest naming score.xml as the root file; the cases that pair it with a real entry
// must give that entry exactly this full-path, or the "names a missing file" sentence comes back
// instead.
const std::string kContainer =
    "<?xml version=\"1.0\"?><container><rootfiles><rootfile full-path=\"score.xml\" "
    "media-type=\"application/vnd.recordare.musicxml+xml\"/></rootfiles></container>";

// Divisions 2 make a duration of 2 one quarter; the part is partwise's default "Flute" in bar 1,
// which is why every measure-level sentence below names bar 1 and "Flute".
std::string measureWith(const std::string& content) {
    return partwise("<measure><attributes><divisions>2</divisions></attributes>" + content +
                    "</measure>");
}

// Alter and octave go into the XML unchecked, so a case can ask for G sharp in octave 9 or C flat
// in octave -1 and push the pitch past MIDI's 0 to 127.
std::string pitchNote(const std::string& step, int alter, int octave) {
    return "<note><pitch><step>" + step + "</step><alter>" + std::to_string(alter) +
           "</alter><octave>" + std::to_string(octave) +
           "</octave></pitch><duration>2</duration></note>";
}

// A ZIP whose directory says its score unpacks to 3 GB while it holds a few bytes.
std::string lyingZip() {
    // A well-formed archive with a good container and a tiny score; only its directory is
    // falsified below.
    std::string zip = makeZip({{"META-INF/container.xml", kContainer}, {"score.xml", "<a/>"}});
    // A central directory header has 46 fixed bytes before the file name, so the name is compared
    // at offset 46 to pick score.xml's entry and skip container.xml's.
    const std::string name = "score.xml";
    // The central directory entry: signature PK\1\2, the sizes at 20 (compressed) and 24.
    for (size_t at = zip.find("PK\x01\x02"); at != std::string::npos;
         at = zip.find("PK\x01\x02", at + 4)) {
        // Any signature hit whose name differs, including container.xml's entry, is left
        // untouched.
        if (zip.compare(at + 46, name.size(), name) != 0) continue;
        const uint32_t huge = 3000000000u;
        // Only the uncompressed size at offset 24 is overwritten with 3,000,000,000; the stored
        // bytes and the compressed size stay small, so the test expects the same sentence as the
        // real bomb.
        std::memcpy(zip.data() + at + 24, &huge, 4);
    }
    return zip;
}

// The file name goes to the importer with the bytes: the "not a zip" case shows that an .mxl name
// makes even plain XML be read as a ZIP archive.
struct BadCase {
    const char* what;
    std::string bytes;
    const char* fileName;
    std::string error;  // the sentence the learner reads, in language tokens
};

// An empty file gets the same sentence as plain text. The size cases use 21 × 1024 × 1024 bytes,
// just above the 20 MiB that ScoresJustInsideTheLimitsAreRead accepts; the parts-less case uses
// its own sentence as its label.
std::vector<BadCase> badCases() {
    return {
        {"plain text", "Dear teacher, here is my piece.", "piece.musicxml",
         "{{The file is not an XML file, so it holds no MusicXML score.}}"},
        {"empty", "", "piece.xml",
         "{{The file is not an XML file, so it holds no MusicXML score.}}"},
        {"XML of another kind", "<?xml version=\"1.0\"?><html><body/></html>", "page.xml",
         "{{The file is an XML file but no MusicXML score.}}"},
        {"{{The score holds no parts.}}", "<score-partwise><part-list/></score-partwise>",
         "empty.musicxml", "{{The score holds no parts.}}"},
        {"over 20 MB", std::string(21 * 1024 * 1024, ' '), "big.musicxml",
         "{{The file is larger than 20 MB, more than a score needs.}}"},
        {"not a zip", "<score-partwise/>", "piece.mxl",
         "{{The compressed file is no readable ZIP archive.}}"},
        {"zip bomb", readScoreFile("bomb.mxl"), "bomb.mxl",
         "{{The compressed file would unpack to more than 20 MB, more than a score needs.}}"},
        {"zip lying about its size", lyingZip(), "lying.mxl",
         "{{The compressed file would unpack to more than 20 MB, more than a score needs.}}"},
        {"no container", makeZip({{"score.xml", partwise("")}}), "bare.mxl",
         "{{The compressed file holds no readable META-INF/container.xml.}}"},
        {"container names a missing file",
         makeZip({{"META-INF/container.xml", kContainer}, {"other.xml", partwise("")}}),
         "missing.mxl",
         "{{The compressed file's container.xml names a score the file does not hold:}} score.xml"},
        {"container names nothing",
         makeZip({{"META-INF/container.xml", "<container/>"}, {"score.xml", partwise("")}}),
         "nothing.mxl", "{{The compressed file's container.xml names no score.}}"},
        {"negative duration", measureWith("<note><rest/><duration>-2</duration></note>"), "a.xml",
         "{{Bar}} 1 {{of the part}} \"Flute\" {{holds an impossible duration.}}"},
        {"zero duration", measureWith("<note><rest/><duration>0</duration></note>"), "a.xml",
         "{{Bar}} 1 {{of the part}} \"Flute\" {{holds an impossible duration.}}"},
        {"no duration", measureWith("<note><rest/></note>"), "a.xml",
         "{{Bar}} 1 {{of the part}} \"Flute\" {{holds an impossible duration.}}"},
        {"enormous duration", measureWith("<note><rest/><duration>999999999</duration></note>"),
         "a.xml", "{{Bar}} 1 {{of the part}} \"Flute\" {{holds an impossible duration.}}"},
        {"backup before the bar",
         measureWith("<note><rest/><duration>2</duration></note><backup><duration>4</duration>"
                     "</backup>"),
         "a.xml", "{{Bar}} 1 {{of the part}} \"Flute\" {{moves back before its own beginning.}}"},
        {"no divisions", partwise("<measure><note><rest/><duration>2</duration></note></measure>"),
         "a.xml",
         "{{Bar}} 1 {{of the part}} \"Flute\" {{gives a duration before the score says its "
         "divisions.}}"},
        {"zero divisions",
         partwise("<measure><attributes><divisions>0</divisions></attributes>"
                  "</measure>"),
         "a.xml",
         "{{Bar}} 1 {{of the part}} \"Flute\" {{says an impossible number of divisions.}}"},
        {"pitch above MIDI", measureWith(pitchNote("G", 1, 9)), "a.xml",
         "{{Bar}} 1 {{of the part}} \"Flute\" {{holds a pitch outside the range of MIDI (0 to "
         "127).}}"},
        {"pitch below MIDI", measureWith(pitchNote("C", -1, -1)), "a.xml",
         "{{Bar}} 1 {{of the part}} \"Flute\" {{holds a pitch outside the range of MIDI (0 to "
         "127).}}"},
        {"no pitch at all", measureWith(pitchNote("H", 0, 4)), "a.xml",
         "{{Bar}} 1 {{of the part}} \"Flute\" {{holds a pitch no note can have.}}"},
        {"staff out of reach",
         measureWith("<note><rest/><duration>2</duration><staff>4000</staff></note>"), "a.xml",
         "{{Bar}} 1 {{of the part}} \"Flute\" {{puts a note on a staff that does not exist.}}"},
    };
}

// The sentence must match exactly, tokens and any trailing file name included, and no case may
// leave half-read parts behind.
TEST(BadInput, EachGetsOneSentenceAndNoPiece) {
    for (const BadCase& c : badCases()) {
        const ImportPiece piece = ImportiereMusicXml(c.bytes, c.fileName);
        EXPECT_EQ(piece.error, c.error) << c.what;
        EXPECT_TRUE(piece.parts.empty()) << c.what;
    }
}

// The mirror of the bad cases: each value sits on the accepted side of a limit tested above.
TEST(BadInput, ScoresJustInsideTheLimitsAreRead) {
    // G9 is MIDI 127, C-1 MIDI 0: the score is read, the notes lie beyond every clef.
    const ImportPiece highest = ImportiereMusicXml(measureWith(pitchNote("G", 0, 9)), "a.xml");
    // An empty error means the score was read; the note outside every clef is only counted in
    // leftOut with its number in parentheses.
    EXPECT_EQ(highest.error, "");
    EXPECT_TRUE(mxltest::mentions(highest, "{{notes beyond the clef's range}} (1)"));
    // C in octave -1 is MIDI 0, the lowest value accepted; C flat there is rejected above.
    const ImportPiece lowest = ImportiereMusicXml(measureWith(pitchNote("C", 0, -1)), "a.xml");
    EXPECT_EQ(lowest.error, "");
    // A score padded to just under 20 MB.
    std::string padded = partwise(
        "<measure><attributes><divisions>2</divisions></attributes>"
        "<note><rest/><duration>2</duration></note></measure>");
    // The newlines bring the string to exactly 20 × 1024 × 1024 bytes, so a file of exactly that
    // size is accepted; the padding stays after the closing tag.
    padded += std::string(20 * 1024 * 1024 - padded.size(), '\n');
    EXPECT_EQ(ImportiereMusicXml(padded, "big.musicxml").error, "");
}

}  // namespace
