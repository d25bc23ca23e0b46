#include "notation/NotenPapier.h"

#include "data/Daten.h"
#include "i18n/Sprache.h"
#include "notation/KreuzBlende.h"

std::string NotenPapier::PapierText;
int NotenPapier::PapierX = 0;
int NotenPapier::PapierY = 0;
int64_t NotenPapier::PapierTimer = 0;
std::string NotenPapier::AltText;
std::string NotenPapier::AktText;

// The project's version, from CMake.
#ifndef LESMORA_VERSION
#error "LESMORA_VERSION is set by CMakeLists.txt for this file"
#endif

void NotenPapier::SetzeStartwerte() {
    PapierText = "{{PaperWelcome}} " LESMORA_VERSION "||{{PaperGreeting}}";
    PapierX = PapierY = 0;
    PapierTimer = 0;
    AltText.clear();
    AktText.clear();
}

void TextPaperGame(Canvas& canvas) {
    canvas.setFont(ArialNormal.get());
    NotenPapier::PapierX = canvas.width() - 500;
    NotenPapier::PapierY = canvas.height() - 220;
    canvas.setBlend(Blend::Alpha);
    canvas.setAlpha(1.0f);
    // A card as the result page and the dashboard draw theirs: white on a thin line.
    const float x = static_cast<float>(NotenPapier::PapierX);
    const float y = static_cast<float>(NotenPapier::PapierY);
    canvas.setColour(227, 221, 208);
    canvas.rect(x - 1, y - 1, 468, 200);
    canvas.setColour(255, 255, 255);
    canvas.rect(x, y, 466, 198);
    canvas.setColour(31, 42, 55);
    // Unlike a text block, an empty paper text keeps the old one.
    KreuzBlende(canvas, NotenPapier::AltText, NotenPapier::AktText, NotenPapier::PapierTimer,
                Lokalisiere(NotenPapier::PapierText), static_cast<float>(NotenPapier::PapierX + 30),
                static_cast<float>(NotenPapier::PapierY + 30), 400);
}
