#pragma once
// An image control on a form: position and size in twips and the picture
// it shows. Forms mirror it into their widget when it is refreshed.
#include "graphics/clsStdPicture.h"

#include <functional>

class ctlImage {
public:
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    PicturePtr picture;
    // Called by refresh; forms set it to update their widget.
    std::function<void(const ctlImage&)> onRefresh;

    void move(double l, double t)
    {
        left = l;
        top = t;
    }
    void refresh()
    {
        if (onRefresh)
            onRefresh(*this);
    }
};
