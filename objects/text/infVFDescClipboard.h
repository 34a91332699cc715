#pragma once
// The variable-field descriptors of the application's internal clipboard:
// the text editors register each field they show or make, so a tag that
// was deleted and typed or pasted back gets its field again.
#include "core/collections/clsItemDescList.h"

class infVFDescClipboard {
public:
    static constexpr const char* serviceName = "infVFDescClipboard";
    virtual ~infVFDescClipboard() = default;
    // A descriptor of a name already held replaces it; others are added;
    // none, or one without a name, is ignored.
    virtual void copyVFDesc(const clsItemDesc* descriptor) = 0;
    virtual void copyVFDescs(const clsItemDescList* descriptors) = 0;
    virtual const clsItemDescList& getCopiedVFDescs() const = 0;
};

// The clipboard's descriptors held for the program run.
class clsVFDescClipboard : public infVFDescClipboard {
public:
    void copyVFDesc(const clsItemDesc* descriptor) override;
    void copyVFDescs(const clsItemDescList* descriptors) override;
    const clsItemDescList& getCopiedVFDescs() const override { return m_descs; }

private:
    clsItemDescList m_descs;
};
