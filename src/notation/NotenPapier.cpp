#include "notation/NotenPapier.h"

#include <algorithm>

#include "data/Daten.h"
#include "i18n/Sprache.h"
#include "notation/FliessText.h"
#include "notation/KreuzBlende.h"
#include "platform/Clock.h"

std::string NotenPapier::PapierText;
int NotenPapier::PapierX = 0;
int NotenPapier::PapierY = 0;
int NotenPapier::PapierH = kPaperHeight;
int64_t NotenPapier::PapierTimer = 0;
std::string NotenPapier::AltText;
std::string NotenPapier::AktText;

// The project's version, from CMake.
#ifndef LESMORA_VERSION
#error "LESMORA_VERSION is set by CMakeLists.txt for this file"
#endif

namespace {
constexpr int kPaperWidth = 466;
constexpr int kTextInset = 30, kTextWidth = 400;  // the text's margin left and top; its width
constexpr int kTextFoot = 24;  // below the last line, whose box holds its descenders already

int linesOf(const Canvas& canvas, const std::string& text) {
    return text.empty() ? 0 : static_cast<int>(FliessZeilen(canvas, text, kTextWidth).size());
}
}  // namespace

int paperHeight(Canvas& canvas) {
    canvas.setFont(ArialNormal.get());
    // The text fading out counts too: the card does not shrink under it.
    const bool fading = NotenPapier::PapierTimer > Runtime::millisecs();
    const std::string shown = Lokalisiere(NotenPapier::PapierText);
    const std::string& fadingOut = fading ? NotenPapier::AltText : std::string();
    const int lineHeight = canvas.textHeight("T");
    // The texts change a few times a minute: they are wrapped again only then, not each frame.
    static std::string measured;
    static int height = kPaperHeight;
    std::string key =
        shown + '\0' + NotenPapier::AktText + '\0' + fadingOut + '\0' + std::to_string(lineHeight);
    if (key == measured) return height;
    const int lines = std::max({linesOf(canvas, shown), linesOf(canvas, NotenPapier::AktText),
                                linesOf(canvas, fadingOut)});
    measured = std::move(key);
    height = std::max(kPaperHeight, kTextInset + lines * lineHeight + kTextFoot);
    return height;
}

void NotenPapier::SetzeStartwerte() {
    PapierText = "{{PaperWelcome}} " LESMORA_VERSION "||{{PaperGreeting}}";
    PapierX = PapierY = 0;
    PapierH = kPaperHeight;
    PapierTimer = 0;
    AltText.clear();
    AktText.clear();
}

void TextPaperGame(Canvas& canvas) {
    NotenPapier::PapierH = paperHeight(canvas);
    NotenPapier::PapierX = canvas.width() - 500;
    NotenPapier::PapierY = canvas.height() - kPaperFoot - NotenPapier::PapierH;
    canvas.setBlend(Blend::Alpha);
    canvas.setAlpha(1.0f);
    // A card as the result page and the dashboard draw theirs: white on a thin line.
    const float x = static_cast<float>(NotenPapier::PapierX);
    const float y = static_cast<float>(NotenPapier::PapierY);
    canvas.setColour(227, 221, 208);
    const float height = static_cast<float>(NotenPapier::PapierH);
    canvas.rect(x - 1, y - 1, kPaperWidth + 2, height + 2);
    canvas.setColour(255, 255, 255);
    canvas.rect(x, y, kPaperWidth, height);
    canvas.setColour(31, 42, 55);
    // Unlike a text block, an empty paper text keeps the old one.
    KreuzBlende(canvas, NotenPapier::AltText, NotenPapier::AktText, NotenPapier::PapierTimer,
                Lokalisiere(NotenPapier::PapierText),
                static_cast<float>(NotenPapier::PapierX + kTextInset),
                static_cast<float>(NotenPapier::PapierY + kTextInset), kTextWidth);
}
