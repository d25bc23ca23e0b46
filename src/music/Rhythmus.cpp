#include "music/Rhythmus.h"

namespace Rhythmus {

bool Unterstuetzt(const Taktart&) {
    return false;
}
int TaktLaenge(const Taktart&) {
    return 0;
}
int SchlagLaenge(const Taktart&) {
    return 0;
}
bool operator==(const Wert& a, const Wert& b) {
    return a.Basis == b.Basis && a.Punktiert == b.Punktiert && a.Pause == b.Pause &&
           a.Triole == b.Triole;
}
std::optional<Wert> WertAusToken(const std::string&) {
    return std::nullopt;
}
std::string TokenAusWert(const Wert&) {
    return {};
}
int Dauer(const Wert&) {
    return 0;
}
std::optional<RhythmusTakt> FuelleTakt(const Taktart&, const std::vector<Wert>&, RandomSource&,
                                       bool) {
    return std::nullopt;
}
bool KannFuellen(const Taktart&, const std::vector<Wert>&) {
    return false;
}
void SetzeBalken(RhythmusTakt&) {}
std::vector<Einsatz> Einsaetze(const RhythmusTakt&) {
    return {};
}

}  // namespace Rhythmus
