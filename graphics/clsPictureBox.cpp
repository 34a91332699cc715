#include "graphics/clsPictureBox.h"

#include "graphics/modColor.h"

#include <new>

clsPictureBox::clsPictureBox()
{
    try {
        m_box = std::make_unique<ctlPictureBox>();
        m_box->setBackColor(modColor::reservedColor);
        m_box->resetDrawingProperties();
    } catch (const std::bad_alloc&) {
        m_box.reset();
    }
}

clsPictureBox::~clsPictureBox() = default;

bool clsPictureBox::reallocatePicBox(int32_t width, int32_t height, int32_t backColor)
{
    if (!m_box)
        return false;
    m_box->setPicture(nullptr);
    m_box->target()->setBackColor(static_cast<gdi::ColorRef>(backColor));
    if (!m_box->setSize(width, height)) {
        m_box->cls();
        return false;
    }
    return true;
}

bool clsPictureBox::freePicBox()
{
    if (!m_box)
        return false;
    m_box.reset();
    return true;
}
