#pragma once
// The application-wide pointer values kept in stored settings and used by
// callers (0 default, 11 hourglass, ...) and the Qt cursor shape of each.
#include <Qt>
#include <cstdint>

namespace modScreenPointer {

struct PointerShape {
    int32_t value;
    Qt::CursorShape shape;
};

inline constexpr PointerShape kPointerShapes[] = {
    {1, Qt::ArrowCursor},
    {2, Qt::CrossCursor},
    {3, Qt::IBeamCursor},
    {4, Qt::ArrowCursor},
    {5, Qt::SizeAllCursor},
    {6, Qt::SizeBDiagCursor},
    {7, Qt::SizeVerCursor},
    {8, Qt::SizeFDiagCursor},
    {9, Qt::SizeHorCursor},
    {10, Qt::UpArrowCursor},
    {11, Qt::WaitCursor},
    {12, Qt::ForbiddenCursor},
    {13, Qt::BusyCursor},
    {14, Qt::WhatsThisCursor},
    {15, Qt::SizeAllCursor},
};

} // namespace modScreenPointer
