#pragma once
// The note paper in the lower right corner of the main canvas, with a text that
// cross-fades when it changes.

#include <cstdint>
#include <string>

#include "platform/Canvas.h"

inline constexpr int kPaperHeight = 198;  // the paper's height for a text of up to five lines
inline constexpr int kPaperFoot = 22;     // the room below the paper

struct NotenPapier {
    static std::string PapierText;  // the text to show
    static int PapierX, PapierY;    // its corner, recomputed every frame
    static int PapierH;             // its height, recomputed every frame
    static int64_t PapierTimer;     // end of its cross-fade
    static std::string AltText;     // the text fading out
    static std::string AktText;     // the text shown or fading in

    static void SetzeStartwerte();
};

// Draws the note paper 500 pixels from the canvas's right edge, its foot 22 pixels above the
// canvas's bottom. It is 198 pixels high, and higher where its text needs more lines: the
// card grows upward, so its text is never cut.
void TextPaperGame(Canvas& canvas);

// The paper's height for its text in the current language (the font it measures with is
// set on the canvas).
int paperHeight(Canvas& canvas);
