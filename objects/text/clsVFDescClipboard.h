#pragma once
// The variable-field descriptors of the application's internal clipboard,
// held for the program run: the text editors register each field they show
// or make, so a tag that was deleted and typed or pasted back gets its
// field again.
#include "core/collections/clsItemDescList.h"

class clsVFDescClipboard {
public:
    // The program's clipboard.
    static clsVFDescClipboard& programClipboard();

    // A descriptor of a name already held replaces it; others are added;
    // none, or one without a name, is ignored.
    void copyVFDesc(const clsItemDesc* descriptor);
    void copyVFDescs(const clsItemDescList* descriptors);
    const clsItemDescList& getCopiedVFDescs() const { return m_descs; }
    void clear() { m_descs.clearList(); }

private:
    clsItemDescList m_descs;
};
