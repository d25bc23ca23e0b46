// Renders frames of real exercises into PNG files: the program runs off screen with a
// hand-driven clock; menus and answers are given as the event loop would give them.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../shots/DataFolder.h"
#include "../shots/WindowShots.h"
#include "app/MDI.h"
#include "app/Programm.h"
#include "data/Daten.h"
#include "dialogs/InfoFenster.h"
#include "dialogs/InputFenster.h"
#include "dialogs/SettingsChoices.h"
#include "exercise/RhythmusSpiel.h"
#include "exercise/Spiel.h"
#include "exercise/SpielFenster.h"
#include "i18n/Sprache.h"
#include "input/KeyboardPicture.h"
#include "input/KlavierTyp.h"
#include "input/TastenFeldTyp.h"
#include "lessons/LektionsDatei.h"
#include "lessons/Worte.h"
#include "music/ChromaTyp.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/QtPlatform.h"
#include "platform/Ui.h"
#include "platform/net/SocketNetClient.h"
#include "platform/qt/QtCanvas.h"
#include "resultcode/CodeServer.h"
#include "resultcode/Geheim.h"
#include "settings/IniClass.h"
#include "state/AntwortEmpfaenger.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTextBrowser>
#include <QToolBar>

namespace {
ManualClock programClock;

void ticks(int milliseconds) {
    for (int passed = 0; passed < milliseconds; passed += 16) {
        programClock.advance(16);
        Programm::HandleEvent({EventId::TimerTick});
    }
}

void save(const std::string& folder, const std::string& name) {
    auto* canvas = static_cast<QtCanvas*>(Ui::mainCanvas());
    std::string file = folder + "/" + name + ".png";
    canvas->frame().save(QString::fromStdString(file));
    std::printf("wrote %s\n", file.c_str());
}

// The menu bar and each of its menus, opened, side by side in one picture.
void saveMenus(const std::string& folder, const std::string& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QMainWindow*>(widget);
        if (!window || !window->menuWidget()) continue;
        std::vector<QImage> parts{window->menuBar()->grab().toImage()};
        for (QAction* action : window->menuBar()->actions()) {
            if (!action->menu()) continue;
            action->menu()->adjustSize();
            parts.push_back(action->menu()->grab().toImage());
        }
        int width = 0, height = 0;
        for (const auto& part : parts)
            width += part.width() + 10, height = std::max(height, part.height());
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(Qt::darkGray);
        QPainter painter(&sheet);
        int x = 0;
        for (const auto& part : parts) painter.drawImage(x, 0, part), x += part.width() + 10;
        std::string file = folder + "/" + name + ".png";
        sheet.save(QString::fromStdString(file));
        std::printf("wrote %s\n", file.c_str());
    }
}

void menu(int tag) {
    Programm::HandleEvent({EventId::MenuAction, nullptr, tag});
}

// Asks one word of the current lesson's valid words in the word exercise, and types the
// first `typed` letters of it (a wrong letter last when `wrongReturn`, then Return).
void askWord(const std::string& word, size_t typed, bool wrongReturn) {
    Worte::NurGueltige();
    std::vector<Worte> only;
    for (const Worte& w : Worte::LektionsListe)
        if (w.EchtWort == word) only.push_back(w);
    if (only.empty()) {
        std::printf("exerciseshots: %s is no word of this lesson\n", word.c_str());
        return;
    }
    Worte::LektionsListe = only;
    SpielFenster::Reset();
    ticks(1500);
    for (size_t i = 0; i < typed && i < word.size(); ++i) {
        Programm::HandleEvent({EventId::KeyDown, nullptr, word[i]});
        Programm::HandleEvent({EventId::KeyUp, nullptr, word[i]});
    }
    if (wrongReturn) {
        Programm::HandleEvent({EventId::KeyDown, nullptr, 'X'});
        Programm::HandleEvent({EventId::KeyDown, nullptr, Key::Return});
    }
    ticks(100);
}

// The information window as the screen shows it: its HTML view rendered by Qt.
// A frame scaled for the manual, whose pages are 630 pixels wide.
void saveForManual(const std::string& folder, const std::string& name) {
    auto* canvas = static_cast<QtCanvas*>(Ui::mainCanvas());
    std::string file = folder + "/" + name + ".png";
    canvas->frame()
        .copy(0, 0, 1120, 700)
        .scaledToWidth(560, Qt::SmoothTransformation)
        .save(QString::fromStdString(file));
    std::printf("wrote %s\n", file.c_str());
}

void saveInfoWindowForManual(const std::string& folder, const std::string& name) {
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !widget->findChild<QTextBrowser*>()) continue;
        std::string file = folder + "/" + name + ".png";
        widget->grab()
            .toImage()
            .scaledToWidth(420, Qt::SmoothTransformation)
            .save(QString::fromStdString(file));
        std::printf("wrote %s\n", file.c_str());
    }
}

void closeInfoWindow() {
    Programm::HandleEvent({EventId::WindowClose, InfoFenster::Window});
}

// Answers the asked note rightly, or wrongly by a semitone.
void answer(bool right) {
    if (!SpielFenster::Haupt) return;
    for (const auto& note : SpielFenster::Haupt->Liste) {
        if (note->Aktiv != 1) continue;
        SpielFenster::EmpfangeNote(note->EchtMidi + (right ? 0 : 1), 2);
        return;
    }
}
// A stack lesson written into the working lesson file and loaded.
void stackLesson(int nummer, const std::string& noten, int system, int tonart, int stapel,
                 const std::string& arten, const std::string& umkehrungen, int antwort) {
    const std::string file = AppPfad + "Lektionen.ini", section = "Lesen " + std::to_string(nummer);
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"Name", "Stacks"},
        {"Noten", noten},
        {"System", std::to_string(system)},
        {"Tonart", std::to_string(tonart)},
        {"Transpose", "0"},
        {"Intervall", "99"},
        {"ZweiHand", "0"},
        {"SpielZeit", "60"},
        {"MaxRichtig", "10"},
        {"MaxFalsch", "3"},
        {"Level", "1"},
        {"Stapel", std::to_string(stapel)},
        {"StapelArten", arten},
        {"Umkehrungen", umkehrungen},
        {"StapelAntwort", std::to_string(antwort)}};
    for (const auto& [key, value] : keys) IniClass::Schreiben(file, section, key, value);
    LadeLektion(nummer, 0);
}

// The stack asked now, played: right, or with its middle note a semitone too high.
void playStack(bool right) {
    if (!SpielFenster::Haupt) return;
    const Note* first = nullptr;
    for (const auto& note : SpielFenster::Haupt->Liste)
        if (note->Aktiv == 1) {
            first = note.get();
            break;
        }
    if (!first || !first->Stapel) return;
    std::vector<int> keys;
    for (const auto& note : SpielFenster::Haupt->Liste)
        if (note->Stapel == first->Stapel) keys.push_back(note->EchtMidi);
    if (!right && keys.size() > 1) keys[1] += 1;
    for (int key : keys) SpielFenster::EmpfangeNote(key, 2);
    ticks(200);
}

// A rhythm lesson written into the working lesson file and loaded.
void rhythmLesson(int nummer, const std::string& noten, int art, const std::string& takt,
                  const std::string& werte) {
    const std::string file = AppPfad + "Lektionen.ini", section = "Lesen " + std::to_string(nummer);
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"Name", "Rhythm"},  {"Noten", noten},    {"System", "1"},
        {"Tonart", "0"},     {"Transpose", "0"},  {"Intervall", "99"},
        {"ZweiHand", "0"},   {"SpielZeit", "60"}, {"MaxRichtig", "10"},
        {"MaxFalsch", "3"},  {"Level", "1"},      {"Rhythmus", std::to_string(art)},
        {"Takt", takt},      {"Werte", werte},    {"TempoVon", "72"},
        {"TempoBis", "120"}, {"Takte", "4"}};
    for (const auto& [key, value] : keys) IniClass::Schreiben(file, section, key, value);
    WechsleLektion(nummer, 0);
}

// Plays the bar due: each attack at its due time plus an offset in ms (a large one leaves it
// out), with an extra hit in the middle of the bar. With pitch each attack is played on its own
// note, but for the second one, a semitone too high; rhythm only on `midi`.
void playRhythmBar(const std::vector<int>& offsets, int midi) {
    const std::vector<int64_t> soll = RhythmusSpiel::SollZeiten();
    const int64_t beginn = RhythmusSpiel::TaktBeginnUs();
    const auto einsaetze = Rhythmus::Einsaetze(RhythmusSpiel::Takte().back());
    std::vector<std::pair<int64_t, int>> hits;
    for (size_t i = 0; i < soll.size() && i < einsaetze.size(); ++i) {
        const int offset = offsets[i % offsets.size()];
        if (offset >= 1000) continue;
        const int chroma = einsaetze[i].Chroma;
        const int key = chroma != 0 ? ChromaTyp::Midi(chroma) + (i == 1 ? 1 : 0) : midi;
        hits.emplace_back(soll[i] + offset * 1000LL, key);
    }
    hits.emplace_back(beginn + 1700000, midi);
    std::sort(hits.begin(), hits.end());
    for (const auto& [t, key] : hits) {
        while ((programClock.now + 10) * 1000 < t) ticks(10);
        AntwortZeit zeit(t);
        AntwortEmpfaenger::Aktiv().EmpfangeNote(key, AntwortEmpfaenger::Tastatur);
    }
    for (int i = 0; i < 600 && RhythmusSpiel::TaktBeginnUs() == beginn; ++i) ticks(10);
    ticks(300);
}

// The rhythm method: a bar played in practice with its marks, learn and see with the cursor,
// rhythm only and with pitch.
void rhythmShots(const std::string& folder) {
    MDI::SwitchSprache(0);
    rhythmLesson(90, "22", 1, "4/4", "4|4|8|8|4.|8|2");
    menu(MDI::MENU_RHYTHM);
    playRhythmBar({0, 60, -70, 0, 9999, 20, -10}, 0);
    save(folder, "rhythm-practice-marks");
    menu(MDI::MENU_LEARN);
    ticks(200 + 833 * 4 + 1200);
    save(folder, "rhythm-learn-cursor");
    rhythmLesson(91, "22|25|28|31|34", 2, "3/4", "4|8|8|t8|4.");
    menu(MDI::MENU_PRACTICE);
    playRhythmBar({0, 0, -50, 0, 90}, 67);
    save(folder, "rhythm-with-pitch-practice");
}

// Intervals and chords: the naming panel in both languages, chords played in scrolling
// notes with a wrong note marked.
void stackShots(const std::string& folder) {
    const int sprache0 = AktSprache;
    // Treble intervals in D major, named.
    stackLesson(91, "25|32|37|40|44|49", 1, 2, 1, "m3|M3|P4|P5", "", 2);
    for (int sprache : {1, 0}) {
        MDI::SwitchSprache(sprache);
        menu(MDI::MENU_SINGLE);
        ticks(1000);
        save(folder,
             sprache == 1 ? "stacks-naming-intervals-german" : "stacks-naming-intervals-english");
    }
    // Bass chords in G major, named: the root on the note-name buttons, then the quality.
    stackLesson(92, "134|140|146|153|158|164", 2, 7, 2, "maj|min", "0|1|2", 2);
    for (int sprache : {1, 0}) {
        MDI::SwitchSprache(sprache);
        menu(MDI::MENU_SINGLE);
        ticks(1000);
        save(folder, sprache == 1 ? "stacks-naming-chords-german" : "stacks-naming-chords-english");
    }
    // Treble chords in E flat major, played in scrolling notes: one right, one wrong.
    stackLesson(93, "27|34|36|39|43|46|48|52|55|57", 1, 3, 2, "maj|min|dom7", "0|1|2", 1);
    MDI::SwitchSprache(1);
    menu(MDI::MENU_FLOATING);
    ticks(1500);
    playStack(true);
    playStack(false);
    ticks(300);
    save(folder, "stacks-played-treble");
    // The grand staff: chords over both staves.
    stackLesson(94, "143|146|149|152|155|158|22|25|28|31|34|37", 3, 0, 2, "maj|min", "0|1|2", 1);
    menu(MDI::MENU_FLOATING);
    ticks(1500);
    save(folder, "stacks-played-grand");
    // Learn and see: the lesson's chords written, sounded and named one after another.
    stackLesson(95, "22|25|28|31|34|37|40|43|46|49", 1, 0, 2, "maj|min", "0|1|2", 1);
    MDI::SwitchSprache(0);
    menu(MDI::MENU_SINGLE);
    menu(MDI::MENU_LEARN);
    ticks(4000);
    save(folder, "stacks-learn-and-see");
    // The longest chord names, half-diminished sevenths in their inversions, in every language.
    stackLesson(96, "22|25|28|31|34|37|40|43|46|49", 1, 0, 2, "hdim7", "1|2|3", 1);
    for (size_t sprache = 0; sprache < Sprachen().size(); ++sprache) {
        MDI::SwitchSprache(static_cast<int>(sprache));
        menu(MDI::MENU_SINGLE);
        menu(MDI::MENU_LEARN);
        ticks(4000);
        save(folder, "stacks-learn-and-see-long-name-" + Sprachen()[sprache].Code);
    }
    MDI::SwitchSprache(sprache0);
    menu(MDI::MENU_PAUSE);
    LadeLektion(1, 0);
}

// One window with every kind of gadget, as Qt draws it: exerciseshots OUTDIR gadgets
void gadgetGallery(const std::string& folder) {
    Gui& gui = *Ui::gui;
    Gadget* window = gui.createWindow("{{Program settings}}", 100, 100, 600, 400, nullptr,
                                      WindowStyle::TitleBar);
    gui.setBackground(window, 222, 222, 222);
    Gadget* toolbar = gui.createGadget(GadgetClass::Toolbar, 0, 0, 600, 40, window);
    gui.setPicture(toolbar, LadeBild("Toolbar2.png", 32, 32, 4));
    Gadget* group =
        gui.createGadget(GadgetClass::Panel, 20, 50, 250, 120, window, "{{Instrument}}");
    Gadget* first =
        gui.createGadget(GadgetClass::RadioButton, 10, 25, 200, 25, group, "{{Fitting Piano}}");
    gui.createGadget(GadgetClass::RadioButton, 10, 50, 200, 25, group, "{{6 Octave Piano}}");
    gui.setValue(first, 1);
    Gadget* box =
        gui.createGadget(GadgetClass::CheckBox, 10, 80, 200, 25, group, "{{Key sound on}}");
    gui.setValue(box, 1);
    gui.createGadget(GadgetClass::Label, 290, 50, 150, 24, window, "{{MIDI Input}}",
                     GadgetStyle::RightAligned);
    Gadget* combo = gui.createGadget(GadgetClass::ComboBox, 445, 46, 140, 32, window);
    gui.addItem(combo, "English");
    gui.addItem(combo, "Deutsch");
    gui.setValue(combo, 1);
    Gadget* stepper = gui.createGadget(GadgetClass::Stepper, 445, 90, 32, 26, window);
    gui.setRange(stepper, 1, 16);
    gui.setValue(stepper, 1);
    gui.createGadget(GadgetClass::Label, 480, 90, 40, 26, window, "1",
                     GadgetStyle::Sunken | GadgetStyle::Centred);
    Gadget* list = gui.createGadget(GadgetClass::ListBox, 20, 180, 250, 120, window);
    for (const char* lesson : {"Lektion 1", "Lektion 2", "Lektion 3"})
        gui.addItem(list, lesson, "1");
    gui.setValue(list, 1);
    Gadget* slider = gui.createGadget(GadgetClass::Slider, 290, 130, 290, 24, window);
    gui.setRange(slider, 30, 180);
    gui.setValue(slider, 60);
    Gadget* field = gui.createGadget(GadgetClass::TextField, 290, 170, 290, 30, window);
    gui.setText(field, "Anna");
    gui.setFont(field, 14);
    Gadget* area = gui.createGadget(GadgetClass::TextArea, 290, 210, 290, 60, window);
    gui.setText(area, "Eine Beschreibung, die umbricht, wenn sie zu lang wird.");
    Gadget* progress = gui.createGadget(GadgetClass::ProgressBar, 20, 315, 560, 12, window);
    gui.setValue(progress, 40);
    Gadget* picture =
        gui.createGadget(GadgetClass::Panel, 290, 280, 100, 25, window, "", GadgetStyle::Sunken);
    gui.setPicture(picture, LadeBild("AmpelGrun.png"));
    gui.createGadget(GadgetClass::Button, 400, 360, 100, 24, window, "{{OK}}",
                     GadgetStyle::Default);
    gui.createGadget(GadgetClass::Button, 290, 360, 100, 24, window, "{{Test}}");
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->findChild<QTextBrowser*>() ||
            !widget->findChild<QToolBar*>())
            continue;
        std::string file = folder + "/gadgets.png";
        widget->grab().save(QString::fromStdString(file));
        std::printf("wrote %s\n", file.c_str());
    }
}

// The pictures of the manual, in German and English or in the languages named by their
// codes: exerciseshots assets manual [fr it ...]
void manualPictures(const std::string& folder, std::vector<std::string> codes) {
    if (codes.empty()) codes = {"de", "en"};
    std::erase_if(codes, [](const std::string& code) {
        if (SprachNummer(code) >= 0) return false;
        std::printf("exerciseshots: no language '%s' in the list\n", code.c_str());
        return true;
    });
    // The main screen while no exercise runs, as a learner sees it first: in every language
    // before any exercise, whose method, work step and day's practice would show on it.
    for (const std::string& code : codes) {
        SettingsChoices::chooseLanguage(SprachNummer(code));  // as the settings dialog switches
        LadeLektion(1, 0);
        menu(MDI::MENU_PAUSE);
        ticks(1500);
        saveForManual(folder, "Anleitung-Start-" + code);
    }
    for (const std::string& code : codes) {
        std::string suffix = "-" + code;
        SettingsChoices::chooseLanguage(SprachNummer(code));
        LadeLektion(1, 0);
        menu(MDI::MENU_PAUSE);
        ticks(1500);
        menu(MDI::MENU_FLOATING);
        ticks(1500);
        for (int i = 0; i < 4; ++i) {
            answer(i != 2);
            ticks(300);
        }
        saveForManual(folder, "Anleitung-Bildschirm" + suffix);
        menu(MDI::MENU_SINGLE);
        ticks(1500);
        saveForManual(folder, "Anleitung-Einzelnoten" + suffix);
        LadeLektion(5, 0);
        menu(MDI::MENU_LEARN);
        ticks(800);
        SpielFenster::EmpfangeNote(64, 2);
        ticks(400);
        saveForManual(folder, "Anleitung-Lernen" + suffix);
        menu(MDI::MENU_COMPETITION);
        ticks(2100);
        saveForManual(folder, "Anleitung-Countdown" + suffix);
        ticks(6000);
        for (int i = 0; i < 3; ++i) {
            answer(true);
            ticks(400);
        }
        saveForManual(folder, "Anleitung-Pruefung" + suffix);
        for (int i = 0; i < 400 && Spiel::SpielMode != Spiel::KeinSpiel; ++i) {
            answer(true);
            ticks(200);
        }
        ticks(50);
        saveInfoWindowForManual(folder, "Anleitung-Ergebnis" + suffix);
        closeInfoWindow();
        menu(MDI::MENU_PAUSE);
    }
}

// The code page for typed codes and for server lines, in German and English:
// exerciseshots DIR code HOST:PORT (a result server holding a few lines).
void codePictures(const std::string& folder, const std::string& server) {
    IniClass::Schreiben("", "Allgemein", "CodeServer", server);
    IniClass::Schreiben("", "Allgemein", "User", "Greta");
    // A passed examination reports its line: the result page says it was sent.
    LadeLektion(5, 0);
    menu(MDI::MENU_SINGLE);
    menu(MDI::MENU_COMPETITION);
    ticks(6500);
    for (int i = 0; i < 400 && Spiel::SpielMode != Spiel::KeinSpiel; ++i) {
        answer(true);
        ticks(200);
    }
    ticks(50);
    saveInfoWindowShot(folder, "result-sent-german");
    closeInfoWindow();
    Geheim::LadeCodeServerListe(CodeServerAdresse());
    auto typeCode = [](const std::string& code) {
        InputFenster::ShowAs(InputFenster::MODE_CODE);
        Ui::gui->setText(InputFenster::TextFeld, code);
        InputFenster::Event({EventId::GadgetAction, InputFenster::Button[InputFenster::BUT_OK]});
        ticks(50);
    };
    const std::string valid = Geheim::group(Geheim::handCode("Lotte", "A", 3, 47, 127, 1, 2, 1));
    std::string broken = valid;
    broken.back() = broken.back() == 'A' ? 'B' : 'A';
    for (int sprache : {1, 0}) {
        std::string language = sprache == 1 ? "german" : "english";
        MDI::SwitchSprache(sprache);
        typeCode(valid);
        saveInfoWindowShot(folder, "code-typed-valid-" + language);
        closeInfoWindow();
        typeCode("ABCD-EFG");
        saveInfoWindowShot(folder, "code-typed-short-" + language);
        closeInfoWindow();
        typeCode(broken);
        saveInfoWindowShot(folder, "code-typed-invalid-" + language);
        // Back to the older server line, forward to the newest.
        InfoFenster::Event({EventId::GadgetAction, InfoFenster::Button[InfoFenster::BUT_BACK]});
        InfoFenster::Event({EventId::GadgetAction, InfoFenster::Button[InfoFenster::BUT_FORWARD]});
        ticks(50);
        saveInfoWindowShot(folder, "code-server-line-" + language);
        closeInfoWindow();
    }
}

// A click on a canvas point, held for a few ticks as a hand would.
void clickCanvas(int x, int y) {
    Programm::HandleEvent({EventId::MouseMove, MDI::Canvas, 0, x, y});
    Programm::HandleEvent({EventId::MouseDown, MDI::Canvas, 1});
    ticks(100);
    Programm::HandleEvent({EventId::MouseUp, MDI::Canvas, 1});
    ticks(100);
}

// The zoom controls where a learner clicks them: the field's size button, the piano's.
void clickFieldZoom() {
    clickCanvas(TastenFeldTyp::X + static_cast<int>(154 * TastenFeldTyp::Scale),
                TastenFeldTyp::Y + static_cast<int>(52 * TastenFeldTyp::Scale));
}
void clickPianoZoom() {
    using namespace KeyboardPicture;
    const float s = KlavierTyp::Scale;
    clickCanvas(KlavierTyp::TastaturX + static_cast<int>(keyX(40) * s),
                KlavierTyp::TastaturY + static_cast<int>(std::ceil(keyY(165) * s)));
}

std::string scaleName(float scale) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(std::lround(scale * 100)));
    return text;
}

// The button field (single notes) and the piano (scrolling notes; the long keyboard and a
// short one) at every zoom step, clicked as a learner would, in the smallest window and at
// the usual size: buttons-WxH-stepN-scaleS, piano-long-..., piano-short-...
void instrumentShots(const std::string& folder) {
    // The instruments read the mouse while the main window is the active one.
    // The name entry opened at start-up is still up behind the other windows: closed.
    Programm::HandleEvent({EventId::WindowClose, InputFenster::Window});
    Ui::gui->activate(MDI::Canvas);
    for (int breite : {990, 1120}) {
        GadgetShape window = Ui::gui->shape(MDI::Window);
        Ui::gui->setShape(MDI::Window, window.x, window.y, breite, 700);
        AllesBeiResizeWindow();
        const std::string size = std::to_string(breite) + "x700";
        WechsleLektion(1, 0);
        TastenFeldTyp::StartUp();  // the field at its place on this window
        menu(MDI::MENU_SINGLE);
        ticks(600);
        for (int step = 0; step < 4; ++step) {
            if (step > 0) clickFieldZoom();
            ticks(300);
            save(folder, "buttons-" + size + "-step" + std::to_string(step) + "-scale" +
                             scaleName(TastenFeldTyp::Scale));
        }
        for (const char* kurz : {"0", "1"}) {
            IniClass::Schreiben("", "Allgemein", "KurzesKlavier", kurz);
            WechsleLektion(1, 0);
            KlavierTyp::Scale = 1.0f;
            AllesBeiResizeWindow();
            menu(MDI::MENU_FLOATING);
            ticks(600);
            const std::string name = std::string("piano-") + (kurz[0] == '0' ? "long-" : "short-");
            for (int step = 0; step < 4; ++step) {
                if (step > 0) clickPianoZoom();
                ticks(300);
                save(folder, name + size + "-step" + std::to_string(step) + "-scale" +
                                 scaleName(KlavierTyp::Scale));
            }
        }
        IniClass::Schreiben("", "Allgemein", "KurzesKlavier", "0");
        menu(MDI::MENU_PAUSE);
    }
}
}  // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(folder);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto data = useFreshDataFolder("exerciseshots");
    auto gui = makeQtGui(argc, argv);
    Runtime::clock = &programClock;
    programClock.now = 50000;
    Programm::StartUp(*gui);
    ticks(600);
    if (argc > 2 && std::string(argv[2]) == "gadgets") {
        gadgetGallery(folder);
        std::filesystem::remove_all(data);
        return 0;
    }
    if (argc > 3 && std::string(argv[2]) == "code") {
        SocketNetClient::install();
        codePictures(folder, argv[3]);
        std::filesystem::remove_all(data);
        return 0;
    }
    if (argc > 2 && std::string(argv[2]) == "rhythm") {
        rhythmShots(folder);
        std::filesystem::remove_all(data);
        return 0;
    }
    if (argc > 2 && std::string(argv[2]) == "manual") {
        manualPictures(folder, std::vector<std::string>(argv + 3, argv + argc));
        std::filesystem::remove_all(data);
        return 0;
    }

    saveMenus(folder, "menus-german");
    MDI::SwitchSprache(0);
    saveMenus(folder, "menus-english");
    menu(MDI::MENU_FLOATING);
    ticks(1500);
    save(folder, "practice-english");
    MDI::SwitchSprache(1);
    ticks(100);
    save(folder, "practice-german");

    menu(MDI::MENU_SINGLE);
    ticks(1500);
    save(folder, "single-notes-practice");

    WechsleLektion(21, 0);  // grand staff with ledger lines
    menu(MDI::MENU_FLOATING);
    ticks(1000);
    for (int i = 0; i < 6; ++i) {
        answer(i != 2);
        ticks(250);
    }
    answer(false);
    ticks(300);
    save(folder, "scrolling-grand-staff-answered");

    WechsleLektion(13, 0);  // both hands
    menu(MDI::MENU_FLOATING);
    ticks(1500);
    save(folder, "two-hands");

    WechsleLektion(5, 0);
    menu(MDI::MENU_LEARN);
    ticks(800);
    SpielFenster::EmpfangeNote(64, 2);
    ticks(400);
    save(folder, "learn-and-see");

    stackShots(folder);
    menu(MDI::MENU_WORDS);
    askWord("SCHACHTEL", 4, false);  // lesson 5: one octave of the treble staff
    save(folder, "words-treble");
    askWord("FAHRGAST", 5, true);
    save(folder, "words-treble-wrong");

    LadeLektion(16, 0);  // G major in the treble staff
    menu(MDI::MENU_WORDS);
    askWord("HAIFISCH", 0, false);
    save(folder, "words-sharp");

    LadeLektion(17, 0);  // F major in the bass staff
    menu(MDI::MENU_WORDS);
    askWord("BADEGAST", 5, false);
    save(folder, "words-bass");
    LadeLektion(6, 0);  // one octave of the bass staff
    menu(MDI::MENU_WORDS);
    askWord("DACHDECKER", 0, false);
    save(folder, "words-bass-naturals");

    LadeLektion(22, 0);  // a grand staff lesson
    menu(MDI::MENU_WORDS);
    askWord("GESCHICHTE", 2, false);
    save(folder, "words-grand-staff");

    LadeLektion(1, 0);  // C to G: the paper says when a lesson has no words
    Worte::LektionsListe.clear();
    Worte::GesamtListe = {"Xylophon"};
    menu(MDI::MENU_WORDS);
    ticks(1000);
    save(folder, "words-none");
    Worte::GesamtListe = LadeWortListe();

    LadeLektion(5, 0);
    menu(MDI::MENU_COMPETITION);
    ticks(2100);
    save(folder, "examination-countdown");
    ticks(6000);
    save(folder, "examination");

    // The result pages, passed and failed, in both languages.
    // Every answer right, or every note first missed (a note takes one life at most).
    auto finish = [](bool right) {
        for (int i = 0; i < 400 && Spiel::SpielMode != Spiel::KeinSpiel; ++i) {
            if (!right) {
                answer(false);
                ticks(100);
            }
            answer(true);
            ticks(200);
        }
        ticks(50);
    };
    for (int sprache : {1, 0}) {
        std::string language = sprache == 1 ? "german" : "english";
        MDI::SwitchSprache(sprache);
        menu(MDI::MENU_COMPETITION);
        ticks(6500);
        finish(true);
        saveInfoWindowShot(folder, "result-passed-" + language);
        closeInfoWindow();
        menu(MDI::MENU_COMPETITION);
        ticks(6500);
        finish(false);
        saveInfoWindowShot(folder, "result-failed-" + language);
        closeInfoWindow();
        InfoFenster::ShowAs(InfoFenster::SHOW_INFO, "info");
        saveInfoWindowShot(folder, "info-" + language);
        closeInfoWindow();
        InfoFenster::ShowAs(InfoFenster::SHOW_ANLEITUNG, "anleitung");
        saveInfoWindowShot(folder, "manual-top-" + language);
        Ui::gui->clickLink(InfoFenster::HtmlView, "#pruefung");
        saveInfoWindowShot(folder, "manual-examination-" + language);
        Ui::gui->clickLink(InfoFenster::HtmlView, "#midi");
        saveInfoWindowShot(folder, "manual-midi-" + language);
        closeInfoWindow();
    }
    std::filesystem::remove_all(data);
    menu(MDI::MENU_PAUSE);
    instrumentShots(folder);
    // A lesson whose notes are no pitches: the exercise asks nothing and says so.
    IniClass::Schreiben(AppPfad + "Lektionen.ini", "Lesen 98", "Noten", "abc|||-5|99999");
    LadeLektion(98, 0);
    menu(MDI::MENU_FLOATING);
    ticks(1500);
    save(folder, "empty-lesson");
    return 0;
}
