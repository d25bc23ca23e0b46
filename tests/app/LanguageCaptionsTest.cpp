// Texts the program puts together from parts, in each language of the list: the teacher ID
// label, the maker's home page in the menu, a chord's name and the staff a student's code
// names. Each is one language key, so a language orders and words it as a whole.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/MDI.h"
#include "app/Programm.h"
#include "dialogs/Parameter.h"
#include "dialogs/SettingsChoices.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsBuch.h"
#include "lessons/LektionsDatei.h"
#include "music/Akkord.h"
#include "platform/HeadlessGui.h"
#include "platform/SystemLanguage.h"
#include "resultcode/Geheim.h"
#include "settings/IniClass.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

struct CaptionRow {
    const char* code;
    const char* homePage;    // the menu entry that opens the maker's home page
    const char* teacherId;   // the label above the teacher ID on the settings' teacher page
    const char* chord;       // C minor in first inversion (E flat, G, C)
    const char* bothStaves;  // the grand staff on the code page
};

const CaptionRow kRows[] = {
    {"en", "Corvello website", "Teacher ID:", "C minor, first inversion", "Treble & Bass"},
    {"de", "Homepage Corvello", "Lehrer-ID:", "c-Moll, erste Umkehrung", "Violin & Bass"},
    {"fr", "Site web de Corvello", "Num\u00e9ro du professeur :", "do mineur, premier renversement",
     "Cl\u00e9s de sol et de fa"},
    {"it", "Sito web di Corvello", "Codice insegnante:", "Do minore, primo rivolto",
     "Chiavi di violino e di basso"},
    {"es", "Sitio web de Corvello", "C\u00f3digo del profesor:", "Do menor, primera inversi\u00f3n",
     "Claves de sol y de fa"},
    {"nl", "Website van Corvello", "Docentnummer:", "c mineur, eerste omkering",
     "Sol- en bassleutel"},
    {"pl", "Strona internetowa Corvello", "Numer nauczyciela:", "c-moll, pierwszy przewr\u00f3t",
     "Klucz wiolinowy i basowy"},
};

class LanguageCaptions : public FreshProgramTest, public ::testing::WithParamInterface<CaptionRow> {
  protected:
    HeadlessGui gui;
};

TEST_P(LanguageCaptions, AreWholeTextsOfTheLanguage) {
    const CaptionRow& row = GetParam();
    SystemLanguage::override("en");
    IniClass::SetzeStartwerte();
    diagnosticsOf([&] { Programm::StartUp(gui); });
    diagnosticsOf([&] { SettingsChoices::chooseLanguage(SprachNummer(row.code)); });
    ASSERT_EQ(AktSprache, SprachNummer(row.code));

    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_INTERNET]), row.homePage);
    EXPECT_EQ(StapelName(*ErkenneAkkord({27, 34, 43})), row.chord);
    EXPECT_EQ(Lokalisiere(Geheim::staffText("3")), row.bothStaves);
    diagnosticsOf([] { Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_PARA}); });
    ASSERT_NE(Parameter::Label[Parameter::LABEL_HOMEPAGE], nullptr);
    EXPECT_EQ(gui.shown(Parameter::Label[Parameter::LABEL_HOMEPAGE]), row.teacherId);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageCaptions, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.code); });

// Chord names as a music teacher of the language writes them: the case of the root follows
// the chord where the language says so (German "c-Moll" beside "Fis-Dur"), and each chord
// type has its own word order ("Dominantseptakkord auf G").
struct ChordRow {
    const char* code;
    const char* names[6];  // the chords of kChords, in their order
};

struct ChordOf {
    int grundton, akkord, umkehrung;  // a treble chroma value, a CHO_ index, an inversion
};

// C minor in first inversion, F sharp major, B flat minor, B diminished, C augmented, and the
// dominant seventh on G in third inversion.
const ChordOf kChords[] = {{22, akkord::kMoll, 1},         {32, akkord::kDur, 0},
                           {39, akkord::kMoll, 0},         {40, akkord::kVermindert, 0},
                           {22, akkord::kUebermaessig, 0}, {34, akkord::kDominantSept, 3}};

const ChordRow kChordRows[] = {
    {"en",
     {"C minor, first inversion", "F# major, root position", "Bb minor, root position",
      "B diminished, root position", "C augmented, root position",
      "G dominant seventh, third inversion"}},
    {"de",
     {"c-Moll, erste Umkehrung", "Fis-Dur, Grundstellung", "b-Moll, Grundstellung",
      "H vermindert, Grundstellung", "C \u00fcberm\u00e4\u00dfig, Grundstellung",
      "Dominantseptakkord auf G, dritte Umkehrung"}},
    {"fr",
     {"do mineur, premier renversement", "fa\u266f majeur, \u00e9tat fondamental",
      "si\u266d mineur, \u00e9tat fondamental", "si diminu\u00e9, \u00e9tat fondamental",
      "do augment\u00e9, \u00e9tat fondamental",
      "septi\u00e8me de dominante sur sol, troisi\u00e8me renversement"}},
    {"it",
     {"Do minore, primo rivolto", "Fa# maggiore, stato fondamentale",
      "Sib minore, stato fondamentale", "Si diminuito, stato fondamentale",
      "Do aumentato, stato fondamentale", "Settima di dominante su Sol, terzo rivolto"}},
    {"es",
     {"Do menor, primera inversi\u00f3n", "Fa# mayor, estado fundamental",
      "Sib menor, estado fundamental", "Si disminuido, estado fundamental",
      "Do aumentado, estado fundamental",
      "S\u00e9ptima de dominante sobre Sol, tercera inversi\u00f3n"}},
    {"nl",
     {"c mineur, eerste omkering", "Fis majeur, grondligging", "bes mineur, grondligging",
      "B verminderd, grondligging", "C overmatig, grondligging",
      "Dominantseptiemakkoord op G, derde omkering"}},
    {"pl",
     {"c-moll, pierwszy przewr\u00f3t", "Fis-dur, posta\u0107 zasadnicza",
      "b-moll, posta\u0107 zasadnicza",
      "Tr\u00f3jd\u017awi\u0119k zmniejszony od h, posta\u0107 zasadnicza",
      "Tr\u00f3jd\u017awi\u0119k zwi\u0119kszony od c, posta\u0107 zasadnicza",
      "Dominanta septymowa od g, trzeci przewr\u00f3t"}},
};

class ChordNames : public FreshProgramTest, public ::testing::WithParamInterface<ChordRow> {
  protected:
    HeadlessGui gui;
};

TEST_P(ChordNames, AreWrittenAsATeacherOfTheLanguageWritesThem) {
    const ChordRow& row = GetParam();
    SystemLanguage::override(row.code);
    IniClass::SetzeStartwerte();
    diagnosticsOf([&] { Programm::StartUp(gui); });
    ASSERT_EQ(AktSprache, SprachNummer(row.code));
    for (size_t i = 0; i < std::size(kChords); ++i) {
        const ChordOf& chord = kChords[i];
        const std::vector<int> noten = BaueAkkord(chord.grundton, chord.akkord, chord.umkehrung);
        const std::optional<StapelFrage> frage = ErkenneAkkord(noten);
        ASSERT_TRUE(frage.has_value()) << i;
        ASSERT_EQ(frage->akkord, chord.akkord) << i;
        EXPECT_EQ(StapelName(*frage), row.names[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ChordNames, ::testing::ValuesIn(kChordRows),
                         [](const auto& info) { return std::string(info.param.code); });

// The pattern of a chord's name: each part where the language puts it, "%k" with a small
// first letter; a pattern naming no root (a missing key shows as itself) reads as English.
TEST(ChordNamePattern, PutsThePartsWhereTheLanguageSaysThem) {
    struct Case {
        const char* pattern;
        const char* name;
    } cases[] = {
        {"%1 %2, %3", "C Minor, first"},
        {"%1 %k2, %3", "C minor, first"},
        {"%2 od %1, %3", "Minor od C, first"},
        {"%1-%2 (%3)", "C-Minor (first)"},
        {"%k1-%2, %3", "c-Minor, first"},
        {"STA_NAME", "C Minor, first"},
        {"100% %1", "100% C"},
        {"%1 %4", "C %4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FuelleAkkordMuster(c.pattern, "C", "Minor", "first"), c.name) << c.pattern;
}

// The lesson browser names the books in the learner's language, Polish letters too: the book
// file is UTF-8 behind a byte-order mark.
struct BookRow {
    const char* code;
    const char* name;         // the first book
    const char* description;  // the start of its description
    const char* lesson;       // the name of its first lesson
};

const BookRow kBooks[] = {
    {"en", "Treble clef", "Reading the treble clef", "Middle C, D and E"},
    {"de", "Violinschl\u00fcssel", "Notenlesen im Violinschl\u00fcssel", "Mittel-C, D und E"},
    {"fr", "Cl\u00e9 de sol", "Lire les notes en cl\u00e9 de sol", "Do central, R\u00e9 et Mi"},
    {"it", "Chiave di violino", "Leggere le note in chiave di violino", "Do centrale, Re e Mi"},
    {"es", "Clave de sol", "Leer en clave de sol", "Do central, Re y Mi"},
    {"nl", "Solsleutel", "Noten lezen in de solsleutel", "Middelste C, D en E"},
    {"pl", "Klucz wiolinowy", "Czytanie nut w kluczu wiolinowym dla prawej r\u0119ki",
     "\u015arodkowe C, D i E"},
};

class BookNames : public FreshProgramTest, public ::testing::WithParamInterface<BookRow> {
  protected:
    HeadlessGui gui;
};

TEST_P(BookNames, AreThoseOfTheLanguage) {
    const BookRow& row = GetParam();
    SystemLanguage::override(row.code);
    IniClass::SetzeStartwerte();
    diagnosticsOf([&] { Programm::StartUp(gui); });
    ASSERT_EQ(AktSprache, SprachNummer(row.code));
    const auto buch = LektionsBuch::Lies(1);
    ASSERT_TRUE(buch.has_value());
    EXPECT_EQ(buch->Name, row.name);
    EXPECT_EQ(buch->Beschreibung.rfind(row.description, 0), 0u) << buch->Beschreibung;
    // Its lessons too: each language reads its own lesson file.
    EXPECT_EQ(IniClass::Lesen(buch->Quelle(), lessonSection(1), "Name"), row.lesson)
        << buch->Quelle();
}

INSTANTIATE_TEST_SUITE_P(Languages, BookNames, ::testing::ValuesIn(kBooks),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
