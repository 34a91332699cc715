/*
 * Carries out capture, confinement and pointer swaps on the widget that eveGetCursorOwner names at
 * the time of the call. Two things are shared by the whole program: the set of living instances,
 * which releaseAll walks, and one Confinement record, which the static confine and freeConfinement
 * change. What an instance saves for itself is the owner's first pointer, so that restoreToNormal
 * can put it back. On X11 a confinement is backed by a real pointer grab; elsewhere only the
 * record changes.
 */
#include "widgets/controls/clsCursorControl.h"

#include "widgets/controls/modNamedCursors.h"
#include "platform/runtime/modLoadableModules.h"

#include <QApplication>
#include <QScreen>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

// The pointer shape numbers and the shapes they stand for; 0 is the
// control's default (no cursor of its own).
struct PointerRow {
    int32_t number;
    Qt::CursorShape shape;
};
// Searched from the top, first match wins. SizeAllCursor stands under both 5 and 15, so a search
// by shape would stop at 5; pointerNumber deals with that before it searches.
constexpr PointerRow kPointers[] = {
    {1, Qt::ArrowCursor},          {2, Qt::CrossCursor},        {3, Qt::IBeamCursor},      {5, Qt::SizeAllCursor},
    {6, Qt::SizeBDiagCursor},      {7, Qt::SizeVerCursor},      {8, Qt::SizeFDiagCursor},  {9, Qt::SizeHorCursor},
    {10, Qt::UpArrowCursor},       {11, Qt::WaitCursor},        {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},
    {14, Qt::WhatsThisCursor},     {15, Qt::SizeAllCursor},
};

// The dynamic property that keeps the number a control's pointer was given.
constexpr char kPointerProperty[] = "MousePointer";

QSet<clsCursorControl*>& instances()
{
    static QSet<clsCursorControl*> all;
    return all;
}

// The number noted by showNewCursor comes first, because a cursor made from a picture cannot be
// turned back into its number. Without it, only a cursor set on the widget itself counts; one
// inherited from the parent gives the default.
int32_t ownerPointer(const QWidget& owner)
{
    const QVariant given = owner.property(kPointerProperty);
    if (given.isValid())
        return given.toInt();
    return owner.testAttribute(Qt::WA_SetCursor) ? clsCursorControl::pointerNumber(owner.cursor())
                                                 : clsCursorControl::kDefaultPointer;
}

// The rectangle asked for, and on X11 the window that stands over it.
struct Confinement {
    std::optional<QRect> area;
    // 0 while no window exists; ungrabConfined relies on this.
    uint32_t window = 0;
};

Confinement& held()
{
    static Confinement c;
    return c;
}

#if QT_CONFIG(xcb)

// libxcb is the X11 platform's own library: opened where it already runs.
#define QUILLORY_XCB_FUNCTIONS(X) \
    X(xcb_configure_window)       \
    X(xcb_create_window)          \
    X(xcb_destroy_window)         \
    X(xcb_flush)                  \
    X(xcb_generate_id)            \
    X(xcb_get_setup)              \
    X(xcb_grab_pointer)           \
    X(xcb_grab_pointer_reply)     \
    X(xcb_map_window)             \
    X(xcb_setup_roots_iterator)   \
    X(xcb_ungrab_pointer)

// The members come from the same list that is loaded below, so a further xcb call needs its name
// added there.
struct XcbFunctions {
    QUILLORY_XCB_FUNCTIONS(QUILLORY_FUNCTION_MEMBER)
};

const XcbFunctions* xcb()
{
    // Loaded on the first call and kept for the rest of the run.
    static const auto loaded = QUILLORY_LOAD_FUNCTIONS(XcbFunctions, QStringLiteral("libxcb.so.1"),
                                                       QUILLORY_XCB_FUNCTIONS);
    return loaded.get(nullptr);
}

// Null when the program does not run on X11, which turns the grab functions into no-ops.
xcb_connection_t* x11Connection()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

// A pointer grab of the active window confined to an input-only window
// laid over the rectangle under every other window: the pointer cannot
// leave it, and the program's windows get their events as before.
void grabConfined(const QRect& area)
{
    const XcbFunctions* x = xcb();
    xcb_connection_t* c = x11Connection();
    QWidget* grabber = QApplication::activeWindow();
    if (!x || !c)
        return;
    // A grab needs a window of the program. With neither an active nor a modal one the function
    // gives up, and confine's recorded rectangle stands without a grab.
    if (!grabber)
        grabber = QApplication::activeModalWidget();
    if (!grabber)
        return;
    // Qt's coordinates are scaled to X11 pixels: at ratio 2, a left edge of 100 and a width of 300
    // become 200 and 600. The size is held to at least 1 because X11 refuses a window without
    // width or height.
    const qreal ratio = grabber->devicePixelRatioF();
    const xcb_window_t root = x->xcb_setup_roots_iterator(x->xcb_get_setup(c)).data->root;
    const xcb_window_t window = x->xcb_generate_id(c);
    // Keeps the window manager from framing, moving or listing this window.
    const uint32_t overrideRedirect = 1;
    x->xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, int16_t(area.left() * ratio),
                         int16_t(area.top() * ratio), uint16_t(std::max(1.0, area.width() * ratio)),
                         uint16_t(std::max(1.0, area.height() * ratio)), 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                         XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    const uint32_t below = XCB_STACK_MODE_BELOW;
    x->xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &below);
    // Must come before the grab: X11 refuses to confine the pointer to a window that is not
    // viewable.
    x->xcb_map_window(c, window);
    const uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
        | XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
    const xcb_grab_pointer_cookie_t cookie =
        x->xcb_grab_pointer(c, 1, xcb_window_t(grabber->winId()), events, XCB_GRAB_MODE_ASYNC,
                            XCB_GRAB_MODE_ASYNC, window, XCB_NONE, XCB_CURRENT_TIME);
    // Waiting for the reply also sends the queued requests to the server. The reply is allocated
    // by xcb and belongs to the caller.
    std::free(x->xcb_grab_pointer_reply(c, cookie, nullptr));
    held().window = window;
}

void ungrabConfined()
{
    const XcbFunctions* x = xcb();
    xcb_connection_t* c = x11Connection();
    if (!x || !c || !held().window)
        return;
    x->xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    x->xcb_destroy_window(c, held().window);
    // Neither request above waits for an answer, so without the flush they could sit in the buffer
    // and the pointer would stay confined.
    x->xcb_flush(c);
    held().window = 0;
}

#endif

} // namespace

clsCursorControl::clsCursorControl(QObject* parent) : QObject(parent)
{
    instances().insert(this);
}

clsCursorControl::~clsCursorControl()
{
    // restoreToNormal still reaches the owner from here, since the signal's connections last until
    // the QObject base is destroyed.
    instances().remove(this);
    restoreToNormal();
}

// Copies the saved state only. Signal connections stay with their own object, and no mouse grab or
// cursor is changed.
void clsCursorControl::assignObject(const clsCursorControl& other)
{
    m_savedPointer = other.m_savedPointer;
    m_savedCursor = other.m_savedCursor;
    m_captured = other.m_captured;
    m_capturedOwner = other.m_capturedOwner;
}

QWidget* clsCursorControl::getCursorOwner()
{
    QWidget* owner = nullptr;
    // Needs a direct connection: the handler writes into this local variable, which is gone once
    // the function returns. If several handlers answer, the last one counts.
    emit eveGetCursorOwner(&owner);
    return owner;
}

void clsCursorControl::captureCursorEvents()
{
    QWidget* owner = getCursorOwner();
    if (!owner)
        return;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    owner->grabMouse();
    m_capturedOwner = owner;
    m_captured = true;
}

void clsCursorControl::releaseCursorCapture()
{
    // Releases whichever widget of the program holds the mouse, even if this instance captured
    // nothing.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    m_capturedOwner = nullptr;
    m_captured = false;
}

void clsCursorControl::restrictCursorToArea(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The corners may come in any order. (300, 200, 100, 50) gives left 100, top 50, width 201 and
    // height 151, as both corners belong to the rectangle.
    confine(QRect(QPoint(std::min(left, right), std::min(top, bottom)), QPoint(std::max(left, right), std::max(top, bottom))));
}

void clsCursorControl::restrictCursorToOwner()
{
    QWidget* owner = getCursorOwner();
    if (!owner)
        return;
    // The rectangle is taken once; when the owner moves or is resized, the call has to be
    // repeated.
    confine(QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()));
}

void clsCursorControl::showNewCursor(int32_t pointer, const QString& resourceName)
{
    QWidget* owner = getCursorOwner();
    if (!owner)
        return;
    // Only the first swap saves. An owner showing 1 that is given 11 and then 2 still goes back to
    // 1, and the saved values are kept after a restore.
    if (m_savedPointer == -1) {
        m_savedPointer = ownerPointer(*owner);
        m_savedCursor = owner->testAttribute(Qt::WA_SetCursor) ? std::optional<QCursor>(owner->cursor()) : std::nullopt;
    }
    owner->setProperty(kPointerProperty, pointer);
    // Unsetting, rather than setting an arrow, lets the parent's cursor show through again.
    if (pointer == kDefaultPointer)
        owner->unsetCursor();
    // A custom shape without a name keeps the picture the control shows.
    else if (pointer != kCustomPointer || !resourceName.isEmpty())
        owner->setCursor(cursorOf(pointer, resourceName));
}

void clsCursorControl::restoreOriginalCursor()
{
    if (m_savedPointer == -1)
        return;
    QWidget* owner = getCursorOwner();
    if (!owner || ownerPointer(*owner) == m_savedPointer)
        return;
    if (m_savedCursor)
        owner->setCursor(*m_savedCursor);
    else
        owner->unsetCursor();
    owner->setProperty(kPointerProperty, m_savedPointer);
}

// Can be repeated: each step does nothing when there is nothing to release or no pointer was
// saved.
void clsCursorControl::restoreToNormal()
{
    releaseCursorCapture();
    freeConfinement();
    restoreOriginalCursor();
}

std::optional<QRect> clsCursorControl::confinement()
{
    return held().area;
}

bool clsCursorControl::canConfine()
{
#if QT_CONFIG(xcb)
    // The connection is tested first, so the library is not opened here on other displays.
    return x11Connection() && xcb();
#else
    return false;
#endif
}

void clsCursorControl::releaseAll()
{
    // Works on a copy, because restoring emits eveGetCursorOwner and a handler that creates an
    // instance would change the set during the loop.
    const QSet<clsCursorControl*> all = instances();
    for (clsCursorControl* control : all)
        control->restoreToNormal();
    // Also covers a grab made without any instance of this class.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    freeConfinement();
}

int32_t clsCursorControl::pointerNumber(const QCursor& cursor)
{
    const Qt::CursorShape shape = cursor.shape();
    // Settles the shape listed twice: size-all gives 15, while the wait cursor gives 11 from the
    // table and a shape not listed gives 99.
    if (shape == Qt::SizeAllCursor)
        return kSizePointer;
    for (const PointerRow& row : kPointers)
        if (row.shape == shape)
            return row.number;
    return kCustomPointer;
}

QCursor clsCursorControl::cursorOf(int32_t pointer, const QString& resourceName)
{
    if (pointer == kCustomPointer) {
        // The hand is the platform's own; the others are the program's pictures.
        if (resourceName.compare(QLatin1String("HAND"), Qt::CaseInsensitive) == 0)
            return QCursor(Qt::PointingHandCursor);
        return modNamedCursors::namedCursor(resourceName.toUpper());
    }
    for (const PointerRow& row : kPointers)
        if (row.number == pointer)
            return QCursor(row.shape);
    // Numbers missing from the table, such as 0 and 4, end up as the arrow.
    return QCursor(Qt::ArrowCursor);
}

void clsCursorControl::confine(const QRect& area)
{
    // The old confinement goes first, so there is at most one window at a time; an empty rectangle
    // therefore just frees the pointer.
    freeConfinement();
    if (area.isEmpty())
        return;
    // Recorded unclipped and before the grab, so confinement() reports what was asked for even
    // when no grab follows.
    held().area = area;
#if QT_CONFIG(xcb)
    // The screens' edges stop the pointer anyway; the window laid over the
    // rectangle stays within what the display can size.
    QScreen* screen = QGuiApplication::primaryScreen();
    // On a single 1920 x 1080 screen, a rectangle 500 wide starting at -100 is cut to 400 wide
    // starting at 0. One wholly off the screens gets no grab.
    const QRect onScreens = screen ? area.intersected(screen->virtualGeometry()) : area;
    if (!onScreens.isEmpty())
        grabConfined(onScreens);
#endif
}

void clsCursorControl::freeConfinement()
{
#if QT_CONFIG(xcb)
    ungrabConfined();
#endif
    held().area.reset();
}
