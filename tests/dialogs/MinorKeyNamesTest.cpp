// The names of minor keys: every signature's relative minor in both languages with its
// three forms, as the lesson preview, the home panel and the circle's title show them.

#include <gtest/gtest.h>

#include <string>

#include "data/Daten.h"
#include "dialogs/LektionenBrowser.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsDatei.h"
#include "music/Tonart.h"
#include "settings/IniClass.h"
#include "support/TestSupport.h"

namespace {

using B = LektionenBrowser;

// Starts a fresh program with English loaded into language slot 0 and German into slot 1, so
// tokens can be localised in either.
class MinorKeyNames : public FreshProgramTest {
  protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        SprachLoader(0, "english");
        SprachLoader(1, "deutsch");
    }
    // Makes the given language current and localises the tokens. That language stays current
    // afterwards, so later calls in the same test see whichever language was set last.
    static std::string in(int sprache, const std::string& tokens) {
        SetCurrentLanguage(SprachTabelle(sprache));
        return Lokalisiere(tokens);
    }
    // Turns every \n into \r\n before writing the lesson file, then calls UpdateIniFile on it
    // before any section is read.
    void lessons(const std::string& text) {
        std::string crlf;
        for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        writeFile(lessonFile(), crlf);
        IniClass::UpdateIniFile(lessonFile());
    }
};

struct MinorKey {
    int tonart;  // the signature, that of the relative major
    const char* english;
    const char* german;
    const char* major;  // the major key of the same signature, in English
};

// Eleven signatures; 6 is left out, since keyNameKey(6, ...) returns an empty string (checked at
// 457).
const MinorKey kMinorKeys[] = {
    {0, "A minor", "a-Moll", "C major"},          {1, "B flat minor", "b-Moll", "D flat major"},
    {2, "B minor", "h-Moll", "D major"},          {3, "C minor", "c-Moll", "E flat major"},
    {4, "C sharp minor", "cis-Moll", "E major"},  {5, "D minor", "d-Moll", "F major"},
    {7, "E minor", "e-Moll", "G major"},          {8, "F minor", "f-Moll", "A flat major"},
    {9, "F sharp minor", "fis-Moll", "A major"},  {10, "G minor", "g-Moll", "B flat major"},
    {11, "G sharp minor", "gis-Moll", "B major"},
};

// A click on a minor key of the inner ring picks its signature, as its major box does.
TEST(InnerRing, PicksTheSignatureOfTheRelativeMajor) {
    // Each row gives a click point, the signature the click should pick, and -1 where no box is
    // hit. The corner rows bound a's box, and 265 lies just past its right edge.
    const struct {
        int x, y, transpose;
        const char* what;
    } rows[] = {
        {244, 85, 0, "a"},
        {295, 98, 7, "e"},
        {332, 136, 2, "b"},
        {346, 187, 9, "f sharp"},
        {332, 237, 4, "c sharp"},
        {295, 275, 11, "g sharp"},
        {193, 275, 1, "b flat"},
        {155, 237, 8, "f"},
        {142, 187, 3, "c"},
        {155, 136, 10, "g"},
        {193, 98, 5, "d"},
        {223, 71, 0, "a's top left corner"},
        {264, 98, 0, "a's bottom right corner (42 x 28)"},
        {265, 98, -1, "right of a"},
        {243, 288, -1, "d sharp / e flat has no box"},
        {243, 186, -1, "the middle"},
    };
    // TransposeWahl needs no open window, so this test uses a plain TEST without the fixture.
    for (const auto& row : rows)
        EXPECT_EQ(B::TransposeWahl(row.x, row.y), row.transpose) << row.what;
}

TEST_F(MinorKeyNames, EverySignatureNamesItsRelativeMinorInBothLanguagesAndEveryForm) {
    const struct {
        int moll;
        const char* english;
        const char* german;
    } forms[] = {{kMollNatuerlich, "natural", "natürlich"},
                 {kMollHarmonisch, "harmonic", "harmonisch"},
                 {kMollMelodisch, "melodic", "melodisch"}};
    for (const MinorKey& key : kMinorKeys) {
        for (const auto& form : forms) {
            // The same token string is localised in both languages, in the form "name (form)",
            // e.g. E minor (harmonic).
            const std::string tokens = keyNameKey(key.tonart, form.moll);
            EXPECT_EQ(in(0, tokens), std::string(key.english) + " (" + form.english + ")");
            EXPECT_EQ(in(1, tokens), std::string(key.german) + " (" + form.german + ")");
        }
        // Major, and a form no lesson can hold, name the major key as before.
        EXPECT_EQ(in(0, keyNameKey(key.tonart, kDur)), key.major);
        EXPECT_EQ(in(0, keyNameKey(key.tonart)), key.major);
        // 4 is none of the three minor forms, so the name falls back to the major key.
        EXPECT_EQ(in(0, keyNameKey(key.tonart, 4)), key.major);
    }
    // Signatures outside 0 to 11, and 6, give no tokens at all.
    EXPECT_EQ(keyNameKey(6, kMollHarmonisch), "") << "6 is no key, in minor neither";
    EXPECT_EQ(keyNameKey(12, kMollHarmonisch), "");
    EXPECT_EQ(keyNameKey(-3, kMollNatuerlich), "");
}

TEST_F(MinorKeyNames, ThePreviewNamesAMinorLessonsKeyAndForm) {
    // Lesson 1 has a fixed key, lesson 2 leaves its key to the circle ("?" and T), and lesson 3
    // has a form that is not a number.
    lessons(
        "[Lesen 1]\nName=Fixed\nNoten=37|56\nSystem=1\nTonart=7\nTranspose=0\nMoll=2\n"
        "[Lesen 2]\nName=Open\nNoten=37|56\nSystem=1\nTonart=?\nTranspose=T\nMoll=3\n"
        "[Lesen 3]\nName=Broken\nNoten=37|56\nSystem=1\nTonart=9\nTranspose=0\nMoll=x\n");
    SetCurrentLanguage(SprachTabelle(0));
    // In the template, {011} is replaced by the lesson's key name. Tonart 7 with form 2 gives E
    // minor (harmonic).
    EXPECT_EQ(B::FuelleZeile("<td>{011}</td>", "Lesen 1"), "<td>E minor (harmonic)</td>");
    EXPECT_EQ(B::FuelleZeile("<td>{011}</td>", "Lesen 2"),
              "<td>chosen on the circle of fifths, minor (melodic)</td>");
    // Moll=x reads as major, so Tonart 9 names its major key.
    EXPECT_EQ(B::FuelleZeile("<td>{011}</td>", "Lesen 3"), "<td>A major</td>")
        << "a form that is none reads as major, as the lesson loads";
    SetCurrentLanguage(SprachTabelle(1));
    EXPECT_EQ(B::FuelleZeile("<td>{011}</td>", "Lesen 1"), "<td>e-Moll (harmonisch)</td>");
    EXPECT_EQ(B::FuelleZeile("<td>{011}</td>", "Lesen 2"),
              "<td>wählst du im Quintenzirkel, Moll (melodisch)</td>");
}

TEST_F(MinorKeyNames, TheCirclesTitleNamesTheMinorForm) {
    lessons(
        "[Lesen 1]\nName=Major\nNoten=22\nTonart=?\nTranspose=T\n"
        "[Lesen 2]\nName=Minor\nNoten=37\nTonart=?\nTranspose=T\nMoll=1\n");
    // KreisTitel returns tokens that have not been localised. A lesson without a Moll key adds no
    // minor suffix to the title.
    EXPECT_EQ(B::KreisTitel(1), "{{Select Scale}}...");
    EXPECT_EQ(B::KreisTitel(2), "{{Select Scale}}... {{Minor}} ({{natural}})");
    EXPECT_EQ(in(1, B::KreisTitel(2)), "Tonart wählen... Moll (natürlich)");
    EXPECT_EQ(in(0, B::KreisTitel(2)), "Select Scale... minor (natural)");
}

}  // namespace
