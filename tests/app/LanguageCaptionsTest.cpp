// Texts the program puts together from parts, in each language of the list: the teacher ID
// label, the maker's home page in the menu, a chord's name and the staff a student's code
// names. Each is one language key, so a language orders and words it as a whole.
#include <gtest/gtest.h>

#include <string>

#include "app/MDI.h"
#include "app/Programm.h"
#include "dialogs/Parameter.h"
#include "dialogs/SettingsChoices.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsBuch.h"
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
    {"en", "Corvello website", "Teacher ID:", "C Minor, first inversion", "Treble & Bass"},
    {"de", "Homepage Corvello", "Lehrer-ID:", "C Moll, erste Umkehrung", "Violin & Bass"},
    {"fr", "Site web de Corvello", "Num\u00e9ro du professeur :", "Do mineur, premier renversement",
     "Cl\u00e9s de sol et de fa"},
    {"it", "Sito web di Corvello", "Codice insegnante:", "Do minore, primo rivolto",
     "Chiavi di violino e di basso"},
    {"es", "Sitio web de Corvello", "C\u00f3digo del profesor:", "Do menor, primera inversi\u00f3n",
     "Claves de sol y de fa"},
    {"nl", "Website van Corvello", "Docentnummer:", "C mineur, eerste omkering",
     "Sol- en bassleutel"},
    {"pl", "Strona internetowa Corvello",
     "Numer nauczyciela:", "Molowy od C, pierwszy przewr\u00f3t", "Klucz wiolinowy i basowy"},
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
};

const BookRow kBooks[] = {
    {"en", "Treble clef", "Reading the treble clef"},
    {"de", "Violinschl\u00fcssel", "Notenlesen im Violinschl\u00fcssel"},
    {"fr", "Cl\u00e9 de sol", "Lire les notes en cl\u00e9 de sol"},
    {"it", "Chiave di violino", "Leggere le note in chiave di violino"},
    {"es", "Clave de sol", "Leer en clave de sol"},
    {"nl", "Solsleutel", "Noten lezen in de solsleutel"},
    {"pl", "Klucz wiolinowy", "Czytanie nut w kluczu wiolinowym dla prawej r\u0119ki"},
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
}

INSTANTIATE_TEST_SUITE_P(Languages, BookNames, ::testing::ValuesIn(kBooks),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
