#pragma once
// The mouse work of one window or control: capturing the mouse so that
// moves and the release reach it outside its area, confining the pointer
// to a screen rectangle or to the control, and swapping its pointer shape
// while keeping the one it had, with one call that puts all of it back.
// The control meant is asked for anew on every call through
// eveGetCursorOwner; without an answer capture, confinement to the owner
// and the pointer calls do nothing.
//
// Capture and confinement are states of the whole program, as the
// display keeps them: one instance's release also ends another's.
// Confinement is an X11 pointer grab confined to a window that covers the
// rectangle; on displays that do not allow a program to confine the
// pointer (Wayland, the offscreen platform) the program still records the
// rectangle it asked for, and the pointer moves freely.
#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

class clsCursorControl : public QObject {
    Q_OBJECT
public:
    // Pointer shape numbers: the default, the four-way size arrow, custom.
    static constexpr int32_t kDefaultPointer = 0;
    static constexpr int32_t kSizePointer = 15;
    static constexpr int32_t kCustomPointer = 99;

    explicit clsCursorControl(QObject* parent = nullptr);
    // Puts everything back to normal (restoreToNormal).
    ~clsCursorControl() override;

    void assignObject(const clsCursorControl& other);
    // The owner's pointer from before the first swap; -1 when none is saved.
    int32_t getOriginalPointer() const { return m_savedPointer; }
    bool getIsCaptured() const { return m_captured; }
    QWidget* getCursorOwner();

    void captureCursorEvents();
    void releaseCursorCapture();
    // Screen pixels, both corners inside.
    void restrictCursorToArea(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void restrictCursorToOwner();
    // A custom shape (99) with a resource name takes the program's cursor
    // of that name ("LOCK", "HAND", "COLORPICKER", ...).
    void showNewCursor(int32_t pointer, const QString& resourceName);
    void restoreOriginalCursor();
    void restoreToNormal();

    // The rectangle the program confines the pointer to, in screen
    // pixels; none while it is free.
    static std::optional<QRect> confinement();
    // True when the display lets the program confine the pointer (X11).
    static bool canConfine();
    // Ends capture and confinement and gives back the saved pointers of
    // every instance: the error reporter's hook before a message shows.
    static void releaseAll();

    // The pointer shape number of a cursor and the cursor of a number.
    static int32_t pointerNumber(const QCursor& cursor);
    static QCursor cursorOf(int32_t pointer, const QString& resourceName = QString());

signals:
    // The holder sets *owner to the window or control to act on.
    void eveGetCursorOwner(QWidget** owner);

private:
    static void confine(const QRect& area);
    static void freeConfinement();

    int32_t m_savedPointer = -1;
    // The owner's own cursor from before the first swap (none: it had none
    // of its own and showed its parent's).
    std::optional<QCursor> m_savedCursor;
    bool m_captured = false;
    QPointer<QWidget> m_capturedOwner;
};
