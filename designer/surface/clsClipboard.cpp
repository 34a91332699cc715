/*
 * Keeps the shared clipboard and builds a new collection completely, active index included, before
 * it replaces the held one.
 */
#include "designer/surface/clsClipboard.h"

clsClipboard::clsClipboard() : m_objects(std::make_shared<clsCollObj>()) {}

std::shared_ptr<clsClipboard> clsClipboard::application()
{
    static const auto clipboard = std::make_shared<clsClipboard>();
    return clipboard;
}

void clsClipboard::copySelection(const clsCollObj& selected, int32_t activeIndex)
{
    auto copies = std::make_shared<clsCollObj>();
    copies->assignObject(selected);
    copies->setActiveObjectIndex(activeIndex);
    m_objects = copies;
}
