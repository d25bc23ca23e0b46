#include "notation/Note.h"

#include <algorithm>

#include "data/Daten.h"
#include "music/ChromaTyp.h"
#include "music/Schluessel.h"
#include "notation/NotenFenster.h"
#include "platform/Diagnostics.h"
#include "state/ExerciseState.h"

std::shared_ptr<Image> Note::NotenBild;
std::shared_ptr<Image> Note::BalkenBild;
std::shared_ptr<Note> Note::Vornote;
std::function<NotenFenster*()> Note::HauptFenster;
std::function<bool()> Note::ZweiHandLektion;

namespace {

NotenFenster* mainStaff() {
    return Note::HauptFenster ? Note::HauptFenster() : nullptr;
}

bool twoHandLesson() {
    return Note::ZweiHandLektion && Note::ZweiHandLektion();
}

// A value that is no pitch is a rest: above 100 in the lower staff, and it keeps a value
// above 90 once the 100 is taken off.
bool restInLowerStaff(int chroma) {
    return chroma > 100;
}

int restValue(int chroma) {
    return chroma > 100 ? chroma - 100 : chroma;
}

}  // namespace

void Note::StartUp() {
    NotenBild = LadeBild("Noten.png", 60, 140, 18);
    BalkenBild = LadeBild("Balken.png", 80, 120, 10);
}

void Note::SetzeStartwerte() {
    NotenBild.reset();
    BalkenBild.reset();
    Vornote.reset();
    HauptFenster = nullptr;
    ZweiHandLektion = nullptr;
}

int Note::CreateMe(int chroma, int lang, float x, const std::array<int, 9>& /*vorzeichen*/,
                   int taktPos) {
    if (chroma < 0) return 0;
    Aktiv = 1;
    ChromaEcht = chroma;
    Name = ChromaTyp::Name(chroma);
    X = x;
    TaktPos = taktPos;
    Lang = lang;
    placePitch(chroma);
    VorZeichen = 0;
    if (!IstPauseWert()) decideAccidental();
    Hals = Y >= 13 ? 1 : 0;
    BalkenNr = 0;
    if (!IstPauseWert() && Lang == 1) IstEineAchtel();
    chooseCell();
    makeRoomAfterFlag();
    Vornote = weak_from_this().lock();
    if (!Vornote)
        diagnostic() << "note: a note placed outside a shared pointer cannot be beamed to";
    return VorZeichen;
}

// Staff step, pitch and staff of the chroma value; a value that is no pitch is a rest.
// Its clef says whether it stands in the upper or the lower staff.
void Note::placePitch(int chroma) {
    const bool pitch = ChromaTyp::isPitch(chroma);
    System = pitch ? SchluesselVon(chroma).Unten : (restInLowerStaff(chroma) ? 1 : 0);
    ChromaPos = pitch ? ChromaOhneSchluessel(chroma) : restValue(chroma);
    Y = IstPauseWert() ? 30 : ChromaTyp::Y(chroma);
    EchtMidi = IstPauseWert() ? 0 : ChromaTyp::Midi(chroma);
}

// An accidental right after an up-stem flag needs room: the note and the write position
// of the main staff move on.
void Note::makeRoomAfterFlag() {
    if (!Vornote || Vornote->BildNr != kAchtelHoch || VorZeichen == 0) return;
    X += 20;
    if (NotenFenster* staff = mainStaff()) staff->SchreibX += 20;
}

// What the bar already holds at this step decides what must be printed; a printed
// accidental holds from then on for the rest of the bar.
void Note::decideAccidental() {
    const int own = ChromaTyp::Vorzeichen(ChromaEcht);
    NotenFenster* staff = mainStaff();
    const int valid = staff ? staff->FrageVersetzung(Y, System) : 0;
    if (valid == own) return;
    if (staff) staff->SetzeVersetzung(Y, System, own);
    VorZeichen = own == 0 ? 3 : own;
}

void Note::IstEineAchtel() {
    const bool secondOfBeat = TaktPos % 2 == 1;
    const bool afterEighth = Vornote && Vornote->Lang == 1 && !Vornote->IstPause();
    const int d = afterEighth ? Y - Vornote->Y : 99;
    if (secondOfBeat && d >= -4 && d <= 4) {
        Hals = Vornote->Y + Y > 25 ? 1 : 0;
        Vornote->Hals = Hals;
        BalkenNr = d == 0 ? 8 : d > 0 ? d - 1 : 3 - d;
        BildNr = kViertelHoch + Hals;
        Vornote->BildNr = kViertelHoch + Hals;
    } else {
        BildNr = kAchtelHoch + Hals;
        BalkenNr = kKeinBalken;
    }
}

void Note::chooseCell() {
    if (IstPauseWert()) {
        BildNr = Lang == 2   ? kViertelPause
                 : Lang == 4 ? kHalbePause
                 : Lang == 8 ? kGanzePause
                             : kLeer;
        return;
    }
    switch (Lang) {
        case 8:
            BildNr = kGanze;
            break;
        case 4:
            BildNr = kHalbeHoch + Hals;
            break;
        case 1:
            break;  // the eighth-note rule chose it
        default:    // a quarter, and any length without a symbol of its own
            BildNr = kViertelHoch + Hals;
            break;
    }
}

float Note::cellTop(int abstand) const {
    const int y0 = System == 1 ? abstand : 0;
    return static_cast<float>(y0 + 171 - 10 * Y);
}

void Note::DrawOne(Canvas& canvas, float scale, int abstand, int systeme) const {
    DrawStateGuard guard(canvas);
    canvas.setBlend(Blend::Alpha);
    canvas.setAlpha(Aktiv == 0 ? 0.45f : 1.0f);
    canvas.setColour(1, 1, 1);
    const float x = X * scale;
    if (IstPause()) {
        const int y0 = System == 1 ? abstand : 0;
        canvas.image(NotenBild.get(), x, static_cast<float>(y0 + 41) * scale, BildNr);
        return;
    }
    const float top = cellTop(abstand);
    if (ErrorCheck == 1) {
        // A note answered wrongly stands on a red mark until it is answered rightly.
        DrawStateGuard mark(canvas);
        canvas.setColour(230, 40, 40);
        canvas.setAlpha(Aktiv == 0 ? 0.25f : 0.55f);
        canvas.oval((KopfX() - 6) * scale, (top + 57) * scale, 36, 26);
    }
    if (VorZeichen > 0)
        canvas.image(NotenBild.get(), accidentalX() * scale, top * scale, VorZeichen + 8);
    if (Stapel) {
        if (IstStapelFuehrer()) {
            drawStackLedgers(canvas, scale, abstand);
            drawStackStem(canvas, scale, abstand);
        }
        drawStackHead(canvas, scale, abstand);
    } else {
        DrawHilfsLinien(canvas, scale, abstand);
        drawBeam(canvas, scale, top);
        canvas.image(NotenBild.get(), x, top * scale, BildNr);
    }

    // A stack on one staff shows one rest in the other; one over both staves none.
    const bool restDrawer = !Stapel || (IstStapelFuehrer() && !Stapel->BeideSysteme);
    if (restDrawer && systeme == 3 && Spiel::AktGrade != Spiel::Lernen && !twoHandLesson()) {
        const int cell = restCellForOtherStaff();
        const int y = System == 1 ? 41 : abstand + 41;
        canvas.setAlpha(0.5f);
        canvas.image(NotenBild.get(), x, static_cast<float>(y) * scale, cell);
    }
}

int Note::restCellForOtherStaff() const {
    switch (Lang) {
        case 2:
            return kViertelPause;
        case 4:
            return kHalbePause;
        case 8:
            return kGanzePause;
        case 1:
            return TaktPos % 2 == 0 ? kViertelPause : kLeer;
        default:
            return kLeer;
    }
}

void Note::DrawHilfsLinien(Canvas& canvas, float scale, int abstand) const {
    if (Y >= 8 && Y <= 18) return;
    const int y0 = System == 1 ? abstand : 0;
    const bool whole = BildNr == kGanze;
    const float width = static_cast<float>(static_cast<int>((whole ? 50 : 40) * scale));
    const float left = (X - (whole ? 5 : 8)) * scale;
    auto ledger = [&](int step) {
        canvas.rect(left, static_cast<float>(y0 + 240 - 10 * step) * scale, width, 1);
    };
    DrawStateGuard guard(canvas);
    canvas.setScale(1, 1);
    if (Y < 8)
        for (int step = 7; Y <= step; step -= 2) ledger(step);
    else
        for (int step = 19; step <= Y; step += 2) ledger(step);
}

namespace {
// Pixel geometry of "Noten.png" at scale 1: a head spans 24 pixels from its cell's left edge
// and rows 59 to 79; an up-stem stands at 21 to 23 over rows 0 to 58, a down-stem at 0 to 2
// over rows 80 to 139.
constexpr float kKopfVersatz = 21;   // a head beside the stem: heads meet on the stem
constexpr float kGanzeVersatz = 32;  // a whole note's head beside the other
constexpr float kSpalte = 20;        // one column of accidentals
constexpr int kKopfOben = 59, kKopfHoehe = 20;
constexpr int kHalsOben = 59, kHalsUnten = 80, kHalsLang = 60;
constexpr float kHalsBreit = 3;
}  // namespace

float Note::KopfX() const {
    if (!Stapel || Stapel->Bild.Seite.size() <= static_cast<size_t>(StapelIndex) ||
        Stapel->Bild.Seite[StapelIndex] == 0)
        return X;
    if (!Stapel->MitHals) return X + kGanzeVersatz;
    return Stapel->Bild.Hals == 0 ? X + kKopfVersatz : X - kKopfVersatz;
}

// A single note's accidental stands 20 pixels before its head; a stack's in its column, and
// clear of a head set left of a down-stem.
float Note::accidentalX() const {
    if (!Stapel || Stapel->Bild.Spalte.size() <= static_cast<size_t>(StapelIndex)) return X - 20;
    const StapelBild& bild = Stapel->Bild;
    const int spalte = std::max(0, bild.Spalte[StapelIndex]);
    return X - 20 - kSpalte * static_cast<float>(spalte) - (bild.LinksVersetzt ? kKopfVersatz : 0);
}

void Note::drawBeam(Canvas& canvas, float scale, float top) const {
    if (Lang != 1 || TaktPos % 2 != 1 || BalkenNr > 8) return;
    const bool up = Hals == 0;
    canvas.image(BalkenBild.get(), X * scale + 1 - (up ? 53 : 75), (top + (up ? -56 : 75)) * scale,
                 BalkenNr);
}

// A head alone, cut from the down-stem cell of its kind (whose stem hangs below the head).
void Note::drawStackHead(Canvas& canvas, float scale, int abstand) const {
    const float top = cellTop(abstand);
    if (!Stapel->MitHals) {
        canvas.image(NotenBild.get(), KopfX() * scale, top * scale, kGanze);
        return;
    }
    const int cell = Lang == 4 ? kHalbeHoch + 1 : kViertelHoch + 1;
    int sx = 0, sy = 0;
    NotenBild->cellOrigin(cell, sx, sy);
    canvas.imagePart(NotenBild.get(), KopfX() * scale, (top + kKopfOben) * scale, 60, kKopfHoehe,
                     sx, sy + kKopfOben, 60, kKopfHoehe);
}

// The stem from the farthest head to the stem's usual length past this head (with the flag
// of a lone eighth), and the beam to the stack before.
void Note::drawStackStem(Canvas& canvas, float scale, int abstand) const {
    if (!Stapel->MitHals || !NotenBild) return;
    const StapelBild& bild = Stapel->Bild;
    const bool up = bild.Hals == 0;
    const int hals = up ? 0 : 1;
    const int cell = Lang == 4                      ? kHalbeHoch + hals
                     : Lang == 1 && !Stapel->Balken ? kAchtelHoch + hals
                                                    : kViertelHoch + hals;
    const float top = cellTop(abstand);
    const float fernTop = top - 10.0f * static_cast<float>(Stapel->Koepfe[bild.Fern].Y - Y);
    int sx = 0, sy = 0;
    NotenBild->cellOrigin(cell, sx, sy);
    if (up) {
        canvas.imagePart(NotenBild.get(), X * scale, top * scale, 60, kHalsOben, sx, sy, 60,
                         kHalsOben);
        canvas.rect((X + kKopfVersatz) * scale, (top + kHalsOben) * scale, kHalsBreit,
                    fernTop + 69 - (top + kHalsOben));
    } else {
        canvas.imagePart(NotenBild.get(), X * scale, (top + kHalsUnten) * scale, 60, kHalsLang, sx,
                         sy + kHalsUnten, 60, kHalsLang);
        canvas.rect(X * scale, (fernTop + 69) * scale, kHalsBreit,
                    top + kHalsUnten - (fernTop + 69));
    }
    reachMiddleLine(canvas, scale, abstand, top);
    drawStackBeam(canvas, scale, abstand);
}

// A stack far outside the staff reaches with its stem at least to the middle line, as an
// engraver draws it; a flag or a beam keeps the stem's usual length.
void Note::reachMiddleLine(Canvas& canvas, float scale, int abstand, float top) const {
    if (Lang == 1) return;
    const float mitte = static_cast<float>((System == 1 ? abstand : 0) + 240 - 10 * 13);
    if (Stapel->Bild.Hals == 0 && top > mitte)
        canvas.rect((X + kKopfVersatz) * scale, mitte * scale, kHalsBreit, top - mitte + 1);
    else if (Stapel->Bild.Hals == 1 && top + 139 < mitte)
        canvas.rect(X * scale, (top + 138) * scale, kHalsBreit, mitte - (top + 138));
}

// The beam of a pair drawn from stem end to stem end, however far apart the room for
// accidentals and heads beside the stems has set the two.
void Note::drawStackBeam(Canvas& canvas, float scale, int abstand) const {
    const std::shared_ptr<Note> vorher = Stapel->BalkenVorher.lock();
    if (BalkenNr > 8 || !vorher) return;
    const bool up = Stapel->Bild.Hals == 0;
    auto stemEnd = [&](const Note& note) {
        int y = note.Y;
        if (note.Stapel) y = note.Stapel->Koepfe[note.Stapel->Bild.Fuehrer].Y;
        const float top = static_cast<float>((note.System == 1 ? abstand : 0) + 171 - 10 * y);
        return up ? top : top + 139;
    };
    const float x1 = vorher->X + (up ? kKopfVersatz : 0), x2 = X + (up ? kKopfVersatz : 0) + 3;
    const float y1 = stemEnd(*vorher), y2 = stemEnd(*this);
    constexpr float kDicke = 8;
    DrawStateGuard guard(canvas);
    canvas.setScale(1, 1);
    const float left = x1 * scale, right = x2 * scale;
    for (float px = left; px < right; px += 1) {
        const float y = y1 + (y2 - y1) * (px - left) / std::max(1.0f, right - left);
        canvas.rect(px, (up ? y : y - kDicke) * scale, 1, kDicke * scale);
    }
}

// The stack's ledger lines, drawn once for all its heads; a line reaches under the heads
// beside the stem where they need it.
void Note::drawStackLedgers(Canvas& canvas, float scale, int abstand) const {
    const StapelBild& bild = Stapel->Bild;
    if (bild.Linien.empty()) return;
    const int y0 = System == 1 ? abstand : 0;
    const bool whole = !Stapel->MitHals;
    const float versatz = whole ? kGanzeVersatz : kKopfVersatz;
    DrawStateGuard guard(canvas);
    canvas.setScale(1, 1);
    for (const StapelLinie& linie : bild.Linien) {
        float left = X - (whole ? 5 : 8);
        float width = whole ? 50 : 40;
        if (linie.Breit) {
            width += versatz;
            if (!whole && bild.Hals == 1) left -= versatz;
        }
        canvas.rect(left * scale, static_cast<float>(y0 + 240 - 10 * linie.Y) * scale,
                    static_cast<float>(static_cast<int>(width * scale)), 1);
    }
}

void Note::Stapeln(const std::vector<std::shared_ptr<Note>>& koepfe,
                   const std::shared_ptr<Note>& vorher) {
    bool oben = false, unten = false;
    for (const auto& kopf : koepfe)
        if (kopf && !kopf->IstPauseWert()) (kopf->System == 1 ? unten : oben) = true;
    for (int system : {0, 1}) {
        std::vector<std::shared_ptr<Note>> teil;
        for (const auto& kopf : koepfe)
            if (kopf && !kopf->IstPauseWert() && kopf->System == system) teil.push_back(kopf);
        if (teil.empty()) continue;
        auto stapel = std::make_shared<NotenStapel>();
        stapel->MitHals = teil.front()->Lang != 8;
        stapel->BeideSysteme = oben && unten;
        for (size_t i = 0; i < teil.size(); ++i) {
            teil[i]->Stapel = stapel;
            teil[i]->StapelIndex = static_cast<int>(i);
            stapel->Koepfe.push_back({teil[i]->Y, teil[i]->VorZeichen});
        }
        const int balken =
            stapel->BeideSysteme ? kKeinBalken : beamToPrevious(*stapel, teil, vorher);
        stapel->Bild =
            SetzeStapel(stapel->Koepfe, stapel->Balken ? stapel->Bild.Hals : -1, stapel->MitHals);
        for (const auto& kopf : teil) {
            kopf->Hals = stapel->Bild.Hals;
            kopf->BalkenNr = kKeinBalken;
            kopf->BildNr = kopf->Lang == 8                      ? kGanze
                           : kopf->Lang == 4                    ? kHalbeHoch + kopf->Hals
                           : kopf->Lang == 1 && !stapel->Balken ? kAchtelHoch + kopf->Hals
                                                                : kViertelHoch + kopf->Hals;
        }
        teil[stapel->Bild.Fuehrer]->BalkenNr = balken;
    }
}

namespace {
int outerStep(const std::vector<StapelKopf>& koepfe, int hals) {
    int y = koepfe.front().Y;
    for (const StapelKopf& k : koepfe) y = hals == 0 ? std::max(y, k.Y) : std::min(y, k.Y);
    return y;
}
}  // namespace

// The second eighth of a beat beams to the eighth before it when their stem ends lie at
// most four steps apart; both then turn their stems the way the heads farthest from the
// middle line of both ask. Returns the beam cell (9 none) and sets the pair's direction.
int Note::beamToPrevious(NotenStapel& stapel, const std::vector<std::shared_ptr<Note>>& teil,
                         const std::shared_ptr<Note>& vorher) {
    const Note& erste = *teil.front();
    if (erste.Lang != 1 || erste.TaktPos % 2 != 1 || !vorher || vorher->Lang != 1 ||
        vorher->IstPause() || vorher->System != erste.System ||
        (vorher->Stapel && vorher->Stapel->BeideSysteme))
        return kKeinBalken;
    const std::vector<StapelKopf> davor =
        vorher->Stapel ? vorher->Stapel->Koepfe : std::vector<StapelKopf>{{vorher->Y, 0}};
    std::vector<StapelKopf> paar = davor;
    paar.insert(paar.end(), stapel.Koepfe.begin(), stapel.Koepfe.end());
    const int hals = StapelHals(paar);
    const int d = outerStep(stapel.Koepfe, hals) - outerStep(davor, hals);
    if (d < -4 || d > 4) return kKeinBalken;
    stapel.Balken = true;
    stapel.Bild.Hals = hals;
    stapel.BalkenVorher = vorher;
    if (vorher->Stapel) {
        vorher->Stapel->Balken = true;
        vorher->Stapel->Bild = SetzeStapel(vorher->Stapel->Koepfe, hals, true);
    }
    vorher->Hals = hals;
    vorher->BildNr = kViertelHoch + hals;
    return d == 0 ? 8 : d > 0 ? d - 1 : 3 - d;
}
