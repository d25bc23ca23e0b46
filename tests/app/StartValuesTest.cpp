/*
 * Checks that Programm::SetzeStartwerte returns the program-wide state of every listed module to
 * its start values. Each module case pairs a change with a check for those start values. The test
 * first runs a floating exercise for 500 ticks so the modules hold running values, then applies
 * each change and requires its check to fail, which catches a check that would pass whatever the
 * state. Only then does it reset and require every check to pass.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/MDI.h"
#include "app/Programm.h"
#include "audioin/OwnSounds.h"
#include "data/Daten.h"
#include "dialogs/Dialog.h"
#include "dialogs/InfoFenster.h"
#include "dialogs/InputFenster.h"
#include "dialogs/LektionenAssistent.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/Parameter.h"
#include "dialogs/QuestionFenster.h"
#include "exercise/Bewertung.h"
#include "exercise/ExerciseFixture.h"
#include "exercise/SpielFenster.h"
#include "history/Verlauf.h"
#include "i18n/Sprache.h"
#include "input/KlavierTyp.h"
#include "input/Mikrofon.h"
#include "input/TastaturEingabe.h"
#include "input/TastenFeldTyp.h"
#include "lessons/Lektion.h"
#include "lessons/Worte.h"
#include "music/ChromaTyp.h"
#include "music/Tonart.h"
#include "music/Transposer.h"
#include "notation/NotenFenster.h"
#include "notation/NotenPapier.h"
#include "platform/Ui.h"
#include "resultcode/Geheim.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "sound/MIDI.h"
#include "sound/Phrasen.h"
#include "sound/SoundTyp.h"
#include "state/Maus.h"

namespace {

// One module: how a running program moves it away from its start values, and how to see
// that it is back at them.
struct ModuleCase {
    // The label printed with a failing expectation.
    const char* what;
    // Moves the module off its start values. It is empty where running the exercise already does
    // that, as for the platform's windows, the data paths, the spelled pitches, the lesson and the
    // words.
    std::function<void()> change;
    // True only when every checked field of the module holds its start value, so one moved field
    // is enough to make it false.
    std::function<bool()> atStart;
};

// Built anew on each call, so both loops of the test get identical lists and the lambdas need no
// state of their own.
std::vector<ModuleCase> modules() {
    using S = Spiel;
    // Several changes assign two fields joined by the comma operator, which runs them left to
    // right in one statement. The settings cache is moved just by reading a key, since its check
    // expects the cache to be empty.
    return {
        {"the mouse state", [] { Maus::DragWer = Maus::Klavier, Maus::MausX = 17; },
         [] { return Maus::DragWer == Maus::Keiner && Maus::MausX == 0; }},
        {"the exercise state", [] { S::SpielMode = S::Woerter, S::AktGrade = S::Pruefung; },
         [] { return S::SpielMode == S::KeinSpiel && S::AktGrade == S::Ueben; }},
        {"the exercise's staff window", [] { SpielFenster::MausZeit = 123; },
         [] { return SpielFenster::MausZeit == 400 && !SpielFenster::Haupt; }},
        {"the on-screen piano",
         [] {
             // Changes only some of the checked fields; TastaturY and Liste are left to the
             // running program and the reset.
             KlavierTyp::TastaturX = 333, KlavierTyp::Scale = 2.0f, KlavierTyp::OktavTranspose = 36;
         },
         [] {
             // Start values: the keys' origin at 120, 500, scale 1, octave transposition 24 and an
             // empty key list.
             return KlavierTyp::TastaturX == 120 && KlavierTyp::TastaturY == 500 &&
                    KlavierTyp::Scale == 1.0f && KlavierTyp::OktavTranspose == 24 &&
                    KlavierTyp::Liste.empty();
         }},
        {"the note-name buttons", [] { TastenFeldTyp::Scale = 0.5f; },
         [] { return TastenFeldTyp::Scale == 1.0f; }},
        {"the computer keyboard", [] { TastaturEingabe::MitKreuz = 1; },
         [] { return TastaturEingabe::MitKreuz == 0; }},
        {"the main window", [] { MDI::WindowBreite = 999; },
         [] { return MDI::WindowBreite == 1120 && MDI::WindowHoehe == 700; }},
        {"the platform's windows", [] {}, [] { return Ui::gui == nullptr; }},
        {"the settings cache", [] { IniClass::Lesen("", "Allgemein", "User"); },
         [] { return IniClass::Liste.empty(); }},
        {"the data files", [] {},
         [] { return DatenPfad.empty() && AppPfad.empty() && !ArialNormal && !Schatten; }},
        {"the paths", [] { ApiClass::Slash = "\\"; }, [] { return ApiClass::Slash == "/"; }},
        {"the languages", [] { AktSprache = 0; }, [] { return AktSprache == 1; }},
        {"the spelled pitches", [] {}, [] { return ChromaTyp::Chroma[1]._Name.empty(); }},
        {"the transposition tables", [] { Transposer::Transpose = 4; },
         [] { return Transposer::Transpose == 0 && Transposer::Tonart[7] == nullptr; }},
        {"the key signatures", [] { HatVorzeichenSetzen(2); },
         [] { return HatVorzeichen == std::array<int, 12>{}; }},
        {"the sound scheduler", [] { SoundTyp::AddSound(1000000, 60, 1, 100, 500, 0, 1.0f); },
         [] { return SoundTyp::SoundListe.empty(); }},
        {"the MIDI ports", [] { MIDI::InMessages.push_back({}); },
         [] { return MIDI::InMessages.empty(); }},
        {"the phrases", [] { Phrasen::ZeitDistanz = 250; },
         [] { return Phrasen::ZeitDistanz == 0; }},
        {"the microphone", [] { Mikrofon::Verzoegerung = 120, Mikrofon::Meldung = "gone"; },
         [] {
             // The reset must clear the message as well as the delay, and leave Hoerer empty.
             return Mikrofon::Verzoegerung == 0 && Mikrofon::Meldung.empty() && !Mikrofon::Hoerer;
         }},
        {"the program's own tones", [] { OwnSounds::played(1000, 500); },
         [] { return OwnSounds::tones.empty(); }},
        {"the staff windows", [] { NotenFenster::HeadLine = "headline"; },
         [] { return NotenFenster::HeadLine.empty() && !NotenFenster::NotenBild; }},
        {"the note paper", [] { NotenPapier::AktText = "text"; },
         [] { return NotenPapier::AktText.empty(); }},
        {"the lesson", [] {}, [] { return !Lektion::AktLektion && Lektion::ZufallAnzahl == 0; }},
        {"the words", [] {}, [] { return Worte::GesamtListe.empty(); }},
        {"the lesson browser", [] { LektionenBrowser::LastBookAuswahl = 3; },
         [] { return LektionenBrowser::LastBookAuswahl == 1 && !LektionenBrowser::Window; }},
        {"the lesson wizard", [] { LektionenAssistent::LastAssiStep = 7; },
         [] { return LektionenAssistent::LastAssiStep == 40 && !LektionenAssistent::Window; }},
        {"the settings dialog", [] { Parameter::FormLoad(); }, [] { return !Parameter::Window; }},
        {"the information window", [] {},
         [] { return !InfoFenster::Window && !InfoFenster::HtmlAusCode; }},
        {"the name entry",
         [] {
             // Both flags are set in one chained assignment, together with a waiting menu, so the
             // check fails on three fields at once.
             InputFenster::OhneNameGeschlossen = InputFenster::NameAngenommen = true;
             InputFenster::WartendesMenue = MDI::MENU_PRACTICE;
         },
         [] {
             // Start values: no window, no CheckCode, both flags false and no waiting menu (0).
             return !InputFenster::Window && !InputFenster::CheckCode &&
                    !InputFenster::OhneNameGeschlossen && !InputFenster::NameAngenommen &&
                    InputFenster::WartendesMenue == 0;
         }},
        {"the mouse test", [] {}, [] { return !QuestionFenster::Window; }},
        {"the main window's hooks for the dialogs", [] {},
         [] { return MainWindowHooks::chosenMethod != MDI::SpielModeCheck; }},
        {"the rating", [] { Bewertung = 75; }, [] { return Bewertung == 0; }},
        {"the result codes", [] { Geheim::PruefSummeOk = 1, Geheim::CodeZeile = 4; },
         [] { return Geheim::PruefSummeOk == 0 && Geheim::CodeZeile == 0; }},
        {"the history", [] { Verlauf::Datei = "somewhere.db"; },
         [] { return Verlauf::Datei.empty(); }},
    };
}

// ExerciseTest supplies the lesson, menu and tick helpers used below.
class StartValues : public ExerciseTest {};

TEST_F(StartValues, SetzeStartwerteReturnsEveryModuleToItsStartValues) {
    useLesson({"22|25|28"});
    menu(MDI::MENU_FLOATING);
    // 500 ticks let the exercise fill the module state that the empty changes rely on.
    ticksFor(500);
    for (const ModuleCase& module : modules()) {
        // Changes pile up in list order on top of the running state, and none is undone before the
        // reset.
        module.change();
        EXPECT_FALSE(module.atStart()) << module.what << " was not moved by the running program";
    }
    // This one call must undo every change above, across all modules.
    Programm::SetzeStartwerte();
    for (const ModuleCase& module : modules()) EXPECT_TRUE(module.atStart()) << module.what;
}

}  // namespace
