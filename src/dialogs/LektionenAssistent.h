#pragma once
// The lesson wizard: a window that walks through the steps of making a new lesson (key,
// accidentals, staves or clef, the notes on a four-octave choice keyboard, a preview, the largest
// interval, the end conditions, hands, level, title and description) and saves it into
// the working lesson file and into the learner's own book.
//
// Where what is:
//   WizardSteps.cpp          the step table: one row per step (its text, what it shows, its
//                            default and option lines, what Continue stores and where Continue
//                            and Back lead), and the entry, Continue, Back and press that read
//                            it; WizardSteps.h says what a row holds
//   WizardWindow.cpp         the window: its gadgets, opening, events, drawing the canvas
//   ChoiceKeyboard.cpp       the choice keyboard: the keys offered, the hit test, the notes
//                            the chosen keys spell, the key state bars
//   PreviewStaves.cpp        the preview of the chosen notes on one or two staves
//   LektionenAssistent.cpp   the wizard's state, the two-hand test and the save

#include <array>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/Canvas.h"
#include "platform/Events.h"
#include "platform/Gadget.h"

class Image;
class NotenFenster;
class TextTyp;

// The wizard's steps. A step's number is its place on the progress bar, (number + 1) of 41,
// which is why the numbers leave gaps.
enum class WizardStep {
    Welcome = 0,
    Key = 1,
    Accidentals = 2,
    Staves = 3,
    Clef = 5,                    // one staff in the alto, tenor, treble 8vb or bass 8vb clef
    BassScale = 10,              // bass keyboard: the scale notes (and naturals)
    BassFirstAccidentals = 11,   // bass keyboard: the key's first accidental kind
    BassSecondAccidentals = 12,  // bass keyboard: the other accidental kind
    TrebleScale = 14,            // the same three for the treble
    TrebleFirstAccidentals = 15,
    TrebleSecondAccidentals = 16,
    ClefScale = 17,  // the same three for the clef chosen in the clef step
    ClefFirstAccidentals = 18,
    ClefSecondAccidentals = 19,
    Preview = 20,
    Stacks = 21,  // single notes, or intervals or chords asked as one question
    Interval = 22,
    Time = 23,
    RightAnswers = 24,
    WrongAnswers = 25,
    Hands = 26,
    StackSpan = 28,  // the largest span of a stack; a span the staff cannot show is refused
    Level = 30,
    Title = 31,
    Save = 38,
    Done = 40,
};
// Writes the step's number (for test messages and diagnostics).
std::ostream& operator<<(std::ostream& out, WizardStep step);

struct LektionenAssistent {
    static constexpr int BUT_OK = 0, BUT_BACK = 1, BUT_HELP = 2;

    // ---- The window and its gadgets; none until FormLoad --------------------------------
    static Gadget* Window;    // the tool window "Create lesson", 800 x 440, shown modal
    static Gadget* Canvas;    // the drawing canvas; all wizard coordinates are its pixels
    static Gadget* TextBox;   // the lesson description, shown only in the title step
    static Gadget* NameBox;   // the lesson title, shown only in the title step
    static Gadget* Panel;     // holds the slider, shown only in the slider steps
    static Gadget* Scroller;  // the slider of the time and answer-count steps
    static std::array<Gadget*, 13> Button;  // BUT_OK (Continue), BUT_BACK, BUT_HELP
    static Gadget* Progress;                // the progress bar, (AssiStep + 1) of 41
    static int WasIstZuSehen;               // the mode ShowAs was given; 0 is the wizard
    // The preview staves of the preview step: A always, B when the notes need two rows.
    static std::shared_ptr<NotenFenster> WahlNoten_A, WahlNoten_B;
    // The clef step's small staves, one per clef it offers (alto, tenor, treble 8vb, bass
    // 8vb), each in the chosen key.
    static std::array<std::shared_ptr<NotenFenster>, 4> SchluesselBilder;

    // ---- The wizard's state; it keeps its values from one opening to the next ------------
    static WizardStep AssiStep;  // the step shown
    static int LastAssiStep;     // the last step's number (40): the progress bar's end
    // The single choice of the step: the index of the chosen text line, -1 for none.
    static int AssiSelected;
    // The accidentals step's marks by text line (6 sharps, 8 flats, 10 naturals); entries
    // 0 to 21 are cleared at every step entry.
    static std::array<int, 100> AssiMultiSelected;
    // The step text; the line under the mouse is the learner's choice. Made at each opening.
    static std::unique_ptr<TextTyp> AssiText;
    static int AssiTonart;  // the key, 0 to 11 without 6 (semitones of the tonic above C)
    // Sharps, flats and naturals allowed (0 or 1), as the accidentals step leaves them.
    static int AssiKreuze, AssiBees, AssiAufl;
    // The staves: 1 treble, 2 bass, 3 both; 4 to 7 one staff in the alto, tenor, treble 8vb
    // or bass 8vb clef.
    static int AssiSystem;
    static int AssiOktave;     // always 0; saved as the lesson's Oktave
    static int AssiIntervall;  // the largest interval code: 4, 7, 11, 14, 22 or 999
    static int AssiZeit;       // playing time in seconds
    static int AssiRichtig;    // right answers that end the exercise
    static int AssiFalsch;     // wrong answers allowed
    static int AssiHand;       // 1 two-handed, 0 one hand
    static int AssiLevel;      // difficulty 1 to 5
    // The stack step's choice: 0 single notes, 1 intervals, 2 major and minor triads,
    // 3 triads and their inversions, 4 seventh chords and their inversions.
    static int AssiStapelWahl;
    // What the lesson saves of it: 0 single notes, 1 intervals, 2 chords; the kinds its notes
    // build ("maj|min"; empty: every kind), the inversions ("0|1|2") and the largest span in
    // semitones.
    static int AssiStapel, AssiSpanne;
    static std::string AssiStapelArten, AssiUmkehrungen;
    // Why the span step refused the last Continue, as language tokens; empty when it did not.
    static std::string StapelMeldung;
    // Each key of the choice keyboard by semitones above its lowest C (0 to 48 drawn):
    // 0 not offered, 1 offered, 2 chosen.
    static std::array<int, 50> AssiKlavier;
    static int AktEditorVorzeichen;  // the keyboard step's kind: 0 scale notes, 1 sharps, 2 flats
    // 1 at each chosen chroma value: 0 to 99 treble, 100 to 199 bass, 200 to 599 the other
    // clefs (their hundreds are the clef number).
    static std::array<int, 600> AssiNoten;
    // The chosen chroma values, each followed by "|": bass ascending, then treble ascending,
    // then those of the other clefs ascending.
    static std::string AssiNotenString;
    static std::shared_ptr<Image> WahlKlavier;      // the four-octave keyboard picture
    static std::string AssiName, AssiBeschreibung;  // the lesson's title and description
    // What the last page says beside "Ready": the book and name the lesson was saved
    // under, or why it could not be kept.
    static std::string Meldung;

    // ---- The window (WizardWindow.cpp) ---------------------------------------------------
    static void FormLoad();
    static void ShowAs(int was, const std::string& text);
    static void Event(const ::Event& event);
    // Draws the step's marks, the choice keyboard or the preview staves over the text.
    static void ShowAssistent(::Canvas& canvas);
    // Draws the wizard's canvas while its window is active (the tick calls it).
    static void Zeichnen();
    // Clears the canvas, draws the step text and ShowAssistent, and shows the frame.
    static void MaleCanvas();

    // ---- The steps (WizardSteps.cpp) -----------------------------------------------------
    // Step entry: clears the marks, then sets the text, the default and the gadgets of
    // AssiStep as its row says.
    static void AssiLektion();
    // Continue: stores the choice of AssiStep and moves to the step its row names.
    static void LektionWeiterschalten();
    // Back: moves to the step AssiStep's row names.
    static void Zurueck();
    // A press on the canvas at the pointer position Maus::MausX, Maus::MausY: a key of the
    // choice keyboard, or an option line as the step's row reads it.
    static void MausEvent();
    // The accidental kind a keyboard step offers for the chosen key and accidentals:
    // 0 scale notes, 1 sharps, 2 flats.
    static int KindOfStep(WizardStep step);
    // The step text as it is now, localised; empty before the first opening.
    static std::string SchrittText();

    // ---- The choice keyboard (ChoiceKeyboard.cpp) -----------------------------------------
    // Fills AssiKlavier with the keys offered: clef 1 bass, 2 treble; kind as KindOfStep.
    static void SetErlaubte(int clef, int kind);
    // The same for any clef by its number (music/Schluessel.h): the keys of its written
    // range. Key 0 is the C of the clef's lowest octave block.
    static void SetErlaubteImSchluessel(int nummer, int kind);
    // The clef number whose notes the keyboard of step `step` chooses; -1 outside them.
    static int SchluesselDerTastatur(WizardStep step);
    // Hit test and toggle at the pointer; the key index, 0 when nothing was hit.
    static int SelectAusWahlKlavier();
    // Turns the chosen keys of keyboard step `step` into chroma values in AssiNoten and
    // rebuilds AssiNotenString.
    static void ErlaubteNotenAusEditorKlavierErstellen(WizardStep step, int key);
    // Draws the key state bars.
    static void MaleErlaubte(::Canvas& canvas);
    // A key played on a MIDI keyboard: in a keyboard step it toggles that key.
    static void MidiTaste(int midiNote);

    // ---- The preview staves (PreviewStaves.cpp) --------------------------------------------
    static void BuildAssiNoten();
    static void DrawAssiNoten(::Canvas& canvas);
    // The clef step's small staves: made at its entry, drawn beside their option lines.
    static void BuildSchluesselBilder();
    static void DrawSchluesselBilder(::Canvas& canvas);

    // ---- State and save (LektionenAssistent.cpp) -------------------------------------------
    // 1 when the chosen notes allow a two-handed lesson (4 bass and 5 treble notes).
    static int GenugZweiHand();
    // Stores the stack choice for a span of `spanne` semitones: the kinds the chosen notes
    // build within it. False, with StapelMeldung saying why, when the span is wider than a
    // staff shows, some chord of a kind is wider than the span, or the notes build none.
    static bool StapelUebernehmen(int spanne);
    // Clears the marks 0 to 21 and the single choice; the start of every step entry.
    static void ResetMultiSelected();
    // The description box's key filter: drops "=" and Enter.
    static bool TextFilter(int keyCode, int character);
    // Saves the lesson the wizard holds (the Continue of the save step).
    static void Speichern();

    static void SetzeStartwerte();
};
