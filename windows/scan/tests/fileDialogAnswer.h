#pragma once
// Answers the next file dialog that opens modally, as a user would.
#include "shell/filedialogs/frmCommonDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace fileDialogAnswer {

// Answers the next file dialog with the path, or cancels it (empty path).
inline void answer(const QString& path)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        auto* dialog = qobject_cast<frmCommonDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QFileInfo(path).absolutePath());
        QApplication::processEvents();
        dialog->fileNameBox()->setText(QFileInfo(path).fileName());
        QApplication::processEvents();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start();
}

} // namespace fileDialogAnswer
