// Renders the settings dialog's four pages, in German and in English, into PNG files: the
// program runs off screen with a hand-driven clock; the dialog is opened from its menu,
// its pages chosen by their toolbar icons, and a played note turns the light green.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../shots/DataFolder.h"
#include "app/MDI.h"
#include "app/Programm.h"
#include "dialogs/Parameter.h"
#include "dialogs/SettingsChoices.h"
#include "i18n/Sprache.h"
#include "input/Mikrofon.h"
#include "platform/AudioInput.h"
#include "platform/Clock.h"
#include "platform/QtPlatform.h"
#include "platform/Ui.h"
#include "settings/IniClass.h"
#include "sound/MIDI.h"

#include <RtMidi.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "platform/midi/RtMidiTreiber.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace {
ManualClock programClock;
// A keyboard and a synthesizer on the JACK server, for the lists and the light.
std::unique_ptr<RtMidiOut> keyboard;
std::unique_ptr<RtMidiIn> synth;

void makeJackPorts() {
    if (!std::getenv("JACK_DEFAULT_SERVER")) return;
    try {
        keyboard = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "Keyboard");
        keyboard->openVirtualPort("out");
        synth = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, "Synth");
        synth->openVirtualPort("in");
        RtMidiTreiber::install();
    } catch (const RtMidiError& e) {
        std::printf("no JACK ports: %s\n", e.getMessage().c_str());
        keyboard.reset();
        synth.reset();
    }
}

void ticks(int milliseconds) {
    for (int passed = 0; passed < milliseconds; passed += 16) {
        programClock.advance(16);
        Programm::HandleEvent({EventId::TimerTick});
    }
}

// Hands every queued event to the program, as the event loop does.
void run(Gui& gui) {
    Event event;
    for (int i = 0; i < 200 && gui.waitEvent(event); ++i) {
        Programm::HandleEvent(event);
        if (event.id == EventId::TimerTick) break;
    }
}

void saveDialog(const std::string& folder, const std::string& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The dialog's title in the current language.
        const QString title = QString::fromStdString(Lokalisiere("{{Program settings}}"));
        if (!widget->isVisible() || widget->windowTitle() != title) continue;
        std::string file = folder + "/" + name + ".png";
        widget->grab().save(QString::fromStdString(file));
        std::printf("wrote %s\n", file.c_str());
    }
}

// A note from the keyboard, channel 1, E4, velocity 96, until the light is green.
void playNote() {
    Parameter::AmpelZustand = 0;
    if (!keyboard) {
        MIDI::InMessages.push_back({9, 0, 64, 96});
        Parameter::MeldeMidiMessage();
        return;
    }
    ticks(50);  // the input port opens
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<unsigned char> note = {0x90, 64, 96};
    keyboard->sendMessage(&note);
    for (int i = 0; i < 200 && Parameter::AmpelZustand != 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ticks(16);
    }
    std::printf("light %d\n", Parameter::AmpelZustand);
}

// The learner's own instrument list, opened: every instrument must show without cut names.
void saveOpenInstrumentList(const std::string& folder, const std::string& language) {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* combo = qobject_cast<QComboBox*>(widget);
        if (!combo || !combo->isVisible() ||
            combo->count() != static_cast<int>(SettingsChoices::ownInstrumentNames().size()))
            continue;
        combo->showPopup();
        QApplication::processEvents();
        std::string file = folder + "/settings-" + language + "-instruments.png";
        combo->view()->window()->grab().save(QString::fromStdString(file));
        std::printf("wrote %s\n", file.c_str());
        combo->hidePopup();
    }
}

// The microphone the check listens to: two devices, and sound the shots play into it.
std::shared_ptr<FakeAudioInput> microphone = std::make_shared<FakeAudioInput>(
    std::vector<std::string>{"USB microphone", "Built-in microphone"});

// `ms` of a tone at `midi` (0: room noise only) with peak `amplitude`, tick by tick.
void hear(int midi, float amplitude, int ms) {
    static unsigned noise = 1;
    static double phase = 0;
    const double step = 2 * M_PI * 440.0 * std::pow(2.0, (midi - 69) / 12.0) / 44100.0;
    for (int passed = 0; passed < ms; passed += 16) {
        std::vector<float> samples(706);
        for (float& value : samples) {
            noise = noise * 1664525u + 1013904223u;
            const float hiss = 0.002f * (float(noise >> 8) / float(1u << 24) - 0.5f);
            phase += step;
            const double tone =
                std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase);
            value = midi > 0 ? float(std::clamp(amplitude * tone, -1.0, 1.0)) + hiss : hiss;
        }
        microphone->push(samples);
        ticks(16);
    }
}

// The microphone check: quiet, a note heard (the light green, its name and cents), clipping.
void showMicrophone(Gui& gui, const std::string& folder, const std::string& language) {
    gui.setValue(Parameter::Button[Parameter::BUT_IN_AUDIO], 1);
    Parameter::Event({EventId::GadgetAction, Parameter::Button[Parameter::BUT_IN_AUDIO]});
    hear(0, 0, 600);
    saveDialog(folder, "settings-" + language + "-mic-quiet");
    hear(0, 0, 100);
    hear(69, 0.25f, 500);
    saveDialog(folder, "settings-" + language + "-mic-note");
    hear(0, 0, 300);
    hear(57, 1.6f, 500);
    saveDialog(folder, "settings-" + language + "-mic-clipping");
    hear(0, 0, 600);
    gui.setValue(Parameter::Button[Parameter::BUT_IN_TASTE], 1);
    Parameter::Event({EventId::GadgetAction, Parameter::Button[Parameter::BUT_IN_TASTE]});
}

void showPages(Gui& gui, const std::string& folder, const std::string& language) {
    const char* const names[] = {"general", "teacher", "input", "output"};
    for (int page : {0, 1, 3, 2}) {
        gui.setValue(Parameter::ToolBar, page);
        Parameter::Event({EventId::GadgetAction, Parameter::ToolBar, page});
        if (page == 2) playNote();
        ticks(50);
        saveDialog(folder, "settings-" + language + "-" + names[page]);
        if (page == 2) showMicrophone(gui, folder, language);
        if (page == 3) saveOpenInstrumentList(folder, language);
    }
    // A result server the dialog cannot keep: "OK" stays on the teacher page and says why.
    gui.setText(Parameter::TextField[Parameter::SERVER_TEXT], "host:99999");
    Parameter::Event({EventId::GadgetAction, Parameter::Button[Parameter::BUT_OK]});
    ticks(50);
    saveDialog(folder, "settings-" + language + "-teacher-refused");
    gui.setText(Parameter::TextField[Parameter::SERVER_TEXT], "");
}
}  // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(folder);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    useFreshDataFolder("settingsshots");
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the drivers are listed; nothing is heard
    SdlAudioOutput::install();
    AudioInputPlatform::install(microphone);
    makeJackPorts();
    auto gui = makeQtGui(argc, argv);
    Runtime::clock = &programClock;
    programClock.now = 50000;
    Programm::StartUp(*gui);
    ticks(600);

    // The language is chosen in the dialog, as a learner does: a setting written before
    // start-up would go with the folder the start-up copy makes.
    Programm::HandleEvent({EventId::MenuAction, nullptr, MDI::MENU_PARA});
    run(*gui);
    // settingsshots DIR [CODE...]: German and English as "german"/"english", or the
    // languages named by their codes under their codes ("settings-fr-general.png").
    std::vector<std::string> codes(argv + std::min(argc, 2), argv + argc);
    if (codes.empty()) codes = {"de", "en"};
    for (const std::string& code : codes) {
        const int sprache = SprachNummer(code);
        if (sprache < 0) {
            std::printf("settingsshots: no language '%s' in the list\n", code.c_str());
            continue;
        }
        gui->setValue(Parameter::ComboBox[Parameter::COMB_SPRACHE], sprache);
        Parameter::Event({EventId::GadgetAction, Parameter::ComboBox[Parameter::COMB_SPRACHE]});
        ticks(50);
        showPages(*gui, folder, code == "de" ? "german" : code == "en" ? "english" : code);
    }
    return 0;
}
