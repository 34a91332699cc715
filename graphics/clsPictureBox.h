#pragma once
// A lease on one scratch picture box: an off-screen drawing surface in mils
// for building pictures, measuring text or handing a device context to an
// imaging routine. Every lease makes its own box, so there is no limit on
// how many exist at once and a new lease always holds a box.
//
// A new lease holds a box of 1 x 1 mil filled with the reserved colour, in
// freshly reset drawing properties. The lease ends with freePicBox or with
// the object; an ended lease cannot be revived.
#include "graphics/ctlPictureBox.h"

#include <cstdint>

class clsPictureBox {
public:
    clsPictureBox();
    ~clsPictureBox();
    clsPictureBox(const clsPictureBox&) = delete;
    clsPictureBox& operator=(const clsPictureBox&) = delete;

    // The leased box; nullptr once the lease has ended.
    ctlPictureBox* getPicBox() const { return m_box.get(); }
    // The box gets no picture, the colour and the size (mils) and a cleared
    // drawing, keeping its drawing properties. False after the lease ended
    // or for a size the box cannot take (negative or too large).
    bool reallocatePicBox(int32_t width, int32_t height, int32_t backColor);
    // Ends the lease; False when it had already ended.
    bool freePicBox();

private:
    std::unique_ptr<ctlPictureBox> m_box;
};
