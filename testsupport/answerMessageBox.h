#pragma once
// Answers the next message box from the keyboard, as a user does: waits
// for the box to be shown and active (Alt and a letter reach the buttons'
// access keys only in the active window), then presses the key. A box the
// key does not answer is closed after a while, so the test fails instead
// of waiting. The box's text is handed to seen, when given.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>

inline void answerNextMessageBox(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                                 std::function<void(const QString&)> seen = {})
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, key, modifiers, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (!box->isActiveWindow()) {
            QApplication::setActiveWindow(box);
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (seen)
            seen(box->text());
        QTest::keyClick(box, key, modifiers);
        QTimer::singleShot(20000, box, [box] { box->done(QMessageBox::Abort); });
    });
    poll->start();
}
