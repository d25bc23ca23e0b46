// The clef sheet "Schluessel.png": the C clef for alto and tenor and the treble and bass
// clefs an octave lower, in cells like those of the note sheet.
#pragma once

#include <QImage>

namespace picturegen {

namespace clefcell {
inline constexpr int W = 60;
inline constexpr int H = 140;
inline constexpr int COUNT = 4;
// Cell numbers.
inline constexpr int ALTO = 0, TENOR = 1, TREBLE_8VB = 2, BASS_8VB = 3;
// The staff window draws every cell where it draws the note sheet's clefs: the C clefs and
// the treble 8vb clef at y 43, where the middle line (row 110) is cell row 67 and the fourth
// line (row 90) cell row 47; the bass 8vb clef at SystemDistanz + 52, like the bass clef.
inline constexpr double ALTO_C_LINE = 110.5 - 43.0;
inline constexpr double TENOR_C_LINE = 90.5 - 43.0;
}  // namespace clefcell

QImage makeClefSheet();

}  // namespace picturegen
