#pragma once
// Implemented by a control whose grid wants to learn when the user has
// finished resizing a column (modFlexGrid watches the grid's header for it).
#include <cstdint>

class QAbstractItemView;

class infFlexGrid {
public:
    virtual ~infFlexGrid() = default;
    // A column resize by the user has finished (the mouse button is up).
    virtual void columnResized() = 0;
    // The watch registration of the grid: 0 while it is not watched.
    virtual int32_t getOriginalWinProc() const = 0;
    virtual void setOriginalWinProc(int32_t value) = 0;
    // The grid whose column header is watched (a table or tree view).
    virtual QAbstractItemView* getMSFlexGrid() const = 0;
};
