/*
 * Lets the learner pick a MusicXML score, reads it up to one byte past the score size limit,
 * parses it and, when a part with notes came out, shows a modal window for choosing part, staves
 * and tempo. On Import the piece becomes a pool lesson and a read-through lesson, both saved into
 * free slots of the learner's own book, and the lesson browser opens on the read-through. The
 * gadgets, the parsed piece and its path are static members shared by the event handler and the
 * helpers. FormLoad must have built the window before ZeigeStueck can show it, and SetzeStartwerte
 * empties all of it again.
 */
#include "dialogs/ImportFenster.h"

#include <fstream>
#include <optional>

#include "dialogs/Dialog.h"
#include "dialogs/DialogGadgets.h"
#include "dialogs/LektionenBrowser.h"
#include "i18n/Sprache.h"
#include "lessons/LektionAusStueck.h"
#include "lessons/LektionsBuch.h"
#include "platform/Diagnostics.h"
#include "platform/Ui.h"
#include "settings/IniClass.h"

Gadget* ImportFenster::Window = nullptr;
Gadget* ImportFenster::TitelLabel = nullptr;
Gadget* ImportFenster::PartBox = nullptr;
Gadget* ImportFenster::ObenBox = nullptr;
Gadget* ImportFenster::UntenBox = nullptr;
Gadget* ImportFenster::TempoFeld = nullptr;
Gadget* ImportFenster::TempoZahl = nullptr;
Gadget* ImportFenster::HinweisLabel = nullptr;
Gadget* ImportFenster::ImportKnopf = nullptr;
Gadget* ImportFenster::AbbruchKnopf = nullptr;
// The piece and path last shown; ZeigeStueck sets them only for a piece without error, and choice
// and importChosen read them later.
ImportPiece ImportFenster::Stueck;
std::string ImportFenster::Datei;

namespace {
using F = ImportFenster;
namespace G = DialogGadgets;

constexpr int BREITE = 480, HOEHE = 270;
constexpr int kFreieNoetig = 2;  // the two lessons of a piece
constexpr int kStandardTempo = 80;

// The log always gets the localised text; the message box only appears when a GUI exists.
void tellLearner(const std::string& text) {
    diagnostic() << "import: " << Lokalisiere(text);
    if (Ui::gui) Ui::gui->showMessage(Lokalisiere("{{Import a piece}}"), Lokalisiere(text));
}

std::string fileNameOf(const std::string& pfad) {
    // When the path has no separator, find_last_of gives npos and npos + 1 wraps to 0, so the
    // whole path is returned; "C:\\a\\b.xml" gives "b.xml".
    return pfad.substr(pfad.find_last_of("/\\") + 1);
}

// The staff check boxes show for a part of two staves (a piano part), both ticked.
void fitStaves() {
    const int part = G::selected(F::PartBox);
    const bool zwei = part >= 0 && part < static_cast<int>(F::Stueck.parts.size()) &&
                      F::Stueck.parts[part].staves.size() >= 2;
    G::setVisible(F::ObenBox, zwei);
    G::setVisible(F::UntenBox, zwei);
    // Both boxes are ticked again on every part change, so an unticked staff from another part
    // does not carry over.
    G::setChecked(F::ObenBox, true);
    G::setChecked(F::UntenBox, true);
}

// The file's first `grenze` bytes: a file larger than a score can be is not read whole, and
// the import refuses it by its size. None when the file cannot be opened.
std::optional<std::string> readAtMost(const std::string& pfad, std::size_t grenze) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return std::nullopt;
    // A short file only sets eof and fail, not bad, so it still counts as read; a 10-byte file
    // with a limit of 100 comes back as 10 bytes after the resize.
    std::string bytes(grenze, '\0');
    datei.read(bytes.data(), static_cast<std::streamsize>(grenze));
    if (datei.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(datei.gcount()));
    return bytes;
}

int freeLessonsInOwnBook() {
    int frei = 0;
    for (int nummer = 1; nummer <= 99; ++nummer)
        if (IniClass::Lesen(ownBookFile(), lessonSection(nummer), "Name").empty()) ++frei;
    return frei;
}

ImportWahl choice() {
    ImportWahl wahl;
    wahl.part = G::selected(F::PartBox);
    wahl.tempo = G::stepperValue(F::TempoFeld);
    wahl.fileName = F::Datei;
    // Staves are only filled for a part of two or more staves; a one-staff part leaves the list
    // empty.
    if (wahl.part >= 0 && wahl.part < static_cast<int>(F::Stueck.parts.size()) &&
        F::Stueck.parts[wahl.part].staves.size() >= 2) {
        if (G::isChecked(F::ObenBox)) wahl.staves.push_back(0);
        if (G::isChecked(F::UntenBox)) wahl.staves.push_back(1);
        // The single -1 keeps "no staff ticked" apart from the empty list that one-staff parts
        // carry.
        if (wahl.staves.empty()) wahl.staves = {-1};  // neither: nothing to import
    }
    return wahl;
}

// Saves both lessons in "My lessons" and opens the browser on the read-through. The book
// is checked for room first, so it gets both lessons or neither.
void importChosen() {
    std::string fehler;
    ImportLessons lessons = LektionenAusStueck(F::Stueck, choice(), fehler);
    // A conversion error goes to the hint label and the window stays open, so the learner can
    // change the choice and try again.
    if (!fehler.empty()) {
        G::setText(F::HinweisLabel, fehler);
        diagnostic() << "import: " << fehler;
        return;
    }
    // Room is checked before either save, so a full book never ends up with only one of the two
    // lessons.
    if (freeLessonsInOwnBook() < kFreieNoetig) {
        G::setText(F::HinweisLabel,
                   "{{My lessons has no room for two more lessons. Delete an old lesson first.}}");
        diagnostic() << "import: " << ownBookFile() << " has no room for two lessons";
        return;
    }
    // Passed to both saves; for slot 7 it yields "Lektion User 7".
    auto keinName = [](int nummer) { return "Lektion User " + std::to_string(nummer); };
    const int pool = SaveLektionInFreie(ownBookFile(), lessons.pool, keinName);
    const int lesung = SaveLektionInFreie(ownBookFile(), lessons.readThrough, keinName);
    diagnostic() << "import: " << F::Datei << " saved as lessons " << pool << " and " << lesung
                 << " of " << ownBookFile();
    SchliesseDialog(F::Window);
    // The read-through is preselected only when the switch to the own book succeeded and its save
    // returned a positive number; the search level is reset along with it.
    if (LektionenBrowser::WechsleBuch(kEigenesBuch) && lesung > 0) {
        LektionenBrowser::LastLektionauswahl = lesung;
        LektionenBrowser::SuchLevel = 0;
    }
    std::string meldung = "{{Two lessons are saved in the book “My lessons”:}} " +
                          lessons.readThrough.Name + ", " + lessons.pool.Name + ".";
    const std::string weg = WeggelassenZeile(F::Stueck);
    if (!weg.empty()) meldung += " " + weg;
    tellLearner(meldung);
    LektionenBrowser::Show();
}
}  // namespace

std::string WeggelassenZeile(const ImportPiece& stueck) {
    // With leftOut {"lyrics", "grace notes"} the line reads "{{Left out:}} lyrics, grace notes.".
    if (stueck.leftOut.empty()) return "";
    std::string zeile = "{{Left out:}} ";
    for (size_t i = 0; i < stueck.leftOut.size(); ++i)
        zeile += (i > 0 ? ", " : "") + stueck.leftOut[i];
    return zeile + ".";
}

void ImportFenster::FormLoad() {
    Window =
        G::toolWindow("{{Import a piece}}", G::centredX(BREITE), G::centredY(HOEHE), BREITE, HOEHE);
    G::setBackground(Window, 200, 200, 200);
    TitelLabel = G::label("", 15, 10, 450, 50, Window);
    G::setFont(TitelLabel, 14);
    G::label("{{Part}}:", 15, 72, 110, 24, Window);
    PartBox = G::comboBox(130, 70, 335, 26, Window);
    ObenBox = G::checkBox("{{Upper staff}}", 130, 102, 160, 24, Window);
    UntenBox = G::checkBox("{{Lower staff}}", 300, 102, 160, 24, Window);
    G::label("{{Tempo}}:", 15, 138, 110, 24, Window);
    // The stepper's arrows show no number: the figure stands beside them.
    TempoFeld = G::stepper(130, 136, 32, 26, Window, 20, 240, kStandardTempo);
    TempoZahl = G::label(std::to_string(kStandardTempo), 170, 138, 40, 24, Window);
    G::label("{{quarter notes per minute}}", 212, 138, 253, 24, Window);
    HinweisLabel = G::label("", 15, 170, 450, 48, Window);
    ImportKnopf = G::pushButton("{{Import}}", 255, 232, 100, 26, Window, true);
    AbbruchKnopf = G::pushButton("{{Cancel}}", 365, 232, 100, 26, Window);
    RegistriereDialog(&Window, Event);
}

void ImportFenster::Start() {
    if (!Ui::gui) return;
    const std::string pfad =
        Ui::gui->chooseFile("{{Import a piece}}", "{{MusicXML scores}} (*.musicxml *.xml *.mxl)");
    if (pfad.empty()) return;  // the learner cancelled
    // One byte over the limit is enough for the importer to tell a file that is too large from one
    // exactly at the limit.
    std::optional<std::string> bytes = readAtMost(pfad, musicxml::kMaxScoreBytes + 1);
    if (!bytes) {
        tellLearner("{{The file cannot be read:}} " + fileNameOf(pfad));
        return;
    }
    ZeigeStueck(ImportiereMusicXml(*bytes, fileNameOf(pfad)), pfad);
}

bool ImportFenster::ZeigeStueck(ImportPiece stueck, const std::string& datei) {
    // A parse without an error but also without parts is turned into an error, so the window never
    // opens with an empty part list.
    if (stueck.error.empty() && stueck.parts.empty())
        stueck.error = "{{The file holds no part with notes.}}";
    if (!stueck.error.empty()) {
        tellLearner(fileNameOf(datei) + ": " + stueck.error);
        return false;
    }
    // The piece is stored before the window check; without FormLoad having run, nothing is shown
    // and false is returned.
    Stueck = std::move(stueck);
    Datei = datei;
    if (!Window) return false;
    std::string titel = Stueck.title.empty() ? fileNameOf(datei) : Stueck.title;
    // The movement is added only when it differs from the title, and the composer goes on a second
    // line.
    if (!Stueck.movement.empty() && Stueck.movement != Stueck.title)
        titel += " - " + Stueck.movement;
    if (!Stueck.composer.empty()) titel += "\n" + Stueck.composer;
    G::setText(TitelLabel, titel);
    G::clearItems(PartBox);
    for (size_t i = 0; i < Stueck.parts.size(); ++i) {
        const std::string& name = Stueck.parts[i].name;
        G::addItem(PartBox, name.empty() ? "{{Part}} " + std::to_string(i + 1) : name);
    }
    // Selecting the first part and calling fitStaves shows the staff boxes for that part before
    // the modal loop starts.
    G::select(PartBox, 0);
    fitStaves();
    G::setText(HinweisLabel, WeggelassenZeile(Stueck));
    ZeigeModal(Window);
    return true;
}

void ImportFenster::Event(const ::Event& event) {
    Gadget* source = event.source;
    if (source == PartBox) {
        fitStaves();
    } else if (source == TempoFeld) {
        G::setText(TempoZahl, std::to_string(G::stepperValue(TempoFeld)));
    } else if (source == ImportKnopf) {
        importChosen();
    } else if (source == AbbruchKnopf) {
        SchliesseDialog(Window);
    }
}

void ImportFenster::SetzeStartwerte() {
    // Puts every static back to its starting state: no gadgets, no piece, no path.
    Window = TitelLabel = PartBox = ObenBox = UntenBox = TempoFeld = TempoZahl = HinweisLabel =
        nullptr;
    ImportKnopf = AbbruchKnopf = nullptr;
    Stueck = ImportPiece{};
    Datei.clear();
}
