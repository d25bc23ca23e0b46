// bench_key_time: how true the time of a computer-keyboard answer is.
//
// On Qt's offscreen platform, key presses carrying a window-system timestamp (milliseconds
// of the monotonic clock, as the X server stamps them) are posted to the program's canvas;
// each waits a random 0 to 20 ms in the queue, as behind a frame being drawn, before the
// event loop delivers it to the program body, which hands the note to the installed
// receiver. The receiver reads EreignisZeitUs(); the error is against the moment the key
// was stamped (in microseconds, so the stamp's own truncation to milliseconds counts).
// For comparison, the error of taking the moment of handling instead.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "app/Programm.h"
#include "input/TastaturEingabe.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Gui.h"
#include "platform/QtPlatform.h"
#include "state/AntwortEmpfaenger.h"
#include "state/ExerciseState.h"

namespace {

int64_t SteadyUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

class Receiver : public AntwortEmpfaenger {
  public:
    void EmpfangeNote(int, int) override {}
    void EmpfangeChroma(int, int) override {
        times.push_back(EreignisZeitUs());
        handled.push_back(Runtime::microsecs());
    }
    std::vector<int64_t> times, handled;
};

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

void Print(const char* what, const std::vector<double>& errors) {
    std::printf("%-40s p50 %7.3f  p99 %7.3f  max %7.3f ms\n", what, Percentile(errors, 0.5),
                Percentile(errors, 0.99), *std::max_element(errors.begin(), errors.end()));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto gui = makeQtGui(argc, argv);
    Gadget* window = gui->createWindow("keys", 0, 0, 300, 200, nullptr, 0);
    Gadget* canvas = gui->createCanvas(0, 0, 300, 200, window);
    gui->setVisible(window, true);
    gui->activate(canvas);
    QWidget* target = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->focusPolicy() == Qt::StrongFocus && widget->parentWidget()) target = widget;
    if (!target) {
        std::printf("bench_key_time: no canvas widget\n");
        return 1;
    }
    Receiver receiver;
    EmpfaengerLeihe leihe(receiver);
    Spiel::SpielMode = Spiel::EinzelNoten;
    const int64_t programMinusSteady = Runtime::microsecs() - SteadyUs();

    constexpr int kKeys = 300;
    std::mt19937 dice(11);
    std::vector<int64_t> pressed;
    for (int n = 0; n < kKeys; ++n) {
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + dice() % 5000));
        const int64_t at = SteadyUs();
        pressed.push_back(at + programMinusSteady);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            auto* key = new QKeyEvent(type, Qt::Key_C, Qt::NoModifier, "c");
            key->setTimestamp(quint64(at / 1000));
            QApplication::postEvent(target, key);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 20000));  // a frame
        Event event;
        const size_t before = receiver.times.size();
        while (receiver.times.size() == before && gui->waitEvent(event))
            if (event.id == EventId::KeyDown || event.id == EventId::KeyUp)
                Programm::HandleEvent(event);
    }
    std::vector<double> stamped, handled;
    for (int n = 0; n < kKeys; ++n) {
        stamped.push_back(std::abs(double(receiver.times[n] - pressed[n])) / 1000.0);
        handled.push_back(std::abs(double(receiver.handled[n] - pressed[n])) / 1000.0);
    }
    std::printf("computer-keyboard answers on Qt offscreen, %d keys, 0-20 ms queued\n", kKeys);
    Print("EreignisZeitUs against the key's stamp", stamped);
    Print("moment of handling against the stamp", handled);
    return 0;
}
