// A job whose pages go to a CUPS queue one document each: the serial
// numbers of the whole job are in the document's file from its first
// page, and when the queue refuses a page the file and the open document
// go on after the cards the queue accepted.
#include "core/container/modCompressedString.h"
#include "document/modDocumentFile.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/modFieldsRegistration.h"
#include "graphics/clsDrawContext.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "platform/rtf/rtfWriter.h"
#include "print/engine/clsPrintEngine.h"
#include "print/engine/infPrintProgress.h"
#include "print/tests/cupsTestSupport.h"
#include "print/tests/printTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modPrintTextsKeys.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

using namespace printTest;

namespace {

const QString kQueue = QStringLiteral("QuilloryPages");

// Before each label is drawn: the serial start in the document's file and
// the file itself; before refuseAtLabel is drawn, once the earlier pages
// reached the printer, the queue is removed, so the scheduler refuses that
// label's page.
class WatchTheFile : public infPrintProgress {
public:
    WatchTheFile(LocalScheduler& scheduler, SocketPrinter& printer, QString path, int32_t refuseAtLabel)
        : m_scheduler(scheduler), m_printer(printer), m_path(std::move(path)), m_refuseAt(refuseAtLabel)
    {
    }
    bool shouldPrintingBeStopped(clsDrawContext& context, DesignSide, CollLayersPtr&, bool& cancelCurrentJob,
                                 bool&) override
    {
        cancelCurrentJob = false;
        const QByteArray file = bytesOf(m_path);
        files.push_back(file);
        startsInFile << serialStarts(modCompressedString::readStringFromBytes(file)).value(0);
        if (context.getPrintContext().getLabelCounter().getNowPrinting() == m_refuseAt) {
            EXPECT_TRUE(m_printer.waitForJobs(m_refuseAt - 1)) << m_scheduler.log().right(2000).toStdString();
            EXPECT_EQ(m_scheduler.lpadmin({QStringLiteral("-x"), kQueue}), QString());
        }
        return false;
    }
    std::vector<QByteArray> files;
    QStringList startsInFile;

private:
    LocalScheduler& m_scheduler;
    SocketPrinter& m_printer;
    QString m_path;
    int32_t m_refuseAt;
};

} // namespace

TEST(PagePerDocument, TheFileHoldsTheJobsNumbersFromItsStartAndARefusedPageLeavesThoseOfTheCardsPrinted)
{
    modFieldsRegistration::registerClasses();
    SocketPrinter printer;
    LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    ASSERT_EQ(scheduler.addRawQueue(kQueue, printer.uri()), QString());
    modMessageBox::recorder().clear();

    QTemporaryDir dir;
    const QString kvq = dir.filePath(QStringLiteral("cards.kvq"));
    auto document = serialCard();
    optionsOf(*document)->setCopies(5);
    settingsOf(*document)->setPrinterName(kQueue);
    settingsOf(*document)->synchronizeWithPrinter();
    ASSERT_EQ(settingsOf(*document)->getPrinterName(), kQueue);
    ASSERT_TRUE(modDocumentFile::saveDocument(*document, kvq));
    document->setFilePath(kvq);
    document->clearNeedToSave();

    // Five cards, one page each; the queue is gone before the third.
    WatchTheFile watch(scheduler, printer, kvq, 3);
    clsPrintEngine engine;
    engine.setProgress(&watch);
    EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, true, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
    EXPECT_EQ(printer.jobs().size(), 2);

    // From its first page the file held the numbers of all five cards.
    EXPECT_EQ(watch.startsInFile, (QStringList{"5006", "5006", "5006"}));
    // After the refused third page it goes on after the two cards printed.
    EXPECT_EQ(serialStarts(modCompressedString::readStringFromBytes(bytesOf(kvq))), QStringList{"5003"});
    // The open document goes on after the two cards printed, and is to be saved.
    EXPECT_EQ(serialStarts(document->writeObject()), QStringList{QStringLiteral("5003")});
    EXPECT_TRUE(document->getNeedToSave());
    // The job says the queue refused it.
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    const QString refused = modCatalogue::text(
        modPrintTexts::key::printJobFailed,
        {modCatalogue::text(modPrintTexts::key::printerRefusedJob, {kQueue, QString()})});
    EXPECT_TRUE(modMessageBox::recorder().last().text.startsWith(refused))
        << modMessageBox::recorder().last().text.toStdString();
}
