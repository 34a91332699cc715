// The Print dialog after its Setup: a printer type set up there that is
// longer than the one the dialog opened with shows whole, and so does the
// queue's address under it, by keyboard alone on a queue of the test's own
// CUPS scheduler.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "print/tests/cupsTestSupport.h"
#include "testsupport/waitFor.h"
#include "windows/print/frmPrintOptions.h"

#include <QLabel>
#include <QLayout>

namespace {

class PrintDialogFit : public DesignerWindowFixture, protected KeyboardDriving {};

TEST_F(PrintDialogFit, ALongerPrinterTypeSetUpShowsWholeWithTheAddressUnderIt)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("QuilloryCards");
    ASSERT_EQ(scheduler.addRawQueue(queue, socket.uri()), QString());
    main->show();
    clickNew();
    ASSERT_TRUE(main->activeDocumentWindow());
    activate(main);

    bool printed = false;
    bool setUp = false;
    QString longest;
    byKeys<QDialog>(printed, [&](QDialog* print) {
        auto* type = print->findChild<QLabel*>(QStringLiteral("txtPrinterType"));
        auto* port = print->findChild<QLabel*>(QStringLiteral("txtPrinterPort"));
        ASSERT_TRUE(type && port);
        byKeys<frmPrintOptions>(setUp, [&](frmPrintOptions* d) {
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("cboPrinterNames"));
            auto* types = d->findChild<QComboBox*>(QStringLiteral("cboPrinterTypes"));
            ASSERT_TRUE(printers && types);
            key(Qt::Key_N, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), printers) << focusName();
            const int queueAt = printers->findText(queue);
            ASSERT_GE(queueAt, 0);
            for (int i = 0; i < 30 && printers->currentIndex() != queueAt; ++i)
                key(printers->currentIndex() < queueAt ? Qt::Key_Down : Qt::Key_Up);
            // The type of the longest name the list offers.
            int at = 0;
            for (int i = 1; i < types->count(); ++i)
                if (types->itemText(i).size() > types->itemText(at).size())
                    at = i;
            longest = types->itemText(at);
            key(Qt::Key_T, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), types) << focusName();
            for (int i = 0; i < 30 && types->currentIndex() != at; ++i)
                key(types->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(types->currentIndex(), at);
            activate(d);
            key(Qt::Key_Return);
        });
        key(Qt::Key_T, Qt::AltModifier);
        WAIT_FOR_TRUE(setUp);
        activate(print);
        WAIT_FOR_TRUE(type->text() == longest);
        // The layout has placed the new texts once the dialog is drawn.
        QApplication::processEvents();
        print->layout()->activate();
        EXPECT_GE(type->width(), type->minimumSizeHint().width())
            << "\"" << longest.toStdString() << "\" is cut off: " << type->width() << " of "
            << type->minimumSizeHint().width() << " pixels";
        EXPECT_GE(port->height(), port->heightForWidth(port->width()))
            << "the address \"" << port->text().toStdString() << "\" is cut off";
        EXPECT_LE(type->geometry().right(), type->parentWidget()->contentsRect().right());
        key(Qt::Key_Escape);
    });
    menu(Qt::Key_F, Qt::Key_P);
    WAIT_FOR_TRUE(printed);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    modMessageBox::recorder().queueReply(mb::No);
}

} // namespace
