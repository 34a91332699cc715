#pragma once
// The program's own clipboard for design objects: deep copies of the
// objects last copied or cut in any document window, in selection order,
// with the active one. Pasting copies them again, so later edits in the
// document never reach the clipboard and it can be pasted any number of
// times. The system clipboard is not used for design objects.
#include "document/clsCollObj.h"

#include <memory>

class clsClipboard {
public:
    clsClipboard();

    // The one clipboard all document windows of the program share.
    static std::shared_ptr<clsClipboard> application();

    // Replaces the copied objects with deep copies of the given ones.
    void copySelection(const clsCollObj& selected, int32_t activeIndex);
    // The copied objects themselves (paste copies from them).
    const clsCollObj& getCopiedObjects() const { return *m_objects; }
    int32_t getNumOfItems() const { return m_objects->getNumberOfObjects(); }

private:
    CollObjPtr m_objects;
};
