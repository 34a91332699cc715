#pragma once
// The object type numbers that name a design object kind, with the class
// that answers for each, its save tag and its identifier. The text kinds of
// older releases (5, 6, 8, 10, 12, 13) are read as text fields (25).
#include <cstdint>

namespace modObjectKinds {

struct KindInfo {
    int32_t type;
    const char* className;
    const char* saveTag;
    const char* identifier;
};

inline constexpr KindInfo kKinds[] = {
    {0, "clsLine", "Line", "line"},
    {1, "clsRectangle", "Rectangle", "rectangle"},
    {2, "clsEllipse", "Ellipse", "ellipse"},
    {3, "clsRectangle", "Rectangle", "rectangle"},
    {4, "clsImage", "Image", "image"},
    {5, "clsTextField", "TextField", "text field"},
    {6, "clsTextField", "TextField", "text field"},
    {7, "clsBarcode", "Barcode", "barcode"},
    {8, "clsTextField", "TextField", "text field"},
    {9, "clsDBImage", "DBPicture", "database image"},
    {10, "clsTextField", "TextField", "text field"},
    {11, "clsObjectGroup", "ObjectGroup", "objectgroup"},
    {12, "clsTextField", "TextField", "text field"},
    {13, "clsTextField", "TextField", "text field"},
    {15, "clsUserImage", "PromptedImage", "user image"},
    {16, "clsBarcode2d", "Barcode2d", "barcode2d"},
    {25, "clsTextField", "TextField", "text field"},
};

} // namespace modObjectKinds
