/*
 * Implements the platform's windowing interface with nothing on screen, for tests. Each gadget is
 * a HeadlessGadget owned by the gadgets vector, and its state sits in plain fields that the
 * setters write and the getters read back. Events come only from the queue: waitEvent pops it and
 * reports false once it is empty. The test-facing acts (click, type, choose, slide, pressEscape
 * and the others) stand in for the user. They check that the gadget is shown and enabled up its
 * parent chain, change its state as the real widget would, move focus and post the events the
 * interface promises. The HTML view keeps a list of pages with the index historyAt and reads the
 * current page's file into pageText.
 */
#include "platform/HeadlessGui.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/Image.h"

// Each gadget is owned through a unique_ptr, so its address stays the same when the vector grows,
// and the pointer handed out holds until freeGadget erases it.
HeadlessGadget* HeadlessGui::make(GadgetClass gadgetClass, Gadget* parent) {
    gadgets.push_back(std::make_unique<HeadlessGadget>(gadgetClass, parent));
    return gadgets.back().get();
}

Gadget* HeadlessGui::createWindow(const std::string& title, int x, int y, int width, int height,
                                  Gadget* parent, int style) {
    auto* window = make(GadgetClass::Window, parent);
    window->title = title;
    window->shape = {x, y, width, height};
    // A window made with the Hidden style stays invisible until setVisible; isShown then treats
    // every gadget inside it as hidden too.
    window->visible = (style & WindowStyle::Hidden) == 0;
    window->style = style;
    return window;
}

Gadget* HeadlessGui::createCanvas(int x, int y, int width, int height, Gadget* parent) {
    auto* canvas = make(GadgetClass::Canvas, parent);
    canvas->shape = {x, y, width, height};
    canvas->canvas = std::make_unique<RecordingCanvas>(width, height);
    return canvas;
}

Canvas* HeadlessGui::canvasOf(Gadget* canvas) {
    return canvas ? record(canvas)->canvas.get() : nullptr;
}

void HeadlessGui::setShape(Gadget* gadget, int x, int y, int width, int height) {
    if (!gadget) return;
    record(gadget)->shape = {x, y, width, height};
    // Keeps the recording canvas the same size as the gadget's new shape.
    if (record(gadget)->canvas) record(gadget)->canvas->resize(width, height);
}

GadgetShape HeadlessGui::shape(Gadget* gadget) {
    return gadget ? record(gadget)->shape : GadgetShape{};
}

void HeadlessGui::setTitle(Gadget* window, const std::string& title) {
    if (window) record(window)->title = title;
}

void HeadlessGui::setVisible(Gadget* gadget, bool visible) {
    if (gadget) record(gadget)->visible = visible;
}

void HeadlessGui::setEnabled(Gadget* gadget, bool enabled) {
    if (gadget) record(gadget)->enabled = enabled;
}

// Only focus changes, because there is no window to raise; a null gadget clears focus.
void HeadlessGui::activate(Gadget* gadget) {
    focus = gadget;
}

void HeadlessGui::redraw(Gadget* gadget) {
    if (gadget) ++record(gadget)->redraws;
}

void HeadlessGui::freeGadget(Gadget* gadget) {
    // Clearing focus first keeps focusedGadget from returning the pointer that is about to be
    // freed.
    if (focus == gadget) focus = nullptr;
    std::erase_if(gadgets, [gadget](const auto& owned) { return owned.get() == gadget; });
}

Gadget* HeadlessGui::createMenu(const std::string& caption, int tag, Gadget* parent) {
    auto* menu = make(GadgetClass::Menu, parent);
    menu->title = caption;
    menu->tag = tag;
    return menu;
}

void HeadlessGui::setChecked(Gadget* menu, bool checked) {
    if (menu) record(menu)->checked = checked;
}

bool HeadlessGui::isChecked(Gadget* menu) {
    return menu && record(menu)->checked;
}

void HeadlessGui::setMenuEnabled(Gadget* menu, bool enabled) {
    if (menu) record(menu)->enabled = enabled;
}

bool HeadlessGui::isMenuEnabled(Gadget* menu) {
    return menu && record(menu)->enabled;
}

bool HeadlessGui::waitEvent(Event& event) {
    // An empty queue ends the test's event loop instead of blocking, since no later event can
    // arrive.
    if (queue.empty()) return false;
    event = queue.front();
    queue.pop_front();
    return true;
}

// Returns the first menu in creation order with this tag, or null when there is none.
HeadlessGadget* HeadlessGui::menuWithTag(int tag) {
    for (auto& gadget : gadgets)
        if (gadget->gadgetClass() == GadgetClass::Menu && gadget->tag == tag) return gadget.get();
    return nullptr;
}

Gadget* HeadlessGui::createGadget(GadgetClass gadgetClass, int x, int y, int width, int height,
                                  Gadget* parent, const std::string& caption, int style) {
    auto* gadget = make(gadgetClass, parent);
    gadget->shape = {x, y, width, height};
    gadget->title = caption;
    gadget->style = style;
    gadget->visible = (style & GadgetStyle::Hidden) == 0;
    // Lists and toolbars start with -1, meaning nothing is selected or pressed yet.
    if (gadgetClass == GadgetClass::ComboBox || gadgetClass == GadgetClass::ListBox ||
        gadgetClass == GadgetClass::Toolbar)
        gadget->value = -1;
    return gadget;
}

void HeadlessGui::setText(Gadget* gadget, const std::string& text) {
    if (gadget) record(gadget)->title = text;
}

std::string HeadlessGui::text(Gadget* gadget) {
    return gadget ? record(gadget)->title : "";
}

void HeadlessGui::setToolTip(Gadget* gadget, const std::string& tip) {
    if (gadget) record(gadget)->toolTip = tip;
}

void HeadlessGui::setValue(Gadget* gadget, int value) {
    if (!gadget) return;
    auto* g = record(gadget);
    switch (g->gadgetClass()) {
        case GadgetClass::CheckBox:
            g->value = value ? 1 : 0;
            break;
        case GadgetClass::RadioButton:
            // Ticking one radio button clears every radio button with the same parent, this one
            // included, before it is set to 1. Setting 0 leaves the others alone.
            if (value) {
                for (auto& other : gadgets)
                    if (other->gadgetClass() == GadgetClass::RadioButton &&
                        other->parent() == g->parent())
                        other->value = 0;
            }
            g->value = value ? 1 : 0;
            break;
        case GadgetClass::ComboBox:
        case GadgetClass::ListBox:
            // An index outside the items becomes -1: with three items, setValue(5) gives -1.
            g->value = value >= 0 && value < static_cast<int>(g->items.size()) ? value : -1;
            break;
        case GadgetClass::Slider:
        case GadgetClass::Stepper:
        case GadgetClass::ProgressBar:
            // Range 0..100 turns 150 into 100. Taking the max keeps clamp's lower bound no greater
            // than its upper bound, so a range given as 10..0 pins every value to 10.
            g->value = std::clamp(value, g->minimum, std::max(g->minimum, g->maximum));
            break;
        default:
            g->value = value;
    }
}

int HeadlessGui::value(Gadget* gadget) {
    return gadget ? record(gadget)->value : 0;
}

void HeadlessGui::setRange(Gadget* gadget, int minimum, int maximum) {
    if (!gadget) return;
    record(gadget)->minimum = minimum;
    record(gadget)->maximum = maximum;
    // Setting the old value again pulls it into the new range: a value of 80 under setRange(0, 50)
    // becomes 50.
    setValue(gadget, record(gadget)->value);
}

void HeadlessGui::addItem(Gadget* list, const std::string& text, const std::string& data) {
    if (list) record(list)->items.emplace_back(text, data);
}

void HeadlessGui::clearItems(Gadget* list) {
    if (!list) return;
    record(list)->items.clear();
    // With no items left, any old selection would point past the end, so the selection returns to
    // none.
    record(list)->value = -1;
}

int HeadlessGui::itemCount(Gadget* list) {
    return list ? static_cast<int>(record(list)->items.size()) : 0;
}

std::string HeadlessGui::itemText(Gadget* list, int index) {
    if (!list || index < 0 || index >= itemCount(list)) return "";
    return record(list)->items[index].first;
}

std::string HeadlessGui::itemData(Gadget* list, int index) {
    if (!list || index < 0 || index >= itemCount(list)) return "";
    return record(list)->items[index].second;
}

void HeadlessGui::setPicture(Gadget* gadget, std::shared_ptr<const Image> picture) {
    if (gadget) record(gadget)->picture = std::move(picture);
}

void HeadlessGui::setFont(Gadget* gadget, int points) {
    if (gadget) record(gadget)->fontPoints = points;
}

void HeadlessGui::setBackground(Gadget* gadget, int red, int green, int blue) {
    // Packs the colour as 0xRRGGBB: 255, 128, 0 gives 0xFF8000.
    if (gadget) record(gadget)->background = (red << 16) | (green << 8) | blue;
}

void HeadlessGui::setKeyFilter(Gadget* gadget, KeyFilter filter) {
    if (gadget) record(gadget)->keyFilter = std::move(filter);
}

namespace {
std::string fileOfPage(const std::string& page) {
    // Takes the text before the first '#'. Without a '#', find gives npos, and substr then keeps
    // the whole string.
    return page.substr(0, page.find('#'));
}

// The path of a "file://" address, its %XX escapes decoded.
std::string decodedFilePath(const std::string& url) {
    std::string path;
    for (size_t i = 7; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size()) {
            path += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += url[i];
        }
    }
    return path;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Returns nullopt for a file that cannot be opened, so callers can tell it apart from an empty
    // file.
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
}  // namespace

void HeadlessGui::showPage(HeadlessGadget* view) {
    // Strips the anchor, so "a.html#x" reads a.html. An unreadable file leaves pageText empty.
    auto bytes = readWholeFile(fileOfPage(view->history[view->historyAt]));
    view->pageText = bytes ? *bytes : "";
}

bool HeadlessGui::loadFile(Gadget* view, const std::string& path) {
    // Every check runs before history changes, so a folder or an unreadable file leaves the view
    // as it was.
    if (!view || std::filesystem::is_directory(path) || !readWholeFile(path)) return false;
    auto* g = record(view);
    // On an empty view historyAt is -1, and resize(0) keeps nothing. At entry 1 of three, resize
    // keeps two entries and the push makes historyAt 2.
    g->history.resize(g->historyAt + 1);  // a new page drops the pages ahead
    g->history.push_back(path);
    g->historyAt = static_cast<int>(g->history.size()) - 1;
    showPage(g);
    return true;
}

std::string HeadlessGui::currentPage(Gadget* view) {
    // historyAt stays below zero until the first page is loaded.
    if (!view || record(view)->historyAt < 0) return "";
    return record(view)->history[record(view)->historyAt];
}

void HeadlessGui::goBack(Gadget* view) {
    // Moves only the index and keeps the entries, so goForward can return to them.
    if (!view || record(view)->historyAt <= 0) return;
    --record(view)->historyAt;
    showPage(record(view));
}

void HeadlessGui::goForward(Gadget* view) {
    if (!view || record(view)->historyAt + 1 >= static_cast<int>(record(view)->history.size()))
        return;
    ++record(view)->historyAt;
    showPage(record(view));
}

void HeadlessGui::setFollowLinks(Gadget* view, bool follow) {
    if (view) record(view)->followLinks = follow;
}

bool HeadlessGui::clickLink(Gadget* view, const std::string& href) {
    // A refused link or an empty address leaves the view alone and reports that it was not
    // followed.
    if (!view || !record(view)->followLinks || href.empty()) return false;
    // A local folder goes to the system's file manager, as on the real platform.
    if (href.rfind("file://", 0) == 0 && std::filesystem::is_directory(decodedFilePath(href))) {
        openUrl(href);
        return false;
    }
    if (href.find("://") != std::string::npos) return false;
    std::string shown = fileOfPage(currentPage(view));
    std::string target;
    // Shown "/docs/a.html#x": href "#y" gives "/docs/a.html#y", "b.html" gives "/docs/b.html", and
    // "/c.html" is taken as it is. With no '/' in the shown path, npos + 1 wraps to 0 and the
    // folder is empty.
    if (href[0] == '#') {
        target = shown + href;
    } else {
        std::string folder = shown.substr(0, shown.rfind('/') + 1);
        target = href[0] == '/' ? href : folder + href;
    }
    // The target's file must be readable before history changes, so a broken link leaves the view
    // as it was.
    if (!readWholeFile(fileOfPage(target))) return false;
    auto* g = record(view);
    g->history.resize(g->historyAt + 1);
    g->history.push_back(target);
    g->historyAt = static_cast<int>(g->history.size()) - 1;
    showPage(g);
    return true;
}

bool HeadlessGui::isShown(Gadget* gadget) {
    // A gadget counts as shown only when it and every ancestor are visible. A null gadget passes,
    // because the loop never runs.
    for (; gadget; gadget = gadget->parent())
        if (!record(gadget)->visible) return false;
    return true;
}

// Acts can reach only what a user could: the gadget must be shown, and it and all its ancestors
// must be enabled.
bool HeadlessGui::isReachable(Gadget* gadget) {
    if (!gadget || !isShown(gadget)) return false;
    for (; gadget; gadget = gadget->parent())
        if (!record(gadget)->enabled) return false;
    return true;
}

Gadget* HeadlessGui::windowOf(Gadget* gadget) {
    while (gadget && gadget->gadgetClass() != GadgetClass::Window) gadget = gadget->parent();
    return gadget;
}

Gadget* HeadlessGui::defaultButton(Gadget* window) {
    // Returns the first Default-style button in creation order whose window is this one.
    for (auto& gadget : gadgets)
        if (gadget->gadgetClass() == GadgetClass::Button &&
            (gadget->style & GadgetStyle::Default) && windowOf(gadget.get()) == window)
            return gadget.get();
    return nullptr;
}

Gadget* HeadlessGui::findByCaption(Gadget* window, const std::string& caption) {
    // Compares the caption as it was kept, with any "{{key}}" tokens, not as translated. Windows
    // are skipped, and the first match in creation order wins.
    for (auto& gadget : gadgets)
        if (gadget->gadgetClass() != GadgetClass::Window && gadget->title == caption &&
            windowOf(gadget.get()) == window)
            return gadget.get();
    return nullptr;
}

bool HeadlessGui::click(Gadget* gadget) {
    if (!isReachable(gadget)) return false;
    focus = gadget;
    auto* g = record(gadget);
    // A button only posts. A check box toggles its field directly. A radio button goes through
    // setValue, so its group is cleared. Any other class posts nothing.
    switch (g->gadgetClass()) {
        case GadgetClass::Button:
            break;
        case GadgetClass::CheckBox:
            g->value = g->value ? 0 : 1;
            break;
        case GadgetClass::RadioButton:
            setValue(gadget, 1);
            break;
        default:
            return false;
    }
    postEvent({EventId::GadgetAction, gadget});
    return true;
}

bool HeadlessGui::type(Gadget* gadget, const std::string& text) {
    if (!isReachable(gadget)) return false;
    auto* g = record(gadget);
    if (g->gadgetClass() != GadgetClass::TextField && g->gadgetClass() != GadgetClass::TextArea)
        return false;
    focus = gadget;
    // "ab\n" typed into a field whose window has a reachable default OK button appends "ab" and
    // posts one GadgetAction for OK.
    for (char typed : text) {
        bool isReturn = typed == '\n' || typed == '\r';
        int character = isReturn ? '\r' : static_cast<unsigned char>(typed);
        // The key code is the upper-cased character and the character stays as typed: 'a' gives
        // key code 'A' and character 'a'. Both '\n' and '\r' count as Return.
        int keyCode = isReturn ? Key::Return : std::toupper(static_cast<unsigned char>(typed));
        // A key the filter drops changes nothing and presses no button.
        if (g->keyFilter && !g->keyFilter(keyCode, character)) continue;
        if (!isReturn) {
            g->title += typed;
        } else if (g->gadgetClass() == GadgetClass::TextArea) {
            g->title += '\n';
        } else if (Gadget* button = defaultButton(windowOf(gadget));
                   button && isReachable(button)) {
            postEvent({EventId::GadgetAction, button});
        }
    }
    return true;
}

bool HeadlessGui::choose(Gadget* list, int index) {
    if (!isReachable(list) || index < 0 || index >= itemCount(list)) return false;
    bool isList = list->gadgetClass() == GadgetClass::ListBox;
    if (!isList && list->gadgetClass() != GadgetClass::ComboBox) return false;
    focus = list;
    record(list)->value = index;
    // A list box posts GadgetSelect and a combo box posts GadgetAction, which matches what each
    // class reports for a chosen item.
    postEvent({isList ? EventId::GadgetSelect : EventId::GadgetAction, list});
    return true;
}

bool HeadlessGui::doubleClick(Gadget* list, int index) {
    if (!list || list->gadgetClass() != GadgetClass::ListBox || !choose(list, index)) return false;
    // Because choose runs first, the activation follows its selection: GadgetSelect, then
    // GadgetAction.
    postEvent({EventId::GadgetAction, list});
    return true;
}

bool HeadlessGui::pressEscape(Gadget* window) {
    if (!window || window->gadgetClass() != GadgetClass::Window || !isShown(window)) return false;
    const int style = record(window)->style;
    // A menu bar marks the main window. A titled window without one gets WindowClose, while the
    // main window or an untitled one gets an Escape key at the focused gadget.
    const bool mainWindow = (style & WindowStyle::MenuBar) != 0;
    if ((style & WindowStyle::TitleBar) && !mainWindow)
        postEvent({EventId::WindowClose, window});
    else
        postEvent({EventId::KeyDown, focus, Key::Escape});
    return true;
}

bool HeadlessGui::slide(Gadget* gadget, int value) {
    if (!isReachable(gadget)) return false;
    if (gadget->gadgetClass() != GadgetClass::Slider &&
        gadget->gadgetClass() != GadgetClass::Stepper)
        return false;
    focus = gadget;
    // The value goes through setValue, so it is clamped to the range, and the event is posted even
    // when the value did not change.
    setValue(gadget, value);
    postEvent({EventId::GadgetAction, gadget});
    return true;
}

bool HeadlessGui::clickIcon(Gadget* toolbar, int index) {
    if (!isReachable(toolbar) || toolbar->gadgetClass() != GadgetClass::Toolbar) return false;
    auto* g = record(toolbar);
    // The icons are the picture's cells; a toolbar with no picture has no icon to press.
    int icons = g->picture ? g->picture->cellCount() : 0;
    if (index < 0 || index >= icons) return false;
    focus = toolbar;
    g->value = index;
    postEvent({EventId::GadgetAction, toolbar, index});
    return true;
}

bool HeadlessGui::pressPanel(Gadget* panel, int x, int y) {
    if (!isReachable(panel) || panel->gadgetClass() != GadgetClass::Panel) return false;
    focus = panel;
    // Button 1 is pressed and released at once, at the same point in the panel's pixels.
    postEvent({EventId::MouseDown, panel, 1, x, y});
    postEvent({EventId::MouseUp, panel, 1, x, y});
    return true;
}

bool HeadlessGui::pressCanvas(Gadget* canvas, int x, int y) {
    if (!isReachable(canvas) || canvas->gadgetClass() != GadgetClass::Canvas) return false;
    focus = canvas;
    // The pointer first moves to the point, then presses and releases there.
    postEvent({EventId::MouseMove, canvas, 0, x, y});
    postEvent({EventId::MouseDown, canvas, 1, x, y});
    postEvent({EventId::MouseUp, canvas, 1, x, y});
    return true;
}

bool HeadlessGui::clickCloseBox(Gadget* window) {
    // Checks only the window's own visible flag, not its ancestors or whether it is enabled.
    if (!window || window->gadgetClass() != GadgetClass::Window || !record(window)->visible)
        return false;
    postEvent({EventId::WindowClose, window});
    return true;
}
