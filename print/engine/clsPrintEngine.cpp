#include "print/engine/clsPrintEngine.h"

#include "core/helpers/modMeasurements.h"
#include "data/attributes/clsZDOAutoFieldUpdate.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modGraphics.h"
#include "objects/text/infVariableField.h"
#include "platform/runtime/rtError.h"
#include "print/engine/clsPrintController.h"
#include "print/engine/clsPrintOptions.h"
#include "print/engine/infPrintProgress.h"
#include "print/engine/clsSerialReservation.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "print/printers/modPrinterTypes.h"
#include "print/stripe/clsMagStripe.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGDB.h"
#include "texts/modMSGDBKeys.h"
#include "texts/modPrintTextsKeys.h"
#include "platform/runtime/rtMessage.h"
#include "texts/modErrorTextsKeys.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <thread>
#include <utility>

namespace {

constexpr clsDrawContext::DrawMode kDrawModePrint = clsDrawContext::dmLiveData;

// While the job's cards are drawn, the records' pictures are read card
// after card inside a briefly held read of the cardholder file, not each
// in a lock of the file of its own (ado::Connection::holdRowReads). Ended
// before anything the job writes (its records' updates) and as the job
// ends.
class PictureReads {
public:
    PictureReads() = default;
    ~PictureReads() { end(); }
    PictureReads(const PictureReads&) = delete;
    PictureReads& operator=(const PictureReads&) = delete;
    void start(const std::shared_ptr<clsZDORecordset>& records)
    {
        end();
        if (records) {
            records->rows().setReadsPicturesInRuns(true);
            m_records = records;
        }
    }
    void end()
    {
        if (m_records)
            std::exchange(m_records, nullptr)->rows().setReadsPicturesInRuns(false);
    }

private:
    std::shared_ptr<clsZDORecordset> m_records;
};

void reportFailure(const char* location, const std::exception* e)
{
    modCLShare::reportCaught(QString::fromLatin1(location), e);
}

} // namespace

void clsPrintEngine::prepareDrawContext(clsDrawContext& context, const std::shared_ptr<clsDocument>& document,
                                        const std::shared_ptr<clsZDORecordset>& recordset,
                                        const std::shared_ptr<clsDrawTarget>& device, clsDrawContext::DrawMode drawMode,
                                        clsDrawDevice::DeviceType deviceType)
{
    context.setDocument(document);
    context.getDataSet().setRecords(recordset);
    // The job every object drawn reads: its printer, copies and records.
    const auto settings = clsPrinterSettings::ofDocument(*document);
    const int32_t printerType = settings ? settings->getPrinterType() : modPrinterTypes::ptNoPrinter;
    const auto options = clsPrintOptions::ofDocument(*document);
    clsPrintContext& job = context.getPrintContext();
    job.setPrinter(printerType, modKVH::isThermalPrinterType(printerType));
    job.setCopies(options ? options->getCopies() : 1);
    job.setLinkedWithDB(document->isLinkedWithDB());
    context.setDrawMode(drawMode);
    context.getDrawDevice().setDeviceObject(deviceType, device);
    auto controller = std::make_shared<clsPrintController>();
    controller->setDocument(document);
    controller->setRecordset(recordset);
    context.getPrintContext().setPrintController(controller);
    if (m_jobState)
        m_jobState->takeFieldFailure();
    context.getPrintContext().setJobState(m_jobState ? m_jobState : std::make_shared<clsPrintJobState>());
}

namespace {
constexpr int32_t kThermalMaxCopies = 9999;
} // namespace

bool clsPrintEngine::computeCopies(clsDrawContext& context, bool showPrompts, bool spoolEachPage, int32_t startPage,
                                   int32_t endPage, int32_t& pages, int32_t& copies)
{
    try {
        const auto document = context.getDocument();
        const auto controller = clsPrintController::ofJob(context);
        if (!document || !controller || !controller->isInitialized())
            return false;
        const int32_t total = controller->getTotalPagesToPrint();
        pages = total;
        copies = 1;
        if (controller->isSerialized() || (controller->isPrompted() && showPrompts) || controller->isLinkedWithDB()
            || spoolEachPage)
            return true;
        const auto options = clsPrintOptions::ofDocument(*document);
        if (options && options->getStartPrintingAt() == 1 && controller->isLastPageFull()) {
            // A label printer repeats each label itself (its print quantity).
            const int32_t max = modKVH::isThermalPrinterType(modKVH::getPrinterTypeForContext(&context))
                                    ? kThermalMaxCopies
                                    : modKVH::getMaxCopies(modKVH::getPrinterForContext(&context).get());
            if (total < max && endPage == total && startPage == 1) {
                pages = 1;
                copies = total;
            }
        }
        return true;
    } catch (const std::exception& e) {
        reportFailure("computeCopies", &e);
        return false;
    }
}

bool clsPrintEngine::canReadDesignRecords(const clsDocument& document)
{
    const auto session = document.getZDOSession();
    if (!session || !document.containsAnyDBField())
        return true;
    // What the last open of the records has to tell (a text file's date
    // its pattern cannot read, drawn blank) is told once per open, by the
    // first preview or print that draws them, as the records windows do.
    if (clsZDOConnection* connection = session->getConnection())
        if (const QString notice = connection->takeOpenNotice(); !notice.isEmpty())
            modCLShare::showMessage(notice, mb::OKOnly | mb::Exclamation, QString(), false);
    // The table first: without one the records read (if any) are not the
    // table's. Records that could not be read from a table its database no
    // longer holds name the table rather than leave it to the database's
    // own words. (An open recordset that holds no record goes on as before.)
    const clsZDOCommand* command = session->getCommand();
    const QString table = command ? command->getLinkedTable().trimmed() : QString();
    const auto* records = session->getRecordset();
    const bool open = records && records->isRecordsetOpen();
    // The reason the records were not read, taken before the connection is
    // asked for: a connection opened again begins an error of its own.
    const QString notRead = session->peekErrorMessage();
    QString why;
    if (table.isEmpty())
        why = modCatalogue::text(modMSGDB::key::noTableSelected);
    else if (!open && session->isConnected() && !session->getSchema()->doesTableExist(table))
        why = modMSGDB::getMessageLinkedTableMissing(table);
    else if (!open) {
        const QString now = session->peekErrorMessage();
        why = !now.isEmpty() ? now : !notRead.isEmpty() ? notRead : modMSGDB::getMessageRecordsetNotOpen();
    }
    if (why.isEmpty())
        return true;
    showJobFailed(why);
    return false;
}

void clsPrintEngine::showJobFailed(const QString& why)
{
    modCatalogue::show(modPrintTexts::key::printJobFailed, mb::Critical | mb::OKOnly, {}, {why});
}

bool clsPrintEngine::printPages(const std::shared_ptr<clsDocument>& document, int32_t startPage, int32_t endPage,
                                PrintSide printSide, bool printAsGraphics, int32_t printDPI, bool spoolEachPage,
                                bool showPrompts)
{
    m_outcome = Outcome::failed;
    m_pagesPrinted = 0;
    m_pendingRecordUpdates.clear();
    m_printedRecords.startJob();
    m_lastLabel = LabelDrawn();
    m_printerFailed = false;
    m_stripeOfRefusedCard.clear();
    m_stripeEachCard = false;
    m_cardStripes.clear();
    if (!document)
        return false;
    clsDrawContext context;
    clsSerialReservation serials;
    try {
        const auto settings = clsPrinterSettings::ofDocument(*document);
        const PrinterPtr printer = settings ? settings->getPrinterObject() : nullptr;
        if (!printer) {
            rt::raise(rt::errPrinter, rt::Message::of(modErrorTexts::key::errNoPrinterSelected));
            modCLShare::reportError(QStringLiteral("printPages"), rt::errPrinter);
            return false;
        }
        // The PDF printer writes one file: its job is always one document.
        if (printer->isPdf())
            spoolEachPage = false;
        // A card printer encodes the stripe of the card it feeds: on a
        // queue, each card is a document of its own sent right after its
        // stripe job, never all the stripes ahead of one document of all
        // the cards. (Printed to a file, the stripes go beside it.)
        if (const auto stripe = clsMagStripe::ofDocument(*document);
            !printer->isPdf() && printer->outputFileName().isEmpty() && stripe && stripe->isAnyTrackEnabled()
            && modPrinterTypes::isCardPrinterType(settings->getPrinterType())) {
            m_stripeEachCard = true;
            spoolEachPage = true;
        }
        std::shared_ptr<clsZDORecordset> records;
        if (document->isLinkedWithDB())
            records = document->getSessionRecordset();
        // Such a job would otherwise be told as printed.
        if (!canReadDesignRecords(*document))
            return false;
        // A read that failed before this job is not this job's failure.
        if (records)
            records->takeReadFailure();
        prepareDrawContext(context, document, records, nullptr, kDrawModePrint, clsDrawDevice::dtPrinter);
        int32_t pages = 0;
        int32_t copies = 1;
        if (!computeCopies(context, showPrompts, spoolEachPage, startPage, endPage, pages, copies))
            return false;
        const auto controller = clsPrintController::ofJob(context);
        clsPrintContext& pc = context.getPrintContext();
        pc.getPageCounter().initialize(startPage, endPage, pages);
        const int32_t totalLabels = controller->getTotalLabelsToPrint();
        pc.getLabelCounter().initialize(1, totalLabels, totalLabels);
        // The job's serial numbers are taken in the design's file before its
        // first label, so a job printing the same design elsewhere at the
        // same time takes others.
        const auto waiting = [this] {
            constexpr int32_t kLockLookMs = 50;
            if (m_progress)
                return m_progress->waitForSerialNumbers(kLockLookMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(kLockLookMs));
            return true;
        };
        switch (serials.reserve(context, waiting, m_serialLockWaitMs)) {
        case clsSerialReservation::Reserved::ready:
            break;
        case clsSerialReservation::Reserved::cancelled:
            m_outcome = Outcome::cancelled;
            return false;
        case clsSerialReservation::Reserved::locked:
            modCatalogue::showFinished(clsSerialReservation::lockedMessage(document->getFilePath(), m_serialLockWaitMs),
                                       mb::Exclamation | mb::OKOnly, modPrintTexts::key::titleSerialNumbersLocked);
            return false;
        }

        // A document the printer could not start has said why; its job
        // fails at its first page.
        bool startReported = false;
        if (!spoolEachPage) {
            startReported = !modKVH::kvhStartDoc(context);
            pc.setDuplicateCopies(copies);
            const int32_t n = modKVH::kvhApplyCopies(context);
            copies = copies - n + 1;
        }
        // When each page is its own document, the last label and cell of
        // the last page the printer accepted.
        bool anyPageAccepted = false;
        LabelDrawn lastAccepted;
        int32_t lastAcceptedCell = 0;
        PictureReads pictureReads;
        const auto abandon = [&](Outcome outcome) {
            pictureReads.end();
            // The stripes of a card that is not sent are never sent.
            m_cardStripes.clear();
            // A job the printer failed says why; the other failures of a
            // page have said it where they happened.
            QString why = m_printerFailed && !startReported ? modKVH::kvhGetJobError(context) : QString();
            if (!why.isEmpty() && !m_stripeOfRefusedCard.isEmpty())
                why += QStringLiteral("\n\n") + m_stripeOfRefusedCard;
            modKVH::kvhAbortDoc(context);
            if (outcome == Outcome::failed && !why.isEmpty())
                showJobFailed(why);
            m_pendingRecordUpdates.clear();
            m_outcome = outcome;
            // The pages the printer accepted before stay printed, and their
            // numbers are in the document's file: the open document goes on
            // past them too, or saving it would give their numbers again.
            if (anyPageAccepted) {
                m_lastLabel = lastAccepted;
                backToLastLabel(context, lastAcceptedCell);
                if (updateAfterPrinting(context))
                    document->markNeedToSave();
                serials.settle(context);
            } else {
                serials.release();
            }
            return false;
        };
        const auto printerFailed = [&] {
            m_printerFailed = true;
            return abandon(Outcome::failed);
        };
        // A page is started on the printer when its first label is about to
        // be drawn (processPage), so a Stop between pages leaves no blank
        // page or card behind.
        const bool duplex = printSide == PrintSide::both;
        const auto printSideOfPage = [&](DesignSide side) {
            m_pageToStart = true;
            m_pageStarted = false;
            const PageResult r = processPage(context, side, printDPI, printAsGraphics, showPrompts, false, duplex);
            m_pageToStart = false;
            return r;
        };
        bool stopped = false;
        pictureReads.start(records);
        for (int32_t pass = 1; pass <= copies && !stopped; ++pass) {
            for (int32_t page = 1; page <= pages && !stopped; ++page) {
                if (page < startPage || page > endPage)
                    continue;
                pc.getPageCounter().setNowPrinting(page);
                if (spoolEachPage) {
                    startReported = !modKVH::kvhStartDoc(context);
                    pc.setDuplicateCopies(1);
                    modKVH::kvhApplyCopies(context);
                }
                modKVH::setDuplex(printer.get(), duplex);
                PageResult r = printSideOfPage(modPrintSide::firstSide(printSide));
                const bool frontPrinted = m_pageStarted;
                if (r == PageResult::ok && duplex) {
                    modKVH::kvhEndPage(context);
                    r = printSideOfPage(DesignSide::back);
                }
                if (r == PageResult::cancelled)
                    return abandon(Outcome::cancelled);
                if (r == PageResult::failed)
                    return abandon(Outcome::failed);
                stopped = r == PageResult::stopped;
                if (m_pageStarted && !modKVH::kvhEndPage(context))
                    return printerFailed();
                const bool printed = frontPrinted || m_pageStarted;
                if (printed)
                    ++m_pagesPrinted;
                if (spoolEachPage && printed) {
                    // The page goes to the printer with the cardholder file
                    // let go: a slow printer must not hold another desk's
                    // save back.
                    pictureReads.end();
                    // A card's stripe goes to the queue only once the card's
                    // file is finished whole, right before the card itself:
                    // a card that cannot be finished sends no stripe, and the
                    // stripe of a card its queue still refuses is taken back
                    // (the printer would encode it on the next card it feeds).
                    if (!modKVH::kvhFinishDoc(context))
                        return printerFailed();
                    const std::vector<int32_t> stripes = sendCardStripes(context);
                    if (!modKVH::kvhSendDoc(context)) {
                        m_stripeOfRefusedCard = withdrawCardStripes(context, stripes);
                        return printerFailed();
                    }
                    commitRecordUpdates(context);
                    pictureReads.start(records);
                    anyPageAccepted = true;
                    lastAccepted = m_lastLabel;
                    lastAcceptedCell = pc.getCellCounter().getNowPrinting();
                } else if (spoolEachPage) {
                    m_cardStripes.clear();
                    modKVH::kvhAbortDoc(context);
                }
            }
        }
        pictureReads.end();
        // A job that printed no page (stopped before its first label, or
        // a range that starts beyond the last page) keeps nothing and moves
        // no serial number or start cell.
        if (m_pagesPrinted == 0) {
            if (!spoolEachPage)
                return abandon(stopped ? Outcome::stopped : Outcome::printed);
            serials.release();
            m_outcome = stopped ? Outcome::stopped : Outcome::printed;
            return false;
        }
        if (!spoolEachPage) {
            if (!modKVH::kvhEndDoc(context))
                return printerFailed();
            commitRecordUpdates(context);
        }
        if (updateAfterPrinting(context))
            document->markNeedToSave();
        serials.settle(context);
        m_outcome = stopped ? Outcome::stopped : Outcome::printed;
        return m_pagesPrinted > 0;
    } catch (const std::exception& e) {
        reportFailure("printPages", &e);
        m_cardStripes.clear();
        modKVH::kvhAbortDoc(context);
        serials.release();
        m_pendingRecordUpdates.clear();
        m_outcome = Outcome::failed;
        return false;
    }
}

void clsPrintEngine::commitRecordUpdates(clsDrawContext& context)
{
    const auto document = context.getDocument();
    const auto records = context.getDataSet().getRecords();
    // The records of the document the printer took are written in one
    // transaction: one commit for the document (a page, when each page is
    // its own document), not one for each card. The document is in the
    // printer's hands before anything is written, so a job killed on the
    // way never counts a card that did not print, and the commit keeps the
    // window in which a killed job loses the counts of cards it printed to
    // that of a single write.
    if (document && records && !m_pendingRecordUpdates.empty())
        m_printedRecords.updateBatch(*document, *records, m_pendingRecordUpdates, clsZDOAutoFieldUpdate::Printed,
                                     context);
    m_pendingRecordUpdates.clear();
}

bool clsPrintEngine::updateAfterPrinting(clsDrawContext& context) { return moveStartsPast(context, context.getDocument()); }

bool clsPrintEngine::moveStartsPast(clsDrawContext& context, const std::shared_ptr<clsDocument>& document)
{
    if (!document)
        return false;
    bool moved = false;
    try {
        moved = document->afterJobPrinted(context);
    } catch (...) {
        rt::clearError();
    }
    try {
        if (const auto options = clsPrintOptions::ofDocument(*document))
            moved = options->updateStartPrintingAt(context) || moved;
    } catch (...) {
        rt::clearError();
    }
    return moved;
}

bool clsPrintEngine::previewCurrentPage(const std::shared_ptr<clsDrawTarget>& destDevice,
                                        const std::shared_ptr<clsDocument>& document,
                                        const std::shared_ptr<clsZDORecordset>& recordset, int32_t pageNo,
                                        PrintSide printSide, bool printAsGraphics, bool showPrompts)
{
    m_outcome = Outcome::failed;
    if (!document || !destDevice || !canReadDesignRecords(*document))
        return false;
    try {
        clsDrawContext context;
        prepareDrawContext(context, document, recordset, destDevice, kDrawModePrint, clsDrawDevice::dtPictureBox);
        const auto controller = clsPrintController::ofJob(context);
        clsPrintContext& pc = context.getPrintContext();
        pc.getPageCounter().initialize(pageNo, pageNo, pageNo);
        const int32_t total = controller->getTotalLabelsToPrint();
        pc.getLabelCounter().initialize(1, total, total);
        const int32_t dpi = static_cast<int32_t>(std::lround(modMeasurements::convertMilsToPixels(1000)));
        const PageResult r = processPage(context, modPrintSide::firstSide(printSide), dpi, printAsGraphics, showPrompts,
                                         true, printSide == PrintSide::both);
        m_outcome = r == PageResult::ok        ? Outcome::printed
                    : r == PageResult::stopped ? Outcome::stopped
                    : r == PageResult::cancelled ? Outcome::cancelled
                                                 : Outcome::failed;
        m_pendingRecordUpdates.clear();
        return r == PageResult::ok;
    } catch (const std::exception& e) {
        reportFailure("previewCurrentPage", &e);
        return false;
    }
}

void clsPrintEngine::drawBorderForPrintableArea(const clsPaperMetrics* paperMetrics, clsDrawTarget* destDevice)
{
    if (!paperMetrics || !destDevice)
        return;
    try {
        const auto r = [](double v) { return static_cast<int32_t>(std::nearbyint(v)); };
        modGraphics::kvqRectangle(destDevice, r(paperMetrics->left_offset), r(paperMetrics->top_offset),
                                  r(destDevice->scaleWidth() - paperMetrics->right_offset),
                                  r(destDevice->scaleHeight() - paperMetrics->bottom_offset), 2, 1, 0xC0C0C0, 1,
                                  0xFFFFFF);
    } catch (const std::exception& e) {
        reportFailure("drawBorderForPrintableArea", &e);
    }
}

int32_t clsPrintEngine::computeLabelRow(int32_t cell, int32_t rows, int32_t columns, bool, bool downColumns)
{
    const int64_t grid = static_cast<int64_t>(rows) * columns;
    if (grid <= 0)
        return 1;
    const int64_t k = ((cell - 1) % grid + grid) % grid;
    return static_cast<int32_t>(downColumns ? k % rows + 1 : k / columns + 1);
}

int32_t clsPrintEngine::computeLabelColumn(int32_t cell, int32_t rows, int32_t columns, bool isBack, bool downColumns)
{
    const int64_t grid = static_cast<int64_t>(rows) * columns;
    if (grid <= 0)
        return 1;
    const int64_t k = ((cell - 1) % grid + grid) % grid;
    const int32_t column = static_cast<int32_t>(downColumns ? k / rows + 1 : k % columns + 1);
    return isBack ? columns - column + 1 : column;
}

void clsPrintEngine::getPrintableOffsets(const clsPaperMetrics& m, int32_t orientation, double& left, double& right,
                                         double& top, double& bottom)
{
    if (orientation == 1) {
        left = m.left_offset;
        right = m.right_offset;
        top = m.top_offset;
        bottom = m.bottom_offset;
    } else {
        left = m.top_offset;
        right = m.bottom_offset;
        top = m.right_offset;
        bottom = m.left_offset;
    }
}
