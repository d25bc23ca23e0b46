#include "app/HomePanel.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

#include "app/MDI.h"
#include "data/Daten.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/LektionsBild.h"
#include "history/Tagesziel.h"
#include "history/Wiederholung.h"
#include "i18n/Sprache.h"
#include "lessons/Lektion.h"
#include "lessons/LektionsBuch.h"
#include "lessons/LektionsDatei.h"
#include "music/ChromaTyp.h"
#include "notation/FliessText.h"
#include "notation/NotenPapier.h"
#include "platform/Ui.h"
#include "settings/IniClass.h"
#include "state/ExerciseState.h"
#include "state/Maus.h"

bool HomePanel::wasPressed = false;

namespace {
// The colours of the result page and the teacher's dashboard.
constexpr Colour kCard{255, 255, 255};
constexpr Colour kLine{227, 221, 208};
constexpr Colour kInk{31, 42, 55};
constexpr Colour kMuted{91, 101, 114};
constexpr Colour kAccent{29, 63, 110};
constexpr Colour kButton{238, 232, 218};
constexpr Colour kGreyed{196, 191, 181};

constexpr int kMargin = 30;
constexpr int kRightColumn = 500;  // the note paper's column: it starts this far from the right

struct Area {
    int x, y, width, height;
};

// The lesson card on the left and the method card above the note paper, whose height was
// measured for its text on the last frame.
Area lessonCard(int width, int height) {
    return {kMargin, kMargin, std::max(300, width - kRightColumn - 2 * kMargin),
            height - 2 * kMargin};
}
Area methodCard(int width, int height) {
    const int paperTop = height - kPaperFoot - NotenPapier::PapierH;
    return {width - kRightColumn, kMargin, 466, std::max(200, paperTop - 2 * kMargin)};
}

void setColour(Canvas& canvas, Colour colour) {
    canvas.setColour(colour.r, colour.g, colour.b);
}

void card(Canvas& canvas, const Area& area) {
    setColour(canvas, kLine);
    canvas.rect(area.x - 1, area.y - 1, area.width + 2, area.height + 2);
    setColour(canvas, kCard);
    canvas.rect(area.x, area.y, area.width, area.height);
}

// The panel's two smaller faces of the paper's font, loaded on first use: drawn at their
// own size, letters keep their spacing (a scaled face rounds every letter's place).
std::shared_ptr<ImageFont> smallFace, buttonFace;

const ImageFont* small() {
    if (!smallFace) smallFace = LadeSchrift("arial.ttf", 17, true);
    return smallFace ? smallFace.get() : ArialNormal.get();
}
const ImageFont* buttonFont() {
    if (!buttonFace) buttonFace = LadeSchrift("arial.ttf", 21, true);
    return buttonFace ? buttonFace.get() : ArialNormal.get();
}

// Text in a face at its own size, shrunk only where it would not fit `room` pixels.
void label(Canvas& canvas, const ImageFont* font, const std::string& text, float x, float y,
           int room) {
    canvas.setFont(font);
    const int width = canvas.textWidth(text);
    const float size = width > room && width > 0 ? room / static_cast<float>(width) : 1.0f;
    canvas.setScale(size, size);
    canvas.text(text, x, y);
    canvas.setScale(1.0f, 1.0f);
}

// The picture of the current lesson's notes, drawn again only when the lesson changes.
const Image* lessonPicture() {
    static std::weak_ptr<Lektion> drawnFor;
    static std::shared_ptr<Image> picture;
    const std::shared_ptr<Lektion>& lektion = Lektion::AktLektion;
    if (!lektion) return nullptr;
    if (drawnFor.lock() != lektion) {
        drawnFor = lektion;
        std::unique_ptr<PixelCanvas> bild = ZeichneLektionsNoten(*lektion);
        picture = bild ? bild->picture("home-lesson") : nullptr;
    }
    return picture.get();
}

void drawButton(Canvas& canvas, const HomePanel::Button& button) {
    const bool enabled = Ui::gui->isMenuEnabled(MDI::Menus[button.tag]);
    const bool ticked = enabled && Ui::gui->isChecked(MDI::Menus[button.tag]);
    setColour(canvas, ticked ? kAccent : kLine);
    canvas.rect(button.x, button.y, button.width, button.height);
    setColour(canvas, ticked ? kAccent : enabled ? kButton : kCard);
    canvas.rect(button.x + 1, button.y + 1, button.width - 2, button.height - 2);
    setColour(canvas, ticked ? kCard : enabled ? kInk : kGreyed);
    // A caption too long for its button breaks into two lines; longer ones shrink.
    const ImageFont* font = buttonFont();
    canvas.setFont(font);
    const int room = button.width - 16;
    std::vector<std::string> lines = FliessZeilen(canvas, button.caption, room);
    if (lines.size() > 2) lines = {button.caption};
    const float step = canvas.textHeight("T") + 8.0f;
    float y = button.y + (button.height - lines.size() * step + 8) / 2;
    for (const std::string& line : lines) {
        const float width = std::min<float>(canvas.textWidth(line), room);
        label(canvas, font, line, button.x + (button.width - width) / 2, y, room);
        y += step;
    }
}

// Wrapped lines in the small face from y downward, as many as fit above `bottom`; the top
// of the line after the last one drawn.
float paragraph(Canvas& canvas, const std::string& text, float x, float y, int room, float bottom) {
    canvas.setFont(small());
    const float step = canvas.textHeight("T") + 8.0f;
    for (const std::string& line : FliessZeilen(canvas, text, room)) {
        if (y + step > bottom) break;
        label(canvas, small(), line, x, y, room);
        y += step;
    }
    return y;
}

// The lesson's texts, read again only when the lesson, its name or the language changes:
// the panel is drawn on every frame.
const std::vector<std::string>& shownLessonLines() {
    static std::weak_ptr<Lektion> readFor;
    static std::string readName;
    static int readLanguage = -1;
    static std::vector<std::string> lines;
    const std::shared_ptr<Lektion>& lektion = Lektion::AktLektion;
    const std::string name = lektion ? lektion->Name : "";
    if (lines.empty() || readFor.lock() != lektion || readName != name ||
        readLanguage != AktSprache) {
        readFor = lektion;
        readName = name;
        readLanguage = AktSprache;
        lines = HomePanel::lessonLines();
    }
    return lines;
}

void drawLesson(Canvas& canvas, const Area& area) {
    const std::vector<std::string>& lines = shownLessonLines();
    const int room = area.width - 40;
    const float x = area.x + 20;
    setColour(canvas, kMuted);
    label(canvas, small(), lines[0], x, area.y + 16, room);
    setColour(canvas, kAccent);
    label(canvas, ArialNormal.get(), lines[1], x, area.y + 42, room);
    setColour(canvas, kMuted);
    label(canvas, small(), lines[2], x, area.y + 80, room);
    // The picture keeps its proportions inside the room between the facts and the buttons,
    // grown to at most 1.4 times the browser's size; the description fills what is left.
    const float buttonsTop = area.y + area.height - 210;
    float y = area.y + 112;
    const Image* picture = lessonPicture();
    if (picture && picture->width() > 0 && picture->height() > 0) {
        const float fit = std::min({1.4f, static_cast<float>(room) / picture->width(),
                                    (buttonsTop - 60 - y) / picture->height()});
        if (fit > 0) {
            setColour(canvas, kCard);
            canvas.imagePart(picture, x + (room - picture->width() * fit) / 2, y,
                             picture->width() * fit, picture->height() * fit, 0, 0,
                             picture->width(), picture->height());
            y += picture->height() * fit;
        }
    }
    setColour(canvas, kInk);
    paragraph(canvas, lines[3], x, y + 16, room, buttonsTop);
}

// The hint for a first start, its last line just above the card's lower edge.
void drawHint(Canvas& canvas, const Area& area) {
    canvas.setFont(small());
    setColour(canvas, kMuted);
    const int room = area.width - 40;
    // With Do Re Mi names the number keys answer too, and the hint says so.
    const std::string hint =
        Lokalisiere(ChromaTyp::IstSolfege() ? "{{HomeHintSolfege}}" : "{{HomeHint}}");
    const float step = canvas.textHeight("T") + 8.0f;
    const size_t count = FliessZeilen(canvas, hint, room).size();
    const float bottom = area.y + area.height - 12;
    paragraph(canvas, hint, area.x + 20, bottom - count * step, room, bottom);
}
// The days in a row and today's part of the goal, quietly under the method buttons; nothing
// for a learner without a day of practice, and nothing until the history is read.
void drawStreak(Canvas& canvas, const Area& area) {
    const std::optional<Rueckblick> r =
        Wiederholung::Bereit(IniClass::Lesen("", "Allgemein", "User"));
    if (!r || !r->Gelesen || r->Tage.empty()) return;
    const Tagesziel ziel = Tagesziel::AusEinstellungen();
    const int64_t heute = Verlauf::Tag(Verlauf::Jetzt());
    const TagesEintrag tag = Tagesziel::Tag(r->Tage, heute);
    std::string text =
        std::to_string(ziel.Serie(r->Tage, heute)) + " " + Lokalisiere("{{days in a row}}") +
        "  ·  " + Lokalisiere("{{today}}") + " " + std::to_string(ziel.Stand(tag)) + " / " +
        std::to_string(ziel.Ziel) + " " +
        Lokalisiere(ziel.Art == Tagesziel::kAntworten ? "{{answers a day}}" : "{{minutes a day}}");
    setColour(canvas, kMuted);
    label(canvas, small(), text, area.x + 20, area.y + area.height - 108, area.width - 40);
}
}  // namespace

bool HomePanel::isShown() {
    return Spiel::SpielMode == Spiel::KeinSpiel && Spiel::CountdownZeit == 0;
}

std::vector<std::string> HomePanel::lessonLines() {
    std::optional<LektionsBuch> buch = LektionsBuch::Aktuelles();
    const std::string book = buch ? buch->Name : Lokalisiere("{{Lesson}}");
    const std::shared_ptr<Lektion>& lektion = Lektion::AktLektion;
    if (!lektion) return {book, Lokalisiere("{{HomeNoLesson}}"), "", ""};
    std::string facts = Lokalisiere(staffNameKey(lektion->System));
    const std::string key = keyNameKey(lektion->Tonart, lektion->Moll);
    if (!key.empty()) facts += "  ·  " + Lokalisiere(key);
    facts += "  ·  " + Lokalisiere("{{Level}}") + " " + std::to_string(lektion->Level);
    const std::string beschreibung =
        IniClass::Lesen(lessonFile(), lessonSection(Lektion::AktLektionNr), "Beschreibung");
    return {book, lektion->Name, facts, beschreibung};
}

std::vector<HomePanel::Button> HomePanel::buttons(int width, int height) {
    std::vector<Button> list;
    const Area lesson = lessonCard(width, height);
    const int stepWidth = (lesson.width - 40 - 2 * 12) / 3;
    const int stepY = lesson.y + lesson.height - 200;
    const struct {
        int tag;
        const char* caption;
    } steps[] = {{MDI::MENU_LEARN, "1. {{Learn and see}}"},
                 {MDI::MENU_PRACTICE, "2. {{Practice}}"},
                 {MDI::MENU_COMPETITION, "3. {{Examination}}"}};
    for (int i = 0; i < 3; ++i)
        list.push_back({steps[i].tag, Lokalisiere(steps[i].caption),
                        lesson.x + 20 + i * (stepWidth + 12), stepY, stepWidth, 72});
    const Area method = methodCard(width, height);
    const struct {
        int tag;
        const char* caption;
    } methods[] = {{MDI::MENU_SINGLE, "{{Single Notes}}"},
                   {MDI::MENU_FLOATING, "{{Scrolling Notes}}"},
                   {MDI::MENU_WORDS, "{{Guess Words German}}"},
                   {MDI::MENU_RHYTHM, "{{Rhythm}}"}};
    const int rows = static_cast<int>(std::size(methods));
    const int rowHeight = std::min(50, (method.height - 150) / rows);
    for (int i = 0; i < rows; ++i)
        list.push_back({methods[i].tag, Lokalisiere(methods[i].caption), method.x + 20,
                        method.y + 52 + i * (rowHeight + 10), method.width - 40, rowHeight});
    list.push_back({MDI::MENU_OPEN, Lokalisiere("{{HomeChooseLesson}}"), method.x + 20,
                    method.y + method.height - 76, method.width - 40, 56});
    return list;
}

void HomePanel::draw(Canvas& canvas) {
    if (!isShown() || !Ui::gui || !MDI::Menus[MDI::MENU_OPEN]) return;
    DrawStateGuard guard(canvas);
    canvas.setBlend(Blend::Alpha);
    canvas.setAlpha(1.0f);
    const Area lesson = lessonCard(canvas.width(), canvas.height());
    const Area method = methodCard(canvas.width(), canvas.height());
    card(canvas, lesson);
    card(canvas, method);
    drawLesson(canvas, lesson);
    drawHint(canvas, lesson);
    setColour(canvas, kMuted);
    label(canvas, small(), Lokalisiere("{{Method}}"), method.x + 20, method.y + 16,
          method.width - 40);
    drawStreak(canvas, method);
    for (const Button& button : buttons(canvas.width(), canvas.height()))
        drawButton(canvas, button);
}

void HomePanel::check() {
    const bool pressed = Maus::MausLinks != 0;
    const bool newPress = pressed && !wasPressed;
    wasPressed = pressed;
    Canvas* canvas = Ui::mainCanvas();
    if (!newPress || !isShown() || !canvas || !MDI::Menus[MDI::MENU_OPEN]) return;
    for (const Button& button : buttons(canvas->width(), canvas->height())) {
        if (!button.contains(Maus::MausX, Maus::MausY)) continue;
        // Posted as the menu posts it, so a button passes the same checks (the name first).
        if (Ui::gui->isMenuEnabled(MDI::Menus[button.tag]))
            Ui::gui->postEvent({EventId::MenuAction, nullptr, button.tag});
        return;
    }
}

void HomePanel::SetzeStartwerte() {
    wasPressed = false;
    smallFace.reset();
    buttonFace.reset();
}
