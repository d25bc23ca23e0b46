// The windowing platform on Qt Widgets: gadgets wrap widgets, Qt's events are turned
// into the program's event queue, and waitEvent pumps Qt until an event is queued.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Image.h"
#include "platform/QtPlatform.h"
#include "platform/qt/QtCanvas.h"

namespace {

// Set by the signal handler, which only stores into it; waitEvent turns it into an AppTerminate
// event.
std::atomic<bool> terminateRequested{false};
void onTerminateSignal(int) {
    terminateRequested = true;
}

// One per gadget, holding whichever Qt objects its class uses: window and widget for windows, menu
// and action for menus, widget for the rest.
class QtGadget : public Gadget {
  public:
    using Gadget::Gadget;
    QWidget* widget = nullptr;
    QMainWindow* window = nullptr;
    QMenu* menu = nullptr;
    QAction* action = nullptr;
    std::string caption;
    std::string toolTip;
    int tag = 0;
    int style = 0;
    std::unique_ptr<QtCanvas> canvas;
    // Captions are kept untranslated, so relocalize and showCaption can translate them again.
    std::vector<std::pair<std::string, std::string>> items;  // caption, extra data
    Gui::KeyFilter keyFilter;
    bool followLinks = true;
    int value = -1;  // a toolbar's icon pressed last
};

// Every gadget this Gui hands out is made by make() as a QtGadget, which makes the cast valid.
QtGadget* qtGadget(Gadget* gadget) {
    return static_cast<QtGadget*>(gadget);
}

QImage toQImage(const Image& image) {
    QImage wrapped(image.rgba().data(), image.width(), image.height(), image.width() * 4,
                   QImage::Format_RGBA8888);
    // The wrapped QImage only points at the Image's pixels; the copy lets it outlive them.
    return wrapped.copy();  // owns its pixels
}

// Qt's codes for letters and digits equal their ASCII values and pass through; other keys map to
// Key values, and an unknown key gives 0.
int virtualKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // 65..90
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;  // 48..57
    switch (qtKey) {
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Return;
        case Qt::Key_Backspace:
            return Key::Backspace;
        case Qt::Key_Tab:
            return Key::Tab;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_Space:
            return Key::Space;
        case Qt::Key_Delete:
            return Key::Delete;
        case Qt::Key_Shift:
            return Key::Shift;
        case Qt::Key_Control:
            return Key::Control;
        default:
            return 0;
    }
}

// The program time of a key or mouse event. Qt stamps input events in milliseconds of the
// window system's clock (the X server's monotonic one), which is truer than the arrival
// here: an event can wait in the queue behind a frame being drawn. The stamp is mapped by
// the smallest difference between arrival and stamp seen so far (the least held-up event);
// a jump of that clock by more than a second starts the mapping again. A stamp of 0
// (a synthetic event) takes the arrival, and no event is placed after its arrival.
int64_t eventTimeUs(quint64 timestamp) {
    // The mapping is shared by every window and kept for the whole process.
    static bool known = false;
    static int64_t offsetUs = 0;
    const int64_t arrival = Runtime::microsecs();
    if (timestamp == 0) return arrival;
    const int64_t stampUs = int64_t(timestamp) * 1000;
    const int64_t difference = arrival - stampUs;
    // Example: arrival 5,000,000 us, stamp 4,990 ms gives offset 10,000. A later event arriving at
    // 5,300,000 with stamp 5,200 ms has difference 100,000, so it keeps the offset and is placed
    // at 5,210,000.
    if (!known || difference < offsetUs || difference - offsetUs > 1'000'000) {
        offsetUs = difference;
        known = true;
    }
    return std::min(arrival, stampUs + offsetUs);
}

// Key events leave at as (0, 0); mouse events pass their position in widget pixels.
Event inputEvent(EventId id, Gadget* source, int data, const QInputEvent* event, QPoint at = {}) {
    Event result{id, source, data, at.x(), at.y()};
    result.zeitUs = eventTimeUs(event->timestamp());
    return result;
}

// Left, right and middle are 1, 2 and 3; any other button gives 0.
int mouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 3;
        default:
            return 0;
    }
}

class QtGui;

// The client area of a window: a Return that no gadget took presses the default button.
class ClientArea : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // findChildren searches all descendants, and the first enabled, visible default button found
    // is pressed. Any other key goes up to the window, where Escape is handled.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            for (QPushButton* button : findChildren<QPushButton*>()) {
                if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                    button->click();
                    return;
                }
            }
        }
        QWidget::keyPressEvent(event);
    }
};

// A panel: a frame (or a titled group) that may show a picture and reports presses.
template <class Frame>
class PanelWidget : public Frame {
  public:
    PanelWidget(QtGui& gui, Gadget& gadget, QWidget* parent)
        : Frame(parent), gui_(gui), gadget_(gadget) {}
    QImage picture;

  protected:
    // The picture is drawn unscaled at the top left, then the frame or group box paints over it.
    void paintEvent(QPaintEvent* event) override {
        if (!picture.isNull()) {
            QPainter painter(this);
            painter.drawImage(0, 0, picture);
        }
        Frame::paintEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QtGui& gui_;
    Gadget& gadget_;
};

// Up and down arrows that step a value within a range.
class StepperWidget : public QWidget {
  public:
    // Two arrow buttons, +1 up and -1 down, repeating while held; onStep runs only when the value
    // really changed, so a click at a limit posts nothing.
    StepperWidget(QWidget* parent, std::function<void()> onStep) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (int direction : {1, -1}) {
            auto* arrow = new QToolButton(this);
            arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
            arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            arrow->setAutoRepeat(true);
            layout->addWidget(arrow);
            QObject::connect(arrow, &QToolButton::clicked, [this, direction, onStep] {
                if (setValue(value + direction)) onStep();
            });
        }
    }
    bool setValue(int wanted) {  // true when the value changed
        // max(minimum, maximum) keeps std::clamp's range valid: minimum 5 and maximum 3 hold the
        // value at 5.
        int kept = std::clamp(wanted, minimum, std::max(minimum, maximum));
        bool changed = kept != value;
        value = kept;
        return changed;
    }
    int value = 0, minimum = 0, maximum = 100;
};

// Runs a text gadget's key filter before the gadget sees the key.
class KeyFilterHook : public QObject {
  public:
    // Parented to the gadget's widget, which therefore deletes it.
    KeyFilterHook(QObject* parent, QtGadget& gadget) : QObject(parent), gadget_(gadget) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QtGadget& gadget_;
};

// The widget a canvas gadget shows; it reports keys and the mouse in canvas pixels.
class CanvasWidget : public QWidget {
  public:
    CanvasWidget(QtGui& gui, QtGadget& gadget, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // With no focus moves, Tab reaches keyPressEvent and is posted like any other key.
    bool focusNextPrevChild(bool) override { return false; }  // Tab is a key like others

  private:
    void postRelease();

    QtGui& gui_;
    QtGadget& gadget_;
    // X's auto-repeat sends a release and a press with one server time for each repeat,
    // and Qt marks them as repeats only when the press is already queued as it reads the
    // release: on a busy program it often is not. So a release waits here for the press
    // that may follow (posted when another key comes or the timer runs out), and a press
    // of that key at that time is a repeat.
    int heldBackKey_ = 0;  // Qt key code, 0 none
    // The server time of the held-back release; a following press with the same time is its
    // repeat.
    quint64 heldBackTime_ = 0;
    QTimer releaseTimer_;
};

class MainWindow : public QMainWindow {
  public:
    // Always a top-level window; with an owner it becomes a dialog transient for the owner.
    MainWindow(QtGui& gui, QtGadget& gadget, QWidget* owner)
        : QMainWindow(nullptr, owner ? Qt::Dialog : Qt::Window), gui_(gui), gadget_(gadget) {
        // 100 ms after the last change of size or state the size is posted once.
        sizeSettled_.setSingleShot(true);
        sizeSettled_.setInterval(100);
        QObject::connect(&sizeSettled_, &QTimer::timeout, [this] { postSize(); });
        // Transient, not a child: a disabled main window would disable a child window.
        if (owner) {
            // winId creates the native windows, so both windowHandle calls return a window.
            owner->winId();  // both need their native windows for that
            winId();
            windowHandle()->setTransientParent(owner->windowHandle());
        }
    }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A window maximized or restored reports its new state and its new size one after the
    // other, in either order and not always together: the program hears of the size once
    // both have settled, so its size rule never sees the state of one and the size of the
    // other.
    void changeEvent(QEvent* event) override {
        // Every state change restarts the timer, as each resize does.
        QMainWindow::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange) sizeSettled_.start();
    }
    // An Escape that no gadget took closes a dialog with a title bar as its close box
    // does, also when nothing in it can hold the focus. A window without one (the name
    // entry, the mouse test) has no close box and stays.
    void keyPressEvent(QKeyEvent* event) override {
        // Only Tool and Dialog windows close on Escape, and only when they have a title bar.
        const bool dialog = windowType() == Qt::Tool || windowType() == Qt::Dialog;
        if (event->key() == Qt::Key_Escape && dialog &&
            !(windowFlags() & Qt::FramelessWindowHint)) {
            close();
            return;
        }
        QMainWindow::keyPressEvent(event);
    }

  private:
    void postSize();

    QtGui& gui_;
    QtGadget& gadget_;
    QTimer sizeSettled_;  // restarted by every change of size or state
};

class QtGui : public Gui {
  public:
    // app_ is built first, before the timers are set up. The tick timer is single-shot because
    // each tick schedules the next, and a precise timer keeps the pacing close to the clock.
    QtGui(int& argc, char** argv) : app_(argc, argv) {
        std::signal(SIGTERM, onTerminateSignal);
        std::signal(SIGINT, onTerminateSignal);
        tickTimer_.setTimerType(Qt::PreciseTimer);
        tickTimer_.setSingleShot(true);
        QObject::connect(&tickTimer_, &QTimer::timeout, [this] { onTickTimer(); });
        QObject::connect(&app_, &QCoreApplication::aboutToQuit,
                         [this] { postEvent({EventId::AppTerminate}); });
    }

    Gadget* createWindow(const std::string& title, int x, int y, int width, int height,
                         Gadget* parent, int style) override {
        auto* gadget = make(GadgetClass::Window, parent);
        // Every window after the main one is its dialog: the window manager keeps it in
        // front of the main window (transient for it), also when the main window is clicked.
        QMainWindow* owner =
            parent && qtGadget(parent)->window ? qtGadget(parent)->window : mainWindow_;
        // The owner is the parent's window if it has one, else the main window; while no window
        // with a menu bar exists, windows get no owner.
        auto* window = new MainWindow(*this, *gadget, owner);
        // Only the first window with a menu bar becomes the main window.
        if (!mainWindow_ && (style & WindowStyle::MenuBar)) mainWindow_ = window;
        gadget->window = window;
        gadget->widget = window;
        registerWidget(window, gadget);
        // Child gadgets are placed in this ClientArea, through container().
        window->setCentralWidget(new ClientArea(window));
        // menuBar() creates the bar when first called; this must happen before setShape so
        // chromeHeight counts it.
        if (style & WindowStyle::MenuBar) window->menuBar();
        if (style & WindowStyle::StatusBar) window->statusBar();
        if (style & WindowStyle::ToolWindow) window->setWindowFlag(Qt::Tool);
        if (!(style & WindowStyle::TitleBar)) window->setWindowFlag(Qt::FramelessWindowHint);
        // The title is shown translated, while the caption is kept raw for relocalize.
        window->setWindowTitle(QString::fromStdString(translate(title)));
        gadget->caption = title;
        gadget->style = style;
        setShape(gadget, x, y, width, height);
        if (!(style & WindowStyle::Hidden)) window->show();
        return gadget;
    }

    Gadget* createCanvas(int x, int y, int width, int height, Gadget* parent) override {
        auto* gadget = make(GadgetClass::Canvas, parent);
        // The canvas widget registers itself with this Gui in its constructor.
        auto* widget = new CanvasWidget(*this, *gadget, container(parent));
        gadget->widget = widget;
        gadget->canvas = std::make_unique<QtCanvas>(widget);
        widget->setGeometry(x, y, width, height);
        widget->show();
        return gadget;
    }

    Canvas* canvasOf(Gadget* canvas) override {
        return canvas ? qtGadget(canvas)->canvas.get() : nullptr;
    }

    // A window's height is its client area below the menu bar, so the bar and status bar heights
    // are added: 400 with a 24-pixel menu bar makes 424. Windows without Resizable get a fixed
    // size.
    void setShape(Gadget* gadget, int x, int y, int width, int height) override {
        if (!gadget || !qtGadget(gadget)->widget) return;
        auto* g = qtGadget(gadget);
        if (g->window) {
            g->window->move(x, y);
            if (g->style & WindowStyle::Resizable)
                g->window->resize(width, height + chromeHeight(g->window));
            else
                g->window->setFixedSize(width, height + chromeHeight(g->window));
        } else {
            g->widget->setGeometry(x, y, width, height);
        }
    }

    GadgetShape shape(Gadget* gadget) override {
        if (!gadget || !qtGadget(gadget)->widget) return {};
        auto* g = qtGadget(gadget);
        if (g->window) {
            QRect frame = g->window->geometry();
            // The bar heights are taken off again, as setShape added them.
            return {g->window->x(), g->window->y(), frame.width(),
                    frame.height() - chromeHeight(g->window)};
        }
        QRect area = g->widget->geometry();
        return {area.x(), area.y(), area.width(), area.height()};
    }

    void setTitle(Gadget* window, const std::string& title) override {
        if (!window || !qtGadget(window)->widget) return;
        qtGadget(window)->caption = title;
        qtGadget(window)->widget->setWindowTitle(QString::fromStdString(translate(title)));
    }

    void setOwner(Gadget* dialog, Gadget* owner) override {
        if (!dialog || !owner || !qtGadget(dialog)->window || !qtGadget(owner)->window) return;
        // Only a hidden dialog other than the main window is given the new owner.
        QMainWindow* over = qtGadget(dialog)->window;
        if (over == mainWindow_ || over->isVisible()) return;  // taken when it is shown
        qtGadget(owner)->window->winId();
        over->windowHandle()->setTransientParent(qtGadget(owner)->window->windowHandle());
    }

    WindowState windowState(Gadget* window) override {
        if (!window || !qtGadget(window)->window) return WindowState::Normal;
        // When several states are set, full screen comes before maximized and maximized before
        // minimized.
        Qt::WindowStates states = qtGadget(window)->window->windowState();
        if (states & Qt::WindowFullScreen) return WindowState::FullScreen;
        if (states & Qt::WindowMaximized) return WindowState::Maximized;
        if (states & Qt::WindowMinimized) return WindowState::Minimized;
        return WindowState::Normal;
    }

    void setVisible(Gadget* gadget, bool visible) override {
        if (gadget && qtGadget(gadget)->widget) qtGadget(gadget)->widget->setVisible(visible);
    }

    void setEnabled(Gadget* gadget, bool enabled) override {
        if (gadget && qtGadget(gadget)->widget) qtGadget(gadget)->widget->setEnabled(enabled);
    }

    void activate(Gadget* gadget) override {
        if (!gadget || !qtGadget(gadget)->widget) return;
        QWidget* widget = qtGadget(gadget)->widget;
        // A window is taken out of minimized, raised and activated before it gets the focus.
        if (qtGadget(gadget)->window) {
            widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
            widget->raise();
            widget->activateWindow();
        }
        widget->setFocus(Qt::OtherFocusReason);
        // Remembered for focusedGadget when Qt reports no focus.
        focus_ = gadget;
    }

    Gadget* focusedGadget() override {
        // Walks up from the focused widget, so an unregistered inner widget reports the gadget
        // that contains it.
        for (QWidget* widget = QApplication::focusWidget(); widget;
             widget = widget->parentWidget()) {
            auto found = byWidget_.find(widget);
            if (found != byWidget_.end()) return found->second;
        }
        // Without a window manager Qt may report no focus: keep the last one given.
        return focus_;
    }

    void redraw(Gadget* gadget) override {
        if (gadget && qtGadget(gadget)->widget) qtGadget(gadget)->widget->update();
    }

    void freeGadget(Gadget* gadget) override {
        if (!gadget) return;
        auto* g = qtGadget(gadget);
        // References to the gadget are dropped before it goes.
        if (focus_ == gadget) focus_ = nullptr;
        if (g->window && g->window == mainWindow_) mainWindow_ = nullptr;
        if (g->widget) {
            byWidget_.erase(g->widget);
            // The canvas holds the widget's pointer, so it goes before the widget.
            g->canvas.reset();
            g->widget->hide();
            // deleteLater leaves deleting to the event loop, so a handler of this widget that is
            // still running returns first.
            g->widget->deleteLater();
        }
        // Destroys the QtGadget itself; the pointer is invalid from here on.
        std::erase_if(gadgets_, [gadget](const auto& owned) { return owned.get() == gadget; });
    }

    Gadget* createGadget(GadgetClass gadgetClass, int x, int y, int width, int height,
                         Gadget* parent, const std::string& caption, int style) override {
        auto* gadget = make(gadgetClass, parent);
        // The caption must be set before makeWidget, which decides on a group box by it.
        gadget->caption = caption;
        gadget->style = style;
        QWidget* widget = makeWidget(*gadget, container(parent));
        gadget->widget = widget;
        registerWidget(widget, gadget);
        showCaption(*gadget);
        widget->setGeometry(x, y, width, height);
        widget->setVisible((style & GadgetStyle::Hidden) == 0);
        return gadget;
    }

    void setText(Gadget* gadget, const std::string& text) override {
        if (!gadget || !qtGadget(gadget)->widget) return;
        auto* g = qtGadget(gadget);
        QString content = QString::fromStdString(text);
        // Text fields and areas take the text as content; any other gadget takes it as its
        // caption, shown translated.
        if (auto* field = qobject_cast<QLineEdit*>(g->widget)) {
            field->setText(content);
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(g->widget)) {
            area->setPlainText(content);
        } else {
            g->caption = text;
            showCaption(*g);
        }
    }

    std::string text(Gadget* gadget) override {
        if (!gadget || !qtGadget(gadget)->widget) return "";
        auto* g = qtGadget(gadget);
        if (auto* field = qobject_cast<QLineEdit*>(g->widget)) return field->text().toStdString();
        if (auto* area = qobject_cast<QPlainTextEdit*>(g->widget))
            return area->toPlainText().toStdString();
        // Other gadgets return their untranslated caption.
        return g->caption;
    }

    void setToolTip(Gadget* gadget, const std::string& tip) override {
        if (!gadget || !qtGadget(gadget)->widget) return;
        qtGadget(gadget)->toolTip = tip;
        qtGadget(gadget)->widget->setToolTip(QString::fromStdString(translate(tip)));
    }

    void setValue(Gadget* gadget, int value) override {
        if (!gadget || !qtGadget(gadget)->widget) return;
        auto* g = qtGadget(gadget);
        // The signal blocker keeps the widget's signals quiet until the end of this function.
        QSignalBlocker quiet(g->widget);  // the program's own changes post nothing
        if (auto* radio = qobject_cast<QRadioButton*>(g->widget)) {
            // Qt will not uncheck an auto-exclusive radio button, so exclusivity is off while
            // clearing and back on afterwards.
            radio->setAutoExclusive(value != 0);  // an exclusive radio cannot be cleared
            radio->setChecked(value != 0);
            radio->setAutoExclusive(true);
        } else if (auto* box = qobject_cast<QCheckBox*>(g->widget)) {
            box->setChecked(value != 0);
        } else if (auto* slider = qobject_cast<QSlider*>(g->widget)) {
            slider->setValue(value);
        } else if (auto* stepper = dynamic_cast<StepperWidget*>(g->widget)) {
            stepper->setValue(value);
        } else if (auto* progress = qobject_cast<QProgressBar*>(g->widget)) {
            progress->setValue(std::clamp(value, progress->minimum(), progress->maximum()));
        } else if (auto* combo = qobject_cast<QComboBox*>(g->widget)) {
            // An index at or past the end clears the choice.
            combo->setCurrentIndex(value < combo->count() ? value : -1);
        } else if (auto* list = qobject_cast<QListWidget*>(g->widget)) {
            list->setCurrentRow(value < list->count() ? value : -1);
            // value() reports -1 only when nothing is selected, so an out-of-range row also clears
            // the selection.
            if (value < 0 || value >= list->count()) list->clearSelection();
        } else if (g->gadgetClass() == GadgetClass::Toolbar) {
            // A toolbar only stores the value; value() reads it back and makeIcons sets it on a
            // click.
            g->value = value;
        }
    }

    int value(Gadget* gadget) override {
        if (!gadget || !qtGadget(gadget)->widget) return 0;
        auto* g = qtGadget(gadget);
        // Covers push, radio and check buttons alike: 1 when checked, else 0.
        if (auto* button = qobject_cast<QAbstractButton*>(g->widget)) return button->isChecked();
        if (auto* slider = qobject_cast<QSlider*>(g->widget)) return slider->value();
        if (auto* stepper = dynamic_cast<StepperWidget*>(g->widget)) return stepper->value;
        if (auto* progress = qobject_cast<QProgressBar*>(g->widget)) return progress->value();
        if (auto* combo = qobject_cast<QComboBox*>(g->widget)) return combo->currentIndex();
        if (auto* list = qobject_cast<QListWidget*>(g->widget))
            return list->selectedItems().isEmpty() ? -1 : list->currentRow();
        return g->gadgetClass() == GadgetClass::Toolbar ? g->value : 0;
    }

    void setRange(Gadget* gadget, int minimum, int maximum) override {
        if (!gadget || !qtGadget(gadget)->widget) return;
        QWidget* widget = qtGadget(gadget)->widget;
        QSignalBlocker quiet(widget);
        if (auto* slider = qobject_cast<QSlider*>(widget)) slider->setRange(minimum, maximum);
        if (auto* progress = qobject_cast<QProgressBar*>(widget))
            progress->setRange(minimum, maximum);
        if (auto* stepper = dynamic_cast<StepperWidget*>(widget)) {
            stepper->minimum = minimum;
            stepper->maximum = maximum;
            // The stored value is clamped again to the new range.
            stepper->setValue(stepper->value);
        }
    }

    void addItem(Gadget* list, const std::string& text, const std::string& data) override {
        if (!list || !qtGadget(list)->widget) return;
        auto* g = qtGadget(list);
        QSignalBlocker quiet(g->widget);
        // The untranslated text and its data are kept; the widget shows the translation.
        g->items.emplace_back(text, data);
        QString shown = QString::fromStdString(translate(text));
        if (auto* combo = qobject_cast<QComboBox*>(g->widget)) {
            combo->addItem(shown);
            // After each addition the combo box shows no choice until one is set.
            combo->setCurrentIndex(-1);
        }
        if (auto* box = qobject_cast<QListWidget*>(g->widget)) box->addItem(shown);
    }

    void clearItems(Gadget* list) override {
        if (!list || !qtGadget(list)->widget) return;
        auto* g = qtGadget(list);
        QSignalBlocker quiet(g->widget);
        g->items.clear();
        if (auto* combo = qobject_cast<QComboBox*>(g->widget)) combo->clear();
        if (auto* box = qobject_cast<QListWidget*>(g->widget)) box->clear();
    }

    int itemCount(Gadget* list) override {
        // Counts come from the kept items, not from the widget.
        return list ? static_cast<int>(qtGadget(list)->items.size()) : 0;
    }

    std::string itemText(Gadget* list, int index) override {
        if (!list || index < 0 || index >= itemCount(list)) return "";
        return qtGadget(list)->items[index].first;
    }

    std::string itemData(Gadget* list, int index) override {
        if (!list || index < 0 || index >= itemCount(list)) return "";
        return qtGadget(list)->items[index].second;
    }

    void setPicture(Gadget* gadget, std::shared_ptr<const Image> picture) override {
        if (!gadget || !qtGadget(gadget)->widget) return;
        QWidget* widget = qtGadget(gadget)->widget;
        QImage shown = picture ? toQImage(*picture) : QImage();
        // Panels and group boxes keep the picture for painting; a toolbar cuts it into one icon
        // per cell.
        if (auto* panel = dynamic_cast<PanelWidget<QFrame>*>(widget)) panel->picture = shown;
        if (auto* group = dynamic_cast<PanelWidget<QGroupBox>*>(widget)) group->picture = shown;
        if (qobject_cast<QToolBar*>(widget)) makeIcons(*qtGadget(gadget), picture);
        widget->update();
    }

    void setFont(Gadget* gadget, int points) override {
        // A size of zero or less is ignored; the family is always "Sans Serif".
        if (!gadget || !qtGadget(gadget)->widget || points <= 0) return;
        QFont font = qtGadget(gadget)->widget->font();
        font.setFamily("Sans Serif");
        font.setPointSize(points);
        qtGadget(gadget)->widget->setFont(font);
    }

    void setBackground(Gadget* gadget, int red, int green, int blue) override {
        if (!gadget || !qtGadget(gadget)->widget) return;
        auto* g = qtGadget(gadget);
        // A window is coloured through its central widget; autoFillBackground makes Qt paint the
        // palette's Window colour.
        QWidget* widget = g->window ? g->window->centralWidget() : g->widget;
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor(red, green, blue));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }

    void setKeyFilter(Gadget* gadget, KeyFilter filter) override {
        if (!gadget || !qtGadget(gadget)->widget) return;
        auto* g = qtGadget(gadget);
        // The hook is installed only once, with the first filter; later calls just replace the
        // function it calls.
        if (!g->keyFilter) g->widget->installEventFilter(new KeyFilterHook(g->widget, *g));
        g->keyFilter = std::move(filter);
    }

    bool loadFile(Gadget* view, const std::string& path) override {
        QTextBrowser* browser = browserOf(view);
        QFileInfo file(QString::fromStdString(path));
        if (!browser || !file.isFile() || !file.isReadable()) return false;
        QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        if (browser->source() == url)
            browser->reload();  // the file may have been written anew
        else
            browser->setSource(url);
        return true;  // QTextBrowser has loaded the page when setSource returns
    }

    std::string currentPage(Gadget* view) override {
        QTextBrowser* browser = browserOf(view);
        if (!browser || browser->source().isEmpty()) return "";
        QUrl shown = browser->source();
        std::string page = shown.toLocalFile().toStdString();
        // A fragment is added after the local path, as in "page.html#part".
        if (shown.hasFragment()) page += "#" + shown.fragment().toStdString();
        return page;
    }

    void goBack(Gadget* view) override {
        if (QTextBrowser* browser = browserOf(view)) browser->backward();
    }

    void goForward(Gadget* view) override {
        if (QTextBrowser* browser = browserOf(view)) browser->forward();
    }

    void setFollowLinks(Gadget* view, bool follow) override {
        if (view) qtGadget(view)->followLinks = follow;
    }

    bool clickLink(Gadget* view, const std::string& href) override {
        return followLink(view, QUrl(QString::fromStdString(href)));
    }

    int desktopWidth() override {
        // The available geometry leaves out the desktop's panels and task bars.
        return QGuiApplication::primaryScreen()->availableGeometry().width();
    }
    int desktopHeight() override {
        return QGuiApplication::primaryScreen()->availableGeometry().height();
    }

    // A menu under a window goes into its menu bar, and one under a menu becomes an item or a
    // separator. Under any other parent the gadget gets no Qt object.
    Gadget* createMenu(const std::string& caption, int tag, Gadget* parent) override {
        auto* gadget = make(GadgetClass::Menu, parent);
        gadget->tag = tag;
        gadget->caption = caption;
        auto* owner = qtGadget(parent);
        QString text = menuText(caption);
        if (owner && owner->window) {
            gadget->menu = owner->window->menuBar()->addMenu(text);
            gadget->action = gadget->menu->menuAction();
        } else if (owner && owner->menu) {
            // An empty caption with tag 0 makes a separator, which posts nothing.
            if (caption.empty() && tag == 0) {
                gadget->action = owner->menu->addSeparator();
            } else {
                gadget->action = owner->menu->addAction(text);
                QObject::connect(gadget->action, &QAction::triggered, [this, tag] {
                    // The menu event carries no gadget, only the tag as its data.
                    postEvent({EventId::MenuAction, nullptr, tag});
                });
            }
        }
        return gadget;
    }

    void setChecked(Gadget* menu, bool checked) override {
        if (!menu || !qtGadget(menu)->action) return;
        // An action becomes checkable when it is first checked or unchecked.
        qtGadget(menu)->action->setCheckable(true);
        qtGadget(menu)->action->setChecked(checked);
    }

    bool isChecked(Gadget* menu) override {
        return menu && qtGadget(menu)->action && qtGadget(menu)->action->isChecked();
    }

    void setMenuEnabled(Gadget* menu, bool enabled) override {
        if (menu && qtGadget(menu)->action) qtGadget(menu)->action->setEnabled(enabled);
    }

    bool isMenuEnabled(Gadget* menu) override {
        return menu && qtGadget(menu)->action && qtGadget(menu)->action->isEnabled();
    }

    void updateWindowMenu(Gadget* window) override {
        if (window && qtGadget(window)->window) qtGadget(window)->window->menuBar()->update();
    }

    void relocalize() override {
        // Every kept caption is translated again: menu items, then window titles, then the other
        // widgets with their tooltips and list items.
        for (auto& gadget : gadgets_) {
            if (gadget->action && !gadget->caption.empty())
                gadget->action->setText(menuText(gadget->caption));
            else if (gadget->window)
                gadget->window->setWindowTitle(QString::fromStdString(translate(gadget->caption)));
            else if (gadget->widget)
                showCaption(*gadget);
        }
    }

    bool waitEvent(Event& event) override {
        // Qt's events are handled, blocking until more arrive, until a handler or the tick timer
        // has queued something. The signal flag is checked between rounds, and the function always
        // returns true.
        while (queue_.empty()) {
            if (terminateRequested.exchange(false)) {
                queue_.push_back({EventId::AppTerminate});
                break;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        event = queue_.front();
        queue_.pop_front();
        // Taking the tick lets onTickTimer queue the next one.
        if (event.id == EventId::TimerTick) tickPending_ = false;
        return true;
    }

    // Called from Qt's handlers and timers on the program's thread; it only appends.
    void postEvent(const Event& event) override { queue_.push_back(event); }

    void startTicks(int perSecond) override {
        // A rate of zero or less means 60 per second; the count and the clock start anew.
        ticksPerSecond_ = perSecond > 0 ? perSecond : 60;
        ticksDone_ = 0;
        tickClock_.start();
        scheduleNextTick();
    }

    void openUrl(const std::string& url) override {
        if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
            diagnostic() << "browser: cannot open " << url;
    }

    void showMessage(const std::string& title, const std::string& text) override {
        // Off screen nobody could close the box, and it would wait for ever.
        const QString platform = QGuiApplication::platformName();
        // The offscreen and minimal platforms show no message boxes.
        if (platform == "offscreen" || platform == "minimal") return;
        QMessageBox::information(nullptr, QString::fromStdString(title),
                                 QString::fromStdString(text));
    }

    std::string chooseFile(const std::string& title, const std::string& filter) override {
        // Qt's own dialog, the same on every desktop, so a learner's instructions fit.
        const QString path = QFileDialog::getOpenFileName(
            QApplication::activeWindow(), QString::fromStdString(translate(title)), QString(),
            QString::fromStdString(translate(filter)), nullptr, QFileDialog::DontUseNativeDialog);
        // An empty string when the dialog is cancelled.
        return path.toStdString();
    }

    // Public because CanvasWidget registers itself in its constructor.
    void registerWidget(QWidget* widget, Gadget* gadget) { byWidget_[widget] = gadget; }

  private:
    QWidget* makeWidget(QtGadget& gadget, QWidget* parent) {
        Gadget* source = &gadget;
        // Most classes post GadgetAction for their gadget through this.
        auto act = [this, source] { postEvent({EventId::GadgetAction, source}); };
        switch (gadget.gadgetClass()) {
            case GadgetClass::Button: {
                auto* button = new QPushButton(parent);
                // No auto-default, so focus does not make a button the default; only the Default
                // style one answers Return, through ClientArea.
                button->setAutoDefault(false);
                button->setDefault((gadget.style & GadgetStyle::Default) != 0);
                QObject::connect(button, &QPushButton::clicked, act);
                return button;
            }
            case GadgetClass::RadioButton: {
                auto* radio = new QRadioButton(parent);
                // clicked comes from the user's clicks, not from setChecked, and setValue blocks
                // signals as well.
                QObject::connect(radio, &QRadioButton::clicked, act);
                return radio;
            }
            case GadgetClass::CheckBox: {
                auto* box = new QCheckBox(parent);
                QObject::connect(box, &QCheckBox::clicked, act);
                return box;
            }
            case GadgetClass::Label: {
                auto* label = new QLabel(parent);
                label->setWordWrap(true);
                // Centred wins over RightAligned; with neither the text starts at the left.
                Qt::Alignment across = (gadget.style & GadgetStyle::Centred) ? Qt::AlignHCenter
                                       : (gadget.style & GadgetStyle::RightAligned) ? Qt::AlignRight
                                                                                    : Qt::AlignLeft;
                label->setAlignment(across | Qt::AlignVCenter);
                if (gadget.style & GadgetStyle::Sunken)
                    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
                return label;
            }
            case GadgetClass::TextField:
                return new QLineEdit(parent);
            case GadgetClass::TextArea: {
                auto* area = new QPlainTextEdit(parent);
                area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                // Tab moves the focus on instead of being typed into the text.
                area->setTabChangesFocus(true);
                return area;
            }
            case GadgetClass::ComboBox: {
                auto* combo = new QComboBox(parent);
                // activated comes only from the user's choice, not from setCurrentIndex.
                QObject::connect(combo, &QComboBox::activated, act);
                return combo;
            }
            case GadgetClass::ListBox: {
                auto* list = new QListWidget(parent);
                auto select = [this, source] { postEvent({EventId::GadgetSelect, source}); };
                // A change of selection posts GadgetSelect; a double-click or Return posts
                // GadgetAction.
                QObject::connect(list, &QListWidget::itemSelectionChanged, select);
                QObject::connect(list, &QListWidget::itemActivated, act);  // double-click
                return list;
            }
            case GadgetClass::Slider: {
                auto* slider = new QSlider(Qt::Horizontal, parent);
                // valueChanged comes for each step while dragging and for keyboard steps too.
                QObject::connect(slider, &QSlider::valueChanged, act);
                return slider;
            }
            case GadgetClass::Stepper:
                return new StepperWidget(parent, act);
            case GadgetClass::Panel: {
                // A panel with a caption becomes a titled group box; without one it is a plain
                // frame.
                if (!gadget.caption.empty())
                    return new PanelWidget<QGroupBox>(*this, gadget, parent);
                auto* panel = new PanelWidget<QFrame>(*this, gadget, parent);
                if (gadget.style & GadgetStyle::Sunken)
                    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
                return panel;
            }
            case GadgetClass::Toolbar:
                return new QToolBar(parent);
            case GadgetClass::ProgressBar:
                return new QProgressBar(parent);
            case GadgetClass::HtmlView: {
                auto* browser = new QTextBrowser(parent);
                browser->setOpenLinks(false);  // the view decides, in followLink
                browser->setOpenExternalLinks(false);
                QObject::connect(browser, &QTextBrowser::anchorClicked,
                                 [this, source](const QUrl& url) { followLink(source, url); });
                return browser;
            }
            default:
                return new QWidget(parent);
        }
    }

    // Shows a gadget's kept caption and tooltip through the translator.
    void showCaption(QtGadget& gadget) {
        // Captions and tooltips go through the translator each time, so relocalize can call this
        // again.
        QString caption = QString::fromStdString(translate(gadget.caption));
        QWidget* widget = gadget.widget;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(caption);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // The language files break lines with a CR, which a label would swallow.
            caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // "a\r\nb" becomes "a\nb", and a lone "\r" becomes "\n" as well.
            caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            label->setText(caption);
        }
        if (auto* group = qobject_cast<QGroupBox*>(widget)) group->setTitle(caption);
        if (!gadget.toolTip.empty())
            widget->setToolTip(QString::fromStdString(translate(gadget.toolTip)));
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // Bounded by both counts, in case the widget and the kept items differ.
            for (int i = 0; i < combo->count() && i < static_cast<int>(gadget.items.size()); ++i)
                combo->setItemText(i, QString::fromStdString(translate(gadget.items[i].first)));
        }
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count() && i < static_cast<int>(gadget.items.size()); ++i)
                list->item(i)->setText(QString::fromStdString(translate(gadget.items[i].first)));
        }
    }

    void makeIcons(QtGadget& gadget, const std::shared_ptr<const Image>& strip) {
        auto* toolbar = static_cast<QToolBar*>(gadget.widget);
        // The old icons go first; with no strip the toolbar stays empty.
        toolbar->clear();
        if (!strip) return;
        QImage whole = toQImage(*strip);
        toolbar->setIconSize(QSize(strip->cellWidth(), strip->cellHeight()));
        for (int cell = 0; cell < strip->cellCount(); ++cell) {
            int x = 0, y = 0;
            strip->cellOrigin(cell, x, y);
            QPixmap icon =
                QPixmap::fromImage(whole.copy(x, y, strip->cellWidth(), strip->cellHeight()));
            QAction* action = toolbar->addAction(QIcon(icon), QString());
            Gadget* source = &gadget;
            // A click records its cell as the toolbar's value and posts it as the event's data.
            QObject::connect(action, &QAction::triggered, [this, source, cell] {
                qtGadget(source)->value = cell;
                postEvent({EventId::GadgetAction, source, cell});
            });
        }
    }

    QTextBrowser* browserOf(Gadget* view) {
        return view ? qobject_cast<QTextBrowser*>(qtGadget(view)->widget) : nullptr;
    }

    // A link is followed when the view allows it and it leads to a local file.
    bool followLink(Gadget* view, const QUrl& link) {
        // The link is resolved against the page shown, so relative links work.
        QTextBrowser* browser = browserOf(view);
        if (!browser || !qtGadget(view)->followLinks || link.isEmpty()) return false;
        QUrl target = browser->source().resolved(link);
        // A local folder opens in the system's file manager; the view shows only files.
        if (target.isLocalFile() && QFileInfo(target.toLocalFile()).isDir()) {
            // The view did not move, so false is returned.
            openUrl(target.toString().toStdString());
            return false;
        }
        // Links to other schemes or to missing files are not followed.
        if (!target.isLocalFile() || !QFileInfo(target.toLocalFile()).isFile()) return false;
        browser->setSource(target);
        return true;
    }

    QtGadget* make(GadgetClass gadgetClass, Gadget* parent) {
        // Gadgets are owned here; a unique_ptr keeps each one's address fixed while the vector
        // grows.
        gadgets_.push_back(std::make_unique<QtGadget>(gadgetClass, parent));
        return gadgets_.back().get();
    }

    QWidget* container(Gadget* parent) {
        // Without a parent the widget is top-level; a window holds its children in its central
        // widget.
        if (!parent) return nullptr;
        auto* g = qtGadget(parent);
        return g->window ? g->window->centralWidget() : g->widget;
    }

    static int chromeHeight(QMainWindow* window) {
        int height = 0;
        if (window->menuWidget()) height += window->menuBar()->sizeHint().height();
        // Only a direct child status bar counts; setShape adds this height and shape takes it off.
        if (auto* status = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            height += status->sizeHint().height();
        return height;
    }

    // "Save & Quit" becomes "Save && Quit", which Qt shows as "Save & Quit".
    QString menuText(const std::string& caption) const {
        // "&" would become a mnemonic in Qt; captions mean it literally.
        return QString::fromStdString(translate(caption)).replace("&", "&&");
    }

    // Ticks are paced by the clock: the n-th tick is due at n/perSecond seconds, and a
    // tick is only posted when the previous one has been taken from the queue.
    void scheduleNextTick() {
        ++ticksDone_;
        // At 60 per second, ticks 1, 2 and 3 are due at 16, 33 and 50 ms.
        qint64 due = ticksDone_ * 1000 / ticksPerSecond_;
        qint64 wait = due - tickClock_.elapsed();
        if (wait < 0) {
            // With 1000 ms elapsed the count becomes 60 and this tick comes at once; tick 61 is
            // then due at 1016 ms.
            ticksDone_ = tickClock_.elapsed() * ticksPerSecond_ / 1000;  // fell behind: skip
            wait = 0;
        }
        tickTimer_.start(static_cast<int>(wait));
    }

    void onTickTimer() {
        // At most one tick waits in the queue; a tick due while one is pending is dropped.
        if (!tickPending_) {
            tickPending_ = true;
            queue_.push_back({EventId::TimerTick});
        }
        scheduleNextTick();
    }

    // Declared first, so the application exists before the gadgets and timers and is destroyed
    // after them.
    QApplication app_;
    std::vector<std::unique_ptr<QtGadget>> gadgets_;
    // Maps each registered widget to its gadget, for focusedGadget.
    std::map<QWidget*, Gadget*> byWidget_;
    std::deque<Event> queue_;
    Gadget* focus_ = nullptr;
    QMainWindow* mainWindow_ = nullptr;  // the first window with a menu bar
    QTimer tickTimer_;
    QElapsedTimer tickClock_;
    qint64 ticksDone_ = 0;
    int ticksPerSecond_ = 60;
    bool tickPending_ = false;

    friend class CanvasWidget;
    friend class MainWindow;
    template <class Frame>
    friend class PanelWidget;
};

template <class Frame>
void PanelWidget<Frame>::mousePressEvent(QMouseEvent* event) {
    // The press takes the input-event time; the release below is posted without it.
    QPoint at = event->position().toPoint();
    gui_.postEvent(
        inputEvent(EventId::MouseDown, &gadget_, mouseButton(event->button()), event, at));
}

template <class Frame>
void PanelWidget<Frame>::mouseReleaseEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    gui_.postEvent({EventId::MouseUp, &gadget_, mouseButton(event->button()), at.x(), at.y()});
}

bool KeyFilterHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !gadget_.keyFilter) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The first UTF-16 unit of the key's text, 0 for keys without text. A filter that returns
    // false swallows the key.
    int character = key->text().isEmpty() ? 0 : key->text().at(0).unicode();
    return !gadget_.keyFilter(virtualKey(key->key()), character);
}

CanvasWidget::CanvasWidget(QtGui& gui, QtGadget& gadget, QWidget* parent)
    : QWidget(parent), gui_(gui), gadget_(gadget) {
    // Strong focus takes Tab and clicks; mouse tracking reports moves without a button held; Qt
    // does not erase the background before paintEvent.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    gui.registerWidget(this, &gadget);
    // The press of a repeat follows its release at once; a tenth of a second covers a
    // loaded machine and is shorter than any hold a learner notices.
    releaseTimer_.setSingleShot(true);
    // A release held back is posted after 100 ms if no press comes.
    releaseTimer_.setInterval(100);
    QObject::connect(&releaseTimer_, &QTimer::timeout, [this] { postRelease(); });
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Before the first frame is drawn the widget shows black.
    if (gadget_.canvas && !gadget_.canvas->frame().isNull()) {
        painter.drawImage(0, 0, gadget_.canvas->frame());
        // Static, so one message for the whole process, from the first canvas to show a frame.
        static bool firstFrame = true;
        if (firstFrame) {
            // The steady clock is the system's monotonic clock: a starting process can
            // compare it with its own time of exec.
            auto now = std::chrono::steady_clock::now().time_since_epoch();
            diagnostic() << "frame: first frame shown at monotonic "
                         << std::chrono::duration_cast<std::chrono::microseconds>(now).count()
                         << " us";
            firstFrame = false;
        }
    } else {
        painter.fillRect(rect(), Qt::black);
    }
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    int key = virtualKey(event->key());
    bool repeat = event->isAutoRepeat();
    // A held-back release of this key with the same server time was half of a repeat; stamp 0
    // never matches.
    if (heldBackKey_ == event->key() && heldBackTime_ == event->timestamp() && heldBackTime_ != 0) {
        heldBackKey_ = 0;  // the release was half of a repeat: it never happened
        releaseTimer_.stop();
        repeat = true;
    }
    // Any other release still held back is posted before this press, so events keep their order.
    postRelease();
    gui_.postEvent(
        inputEvent(repeat ? EventId::KeyRepeat : EventId::KeyDown, &gadget_, key, event));
    // The KeyDown is posted anyway; ignoring the event lets the window handle Escape too.
    if (event->key() == Qt::Key_Escape) event->ignore();  // a dialog's canvas: the dialog closes
    // KeyChar follows the KeyDown and carries the text's first UTF-16 unit.
    if (!event->text().isEmpty())
        gui_.postEvent(
            {EventId::KeyChar, &gadget_, static_cast<int>(event->text().at(0).unicode())});
}

void CanvasWidget::keyReleaseEvent(QKeyEvent* event) {
    // Qt's own repeat releases are dropped; their presses arrive marked as repeats.
    if (event->isAutoRepeat()) return;
    // A release still held back from another key is posted first.
    postRelease();
    heldBackKey_ = event->key();
    heldBackTime_ = event->timestamp();
    releaseTimer_.start();
}

void CanvasWidget::postRelease() {
    if (heldBackKey_ == 0) return;
    releaseTimer_.stop();
    // exchange clears the held-back key before its release is posted.
    gui_.postEvent({EventId::KeyUp, &gadget_, virtualKey(std::exchange(heldBackKey_, 0))});
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    gui_.postEvent(
        inputEvent(EventId::MouseDown, &gadget_, mouseButton(event->button()), event, at));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    gui_.postEvent({EventId::MouseUp, &gadget_, mouseButton(event->button()), at.x(), at.y()});
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    gui_.postEvent({EventId::MouseMove, &gadget_, 0, at.x(), at.y()});
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
    // angleDelta counts 120 per notch, so 240 gives 2; smaller steps from a touchpad give 0.
    gui_.postEvent({EventId::MouseWheel, &gadget_, event->angleDelta().y() / 120});
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window stays open; the program closes it in answer to WindowClose.
    event->ignore();  // the program decides
    gui_.postEvent({EventId::WindowClose, &gadget_});
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Every resize restarts the settling timer.
    sizeSettled_.start();
}

void MainWindow::postSize() {
    // The size is the whole window's, with its menu and status bars.
    gui_.postEvent({EventId::WindowSize, &gadget_, 0, width(), height()});
}

}  // namespace

std::unique_ptr<Gui> makeQtGui(int& argc, char** argv) {
    // Qt aborts without a display; then draw off screen instead of failing.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Only when neither X nor Wayland has a display and no platform was chosen by hand.
    if ((!display || !*display) && (!wayland || !*wayland) && !std::getenv("QT_QPA_PLATFORM")) {
        diagnostic() << "platform: no display found, drawing off screen";
        // Set before QtGui builds the QApplication, which reads it.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    return std::make_unique<QtGui>(argc, argv);
}
