// A job whose pages go to a CUPS queue one document each: the serial
// numbers a page took are in the document's file as soon as the queue
// accepted that page, and when the queue refuses a page the file is put
// back byte for byte as the last accepted page left it, and the open
// document goes on from there too.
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

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

using namespace printTest;

namespace {

const QString kQueue = QStringLiteral("QuilloryPages");

// The serial starts a document's text holds ("<Start>n</Start>").
QStringList serialStarts(const QString& documentText)
{
    static const QRegularExpression start(QStringLiteral("<Start>([^<]*)</Start>"));
    QStringList starts;
    for (auto it = start.globalMatch(documentText); it.hasNext();)
        starts << it.next().captured(1);
    return starts;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A card whose front shows "No. <serial>", the serial starting at 5001 and
// moving past each label printed.
std::shared_ptr<clsDocument> serialCard()
{
    auto document = makeDocument({3370, 2125, 1, 1, 3370, 2125}, kRed);
    auto serial = std::make_shared<clsVFSerialNumber>();
    serial->setStart(QStringLiteral("5001"));
    serial->setMax(QStringLiteral("999999"));
    serial->setSerializeOn(static_cast<int32_t>(clsDrawContext::soLabel));
    serial->setPaddingOption(2);
    serial->setUpdateStart(true);
    clsTextField text;
    rtf::CharFormat format;
    format.fontName = QStringLiteral("Arial");
    format.points = 9;
    text.getTextProperties().setTextRTF(
        rtf::write(rtf::Document::fromPlainText(QStringLiteral("No. <<Serial>>"), format, rtf::alignLeft)));
    text.getTextProperties().getTextBoxProperties().setFitToBox(false);
    text.getTextProperties().getTextBoxProperties().setBoxWidth(2000);
    text.getTextProperties().getTextBoxProperties().setBoxHeight(300);
    text.getTextProperties().setCoordinates(100, 100, 2000, 300);
    text.getCompositeField().getVFList()->addVariableField(QStringLiteral("Serial"), serial);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &text);
    const auto designs = std::dynamic_pointer_cast<clsCollDesigns>(document->getDesigns());
    designs->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);
    return document;
}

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
    ASSERT_EQ(scheduler.lpadmin({QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                                 printer.uri(), QStringLiteral("-m"), QStringLiteral("raw")}),
              QString());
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
    EXPECT_FALSE(modMessageBox::recorder().shown().empty());
}
