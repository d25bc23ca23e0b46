/*
 * Wraps the platform GUI held in Ui::gui into builders and accessors that dialogs call in layout
 * words. Every function first checks that the GUI, and where one is passed the gadget, exist, so a
 * dialog built without a platform gets nullptr gadgets and each later call on them does nothing.
 * Windows are created hidden; dialogWindow centres itself and reserves the toolbar's height above
 * the client area, and clientTop hands dialogs that same offset so their controls start below the
 * bar. Steppers, sliders, progress bars and HTML views are created first and then given their
 * range, value or link behaviour.
 */
#include "dialogs/DialogGadgets.h"

#include "data/Daten.h"
#include "platform/Gui.h"
#include "platform/Ui.h"

namespace DialogGadgets {

namespace {
// dialogWindow adds this to the requested height and clientTop returns it, so the two stay in step
// only while both read this constant.
constexpr int kToolbarHeight = 40;  // 32-pixel icons and the bar's margins
// A titled group's inner panel starts this far down and is this much shorter than the frame.
constexpr int kGroupTitle = 18;     // the title line of a titled group

Gui* gui() {
    return Ui::gui;
}

// Every gadget but windows and canvases is created here; without a GUI the answer is nullptr,
// which callers pass on or test before any further GUI call.
Gadget* make(GadgetClass kind, int x, int y, int width, int height, Gadget* parent,
             const std::string& caption = "", int style = 0) {
    return gui() ? gui()->createGadget(kind, x, y, width, height, parent, caption, style) : nullptr;
}

// Only Hidden maps to a style bit; Shown uses the platform's default style 0.
int styleOf(Visibility visibility) {
    return visibility == Visibility::Hidden ? GadgetStyle::Hidden : 0;
}

// The range is set only when creation succeeded, so a failed creation returns nullptr without
// touching the GUI again.
Gadget* ranged(GadgetClass kind, int x, int y, int width, int height, Gadget* parent, int low,
               int high) {
    Gadget* gadget = make(kind, x, y, width, height, parent);
    if (gadget) gui()->setRange(gadget, low, high);
    return gadget;
}
}  // namespace

// The window stands centred with the toolbar counted in: on a 1920 x 1080 desktop a 600 x 400
// client gives x = (1920 - 600) / 2 = 660 and y = (1080 - 400 - 40) / 2 = 320, and the window is
// created 440 high. It has no owner; ZeigeModal sets one when it shows the window.
Gadget* dialogWindow(const std::string& title, int width, int height) {
    if (!gui()) return nullptr;
    const int x = (gui()->desktopWidth() - width) / 2;
    const int y = (gui()->desktopHeight() - height - kToolbarHeight) / 2;
    return gui()->createWindow(title, x, y, width, height + kToolbarHeight, nullptr,
                               WindowStyle::TitleBar | WindowStyle::Hidden);
}

Gadget* toolWindow(const std::string& title, int x, int y, int width, int height) {
    if (!gui()) return nullptr;
    return gui()->createWindow(
        title, x, y, width, height, nullptr,
        WindowStyle::TitleBar | WindowStyle::ToolWindow | WindowStyle::Hidden);
}

Gadget* plainWindow(const std::string& title, int x, int y, int width, int height) {
    if (!gui()) return nullptr;
    return gui()->createWindow(title, x, y, width, height, nullptr, WindowStyle::Hidden);
}

// 0 without a GUI; negative when the window is wider than the desktop.
int centredX(int width) {
    return gui() ? (gui()->desktopWidth() - width) / 2 : 0;
}

int centredY(int height) {
    return gui() ? (gui()->desktopHeight() - height) / 2 : 0;
}

void setBackground(Gadget* gadget, int red, int green, int blue) {
    if (gadget && gui()) gui()->setBackground(gadget, red, green, blue);
}

void setFont(Gadget* gadget, int points) {
    if (gadget && gui()) gui()->setFont(gadget, points);
}

// The window is ignored: every window gets the toolbar height, though toolWindow and plainWindow
// reserve no such room.
int clientTop(Gadget*) {
    return kToolbarHeight;
}

// The bar is always 600 wide. The strip is cut into equal cells of width strip width / icons, e.g.
// a 256-pixel strip with 8 icons gives 32-pixel cells; with icons 0 or less it is set uncut, and
// without a bar or a strip no picture is set.
Gadget* toolbar(const std::string& member, int icons, Gadget* window) {
    Gadget* bar = make(GadgetClass::Toolbar, 0, 0, 600, kToolbarHeight, window);
    std::shared_ptr<Image> strip = LadeBild(member);
    if (strip && icons > 0) strip->cutIntoCells(strip->width() / icons, strip->height(), icons);
    if (bar && strip) gui()->setPicture(bar, strip);
    return bar;
}

// The toolbar's value is the icon of its last action; -1 without a toolbar or GUI.
int toolbarIcon(Gadget* toolbar) {
    return toolbar && gui() ? gui()->value(toolbar) : -1;
}

Gadget* page(int x, int y, int width, int height, Gadget* parent) {
    return make(GadgetClass::Panel, x, y, width, height, parent, "", GadgetStyle::Sunken);
}

Gadget* panel(int x, int y, int width, int height, Gadget* parent, Visibility visibility) {
    return make(GadgetClass::Panel, x, y, width, height, parent, "", styleOf(visibility));
}

Gadget* canvas(int x, int y, int width, int height, Gadget* parent) {
    return gui() ? gui()->createCanvas(x, y, width, height, parent) : nullptr;
}

// Without a caption the frame itself is returned and controls go straight into it. With one, an
// inner panel is returned, e.g. a 200-high group gives a 182-high panel at y 18, so callers must
// place controls in the returned gadget, not in the frame.
Gadget* group(const std::string& caption, int x, int y, int width, int height, Gadget* parent) {
    Gadget* frame = make(GadgetClass::Panel, x, y, width, height, parent, caption);
    if (caption.empty() || !frame) return frame;
    // The controls of a titled group start below its title.
    return make(GadgetClass::Panel, 0, kGroupTitle, width, height - kGroupTitle, frame);
}

// A plain panel carrying the image; setPicture does nothing when the panel could not be made.
Gadget* picture(std::shared_ptr<Image> image, int x, int y, int width, int height, Gadget* parent) {
    Gadget* panel = make(GadgetClass::Panel, x, y, width, height, parent);
    setPicture(panel, std::move(image));
    return panel;
}

void setPicture(Gadget* picture, std::shared_ptr<Image> image) {
    if (picture && gui()) gui()->setPicture(picture, std::move(image));
}

Gadget* radio(const std::string& caption, int x, int y, int width, int height, Gadget* parent) {
    return make(GadgetClass::RadioButton, x, y, width, height, parent, caption);
}

Gadget* checkBox(const std::string& caption, int x, int y, int width, int height, Gadget* parent) {
    return make(GadgetClass::CheckBox, x, y, width, height, parent, caption);
}

Gadget* pushButton(const std::string& caption, int x, int y, int width, int height, Gadget* parent,
                   bool isDefault) {
    return make(GadgetClass::Button, x, y, width, height, parent, caption,
                isDefault ? GadgetStyle::Default : 0);
}

// Alignment chooses one style bit (Left is 0) and Sunken is ORed onto it.
Gadget* label(const std::string& caption, int x, int y, int width, int height, Gadget* parent,
              Align align, bool sunken) {
    int style = align == Align::Centre  ? GadgetStyle::Centred
                : align == Align::Right ? GadgetStyle::RightAligned
                                        : 0;
    if (sunken) style |= GadgetStyle::Sunken;
    return make(GadgetClass::Label, x, y, width, height, parent, caption, style);
}

Gadget* textField(int x, int y, int width, int height, Gadget* parent, Visibility visibility) {
    return make(GadgetClass::TextField, x, y, width, height, parent, "", styleOf(visibility));
}

Gadget* textArea(int x, int y, int width, int height, Gadget* parent, Visibility visibility) {
    return make(GadgetClass::TextArea, x, y, width, height, parent, "", styleOf(visibility));
}

void setKeyFilter(Gadget* field, std::function<bool(int keyCode, int character)> filter) {
    if (field && gui()) gui()->setKeyFilter(field, std::move(filter));
}

Gadget* comboBox(int x, int y, int width, int height, Gadget* parent) {
    return make(GadgetClass::ComboBox, x, y, width, height, parent);
}

// The range is set before the value; both only when the stepper exists.
Gadget* stepper(int x, int y, int width, int height, Gadget* parent, int low, int high, int value) {
    Gadget* gadget = make(GadgetClass::Stepper, x, y, width, height, parent);
    if (gadget) {
        gui()->setRange(gadget, low, high);
        gui()->setValue(gadget, value);
    }
    return gadget;
}

Gadget* listBox(int x, int y, int width, int height, Gadget* parent) {
    return make(GadgetClass::ListBox, x, y, width, height, parent);
}

Gadget* slider(int x, int y, int width, int height, Gadget* parent, int low, int high) {
    return ranged(GadgetClass::Slider, x, y, width, height, parent, low, high);
}

Gadget* progressBar(int x, int y, int width, int height, Gadget* parent, int low, int high) {
    return ranged(GadgetClass::ProgressBar, x, y, width, height, parent, low, high);
}

Gadget* htmlView(int x, int y, int width, int height, Gadget* parent, bool followLinks) {
    Gadget* view = make(GadgetClass::HtmlView, x, y, width, height, parent);
    if (view) gui()->setFollowLinks(view, followLinks);
    return view;
}

// Checked state is the gadget's value 1 or 0; isChecked tests for exactly 1, so any other value
// reads as unchecked.
void setChecked(Gadget* gadget, bool checked) {
    if (gadget && gui()) gui()->setValue(gadget, checked ? 1 : 0);
}

bool isChecked(Gadget* gadget) {
    return gadget && gui() && gui()->value(gadget) == 1;
}

void setEnabled(Gadget* gadget, bool enabled) {
    if (gadget && gui()) gui()->setEnabled(gadget, enabled);
}

void setVisible(Gadget* gadget, bool visible) {
    if (gadget && gui()) gui()->setVisible(gadget, visible);
}

void setText(Gadget* gadget, const std::string& text) {
    if (gadget && gui()) gui()->setText(gadget, text);
}

std::string text(Gadget* gadget) {
    return gadget && gui() ? gui()->text(gadget) : "";
}

void clearItems(Gadget* combo) {
    if (combo && gui()) gui()->clearItems(combo);
}

void addItem(Gadget* combo, const std::string& item) {
    if (combo && gui()) gui()->addItem(combo, item);
}

int itemCount(Gadget* combo) {
    return combo && gui() ? gui()->itemCount(combo) : 0;
}

std::string itemText(Gadget* combo, int index) {
    return combo && gui() ? gui()->itemText(combo, index) : "";
}

// A combo or list selection uses the same value channel as sliders and check boxes.
void select(Gadget* combo, int index) {
    if (combo && gui()) gui()->setValue(combo, index);
}

int selected(Gadget* combo) {
    return combo && gui() ? gui()->value(combo) : -1;
}

// Missing gadgets give 0 here and in value, unlike selected and toolbarIcon, which give -1.
int stepperValue(Gadget* stepper) {
    return stepper && gui() ? gui()->value(stepper) : 0;
}

int value(Gadget* gadget) {
    return gadget && gui() ? gui()->value(gadget) : 0;
}

void setValue(Gadget* gadget, int value) {
    if (gadget && gui()) gui()->setValue(gadget, value);
}

}  // namespace DialogGadgets
