/*
 * Turns a user's recorded answers and examinations into a progress page with pictures and a CSV of
 * the whole history. SchreibeFortschritt drives it: WerteVerlaufAus condenses the history into
 * per-note, per-week and per-lesson statistics, MitNaturals fills in the naturals between each
 * clef's lowest and highest note, NotenZeilen cuts the notes into staff rows that
 * ZeichneNotenZeilen draws with the staff window's own code, and the charts are drawn twice as
 * large and shrunk by schreibePng. Treffer and FarbeFuerTreffer give the one percent and colour
 * scale that pictures and tables share. The page refers to its pictures by bare file name, so they
 * are written into the page's own folder.
 */
#include "dialogs/Fortschritt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>

#include "data/Daten.h"
#include "data/Files.h"
#include "history/Tagesziel.h"
#include "i18n/Sprache.h"
#include "music/Akkord.h"
#include "music/ChromaTyp.h"
#include "music/Schluessel.h"
#include "music/Tonart.h"
#include "notation/MainStaffKept.h"
#include "notation/Note.h"
#include "notation/NotenFenster.h"
#include "platform/Diagnostics.h"
#include "platform/PixelCanvas.h"
#include "settings/IniClass.h"
#include "text/Percent.h"
#include "text/Text.h"

namespace {
// Milliseconds per day; every time in the history is in milliseconds.
constexpr int64_t kTag = 24LL * 3600 * 1000;
constexpr int64_t kWoche = 7 * kTag;
constexpr int kGross = 2;  // pictures are drawn twice as large and shrunk, for smooth edges

// Sorts a copy; an even count averages the two middle values with integer division: {400, 900,
// 1000, 1500} gives (900 + 1000) / 2 = 950. An empty list gives 0, which the pictures and the
// table read as no time.
int median(std::vector<int> werte) {
    if (werte.empty()) return 0;
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// Low to high; of two spellings of one pitch the lower spelling first.
bool tiefer(int a, int b) {
    // Equal MIDI pitches fall back to the order of the chroma values, so the order is total.
    const int ma = ChromaTyp::Midi(a), mb = ChromaTyp::Midi(b);
    return ma != mb ? ma < mb : a < b;
}

// Every natural between the lowest and highest note of one clef (chroma values of one
// block are 21 apart; naturals are the spellings 1, 4, 7, 10, 13, 16, 19).
void fuelleNaturals(std::set<int>& noten, int tiefste, int hoechste, int nummer) {
    // Walks chroma indexes 0 to 90 of the clef; a spelling below 0 or not 1 mod 3 is skipped, and
    // a natural within tiefste to hoechste, both ends included, is inserted; the set drops notes
    // already present.
    for (int c = 0; c <= 90; ++c) {
        const int chroma = ChromaImSchluessel(c, nummer);
        const int s = ChromaTyp::spelling(chroma);
        if (s < 0 || s % 3 != 1) continue;
        if (!tiefer(chroma, tiefste) && !tiefer(hoechste, chroma)) noten.insert(chroma);
    }
}

// One decimal place: 1234 ms gives "1.2 s".
std::string sekunden(int ms) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f s", ms / 1000.0);
    return text;
}

// The time is formatted in UTC; language slot 0 writes month/day, every other day.month.
std::string datum(int64_t ms) {
    return text::utcTimestamp(ms / 1000, AktSprache == 0 ? "%m/%d" : "%d.%m.");
}

// Wraps the key in {{ }} so that Lokalisiere translates it as it translates the keys in templates.
std::string L(const std::string& key) {
    return Lokalisiere("{{" + key + "}}");
}

// One font per size, loaded on first use and kept in the static map for later calls, so the
// pointer stays valid.
const ImageFont* schrift(int groesse) {
    static std::map<int, std::shared_ptr<ImageFont>> fonts;
    auto& f = fonts[groesse];
    if (!f) f = LadeSchrift("arial.ttf", groesse, true);
    return f.get();
}

// With mitte the text is centred on x, measured after setFont so the width is that of this size.
void schreibeText(Canvas& c, const std::string& text, float x, float y, int groesse, Colour farbe,
                  bool mitte = false) {
    c.setFont(schrift(groesse));
    c.setColour(farbe.r, farbe.g, farbe.b);
    c.setAlpha(1);
    c.text(text, mitte ? x - c.textWidth(text) / 2.0f : x, y);
}

// Shrinks a large picture to half its size and writes it.
bool schreibePng(const PixelCanvas& gross, const std::string& datei) {
    // A half-size white canvas scaled by 1/2 with alpha blending takes the whole large picture. An
    // empty PNG or a failed write logs a diagnostic and gives false.
    PixelCanvas klein(gross.width() / kGross, gross.height() / kGross);
    klein.clear({255, 255, 255});
    klein.setScale(1.0f / kGross, 1.0f / kGross);
    klein.setBlend(Blend::Alpha);
    auto bild = gross.picture("progress");
    klein.imagePart(bild.get(), 0, 0, static_cast<float>(gross.width()),
                    static_cast<float>(gross.height()), 0, 0, gross.width(), gross.height());
    const std::string png = klein.png();
    if (!png.empty() && Files::writeBytes(datei, png)) return true;
    diagnostic() << "progress: cannot write " << datei;
    return false;
}

// ---- the staff picture ----------------------------------------------------------------

constexpr int kStaffBreite = NotenBildBreite;
constexpr int kNotenAbstand = 96;  // note spacing at scale 1
constexpr int kTextZeilen = 80;    // room under a staff row for percent and time
// One staff row of 300 pixels plus its text lines: 380 pixels per row.
constexpr int kZeilenHoehe = 300 + kTextZeilen;

// The paper of a row right of its clef; the rows are in C, without a signature.
int zeilenPapier() {
    // The same width sizes the rows in NotenZeilen and sets each row's paper in staffRow, so the
    // count of notes per row fits the paper.
    return kStaffBreite - 22 - (VorzeichenFeld(0)[7] + 90);
}

// Width is set before ResetAll and height after it; three systems get 460 pixels, every other
// staff 300.
std::shared_ptr<NotenFenster> staffRow(int y, int systeme) {
    auto row = NotenFenster::CreateIt(1, y, 100, kNotenAbstand, 1.0f, systeme, 0);
    row->FensterB = zeilenPapier();
    row->ResetAll();
    row->FensterH = systeme == 3 ? 460 : 300;
    row->SchreibX = 30;
    row->MitSchatten = 0;
    row->MitGruen = 0;
    return row;
}

// Each swatch's percent falls in one band of FarbeFuerTreffer (95 green, 80 yellow, 60 orange, 20
// red, -1 grey); x moves on by the swatch, its text width and spacing.
void legende(Canvas& c, float y) {
    struct Feld {
        int prozent;
        std::string text;
    } felder[] = {
        {95, "90-100 %"}, {80, "75-89 %"}, {60, "50-74 %"}, {20, "0-49 %"}, {-1, L("not asked")}};
    float x = 30;
    for (const Feld& f : felder) {
        const Colour farbe = FarbeFuerTreffer(f.prozent);
        c.setColour(farbe.r, farbe.g, farbe.b);
        c.setAlpha(1);
        c.rect(x, y, 36, 36);
        schreibeText(c, f.text, x + 46, y + 2, 26, {40, 40, 40});
        x += 56 + c.textWidth(f.text) + 40;
    }
}

// One row of the picture: notes of one clef, each column tinted by its accuracy, with
// percent and median time under it. Each note shows its accidental against the key alone.
void zeichneZeile(Canvas& gross, const NotenZeile& zeile, int y) {
    // Note::HauptFenster is pointed at this row so that the notes added below belong to it.
    auto row = staffRow(y, zeile.Systeme);
    NotenFenster* raw = row.get();
    Note::HauptFenster = [raw] { return raw; };
    for (const NotenStand& stand : zeile.Noten) {
        // Accidentals are reset before each note so that one note's accidental does not carry into
        // the next.
        row->ResetVersetzungen();
        NotenFenster::VorTaktpos = 2;
        row->AddChromaNote(stand.Chroma, 2, 1, 1);
    }
    for (const auto& note : row->Liste) note->Aktiv = 1;  // full black, as asked
    row->Draw(gross);
    // Liste and zeile.Noten are walked in step; i stops at the number of stands.
    size_t i = 0;
    for (const auto& note : row->Liste) {
        if (i >= zeile.Noten.size()) break;
        const NotenStand& stand = zeile.Noten[i++];
        const int prozent = Treffer(stand.Gefragt, stand.Richtig);
        const float mitte = row->NoteOriginX() + note->X + 12;
        const float top = static_cast<float>(row->FensterY + 12);
        const float unter = static_cast<float>(row->FensterY + row->FensterH);
        const Colour farbe = FarbeFuerTreffer(prozent);
        gross.setBlend(Blend::Alpha);
        gross.setColour(farbe.r, farbe.g, farbe.b);
        gross.setAlpha(0.45f);
        // As wide as the step between two notes, so that the columns touch.
        const float breite =
            row->Liste.size() > 1
                ? row->Liste.back()->X / static_cast<float>(zeile.Noten.size() - 1) -
                      row->Liste.front()->X / static_cast<float>(zeile.Noten.size() - 1)
                : kNotenAbstand * 0.75f;
        // The column leaves a pixel free on each side and stops 6 pixels above the text.
        gross.rect(std::floor(mitte - breite / 2) + 1, top, std::floor(breite) - 1,
                   unter - top - 6);
        const Colour schwarz = {20, 20, 20};
        // A note never asked shows "-"; a set Unterschrift replaces the median time under it.
        schreibeText(gross, prozent < 0 ? "-" : std::to_string(prozent) + "%", mitte, unter + 4, 26,
                     schwarz, true);
        if (!stand.Unterschrift.empty())
            schreibeText(gross, stand.Unterschrift, mitte, unter + 40, 24, {70, 70, 70}, true);
        else if (stand.MedianMs > 0)
            schreibeText(gross, sekunden(stand.MedianMs), mitte, unter + 40, 24, {70, 70, 70},
                         true);
    }
}

// The picture's height follows the row count; false when the PNG could not be written.
bool zeichneNoten(const std::vector<NotenStand>& noten, const std::string& datei) {
    const std::vector<NotenZeile> zeilen = NotenZeilen(noten);
    PixelCanvas gross(kStaffBreite, NotenBildHoehe(zeilen.size()));
    gross.clear({255, 255, 255});
    ZeichneNotenZeilen(gross, zeilen);
    return schreibePng(gross, datei);
}

// ---- the charts -----------------------------------------------------------------------

constexpr int kChartBreite = 600 * kGross, kChartHoehe = 230 * kGross;
// Plot margins inside the doubled chart: 110 left and right for the axis labels, 80 below for the
// dates.
constexpr float kLinks = 110, kRechts = kChartBreite - 110, kOben = 40, kUnten = kChartHoehe - 80;

// The next point of a line chart: a 5 px wide segment from the point before it (none
// while vorX is negative), then its dot; the point becomes the one before the next.
void linienPunkt(PixelCanvas& c, float& vorX, float& vorY, float x, float y, float radius) {
    // Five one-pixel lines offset -2 to 2 vertically make the 5-pixel segment.
    if (vorX >= 0)
        for (int d = -2; d <= 2; ++d) c.line(vorX, vorY + d, x, y + d);
    c.oval(x - radius, y - radius, 2 * radius, 2 * radius);
    vorX = x;
    vorY = y;
}

// Grid lines at 0, 25, 50, 75 and 100 percent; the colour is set again after each label because
// schreibeText changes it.
void achsen(PixelCanvas& c) {
    c.setAlpha(1);
    c.setColour(225, 225, 225);
    for (int p = 0; p <= 100; p += 25) {
        const float y = kUnten - (kUnten - kOben) * p / 100.0f;
        c.rect(kLinks, y, kRechts - kLinks, 2);
        schreibeText(c, std::to_string(p) + "%", kLinks - 12 - 70, y - 14, 24, {90, 90, 90});
        c.setColour(225, 225, 225);
    }
}

// Reads wochen[0] to wochen[kFortschrittWochen - 1], so the caller passes that many, as
// WerteVerlaufAus does.
bool zeichneWochen(const std::vector<WochenStand>& wochen, int64_t jetzt,
                   const std::string& datei) {
    PixelCanvas c(kChartBreite, kChartHoehe);
    c.clear({255, 255, 255});
    c.setBlend(Blend::Alpha);
    achsen(c);
    const float schritt = (kRechts - kLinks) / kFortschrittWochen;
    // The time axis tops at least 1 s, rounded up to whole seconds: 2300 ms gives 3. Labels step
    // by a quarter of that, at least 1: 3 gives 0, 1, 2, 3 and 10 gives 0, 2, 4, 6, 8, 10.
    int hoechste = 1000;
    for (const auto& w : wochen) hoechste = std::max(hoechste, w.MedianMs);
    const int sekundenOben = (hoechste + 999) / 1000;
    for (int s = 0; s <= sekundenOben; s += std::max(1, sekundenOben / 4)) {
        const float y = kUnten - (kUnten - kOben) * s / static_cast<float>(sekundenOben);
        schreibeText(c, std::to_string(s) + " s", kRechts + 14, y - 14, 24, {30, 70, 170});
    }
    float vorX = -1, vorY = 0;
    for (int i = 0; i < kFortschrittWochen; ++i) {
        const WochenStand& w = wochen[i];
        const float x = kLinks + schritt * i;
        const int prozent = Treffer(w.Gefragt, w.Richtig);
        if (prozent >= 0) {
            const Colour f = FarbeFuerTreffer(prozent);
            c.setColour(f.r, f.g, f.b);
            c.setAlpha(1);
            const float h = (kUnten - kOben) * prozent / 100.0f;
            c.rect(x + 6, kUnten - h, schritt - 12, h);
        }
        // Every fourth week from week 1 and the last week is dated. Week i starts
        // (kFortschrittWochen - i) weeks before jetzt, and the label is one day after that start.
        if (i % 4 == 1 || i == kFortschrittWochen - 1)
            schreibeText(c, datum(jetzt - (kFortschrittWochen - i) * kWoche + kTag),
                         x + schritt / 2, kUnten + 14, 22, {90, 90, 90}, true);
        // A week without a right answer has median 0 and draws no point; vorX keeps the last
        // point, so the line joins across the gap.
        if (w.MedianMs > 0) {
            const float y = kUnten - (kUnten - kOben) * w.MedianMs / (sekundenOben * 1000.0f);
            c.setColour(30, 70, 170);
            c.setAlpha(1);
            linienPunkt(c, vorX, vorY, x + schritt / 2, y, 9);
        }
    }
    schreibeText(c, L("Bars show the right answers") + "   ", kLinks, 2, 24, {60, 60, 60});
    schreibeText(c, L("The line shows the median answer time"), kLinks + 560, 2, 24, {30, 70, 170});
    return schreibePng(c, datei);
}

// Seven colours; the eighth lesson and later reuse them in turn.
const Colour kLinienFarben[] = {{30, 70, 170},  {200, 60, 40},  {40, 150, 70},  {150, 60, 170},
                                {220, 140, 20}, {20, 150, 160}, {110, 110, 110}};

bool zeichnePruefungen(const std::map<std::string, std::vector<PruefungsEintrag>>& proLektion,
                       const std::vector<std::string>& namen, int64_t jetzt,
                       const std::string& datei) {
    PixelCanvas c(kChartBreite, kChartHoehe);
    c.clear({255, 255, 255});
    c.setBlend(Blend::Alpha);
    // The rating axis reaches at least 150, raised to the highest rating; a grid line every 50,
    // with 100 drawn thicker in green.
    int oben = 150;
    for (const auto& [name, liste] : proLektion)
        for (const auto& p : liste) oben = std::max(oben, p.Bewertung);
    c.setAlpha(1);
    for (int r = 0; r <= oben; r += 50) {
        const float y = kUnten - (kUnten - kOben) * r / static_cast<float>(oben);
        c.setColour(r == 100 ? 120 : 225, r == 100 ? 180 : 225, r == 100 ? 120 : 225);
        c.rect(kLinks, y, kRechts - kLinks, r == 100 ? 4 : 2);
        schreibeText(c, std::to_string(r), kLinks - 70, y - 14, 24, {90, 90, 90});
    }
    // x grows linearly from anfang to jetzt: an examination halfway through the window lands
    // halfway across the plot.
    const int64_t anfang = jetzt - kFortschrittWochen * kWoche;
    auto xVon = [&](int64_t zeit) {
        return kLinks + (kRechts - kLinks) * static_cast<float>(zeit - anfang) /
                            static_cast<float>(jetzt - anfang);
    };
    for (int i = 1; i < kFortschrittWochen; i += 4)
        schreibeText(c, datum(anfang + i * kWoche), xVon(anfang + i * kWoche), kUnten + 14, 22,
                     {90, 90, 90}, true);
    // farbe counts lessons, so namen[farbe - 1] names the lesson just drawn only while namen
    // follows the map's key order, as SchreibeFortschritt builds it.
    size_t farbe = 0;
    float legendeX = kLinks;
    for (const auto& [key, liste] : proLektion) {
        const Colour f = kLinienFarben[farbe++ % std::size(kLinienFarben)];
        float vorX = -1, vorY = 0;
        for (const auto& p : liste) {
            const float x = xVon(p.Zeit);
            const float y = kUnten - (kUnten - kOben) * p.Bewertung / static_cast<float>(oben);
            c.setColour(f.r, f.g, f.b);
            c.setAlpha(1);
            linienPunkt(c, vorX, vorY, x, y, 10);
        }
        const std::string name = namen[farbe - 1];
        c.setColour(f.r, f.g, f.b);
        c.rect(legendeX, 8, 30, 20);
        schreibeText(c, name, legendeX + 38, 2, 24, {50, 50, 50});
        legendeX += 38 + c.textWidth(name) + 36;
    }
    // With no lesson, only the centred message stands over the empty grid.
    if (proLektion.empty())
        schreibeText(c, L("No examination yet"), kChartBreite / 2.0f, kChartHoehe / 2.0f - 20, 30,
                     {120, 120, 120}, true);
    return schreibePng(c, datei);
}

// A book's name from the archive's book list; the stored key where it has none.
std::string BuchName(const std::string& buch) {
    // Falls back to the stored key when the book list gives no name in the current language.
    const std::string name = LiesInSprache(DatenPfad + "Buch.ini", buch, "Name", AktSprache);
    return name.empty() ? buch : name;
}

// The notes still to work on: the least accurate, then the slowest, of those asked.
std::vector<NotenStand> schwaechste(const std::vector<NotenStand>& noten) {
    // Only notes asked and under 90 percent count; lowest percent first, the slower first on a
    // tie, at most six.
    std::vector<NotenStand> gefragt;
    for (const auto& n : noten)
        if (n.Gefragt > 0 && Treffer(n.Gefragt, n.Richtig) < 90) gefragt.push_back(n);
    std::sort(gefragt.begin(), gefragt.end(), [](const NotenStand& a, const NotenStand& b) {
        const int ta = Treffer(a.Gefragt, a.Richtig), tb = Treffer(b.Gefragt, b.Richtig);
        return ta != tb ? ta < tb : a.MedianMs > b.MedianMs;
    });
    if (gefragt.size() > 6) gefragt.resize(6);
    return gefragt;
}
}  // namespace

// Notes per row come from the paper width: a paper of 1000 pixels gives (1000 - 40) / 96 = 10. A
// new row starts when the staff system changes or the row is full; a chroma that is no pitch is
// skipped.
std::vector<NotenZeile> NotenZeilen(const std::vector<NotenStand>& noten) {
    const int proZeile = std::max(1, (zeilenPapier() - 40) / kNotenAbstand);
    std::vector<NotenZeile> zeilen;
    for (const NotenStand& n : noten) {
        if (!ChromaTyp::isPitch(n.Chroma)) continue;
        const int systeme = SchluesselVon(n.Chroma).System;
        if (zeilen.empty() || zeilen.back().Systeme != systeme ||
            static_cast<int>(zeilen.back().Noten.size()) >= proZeile)
            zeilen.push_back({systeme, {}});
        zeilen.back().Noten.push_back(n);
    }
    return zeilen;
}

// 70 pixels under the rows hold the legend that ZeichneNotenZeilen draws 16 pixels below the last
// row.
int NotenBildHoehe(size_t zeilen) {
    return static_cast<int>(zeilen) * kZeilenHoehe + 70;
}

// kept restores the running exercise's bar state and headings when it leaves scope at the end of
// this function.
void ZeichneNotenZeilen(Canvas& canvas, const std::vector<NotenZeile>& zeilen) {
    // The rows are drawn by the staff window's own code, which reads the main staff's bar
    // state and headings: those of the running exercise are kept and come back after.
    MainStaffKept kept;
    NotenFenster::HeadLine.clear();
    NotenFenster::NameLine.clear();
    NotenFenster::NameText.clear();
    Note::ZweiHandLektion = [] { return true; };
    for (size_t z = 0; z < zeilen.size(); ++z)
        zeichneZeile(canvas, zeilen[z], static_cast<int>(z) * kZeilenHoehe);
    legende(canvas, static_cast<float>(zeilen.size() * kZeilenHoehe + 16));
}

// -1 means never asked; integer division rounds down: 2 of 3 gives 66.
int Treffer(int gefragt, int richtig) {
    return gefragt <= 0 ? -1 : richtig * 100 / gefragt;
}

// Bands: below 0 grey, 90 and more green, 75 to 89 yellow, 50 to 74 orange, lower red.
Colour FarbeFuerTreffer(int prozent) {
    if (prozent < 0) return {200, 200, 200};
    if (prozent >= 90) return {60, 170, 80};
    if (prozent >= 75) return {235, 200, 50};
    if (prozent >= 50) return {240, 140, 50};
    return {220, 55, 50};
}

// Per clef the lowest and highest known pitch bound the naturals added; an added note is a default
// NotenStand with only its chroma set. The result is sorted by clef number, then low to high.
std::vector<NotenStand> MitNaturals(const std::map<int, NotenStand>& bekannt) {
    std::set<int> bereich;
    for (const auto& [chroma, stand] : bekannt)
        if (ChromaTyp::isPitch(chroma)) bereich.insert(chroma);
    for (int nummer = 0; nummer < clef::kCount; ++nummer) {
        int tiefste = -1, hoechste = -1;
        for (int c : bereich) {
            if (SchluesselVon(c).Nummer != nummer) continue;
            if (tiefste < 0 || tiefer(c, tiefste)) tiefste = c;
            if (hoechste < 0 || tiefer(hoechste, c)) hoechste = c;
        }
        if (tiefste >= 0) fuelleNaturals(bereich, tiefste, hoechste, nummer);
    }
    std::vector<NotenStand> noten;
    for (int c : bereich) {
        NotenStand stand;
        stand.Chroma = c;
        if (auto it = bekannt.find(c); it != bekannt.end()) stand = it->second;
        noten.push_back(stand);
    }
    std::stable_sort(noten.begin(), noten.end(), [](const NotenStand& a, const NotenStand& b) {
        const int na = SchluesselVon(a.Chroma).Nummer, nb = SchluesselVon(b.Chroma).Nummer;
        return na != nb ? na < nb : tiefer(a.Chroma, b.Chroma);
    });
    return noten;
}

// Two windows: per-note stands cover the last kFortschrittTage days and skip stacks; the weeks
// cover kFortschrittWochen weeks and include stacks. Answers later than jetzt are skipped, and
// only right answers give times.
FortschrittsDaten WerteVerlaufAus(const std::vector<AntwortEintrag>& antworten,
                                  const std::vector<PruefungsEintrag>& pruefungen, int64_t jetzt) {
    FortschrittsDaten d;
    std::map<int, std::pair<NotenStand, std::vector<int>>> proNote;
    std::vector<std::vector<int>> zeiten(kFortschrittWochen);
    d.Wochen.resize(kFortschrittWochen);
    for (const AntwortEintrag& a : antworten) {
        const int64_t alter = jetzt - a.Zeit;
        if (alter < 0) continue;
        // A stack is read as one, not as its notes: it counts in its own table.
        if (alter < kFortschrittTage * kTag && a.Stapel.empty()) {
            auto& [stand, ms] = proNote[a.Chroma];
            stand.Chroma = a.Chroma;
            stand.Gefragt += 1;
            stand.Richtig += a.Richtig;
            if (a.Richtig) ms.push_back(a.Millis);
        }
        // The newest week is the last index: with 12 weeks an answer 10 days old lands in 12 - 1 -
        // 1 = 10; older than the window gives a negative index and is skipped.
        const int woche = kFortschrittWochen - 1 - static_cast<int>(alter / kWoche);
        if (woche < 0) continue;
        d.Wochen[woche].Gefragt += 1;
        d.Wochen[woche].Richtig += a.Richtig;
        if (a.Richtig) zeiten[woche].push_back(a.Millis);
    }
    for (int w = 0; w < kFortschrittWochen; ++w) d.Wochen[w].MedianMs = median(zeiten[w]);

    std::map<int, NotenStand> bekannt;
    for (const auto& [chroma, eintrag] : proNote) {
        bekannt[chroma] = eintrag.first;
        bekannt[chroma].MedianMs = median(eintrag.second);
    }
    d.Noten = MitNaturals(bekannt);

    // Examinations inside the week window and not in the future are grouped by book and lesson, so
    // the map orders lessons by that key.
    for (const PruefungsEintrag& p : pruefungen)
        if (jetzt - p.Zeit < kFortschrittWochen * kWoche && p.Zeit <= jetzt)
            d.Pruefungen[p.Buch + " " + std::to_string(p.Lektion)].push_back(p);
    return d;
}

// Only stack answers of the last kFortschrittTage days; the weakest first, the slower first on
// equal percent.
std::vector<StapelStand> StapelStaende(const std::vector<AntwortEintrag>& antworten,
                                       int64_t jetzt) {
    std::map<std::string, std::pair<StapelStand, std::vector<int>>> proArt;
    for (const AntwortEintrag& a : antworten) {
        const int64_t alter = jetzt - a.Zeit;
        if (a.Stapel.empty() || alter < 0 || alter >= kFortschrittTage * kTag) continue;
        auto& [stand, ms] = proArt[a.Stapel];
        stand.Schluessel = a.Stapel;
        stand.Gefragt += 1;
        stand.Richtig += a.Richtig;
        if (a.Richtig) ms.push_back(a.Millis);
    }
    std::vector<StapelStand> staende;
    for (auto& [key, eintrag] : proArt) {
        eintrag.first.MedianMs = median(eintrag.second);
        staende.push_back(eintrag.first);
    }
    std::stable_sort(
        staende.begin(), staende.end(), [](const StapelStand& a, const StapelStand& b) {
            const int ta = Treffer(a.Gefragt, a.Richtig), tb = Treffer(b.Gefragt, b.Richtig);
            return ta != tb ? ta < tb : a.MedianMs > b.MedianMs;
        });
    return staende;
}

std::string StapelTabelle(const std::vector<StapelStand>& staende) {
    // No stacks asked gives no heading and no table.
    if (staende.empty()) return "";
    auto kopf = [](const std::string& key) {
        return "<th align=\"left\">" + text::htmlEscape(L(key)) + "</th>";
    };
    std::string s = "<h3>" + text::htmlEscape(L("Intervals and chords of the last 30 days")) +
                    "</h3>\r\n<table cellpadding=\"4\" cellspacing=\"0\" border=\"1\"><tr>" +
                    kopf("Interval or chord") + kopf("Asked") + kopf("Right answers") +
                    kopf("Median time") + "</tr>\r\n";
    for (const StapelStand& st : staende) {
        const int prozent = Treffer(st.Gefragt, st.Richtig);
        const Colour farbe = FarbeFuerTreffer(prozent);
        char hintergrund[8];
        // The percent cell takes the same colour as the pictures, as "#rrggbb"; 7 characters and
        // the terminator fit the 8-byte buffer.
        std::snprintf(hintergrund, sizeof hintergrund, "#%02x%02x%02x", farbe.r, farbe.g, farbe.b);
        s += "<tr><td>" + text::htmlEscape(StapelArtName(st.Schluessel)) +
             "</td><td align=\"right\">" + std::to_string(st.Gefragt) +
             "</td><td align=\"right\" bgcolor=\"" + hintergrund + "\">" + std::to_string(prozent) +
             "%</td><td align=\"right\">" + (st.MedianMs > 0 ? sekunden(st.MedianMs) : "-") +
             "</td></tr>\r\n";
    }
    return s + "</table>\r\n";
}

namespace {
// The clef column of the CSV, in English as the header: an answer's clef is that of the
// note asked, an examination's that of its lesson's staff.
const char* const kCsvSchluessel[clef::kCount] = {"treble", "bass",       "alto",
                                                  "tenor",  "treble 8vb", "bass 8vb"};

// A chroma that is no pitch leaves the clef cell empty.
std::string csvClefOfNote(int chroma) {
    return ChromaTyp::isPitch(chroma) ? kCsvSchluessel[SchluesselVon(chroma).Nummer] : "";
}

// System 3 is written as both clefs; an unknown system leaves the cell empty.
std::string csvClefOfStaff(int system) {
    if (system == 3) return "treble & bass";
    if (!IstBekanntesSystem(system)) return "";
    return kCsvSchluessel[SchluesselFuerSystem(system).Nummer];
}
}  // namespace

// Nineteen columns: answer rows leave seconds, played, mistakes and rating empty; examination rows
// leave method and the answer columns empty and write 3 as step. Times are written in UTC.
std::string VerlaufAlsCsv(const std::vector<AntwortEintrag>& antworten,
                          const std::vector<PruefungsEintrag>& pruefungen) {
    std::string csv =
        "kind,time,user,book,lesson,key,staff,method,step,asked,answer,right,ms,device,"
        "seconds,played,mistakes,rating,clef\r\n";
    for (const AntwortEintrag& a : antworten)
        csv += "answer," + text::utcTimestamp(a.Zeit / 1000) + "," + text::csvCell(a.User) + "," +
               text::csvCell(a.Buch) + "," + std::to_string(a.Lektion) + "," +
               std::to_string(a.Tonart) + "," + std::to_string(a.System) + "," +
               std::to_string(a.Methode) + "," + std::to_string(a.Arbeitsschritt) + "," +
               a.Gefragt + "," + text::csvCell(a.Antwort) + "," + std::to_string(a.Richtig) + "," +
               std::to_string(a.Millis) + "," + std::to_string(a.Geraet) + ",,,,," +
               csvClefOfNote(a.Chroma) + "\r\n";
    for (const PruefungsEintrag& p : pruefungen)
        csv += "examination," + text::utcTimestamp(p.Zeit / 1000) + "," + text::csvCell(p.User) +
               "," + text::csvCell(p.Buch) + "," + std::to_string(p.Lektion) + "," +
               std::to_string(p.Tonart) + "," + std::to_string(p.System) + ",,3,,,,,," +
               std::to_string(p.Sekunden) + "," + std::to_string(p.Gespielt) + "," +
               std::to_string(p.Fehler) + "," + std::to_string(p.Bewertung) + "," +
               csvClefOfStaff(p.System) + "\r\n";
    return csv;
}

namespace {
// The page's sections for a history with answers: the weakest notes and the three charts.
// How many clefs the notes are written in.
int clefsOf(const std::vector<NotenStand>& noten) {
    // Counts distinct clef numbers; progressSections names clefs only when this exceeds 1.
    std::set<int> nummern;
    for (const NotenStand& n : noten) nummern.insert(SchluesselVon(n.Chroma).Nummer);
    return static_cast<int>(nummern.size());
}

// A clef's name as the page writes it.
std::string clefName(int nummer) {
    // Treble and bass have their own page keys; every other clef uses its localised token.
    if (nummer == clef::kTreble) return L("Treble clef");
    if (nummer == clef::kBass) return L("Bass clef");
    return Lokalisiere(SchluesselNr(nummer).Token);
}

// "b' (23%), c (37%)"; with clefs, the notes of each clef after its name, clef by clef:
// the same pitch name stands for a different place in each clef.
std::string weakNotesText(const std::vector<NotenStand>& schwach, bool mitSchluessel) {
    // Without clefs the notes keep their weakness order; with clefs they are grouped by clef
    // number, groups joined by "; ".
    auto eine = [](const NotenStand& n) {
        return ChromaTyp::Name(n.Chroma) + " (" + std::to_string(Treffer(n.Gefragt, n.Richtig)) +
               "%)";
    };
    std::string text;
    if (!mitSchluessel) {
        for (const NotenStand& n : schwach) text += (text.empty() ? "" : ", ") + eine(n);
        return text;
    }
    for (int nummer = 0; nummer < clef::kCount; ++nummer) {
        std::string noten;
        for (const NotenStand& n : schwach)
            if (SchluesselVon(n.Chroma).Nummer == nummer)
                noten += (noten.empty() ? "" : ", ") + eine(n);
        if (!noten.empty()) text += (text.empty() ? "" : "; ") + clefName(nummer) + ": " + noten;
    }
    return text;
}

// The notes picture is referenced only when it was drawn; the two chart images always are, since
// SchreibeFortschritt writes them before building the page.
std::string progressSections(const FortschrittsDaten& d, bool notenBild) {
    std::string s;
    const auto schwach = schwaechste(d.Noten);
    s += "<h3>" + text::htmlEscape(L("Notes of the last 30 days")) + "</h3>\r\n<p>";
    if (schwach.empty()) {
        s += text::htmlEscape(L("Every note you were asked is read well."));
    } else {
        s += "<b>" + text::htmlEscape(L("Practise these notes")) + ":</b> " +
             text::htmlEscape(weakNotesText(schwach, clefsOf(d.Noten) > 1));
    }
    s += "</p>\r\n";
    if (notenBild)
        s += "<p><img src=\"FortschrittNoten.png\"></p>\r\n<p>" +
             text::htmlEscape(
                 L("Under each note: right answers in percent and the median answer time.")) +
             "</p>\r\n";
    s += "<h3>" + text::htmlEscape(L("Accuracy and median answer time per week")) + "</h3>\r\n";
    s += "<p><img src=\"FortschrittWochen.png\"></p>\r\n";
    s += "<h3>" + text::htmlEscape(L("Examination ratings per lesson")) + "</h3>\r\n";
    s += "<p><img src=\"FortschrittPruefungen.png\"></p>\r\n";
    return s;
}

// The question names the user and the count of answers that would be cleared.
std::string clearQuestion(const std::string& user, size_t answers) {
    return "<table border=\"1\" cellpadding=\"8\" bgcolor=\"#ffe0d0\"><tr><td><b>" +
           text::htmlEscape(L("Clear the whole history of")) + " " + text::htmlEscape(user) + " (" +
           std::to_string(answers) + " " + text::htmlEscape(L("answers")) + ")?</b><br>" +
           text::htmlEscape(L("Press Clear history again to clear it. OK keeps it.")) +
           "</td></tr></table>\r\n";
}
}  // namespace

namespace {
// A "file://" address of a local path: every byte but the unreserved ones and "/" is
// written as %XX, so that blanks and umlauts of a user folder survive.
std::string fileUrl(const std::string& path) {
    // "/" is kept unencoded so the path's separators stay.
    return "file://" + text::percentEncode(path, "/");
}

// Where the CSV lies, with a link that opens its folder in the system's file manager: a
// spreadsheet is where the learner wants it, not as raw text in this window.
std::string csvLine(const std::string& ordner) {
    // ordner is joined to file names directly, here as everywhere in this file, so it ends with
    // its separator.
    return "<p>" + text::htmlEscape(L("The whole history as CSV")) + ": " +
           text::htmlEscape(ordner + "Verlauf.csv") + " &nbsp;<a href=\"" +
           text::htmlEscape(fileUrl(ordner)) + "\">" + text::htmlEscape(L("Open its folder")) +
           "</a></p>\r\n";
}
}  // namespace

// ---- the memory of notes and the daily goal ---------------------------------------------

std::vector<NotenStand> GedaechtnisNoten(const std::vector<GedaechtnisZustand>& noten,
                                         int64_t jetzt) {
    // Gefragt 100 and Richtig as recall times 100 make Treffer give the recall in percent: 0.734
    // gives 73. A review not yet due shows its date shifted by Zeitzone minutes (60,000 ms each),
    // since datum formats UTC.
    std::map<int, NotenStand> bekannt;
    for (const GedaechtnisZustand& z : noten) {
        NotenStand& stand = bekannt[z.Chroma];
        stand.Chroma = z.Chroma;
        stand.Gefragt = 100;
        stand.Richtig = static_cast<int>(Gedaechtnis::Abruf(z, jetzt) * 100);
        const int64_t faellig = Gedaechtnis::Faellig(z);
        stand.Unterschrift =
            faellig <= jetzt
                ? L("due")
                : datum(faellig + static_cast<int64_t>(Verlauf::Zeitzone(faellig)) * 60'000);
    }
    return MitNaturals(bekannt);
}

namespace {
// Streak, today's count against the goal in answers or minutes, and a mark when today's goal is
// reached.
std::string goalSection(const Rueckblick& r, int64_t jetzt) {
    const Tagesziel ziel = Tagesziel::AusEinstellungen();
    const int64_t heute = Verlauf::Tag(jetzt);
    const TagesEintrag tag = Tagesziel::Tag(r.Tage, heute);
    std::string s = "<h3>" + text::htmlEscape(L("Daily goal")) + "</h3>\r\n<p>";
    s += std::to_string(ziel.Serie(r.Tage, heute)) + " " + text::htmlEscape(L("days in a row")) +
         " &middot; " + text::htmlEscape(L("today")) + ": " + std::to_string(ziel.Stand(tag)) +
         " / " + std::to_string(ziel.Ziel) + " " +
         text::htmlEscape(L(ziel.Art == Tagesziel::kAntworten ? "answers a day" : "minutes a day"));
    if (ziel.Erreicht(tag))
        s += " &middot; <b>" + text::htmlEscape(L("Today's goal reached")) + "</b>";
    return s + "</p>\r\n";
}

// No notes, or a picture that could not be written, gives no section at all, so no heading stands
// without its picture.
std::string memorySection(const Rueckblick& r, int64_t jetzt, const std::string& ordner) {
    const std::vector<NotenStand> noten = GedaechtnisNoten(r.Noten, jetzt);
    if (noten.empty() || !zeichneNoten(noten, ordner + "FortschrittGedaechtnis.png")) return "";
    return "<h3>" + text::htmlEscape(L("Memory")) + "</h3>\r\n<p>" +
           text::htmlEscape(L(
               "Each note coloured by how well you will recall it today, with its next review.")) +
           "</p>\r\n<p><img src=\"FortschrittGedaechtnis.png\"></p>\r\n";
}
}  // namespace

// Verlauf::Schreibe runs before Verlauf::Lies, so the read includes what was just written.
void SchreibeFortschritt(const std::string& ordner, const std::string& user, bool loeschenFragen) {
    Verlauf::Schreibe();
    const VerlaufsStand stand = Verlauf::Lies(user);
    const auto& antworten = stand.Antworten;
    const auto& pruefungen = stand.Pruefungen;
    const int64_t jetzt = Verlauf::Jetzt();
    const FortschrittsDaten d = WerteVerlaufAus(antworten, pruefungen, jetzt);
    std::vector<std::string> lektionsNamen;
    // Names follow the map's key order, which zeichnePruefungen also follows for colours and
    // legend; each list has at least one entry, since every key was made by a push_back.
    for (const auto& [key, liste] : d.Pruefungen)
        lektionsNamen.push_back(BuchName(liste.front().Buch) + " · " + L("Lesson") + " " +
                                std::to_string(liste.front().Lektion));

    // False when there are no notes or the picture failed, and the page then leaves the picture
    // out.
    const bool notenBild =
        !d.Noten.empty() && zeichneNoten(d.Noten, ordner + "FortschrittNoten.png");
    zeichneWochen(d.Wochen, jetzt, ordner + "FortschrittWochen.png");
    zeichnePruefungen(d.Pruefungen, lektionsNamen, jetzt, ordner + "FortschrittPruefungen.png");
    // A history that cannot be read gives no CSV: an empty one would pass for the history.
    if (stand.Gelesen)
        Files::writeBytes(ordner + "Verlauf.csv", VerlaufAlsCsv(antworten, pruefungen));

    std::string s =
        "<html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"styles.css\">"
        "</head><body>\r\n";
    s += "<h2>" + text::htmlEscape(L("Progress")) + ": " + text::htmlEscape(user) + "</h2>\r\n";
    // The clearing question stands at the top, before any statistics.
    if (loeschenFragen) s += clearQuestion(user, antworten.size());
    if (!stand.Gelesen)
        s += "<p>" + text::htmlEscape(L("The history cannot be read")) + "</p>\r\n";
    else if (antworten.empty() && pruefungen.empty())
        s += "<p>" +
             text::htmlEscape(L("No answers yet. Practise, and your progress shows here.")) +
             "</p>\r\n";
    else
        s += progressSections(d, notenBild) + StapelTabelle(StapelStaende(antworten, jetzt));
    // Goal and memory sections need a readable history with answers and a readable review state.
    if (stand.Gelesen && !antworten.empty()) {
        const Rueckblick rueckblick = Verlauf::LiesRueckblick(user);
        if (rueckblick.Gelesen)
            s += goalSection(rueckblick, jetzt) + memorySection(rueckblick, jetzt, ordner);
    }
    if (stand.Gelesen) s += csvLine(ordner);
    s += "</body></html>\r\n";
    // A page that cannot be written is only logged; the caller is not told.
    if (!Files::writeBytes(ordner + "Fortschritt.html", s))
        diagnostic() << "progress: cannot write the page in " << ordner;
}
