// classshots <folder>: the learner's class as the program shows it, in German and in
// English. A class server on 127.0.0.1 answers the program's class requests with three
// assignments (one done, one an uploaded lesson file); the program, off screen, fetches
// them after start, and the tool saves the settings dialog's teacher page with the class
// code and the lesson browser with "From your teacher" at the top.

#include <httplib.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "../shots/DataFolder.h"
#include "../shots/WindowShots.h"
#include "app/MDI.h"
#include "app/Programm.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/Parameter.h"
#include "dialogs/SettingsChoices.h"
#include "platform/Net.h"
#include "platform/QtPlatform.h"
#include "platform/Ui.h"
#include "platform/net/SocketNetClient.h"
#include "resultcode/LehrerAuftraege.h"
#include "settings/IniClass.h"

namespace {
using B = LektionenBrowser;
// Target folder from the command line; save writes each shot into it as name.png.
std::string folder;
// Counts shots that could not be saved; main exits with 1 when this is not zero, after all shots
// have been tried.
int failures = 0;

// The reply body sent only for class code KMRTXH: one assignment per line, with fields separated
// by '|'.
const char* kAssignments =
    "ASSIGNMENT|1|2026-12-18|1|B|3|Linke Hand in C-Lage: C bis G\n"
    "ASSIGNMENT|2|2026-12-22|0|A|5|Rechte Hand: Mittel-C bis G\n"
    "ASSIGNMENT|3|2027-01-08|0||0|Frau Brandts Quinten.ini\n";

// Finds the shown Qt window by its translated title, so the gadget must be visible when this is
// called; a failed save is counted instead of stopping the run.
void save(Gadget* window, const std::string& name) {
    QWidget* widget = shownWindowTitled(Ui::gui->translate(Ui::gui->text(window)));
    if (!saveWidgetShot(widget, folder + "/" + name + ".png")) ++failures;
}

// Hands queued events to the program until it has handled a TimerTick, or after 200 events or when
// waitEvent fails, so the last action's effects are drawn before a shot.
void run() {
    Event event;
    for (int i = 0; i < 200 && Ui::gui->waitEvent(event); ++i) {
        Programm::HandleEvent(event);
        if (event.id == EventId::TimerTick) break;
    }
}

void shootLanguage(const std::string& sprache) {
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_PARA});
    run();
    // Setting the tool bar's value does not by itself reach the dialog, so the same action is sent
    // to Parameter::Event to switch the page before the shot.
    Ui::gui->setValue(Parameter::ToolBar, 1);
    Parameter::Event({EventId::GadgetAction, Parameter::ToolBar, 1});
    run();
    save(Parameter::Window, sprache + "_settings_teacher_class");
    Parameter::Event({EventId::GadgetAction, Parameter::Button[Parameter::BUT_OK]});
    run();
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_OPEN});
    run();
    Ui::gui->setValue(B::ListBox, 2);
    B::Event({EventId::GadgetSelect, B::ListBox});
    // The browser is only hidden, not closed, so the next language or the wrong-code shot can open
    // it again from the menu.
    save(B::Window, sprache + "_browser_assignments");
    Ui::gui->setEnabled(B::Window, true);
    Ui::gui->setVisible(B::Window, false);
}

// A class code the server does not know: the browser's heading and its page say so.
void shootWrongCode(const std::string& sprache) {
    // Warte blocks until the new fetch ends, so the browser shows the server's 404 answer for this
    // unknown code.
    IniClass::Schreiben("", "Allgemein", "KlassenCode", "KMRTXY");
    LehrerAuftraege::SetzeStartwerte();
    LehrerAuftraege::Abrufen();
    LehrerAuftraege::Warte();
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_OPEN});
    run();
    Ui::gui->setValue(B::ListBox, 0);
    B::Event({EventId::GadgetSelect, B::ListBox});
    save(B::Window, sprache + "_browser_wrong_code");
    Ui::gui->setEnabled(B::Window, true);
    Ui::gui->setVisible(B::Window, false);
    // Restores the known code and fetches again, so the next language's shots again show the three
    // assignments.
    IniClass::Schreiben("", "Allgemein", "KlassenCode", "KMRTXH");
    LehrerAuftraege::SetzeStartwerte();
    LehrerAuftraege::Abrufen();
    LehrerAuftraege::Warte();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: classshots <folder>\n");
        return 2;
    }
    folder = argv[1];
    std::filesystem::create_directories(folder);
    // Set before makeQtGui so Qt starts without a screen; the audio driver is only set when the
    // environment has none.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    useFreshDataFolder("classshots");

    httplib::Server server;
    // Any other class code gets a 404 with a text body, which is the case shootWrongCode uses.
    server.Get("/api/assignments", [](const httplib::Request& request, httplib::Response& r) {
        if (request.get_param_value("class") == "KMRTXH")
            return r.set_content(kAssignments, "text/plain");
        r.status = 404;
        r.set_content("no class has this join code\n", "text/plain");
    });
    // A free port is chosen and stored as CodeServer below; listening runs on its own thread while
    // main drives the program.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    auto gui = makeQtGui(argc, argv);
    SocketNetClient::install();
    Programm::StartUp(*gui);
    Programm::NamensEingabeNachTicks = 0;
    IniClass::Schreiben("", "Allgemein", "User", "Greta");
    IniClass::Schreiben("", "Allgemein", "CodeServer", "127.0.0.1:" + std::to_string(port));
    IniClass::Schreiben("", "Allgemein", "KlassenCode", "KMRTXH");
    IniClass::Schreiben("", "Allgemein", "PraxisTeilen", "1");
    IniClass::Schreiben("", "Allgemein", "Buch", "DE 1");
    // The ticks run the program after start, where it fetches the assignments; Warte waits so the
    // printed count and the shots come after the reply.
    for (int i = 0; i < 5; ++i) Programm::HandleEvent({EventId::TimerTick});
    LehrerAuftraege::Warte();
    std::printf("%zu assignments fetched\n", LehrerAuftraege::Liste().size());

    // Language 1 is shot as "de" and language 0 as "en".
    SettingsChoices::chooseLanguage(1);
    shootLanguage("de");
    shootWrongCode("de");
    SettingsChoices::chooseLanguage(0);
    shootLanguage("en");
    shootWrongCode("en");
    // stop ends listen_after_bind so the thread can be joined; the net client is removed before
    // the program exits.
    server.stop();
    serving.join();
    NetPlatform::install(nullptr);
    return failures == 0 ? 0 : 1;
}
