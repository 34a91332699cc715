/*
 * Merges descriptors by name into one program-wide list; copying a whole list applies the
 * single-descriptor rules to each entry in order.
 */
#include "objects/text/clsVFDescClipboard.h"

clsVFDescClipboard& clsVFDescClipboard::programClipboard()
{
    static clsVFDescClipboard clipboard;
    return clipboard;
}

void clsVFDescClipboard::copyVFDesc(const clsItemDesc* descriptor)
{
    if (!descriptor || descriptor->getName().isEmpty())
        return;
    // Overwriting the held entry in place avoids adding a second one of that name.
    if (const ItemDescPtr held = m_descs.getItemDescByName(descriptor->getName()))
        held->assignObject(*descriptor);
    else
        m_descs.addItemDesc(descriptor);
}

void clsVFDescClipboard::copyVFDescs(const clsItemDescList* descriptors)
{
    if (!descriptors)
        return;
    // Positions run from 1 to the count inclusive.
    for (int32_t i = 1; i <= descriptors->getNumberOfItemDescs(); ++i)
        copyVFDesc(descriptors->getItemDescAtPosition(i).get());
}
