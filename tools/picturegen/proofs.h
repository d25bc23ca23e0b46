// Proof pictures for looking at the generated pictures; never part of the archive.
#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace picturegen {

// A grand staff drawn the way the staff window draws it, from the note and beam sheets.
QImage makeStaffProof(const QImage& notes, const QImage& beams, const QImage& shadow);

// Every clef of the note and clef sheets on its own staff, with notes on and around its
// reference line, at the zooms 0.5, 0.75, 1 and 1.5, scaled the way the staff window
// scales its pictures.
QImage makeClefProof(const QImage& notes, const QImage& clefs);

// Two proofs one above the other.
QImage stacked(const QImage& top, const QImage& bottom);

// All pictures side by side with their names and sizes.
QImage makeContactSheet(const std::vector<std::pair<QString, QImage>>& pictures);

// The four-octave keyboard with one key of every overlay kind pressed, drawn at the
// positions the on-screen piano uses.
QImage makeKeyboardProof();

// The button field with names, highlight and octave rings drawn where the field draws
// them, and the click zones outlined.
QImage makeButtonFieldProof();

// The circle of fifths with its click boxes outlined.
QImage makeCircleProof();

}  // namespace picturegen
