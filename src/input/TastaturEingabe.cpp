/*
 * Turns key events into answers: note letters, or solfège digits, become spelling indices whose
 * naturals lie three apart, so adding MitKreuz or subtracting MitBee reaches the neighbouring
 * sharp or flat; D is 4, and with the up arrow held it gives 5. ScanTasten drops key repeats
 * through Gehalten, and LoslassenTaste must run on each key-up so that the key can answer again.
 */
#include "input/TastaturEingabe.h"

#include <iostream>

#include "lessons/Worte.h"
#include "music/ChromaTyp.h"
#include "platform/Events.h"
#include "state/AntwortEmpfaenger.h"
#include "state/ExerciseState.h"

int TastaturEingabe::MitKreuz = 0;
int TastaturEingabe::MitBee = 0;
std::set<int> TastaturEingabe::Gehalten;

int TastaturEingabe::Buchstabe(int keyCode) {
    switch (keyCode) {
        case 'C':
            return 1;
        case 'D':
            return 4;
        case 'E':
            return 7;
        case 'F':
            return 10;
        case 'G':
            return 13;
        case 'A':
            return 16;
        case 'H':
        case 'B':
            return 19;
        default:
            return -1;
    }
}

int TastaturEingabe::Stufe(int keyCode) {
    static constexpr int kNatural[7] = {1, 4, 7, 10, 13, 16, 19};  // Do Re Mi Fa Sol La Si
    if (keyCode < '1' || keyCode > '7' || !ChromaTyp::IstSolfege()) return -1;
    return kNatural[keyCode - '1'];
}

void ScanTasten(int keyCode, int down) {
    using T = TastaturEingabe;
    // insert reports false for a key already in the set, which drops repeated key-downs; key-ups
    // pass through.
    if (down == 1 && !T::Gehalten.insert(keyCode).second) return;  // held: a repeat
    if (keyCode == Key::Down) {
        T::MitBee = down;
        if (down == 1) T::MitKreuz = 0;  // the arrow pressed last wins
        return;
    }
    if (keyCode == Key::Up) {
        T::MitKreuz = down;
        if (down == 1) T::MitBee = 0;
        return;
    }
    // Key-ups of other keys do nothing here; LoslassenTaste handles their release.
    if (down == 0) return;
    if (keyCode == Key::Space && AntwortEmpfaenger::Aktiv().NimmtSchlaege()) {
        AntwortEmpfaenger::Aktiv().EmpfangeNote(0, AntwortEmpfaenger::Tastatur);
        return;
    }
    if (Spiel::SpielMode == Spiel::Woerter) {
        ScanWorte(keyCode);
        return;
    }
    // Digits are tried first; Stufe returns -1 for letters, so they fall through to Buchstabe.
    const int natural = T::Stufe(keyCode) >= 0 ? T::Stufe(keyCode) : T::Buchstabe(keyCode);
    if (natural < 0) return;
    AntwortEmpfaenger::Aktiv().EmpfangeChroma(natural + T::MitKreuz - T::MitBee,
                                              AntwortEmpfaenger::Tastatur);
}

void LoslassenTaste(int keyCode) {
    TastaturEingabe::Gehalten.erase(keyCode);
    if (keyCode == Key::Down) TastaturEingabe::MitBee = 0;
    if (keyCode == Key::Up) TastaturEingabe::MitKreuz = 0;
}
