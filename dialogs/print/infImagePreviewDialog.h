#pragma once
// The Image Preview dialog, which lives above the print layer: shows a
// picture value (picture bytes) and answers the new value when the user
// accepted a changed picture, else an empty value.
#include <QVariant>

class QWidget;

class infImagePreviewDialog {
public:
    static constexpr const char* serviceName = "infImagePreviewDialog";
    virtual ~infImagePreviewDialog() = default;
    virtual QVariant showImagePreviewDialog(const QVariant& image, QWidget* owner) = 0;
};
