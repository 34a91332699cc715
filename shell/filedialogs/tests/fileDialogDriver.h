#pragma once
// Answers the next file dialog as a user does: types the name and accepts.
// Any other modal window that shows first is cancelled.
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/tests/modalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

// The dialog's title is kept in *title when one is given.
inline void typeNameInNextFileDialog(const QString& name, QString* title = nullptr)
{
    whenModalShows([name, title](QWidget* modal) {
        auto* box = qobject_cast<frmCommonDialog*>(modal);
        if (!box) {
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        if (title)
            *title = box->windowTitle();
        box->fileNameBox()->setText(name);
        QApplication::processEvents();
        QMetaObject::invokeMethod(box, "accept");
        if (box->isVisible())
            box->reject();
    });
}
