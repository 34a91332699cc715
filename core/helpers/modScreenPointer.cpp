#include "core/helpers/modScreenPointer.h"

#include "core/helpers/modScreenPointerShapes.h"

#include <QCursor>
#include <QGuiApplication>
#include <optional>

namespace modScreenPointer {

namespace {

// Whether our override cursor is on the application's stack, and the value
// it shows (several values share a shape; this one reads back as set).
bool s_pushed = false;
int32_t s_value = pointerDefault;

std::optional<Qt::CursorShape> shapeOf(int32_t value)
{
    for (const PointerShape& p : kPointerShapes) {
        if (p.value == value)
            return p.shape;
    }
    return std::nullopt;
}

int32_t valueOf(Qt::CursorShape shape)
{
    for (const PointerShape& p : kPointerShapes) {
        if (p.shape == shape)
            return p.value;
    }
    return pointerDefault;
}

bool haveGui()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Our cursor is on the stack (someone else may have popped it).
bool oursIsPushed()
{
    if (s_pushed && !QGuiApplication::overrideCursor())
        s_pushed = false;
    return s_pushed;
}

} // namespace

int32_t getScreenPointer()
{
    if (!haveGui())
        return pointerDefault;
    // Without ours the pointer is the default, whatever cursor another part
    // of the program shows for its own work: a wait begun under that one
    // reads the default as the pointer before it, so it takes its own
    // cursor away when it ends instead of leaving it for good.
    if (!oursIsPushed())
        return pointerDefault;
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (shapeOf(s_value) == cursor->shape())
        return s_value;
    return valueOf(cursor->shape());
}

void setScreenPointer(int32_t value)
{
    if (!haveGui())
        return;
    oursIsPushed();
    const std::optional<Qt::CursorShape> shape = shapeOf(value);
    if (!shape) {
        if (s_pushed)
            QGuiApplication::restoreOverrideCursor();
        s_pushed = false;
        s_value = pointerDefault;
        return;
    }
    if (s_pushed) {
        QGuiApplication::changeOverrideCursor(QCursor(*shape));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(*shape));
        s_pushed = true;
    }
    s_value = value;
}

} // namespace modScreenPointer
