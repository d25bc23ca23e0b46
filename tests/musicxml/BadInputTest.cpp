// Files that hold no score the program can read: each gets one sentence and no parts.

#include <gtest/gtest.h>

#include <cstring>

#include "Fixtures.h"
#include "support/ZipWriter.h"

namespace {
using mxltest::partwise;
using mxltest::readScoreFile;

const std::string kContainer =
    "<?xml version=\"1.0\"?><container><rootfiles><rootfile full-path=\"score.xml\" "
    "media-type=\"application/vnd.recordare.musicxml+xml\"/></rootfiles></container>";

std::string measureWith(const std::string& content) {
    return partwise("<measure><attributes><divisions>2</divisions></attributes>" + content +
                    "</measure>");
}

std::string pitchNote(const std::string& step, int alter, int octave) {
    return "<note><pitch><step>" + step + "</step><alter>" + std::to_string(alter) +
           "</alter><octave>" + std::to_string(octave) +
           "</octave></pitch><duration>2</duration></note>";
}

// A ZIP whose directory says its score unpacks to 3 GB while it holds a few bytes.
std::string lyingZip() {
    std::string zip = makeZip({{"META-INF/container.xml", kContainer}, {"score.xml", "<a/>"}});
    const std::string name = "score.xml";
    // The central directory entry: signature PK\1\2, the sizes at 20 (compressed) and 24.
    for (size_t at = zip.find("PK\x01\x02"); at != std::string::npos;
         at = zip.find("PK\x01\x02", at + 4)) {
        if (zip.compare(at + 46, name.size(), name) != 0) continue;
        const uint32_t huge = 3000000000u;
        std::memcpy(zip.data() + at + 24, &huge, 4);
    }
    return zip;
}

struct BadCase {
    const char* what;
    std::string bytes;
    const char* fileName;
    const char* sentence;  // a part of the sentence the learner reads
};

std::vector<BadCase> badCases() {
    return {
        {"plain text", "Dear teacher, here is my piece.", "piece.musicxml", "not an XML file"},
        {"empty", "", "piece.xml", "not an XML file"},
        {"XML of another kind", "<?xml version=\"1.0\"?><html><body/></html>", "page.xml",
         "no MusicXML score"},
        {"no parts", "<score-partwise><part-list/></score-partwise>", "empty.musicxml", "no parts"},
        {"over 20 MB", std::string(21 * 1024 * 1024, ' '), "big.musicxml", "larger than 20 MB"},
        {"not a zip", "<score-partwise/>", "piece.mxl", "no readable ZIP"},
        {"zip bomb", readScoreFile("bomb.mxl"), "bomb.mxl", "more than 20 MB"},
        {"zip lying about its size", lyingZip(), "lying.mxl", "more than 20 MB"},
        {"no container", makeZip({{"score.xml", partwise("")}}), "bare.mxl",
         "META-INF/container.xml"},
        {"container names a missing file",
         makeZip({{"META-INF/container.xml", kContainer}, {"other.xml", partwise("")}}),
         "missing.mxl", "does not hold"},
        {"container names nothing",
         makeZip({{"META-INF/container.xml", "<container/>"}, {"score.xml", partwise("")}}),
         "nothing.mxl", "names no score"},
        {"negative duration", measureWith("<note><rest/><duration>-2</duration></note>"), "a.xml",
         "impossible duration"},
        {"zero duration", measureWith("<note><rest/><duration>0</duration></note>"), "a.xml",
         "impossible duration"},
        {"no duration", measureWith("<note><rest/></note>"), "a.xml", "impossible duration"},
        {"enormous duration", measureWith("<note><rest/><duration>999999999</duration></note>"),
         "a.xml", "impossible duration"},
        {"backup before the bar",
         measureWith("<note><rest/><duration>2</duration></note><backup><duration>4</duration>"
                     "</backup>"),
         "a.xml", "before its own beginning"},
        {"no divisions", partwise("<measure><note><rest/><duration>2</duration></note></measure>"),
         "a.xml", "divisions"},
        {"zero divisions",
         partwise("<measure><attributes><divisions>0</divisions></attributes>"
                  "</measure>"),
         "a.xml", "divisions"},
        {"pitch above MIDI", measureWith(pitchNote("G", 1, 9)), "a.xml", "range of MIDI"},
        {"pitch below MIDI", measureWith(pitchNote("C", -1, -1)), "a.xml", "range of MIDI"},
        {"no pitch at all", measureWith(pitchNote("H", 0, 4)), "a.xml", "pitch no note can have"},
        {"staff out of reach",
         measureWith("<note><rest/><duration>2</duration><staff>4000</staff></note>"), "a.xml",
         "staff that does not exist"},
    };
}

TEST(BadInput, EachGetsOneSentenceAndNoPiece) {
    for (const BadCase& c : badCases()) {
        const ImportPiece piece = ImportiereMusicXml(c.bytes, c.fileName);
        EXPECT_NE(piece.error.find(c.sentence), std::string::npos)
            << c.what << ": \"" << piece.error << "\"";
        EXPECT_TRUE(piece.parts.empty()) << c.what;
        EXPECT_TRUE(piece.error.ends_with(".")) << c.what;
    }
}

TEST(BadInput, ScoresJustInsideTheLimitsAreRead) {
    // G9 is MIDI 127, C-1 MIDI 0: the score is read, the notes lie beyond every clef.
    const ImportPiece highest = ImportiereMusicXml(measureWith(pitchNote("G", 0, 9)), "a.xml");
    EXPECT_EQ(highest.error, "");
    EXPECT_TRUE(mxltest::mentions(highest, "notes beyond the clef's range (1)"));
    const ImportPiece lowest = ImportiereMusicXml(measureWith(pitchNote("C", 0, -1)), "a.xml");
    EXPECT_EQ(lowest.error, "");
    // A score padded to just under 20 MB.
    std::string padded = partwise(
        "<measure><attributes><divisions>2</divisions></attributes>"
        "<note><rest/><duration>2</duration></note></measure>");
    padded += std::string(20 * 1024 * 1024 - padded.size(), '\n');
    EXPECT_EQ(ImportiereMusicXml(padded, "big.musicxml").error, "");
}

}  // namespace
