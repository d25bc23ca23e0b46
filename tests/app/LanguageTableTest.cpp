// The whole program in each language of the list: at a first start on a system that speaks
// it, and after the learner switches to it at run time. Menus, the note-name buttons, a
// result page and the manual's first heading come in that language.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/MDI.h"
#include "app/Programm.h"
#include "data/Daten.h"
#include "data/Files.h"
#include "dialogs/InfoFenster.h"
#include "dialogs/SettingsChoices.h"
#include "exercise/Bewertung.h"
#include "i18n/Sprache.h"
#include "input/TastenFeldTyp.h"
#include "platform/HeadlessGui.h"
#include "platform/SystemLanguage.h"
#include "settings/IniClass.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

struct LanguageRow {
    const char* code;
    const char* file;         // the language file the list names
    const char* openMenu;     // "Select exercise"
    const char* wordsMenu;    // guess words' menu entry: German words, said in the language
    const char* c;            // the name of the C button, without octave mark
    const char* b;            // the name of the B button (B natural)
    const char* resultTitle;  // the result page's title
    const char* manualHead;   // the manual's first heading
};

const LanguageRow kRows[] = {
    {"en", "English.ini", "Select exercise", "Guess Words (German)", "C", "B", "Result",
     "Contents"},
    {"de", "deutsch.ini", "\u00dcbung ausw\u00e4hlen", "W\u00f6rter raten", "C", "H", "Ergebnis",
     "Inhalt"},
    {"fr", "francais.ini", "Choisir un exercice", "Mots \u00e0 deviner (allemand)", "Do", "Si",
     "R\u00e9sultat", "Sommaire"},
    {"it", "italiano.ini", "Scegli esercizio", "Indovina le parole (tedesco)", "Do", "Si",
     "Risultato", "Indice"},
    {"es", "espanol.ini", "Elegir ejercicio", "Adivinar palabras (alem\u00e1n)", "Do", "Si",
     "Resultado", "\u00cdndice"},
    {"nl", "nederlands.ini", "Les kiezen", "Woorden raden (Duits)", "C", "B", "Resultaat",
     "Inhoud"},
    {"pl", "polski.ini", "Wybierz lekcj\u0119", "Zgadywanie niemieckich s\u0142\u00f3w", "C", "H",
     "Wynik", "Spis tre\u015bci"},
};

// A row can only pass over the real file: a language the list names without its file in
// the archive would speak English and fail every row but English's, so it is said by name.
class LanguageTableFiles : public FreshProgramTest {};

TEST_F(LanguageTableFiles, EveryLanguageOfTheListHasItsFileInTheArchive) {
    ASSERT_EQ(Sprachen().size(), std::size(kRows)) << "a row for every language of the list";
    for (const SprachEintrag& sprache : Sprachen())
        EXPECT_TRUE(Files::exists(DatenPfad + sprache.Datei))
            << "Sprachen.ini lists " << sprache.Datei << " for " << sprache.Name
            << ", which the archive lacks";
}

class LanguageTable : public FreshProgramTest, public ::testing::WithParamInterface<LanguageRow> {
  protected:
    void start(const char* systemLanguage) {
        SystemLanguage::override(systemLanguage);
        IniClass::SetzeStartwerte();
        diagnosticsOf([&] { Programm::StartUp(gui); });
    }
    // The button's name without its octave mark: the letters at its front.
    static std::string lettersOf(const std::string& name) {
        size_t end = 0;
        while (end < name.size() && !std::isdigit(static_cast<unsigned char>(name[end])) &&
               name[end] != '\'' && name[end] != ' ')
            ++end;
        std::string letters = name.substr(0, end);
        if (!letters.empty()) letters[0] = static_cast<char>(std::toupper(letters[0]));
        return letters;
    }
    static std::string firstHeading(const std::string& page) {
        const size_t open = page.find("<h2>");
        const size_t close = page.find("</h2>", open);
        if (open == std::string::npos || close == std::string::npos) return "";
        return page.substr(open + 4, close - open - 4);
    }
    static std::string title(const std::string& page) {
        const size_t open = page.find("<title>");
        const size_t close = page.find("</title>", open);
        if (open == std::string::npos || close == std::string::npos) return "";
        return page.substr(open + 7, close - open - 7);
    }
    void expectTheLanguage(const LanguageRow& row, const std::string& how) {
        const std::string what = std::string(row.code) + ", " + how;
        ASSERT_EQ(AktSprache, SprachNummer(row.code)) << what;
        EXPECT_EQ(Sprachen()[AktSprache].Datei, row.file) << what;
        EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_OPEN]).rfind(row.openMenu, 0), 0u)
            << what << ": " << gui.shown(MDI::Menus[MDI::MENU_OPEN]);
        EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_WORDS]), row.wordsMenu) << what;
        TastenFeldTyp::SwitchNames();  // as the field names its buttons when drawn
        EXPECT_EQ(lettersOf(TastenFeldTyp::Button[1].Name), row.c) << what;
        EXPECT_EQ(lettersOf(TastenFeldTyp::Button[19].Name), row.b) << what;

        Bewertung = 100;
        diagnosticsOf([] { HtmlAusBewertung(); });
        EXPECT_EQ(title(readFile(AppPfad + "Bewertung.html")), row.resultTitle) << what;

        Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_HELP});
        EXPECT_EQ(firstHeading(gui.record(InfoFenster::HtmlView)->pageText), row.manualHead)
            << what << ": " << gui.currentPage(InfoFenster::HtmlView);
    }
    HeadlessGui gui;
};

TEST_P(LanguageTable, AtAFirstStartOnASystemThatSpeaksIt) {
    start(GetParam().code);
    expectTheLanguage(GetParam(), "first start");
}

TEST_P(LanguageTable, AfterASwitchAtRunTime) {
    // Start in another language of the list, then choose this one as the dialog does.
    start(std::string(GetParam().code) == "pl" ? "fr" : "pl");
    diagnosticsOf([] { SettingsChoices::chooseLanguage(SprachNummer(GetParam().code)); });
    expectTheLanguage(GetParam(), "after a switch");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
