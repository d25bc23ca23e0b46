/*
 * Keeps the installed receiver and the time of the answer being delivered in file-level state.
 * Aktiv falls back to a receiver that ignores every answer when none is installed. Each
 * AntwortZeit saves the previous time in its constructor and restores it in its destructor, so
 * nested guards unwind in order.
 */
#include "state/AntwortEmpfaenger.h"

#include "platform/Clock.h"

namespace {
class Niemand : public AntwortEmpfaenger {
  public:
    void EmpfangeNote(int, int) override {}
    void EmpfangeChroma(int, int) override {}
    // Clears the queue, so MIDI messages do not pile up while nobody listens.
    void EmpfangeMidi(std::list<MidiMessageTyp>& wartend) override { wartend.clear(); }
};

Niemand niemand;
AntwortEmpfaenger* installiert = nullptr;
// The time named by the innermost AntwortZeit; answers come on the program's thread only.
bool zeitGesetzt = false;
int64_t ereignisZeit = 0;
}  // namespace

AntwortZeit::AntwortZeit(int64_t zeitUs) : hatteVorher_(zeitGesetzt), vorher_(ereignisZeit) {
    zeitGesetzt = true;
    ereignisZeit = zeitUs;
}

AntwortZeit::~AntwortZeit() {
    zeitGesetzt = hatteVorher_;
    ereignisZeit = vorher_;
}

int64_t AntwortEmpfaenger::EreignisZeitUs() {
    // Outside every guard the answer is stamped with the clock at the moment of the call.
    return zeitGesetzt ? ereignisZeit : Runtime::microsecs();
}

void AntwortEmpfaenger::EmpfangeMidi(std::list<MidiMessageTyp>& wartend) {
    while (!wartend.empty()) {
        MidiMessageTyp message = wartend.front();
        wartend.pop_front();
        // Any message other than type 9 is removed and skipped, without ending the tick's reading.
        if (message.Typ != 9) continue;
        // A note-on with velocity 0 or 1 is removed too, but it ends this tick's reading without
        // giving any answer.
        if (message.Volume >= 2) {
            AntwortZeit zeit(message.ZeitUs);
            EmpfangeNote(message.Note, MidiTastatur);
        }
        return;  // one note-on per tick; what follows waits for the next
    }
}

AntwortEmpfaenger& AntwortEmpfaenger::Aktiv() {
    return installiert ? *installiert : niemand;
}

AntwortEmpfaenger* AntwortEmpfaenger::Installiere(AntwortEmpfaenger* empfaenger) {
    AntwortEmpfaenger* vorher = installiert;
    installiert = empfaenger;
    return vorher;
}

void AntwortEmpfaenger::SetzeStartwerte() {
    installiert = nullptr;
}
