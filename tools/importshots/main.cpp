// Renders the import dialog on a real score, then the read-through lesson it makes in
// scrolling notes, into PNG files: the program runs off screen with a hand-driven clock.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../shots/DataFolder.h"
#include "../shots/WindowShots.h"
#include "app/MDI.h"
#include "app/Programm.h"
#include "data/Files.h"
#include "dialogs/DialogGadgets.h"
#include "dialogs/ImportFenster.h"
#include "dialogs/LektionenBrowser.h"
#include "exercise/SpielFenster.h"
#include "i18n/Sprache.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/QtPlatform.h"
#include "platform/Ui.h"
#include "platform/qt/QtCanvas.h"

namespace {
// The only time source the program sees once it is installed as Runtime::clock, and it moves only
// when ticks() advances it.
ManualClock programClock;

void ticks(int milliseconds) {
    // Whole 16 ms steps, each followed by one timer event, so ticks(100) runs 7 steps and moves
    // the clock by 112 ms.
    for (int passed = 0; passed < milliseconds; passed += 16) {
        programClock.advance(16);
        Programm::HandleEvent({EventId::TimerTick});
    }
}

void saveCanvas(const std::string& file) {
    // Writes the frame the main canvas holds at that moment, so it must come after the ticks that
    // draw the wanted state.
    auto* canvas = static_cast<QtCanvas*>(Ui::mainCanvas());
    canvas->frame().save(QString::fromStdString(file));
    std::printf("wrote %s\n", file.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: importshots OUTDIR SCORE [PART]\n");
        return 2;
    }
    const std::string folder = argv[1], score = argv[2];
    // Part index 0 when no third argument is given; atoi also yields 0 for text that is not a
    // number.
    const int part = argc > 3 ? std::atoi(argv[3]) : 0;
    std::filesystem::create_directories(folder);
    // Set before makeQtGui so that Qt starts without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto data = useFreshDataFolder("importshots");
    auto gui = makeQtGui(argc, argv);
    // The clock is installed and set before StartUp so that the program reads this clock from its
    // first step.
    Runtime::clock = &programClock;
    programClock.now = 50000;
    Programm::StartUp(*gui);
    ticks(600);
    MDI::SwitchSprache(0);
    const std::string name = std::filesystem::path(score).stem().string();

    auto bytes = Files::readBytes(score);
    // A score that cannot be read or whose import the dialog refuses ends the run with exit code 1
    // before any picture is written.
    if (!bytes || !ImportFenster::ZeigeStueck(
                      ImportiereMusicXml(*bytes, std::filesystem::path(score).filename()), score)) {
        std::fprintf(stderr, "importshots: %s cannot be imported\n", score.c_str());
        return 1;
    }
    // Selecting the entry alone is not enough: the action event makes the dialog react as if the
    // user had picked the part.
    DialogGadgets::select(ImportFenster::PartBox, part);
    ImportFenster::Event({EventId::GadgetAction, ImportFenster::PartBox});
    // Windows are found by their translated title, so this lookup depends on the language chosen
    // at startup.
    QWidget* dialog = shownWindowTitled(Lokalisiere("{{Import a piece}}"));
    saveWidgetShot(dialog, folder + "/import-dialog-" + name + ".png");

    ImportFenster::Event({EventId::GadgetAction, ImportFenster::ImportKnopf});
    // Gives the program time to open the exercise browser before it is looked up by title.
    ticks(100);
    QWidget* browser = shownWindowTitled(Lokalisiere("{{Select exercise}}..."));
    saveWidgetShot(browser, folder + "/import-browser-" + name + ".png");
    LektionenBrowser::Event(
        {EventId::GadgetAction, LektionenBrowser::Button[LektionenBrowser::BUT_OK]});
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_FLOATING});
    ticks(6000);  // the first note asked comes to rest in the green column
    saveCanvas(folder + "/read-through-" + name + ".png");
    std::filesystem::remove_all(data);
    return 0;
}
