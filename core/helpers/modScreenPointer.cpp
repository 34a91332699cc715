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

} // namespace

int32_t getScreenPointer()
{
    if (!haveGui())
        return pointerDefault;
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!cursor)
        return pointerDefault;
    if (s_pushed && shapeOf(s_value) == cursor->shape())
        return s_value;
    return valueOf(cursor->shape());
}

void setScreenPointer(int32_t value)
{
    if (!haveGui())
        return;
    // Someone else may have popped ours.
    if (s_pushed && !QGuiApplication::overrideCursor())
        s_pushed = false;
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
