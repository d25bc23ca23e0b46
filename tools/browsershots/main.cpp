// browsershots <folder>: opens the lesson browser of the real program off screen, drives
// its gadgets as a learner would (a book, a lesson, the staff buttons, the circle of
// fifths) and saves each window as a PNG file, in German and in English and in each
// further language named by its code after the folder.

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../shots/WindowShots.h"
#include "app/MDI.h"
#include "app/Programm.h"
#include "data/Daten.h"
#include "data/Files.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/SettingsChoices.h"
#include "exercise/Spiel.h"
#include "history/Verlauf.h"
#include "history/Wiederholung.h"
#include "i18n/Sprache.h"
#include "platform/Clock.h"
#include "platform/PixelCanvas.h"
#include "platform/QtPlatform.h"
#include "platform/Ui.h"
#include "platform/qt/QtCanvas.h"
#include "settings/IniClass.h"

namespace {
using B = LektionenBrowser;
std::string folder;
int failures = 0;

void save(Gadget* window, const std::string& name) {
    QWidget* widget = shownWindowTitled(Ui::gui->translate(Ui::gui->text(window)));
    if (!saveWidgetShot(widget, folder + "/" + name + ".png")) ++failures;
}

// What a click on the item for section `nummer` of the list does.
void chooseItem(int nummer) {
    for (int i = 0; i < Ui::gui->itemCount(B::ListBox); ++i)
        if (Ui::gui->itemData(B::ListBox, i) == std::to_string(nummer)) {
            Ui::gui->setValue(B::ListBox, i);
            B::Event({EventId::GadgetSelect, B::ListBox});
            return;
        }
    std::printf("no item %d in the list\n", nummer);
    ++failures;
}

void press(int knopf) {
    Ui::gui->setValue(B::Button[knopf], 1);
    B::Event({EventId::GadgetAction, B::Button[knopf]});
}

void closeAll() {
    Ui::gui->setVisible(B::QuintenWindow, false);
    Ui::gui->setEnabled(B::Window, true);
    Ui::gui->setVisible(B::Window, false);
}

// "Quinte.png" with the browser's own hit test laid over it: every pixel that picks a key
// is tinted, and the edges of each box are drawn, so the boxes can be checked against the
// keys the picture shows.
void saveCircleBoxes() {
    std::shared_ptr<Image> kreis = LadeBild("Quinte.png");
    PixelCanvas canvas(kreis->width(), kreis->height());
    canvas.setBlend(Blend::Alpha);
    canvas.image(kreis.get(), 0, 0);
    for (int y = 0; y < kreis->height(); ++y)
        for (int x = 0; x < kreis->width(); ++x) {
            const int box = B::Quintenwahl(x, y);
            if (box == 0) continue;
            const bool edge = B::Quintenwahl(x - 1, y) != box || B::Quintenwahl(x + 1, y) != box ||
                              B::Quintenwahl(x, y - 1) != box || B::Quintenwahl(x, y + 1) != box;
            canvas.setColour(edge ? 220 : 40, edge ? 0 : 200, edge ? 0 : 40);
            canvas.setAlpha(edge ? 1.0f : 0.18f);
            canvas.rect(static_cast<float>(x), static_cast<float>(y), 1, 1);
        }
    const std::string file = folder + "/circle_boxes.png";
    if (Files::writeBytes(file, canvas.png())) {
        std::printf("wrote %s\n", file.c_str());
    } else {
        ++failures;
    }
}

// A learner who practised the treble book's first lessons a week ago, missing F#4, Bb4
// and the low A3 in G major: "Today's review" offers them at the top of the list.
void fillAWeekAgo() {
    const int64_t jetzt = Verlauf::Jetzt();
    IniClass::Schreiben("", "Allgemein", "User", "Mia");
    AntwortEintrag a;
    a.User = "Mia";
    a.Buch = "DE 1";
    a.Methode = 1;
    a.Arbeitsschritt = 2;
    a.Tonart = 7;
    const int noten[] = {22, 25, 28, 31, 32, 34, 37, 39, 40, 16};
    for (int runde = 0; runde < 6; ++runde)
        for (int chroma : noten) {
            a.Zeit = jetzt - (8 - runde / 3) * 86'400'000LL + runde * 60'000;
            a.Lektion = 1 + runde % 3;
            a.Chroma = chroma;
            a.Richtig = chroma == 32 || chroma == 39 || chroma == 16 ? runde % 2 : 1;
            a.Millis = a.Richtig ? 900 : 2500;
            Verlauf::Merke(a);
        }
    Verlauf::Schreibe();
}

void shootReview(const std::string& sprache) {
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_OPEN});
    chooseItem(Wiederholung::kLektionsNummer);
    save(B::Window, sprache + "_review");
    closeAll();
}

void shootLanguage(const std::string& sprache) {
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_CHANGE});
    chooseItem(1);
    save(B::Window, sprache + "_books");
    press(B::BUT_OK);
    chooseItem(3);
    save(B::Window, sprache + "_treble_lessons");
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_CHANGE});
    chooseItem(4);  // the default course
    press(B::BUT_OK);
    chooseItem(5);
    save(B::Window, sprache + "_lessons");
    chooseItem(7);  // the staff is the learner's
    press(B::BUT_BASS);
    save(B::Window, sprache + "_staff");
    press(B::BUT_FORT);
    save(B::Window, sprache + "_moderates");
    press(B::BUT_ALL);
    chooseItem(19);  // the key is the learner's
    save(B::Window, sprache + "_open_key");
    press(B::BUT_OK);
    save(B::QuintenWindow, sprache + "_circle");
    closeAll();
}
// The main canvas after some frames, as folder/name.png.
void saveMainCanvas(const std::string& name) {
    for (int i = 0; i < 30; ++i) Programm::HandleEvent({EventId::TimerTick});
    const std::string file = folder + "/" + name + ".png";
    if (static_cast<QtCanvas*>(Ui::mainCanvas())->frame().save(QString::fromStdString(file)))
        std::printf("wrote %s\n", file.c_str());
    else
        ++failures;
}

// The fitting piano of scrolling notes before and after a lesson of another book is
// chosen in the browser: the keyboard and its veils follow the new lesson.
void shootPianoRefit(const std::string& sprache) {
    IniClass::Schreiben("", "Allgemein", "KurzesKlavier", "1");
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_CHANGE});
    chooseItem(1);
    press(B::BUT_OK);
    chooseItem(1);  // the treble clef from C4
    press(B::BUT_OK);
    closeAll();
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_FLOATING});
    saveMainCanvas(sprache + "_piano_before");
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_CHANGE});
    chooseItem(2);  // the bass clef book
    press(B::BUT_OK);
    chooseItem(3);
    press(B::BUT_OK);
    closeAll();
    saveMainCanvas(sprache + "_piano_after_browser");
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_PAUSE});
}
// The clef books: a lesson's preview in the alto, tenor and octave clefs, and the
// exercise of a tenor-clef lesson after the browser loaded it.
void shootClefBooks(const std::string& sprache) {
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_CHANGE});
    chooseItem(5);  // alto and tenor
    press(B::BUT_OK);
    chooseItem(10);  // alto clef in D major
    save(B::Window, sprache + "_alto_lesson");
    chooseItem(22);  // tenor clef in D major
    save(B::Window, sprache + "_tenor_lesson");
    press(B::BUT_OK);
    closeAll();
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_SINGLE});
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_PRACTICE});
    saveMainCanvas(sprache + "_tenor_practice");
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_PAUSE});
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_CHANGE});
    chooseItem(6);  // the octave clefs
    press(B::BUT_OK);
    chooseItem(3);
    save(B::Window, sprache + "_guitar_lesson");
    closeAll();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: browsershots <folder> [language code...]\n");
        return 2;
    }
    folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::string data = std::filesystem::absolute(folder + "/home").string();
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    auto gui = makeQtGui(argc, argv);
    Programm::StartUp(*gui);
    saveCircleBoxes();
    shootPianoRefit("de");
    shootLanguage("de");
    fillAWeekAgo();
    SettingsChoices::chooseLanguage(1);
    shootReview("de");
    SettingsChoices::chooseLanguage(0);  // as the settings dialog switches
    shootLanguage("en");
    shootReview("en");
    shootClefBooks("en");
    // Further languages named by their codes: the browser and the circle under their codes.
    for (int a = 2; a < argc; ++a) {
        const std::string code = argv[a];
        if (code == "de" || code == "en") continue;  // shot above
        if (SprachNummer(code) < 0) {
            std::printf("browsershots: no language '%s' in the list\n", code.c_str());
            ++failures;
            continue;
        }
        SettingsChoices::chooseLanguage(SprachNummer(code));
        shootLanguage(code);
    }
    std::filesystem::remove_all(data);
    return failures == 0 ? 0 : 1;
}
