// The page, cell and label work of a print job or preview.
#include "print/engine/clsPrintEngine.h"

#include "core/helpers/modMeasurements.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "print/engine/clsPrintController.h"
#include "print/engine/clsPrintOptions.h"
#include "print/engine/infPrintProgress.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "print/engine/modBorder.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "texts/modPrintTextsKeys.h"
#include "texts/modThermalTextsKeys.h"
#include "print/printers/modPrinterTypes.h"
#include "print/stripe/clsMagStripe.h"
#include "print/stripe/clsTrackData.h"
#include "print/stripe/modMagStripe.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGDB.h"
#include "texts/modServices.h"
#include "platform/runtime/rtMessage.h"

#include <QSize>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Whether any layer of the side holds a design object.
bool holdsObjects(const clsCollLayers& layers)
{
    for (int32_t i = 1; i <= layers.getNumberOfLayers(); ++i)
        if (const LayerPtr layer = layers.getLayerItem(i); layer && layer->getObjects()
                                                            && layer->getObjects()->getNumberOfObjects() > 0)
            return true;
    return false;
}

constexpr int32_t kPanelNone = 0;
constexpr int32_t kPanelColour = 1;
constexpr int32_t kPanelBlack = 2;

// The scale of a device while a page is drawn in mils, put back afterwards.
class ScaleGuard {
public:
    explicit ScaleGuard(clsDrawTarget* device) : m_device(device)
    {
        m_mode = device->scaleMode();
        m_left = device->scaleLeft();
        m_top = device->scaleTop();
        m_width = device->scaleWidth();
        m_height = device->scaleHeight();
        modMeasurements::setScaleToMils(device);
    }
    ~ScaleGuard()
    {
        if (m_mode != clsScaleSurface::smUser) {
            m_device->setScaleMode(m_mode);
            return;
        }
        m_device->setScaleLeft(m_left);
        m_device->setScaleTop(m_top);
        m_device->setScaleWidth(m_width);
        m_device->setScaleHeight(m_height);
    }
    ScaleGuard(const ScaleGuard&) = delete;
    ScaleGuard& operator=(const ScaleGuard&) = delete;

private:
    clsDrawTarget* m_device;
    int32_t m_mode;
    double m_left, m_top, m_width, m_height;
};

int32_t roundMils(double v)
{
    return rt::toInt32(v).value_or(0);
}

} // namespace

clsPrintEngine::PageResult clsPrintEngine::processPage(clsDrawContext& context, DesignSide side, int32_t printDPI,
                                                       bool printAsGraphics, bool showPrompts, bool isPreview,
                                                       bool isDuplex)
{
    try {
        const auto document = context.getDocument();
        const auto controller = clsPrintController::ofJob(context);
        // Never met: printPages and previewCurrentPage prepare both.
        if (!document || !controller || !controller->isInitialized())
            return PageResult::failed;
        const auto designs = clsCollDesigns::ofDocument(*document);
        const DesignPtr design = designs ? designs->getCurrentDesign() : nullptr;
        CollLayersPtr layers = design ? design->getLayers(side) : nullptr;
        if (!layers) {
            showJobFailed(modCatalogue::text(modPrintTexts::key::noDesignToPrint));
            return PageResult::failed;
        }
        context.getDesignContext().setDesignSide(side);

        CardPicture card;
        if (printAsGraphics && !resizePicCard(card, *document, printDPI)) {
            const QSize dots = cardPictureSize(*document, printDPI);
            showJobFailed(
                modCatalogue::text(modPrintTexts::key::cardPictureNotMade, {dots.width(), dots.height(), printDPI}));
            return PageResult::failed;
        }
        // None only when the printer could not start the job, which has
        // said why.
        const auto device = context.getDrawDevice().getDeviceObject();
        if (!device)
            return PageResult::failed;
        const ScaleGuard scale(device.get());

        const auto settings = clsPrinterSettings::ofDocument(*document);
        const auto options = clsPrintOptions::ofDocument(*document);
        const bool downColumns = options && options->getPrintDirection() == 1;
        const bool printInverted = settings && settings->getPrintInverted();
        // On a label printer each side of a two-sided card is a label of its
        // own: a back that holds nothing is not sent, or the printer would
        // feed a blank label. Its cards still count as printed.
        const bool emptyLabelBack = side == DesignSide::back && isDuplex && !isPreview
                                    && modKVH::isThermalPrinterType(modKVH::getPrinterTypeForContext(&context))
                                    && !holdsObjects(*layers);

        clsPrintContext& pc = context.getPrintContext();
        int32_t lastRecord = -1;
        const int32_t page = pc.getPageCounter().getNowPrinting();
        int32_t first = 0;
        int32_t last = 0;
        controller->getCellsToPrintOnPage(page, first, last);
        // A page without a label is a job over no record.
        if (first > last) {
            tellWhyNoLabels(*document);
            return PageResult::failed;
        }
        pc.getCellCounter().initialize(first, last, document->getPageSettings()->getLabelsPerPage());
        for (int32_t cell = first; cell <= last; ++cell) {
            pc.getLabelCounter().setNowPrinting(controller->getLabelNumber(page, cell));
            pc.getCellCounter().setNowPrinting(cell);
            const int32_t record = controller->getRecordNumber(page, cell);
            if (record != lastRecord && controller->isPullingFromDB()) {
                const auto records = context.getDataSet().getRecords();
                if (!records || !records->setAbsolutePosition(record)) {
                    if (!reportReadFailure(context))
                        modCLShare::showMessage(QStringLiteral("The record position could not be set."),
                                                mb::Critical, QString(), true);
                    return PageResult::failed;
                }
            }
            bool cancel = false;
            bool freeze = false;
            if (m_progress && m_progress->shouldPrintingBeStopped(context, side, layers, cancel, freeze)) {
                if (cancel) {
                    pc.getCellCounter().setNowPrinting(cell - 1);
                    if (context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPrinter)
                        modKVH::kvhAbortDoc(context);
                    return PageResult::cancelled;
                }
                // The cell was not drawn: what moves past the job (serial
                // numbers, the start cell) must see the last label printed.
                backToLastLabel(context, cell - 1);
                return PageResult::stopped;
            }
            bool serialChanged = false;
            if (controller->isSerialized())
                serialChanged = document->needsSerialUpdate(context);
            const bool changed = cell == first || (controller->isSerialized() && serialChanged)
                                 || (controller->isPrompted() && showPrompts && !freeze)
                                 || (controller->isPullingFromDB() && record != lastRecord);
            if (changed) {
                if (controller->isPullingFromDB())
                    lastRecord = record;
                if (printAsGraphics)
                    renderCardPicture(context, card, cell == first, layers);
            }
            if (m_pageToStart && !emptyLabelBack) {
                m_pageToStart = false;
                if (!modKVH::kvhStartPage(context)) {
                    m_printerFailed = true;
                    return PageResult::failed;
                }
                m_pageStarted = true;
            }
            m_labelBeyondDevice = false;
            if (!emptyLabelBack
                && !positionAndProcessLabel(context, layers, printAsGraphics ? &card : nullptr,
                                            side == DesignSide::back, downColumns, printAsGraphics, printInverted))
                return PageResult::failed;
            // The card's magnetic stripe is encoded while its front prints.
            // A label starting beyond the printer's page prints nothing, and
            // its stripe goes nowhere either: sent alone, the printer would
            // encode it on the next card it feeds, another holder's.
            if (side == DesignSide::front && !m_labelBeyondDevice && !printMagStripe(context))
                return PageResult::failed;
            // A field without its value (a serial number that could not be
            // computed) would print a wrong or repeated label: the job stops;
            // the field has told the user why.
            if (const auto job = pc.getJobState(); job && job->hasFieldFailure()) {
                job->takeFieldFailure();
                return PageResult::failed;
            }
            // A record whose values could not be read (the connection was
            // lost) would print as a blank card.
            if (controller->isPullingFromDB() && reportReadFailure(context))
                return PageResult::failed;
            m_lastLabel = {pc.getLabelCounter().getNowPrinting(), record};
            if (controller->isLinkedWithDB() && !isPreview && (!isDuplex || side == DesignSide::back))
                m_pendingRecordUpdates.push_back(record);
        }
        return PageResult::ok;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("processPage"), &e);
        return PageResult::failed;
    }
}

void clsPrintEngine::tellWhyNoLabels(const clsDocument& document)
{
    if (!canReadDesignRecords(document))
        return;
    const auto session = document.getZDOSession();
    const clsZDOQuantity* quantity = session ? session->getDBQuantity() : nullptr;
    if (quantity && quantity->getApplyToPrinting() && quantity->getTotalQuantity() <= 0)
        modCatalogue::show(modCaptionsCommon::key::quantityValuesAreZeros, mb::OKOnly,
                           modCaptionsCommon::key::titleQuantityValuesAreZeros);
    else
        modMSGDB::showNoRecordsSelectedForPrintingMessage();
}

bool clsPrintEngine::reportReadFailure(clsDrawContext& context)
{
    const auto records = context.getDataSet().getRecords();
    const QString failure = records ? records->takeReadFailure() : QString();
    if (failure.isEmpty())
        return false;
    modCLShare::showMessage(modPrintTexts::key::recordsNotReadJobStopped.toString(), mb::Critical, QString(), true,
                            {failure});
    return true;
}

void clsPrintEngine::backToLastLabel(clsDrawContext& context, int32_t lastCell)
{
    clsPrintContext& pc = context.getPrintContext();
    pc.getCellCounter().setNowPrinting(lastCell);
    if (m_lastLabel.label <= 0)
        return;
    pc.getLabelCounter().setNowPrinting(m_lastLabel.label);
    const auto controller = clsPrintController::ofJob(context);
    const auto records = context.getDataSet().getRecords();
    if (controller && controller->isPullingFromDB() && records)
        records->setAbsolutePosition(m_lastLabel.record);
}

bool clsPrintEngine::positionAndProcessLabel(clsDrawContext& context, const CollLayersPtr& layers, CardPicture* card,
                                             bool isBack, bool downColumns, bool printAsGraphics, bool printInverted)
{
    try {
        const auto document = context.getDocument();
        const auto page = document ? document->getPageSettings() : nullptr;
        if (!page)
            return true;
        const auto tpl = page->getTemplateInfo();
        const double w = page->getDocumentWidth();
        const double h = page->getDocumentHeight();
        const double cs = tpl->getColumnSeparation();
        const double rs = tpl->getRowSeparation();
        const double top = tpl->getTopMargin();
        double left = tpl->getLeftMargin();
        const int32_t rows = tpl->getRows();
        const int32_t columns = tpl->getColumns();
        if (isBack)
            left = page->getPageWidth() - (left + (columns - 1) * cs + columns * w);
        const int32_t cell = context.getPrintContext().getCellCounter().getNowPrinting();
        if (cell <= 0)
            return true;
        const int32_t column = computeLabelColumn(cell, rows, columns, isBack, downColumns);
        const int32_t row = computeLabelRow(cell, rows, columns, isBack, downColumns);
        const double x = (column - 1) * (cs + w) + left;
        const double y = (row - 1) * (h + rs) + top;
        return processLabel(context, card, x, y, w, h, column, row, layers, printAsGraphics, printInverted);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("positionAndProcessLabel"), &e);
        return false;
    }
}

bool clsPrintEngine::processLabel(clsDrawContext& context, CardPicture* card, double x, double y, double width,
                                  double height, int32_t column, int32_t row, const CollLayersPtr& layers,
                                  bool printAsGraphics, bool printInverted)
{
    try {
        const auto document = context.getDocument();
        const auto settings = clsPrinterSettings::ofDocument(*document);
        const auto page = document->getPageSettings();
        const clsPaperMetrics metrics = settings ? settings->getPaperMetrics(settings->getPaperNumber())
                                                 : clsPaperMetrics();
        double left = 0, right = 0, top = 0, bottom = 0;
        // The paper's margins turn with the orientation the job took on it.
        const int32_t orientation = modKVH::jobOrientation(metrics, page->getPageWidth(), page->getPageHeight(),
                                                           page->getPageOrientation());
        getPrintableOffsets(metrics, orientation, left, right, top, bottom);
        const auto device = context.getDrawDevice().getDeviceObject();
        if (context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPrinter) {
            // The design's page lies on the sheet as far into the printable
            // area as it fits: a page the sheet's size (a sheet of labels)
            // keeps its own positions on the sheet, while a smaller page (a
            // card on office paper) starts at the printable corner, where no
            // margin cuts it.
            const bool portrait = orientation == 1;
            const double sheetWidth = portrait ? metrics.width : metrics.height;
            const double sheetHeight = portrait ? metrics.height : metrics.width;
            const double pageLeft = std::min(left, std::max(0.0, sheetWidth - right - page->getPageWidth()));
            const double pageTop = std::min(top, std::max(0.0, sheetHeight - bottom - page->getPageHeight()));
            x = x + pageLeft - left + (settings ? settings->getXCalibration() : 0);
            y = y + pageTop - top + (settings ? settings->getYCalibration() : 0);
            // The printer's page is its printable area alone (its origin
            // the printable corner, its extent to the far one): no margin
            // lies inside it, so edge marks reach 100 mils into it from
            // every side, as they do past the margins of a previewed sheet.
            left = 0;
            right = 0;
            top = 0;
            bottom = 0;
        }
        // A label starting beyond the device (a stock with more columns or
        // rows than the paper holds, a card smaller than its label grid, a
        // mirrored back pushed off the sheet) has nothing of it on the page:
        // it is left out, with its passes and crop marks, and the rest of
        // the job prints.
        if (x >= device->scaleWidth() || y >= device->scaleHeight()) {
            m_labelBeyondDevice = true;
            return true;
        }
        clsDrawAttributes& attributes = context.getDrawAttributes();
        if (printAsGraphics && card) {
            paintCardPicture(context, *card, x, y, width, height, printInverted);
        } else {
            attributes.setPrintPanel(kPanelColour);
            const bool drawn = drawLabelLayers(context, x, y, layers);
            attributes.setPrintPanel(kPanelNone);
            if (!drawn)
                return false;
        }
        attributes.setPrintPanel(kPanelBlack);
        const bool drawn = drawLabelLayers(context, x, y, layers);
        attributes.setPrintPanel(kPanelNone);
        // A label an object failed to draw on is not printed incomplete.
        if (!drawn)
            return false;
        return modBorder::drawCropMarks(device.get(), page.get(), settings ? settings->getCropMarks() : 0, left, right,
                                        top, bottom, x, y, width, height, row, column);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("processLabel"), &e);
        return false;
    }
}

bool clsPrintEngine::drawLabelLayers(clsDrawContext& context, double x, double y, const CollLayersPtr& layers)
{
    const auto device = context.getDrawDevice().getDeviceObject();
    const auto document = context.getDocument();
    if (!device || !document || !layers)
        return false;
    clsClipControl clip;
    try {
        // Labels of shaped stock are clipped to their outline at the cell.
        const clsRegion outline = document->getPageSettings()->getClipWin32Region();
        if (!outline.isEmpty()) {
            const double kx = device->widthPixels() / device->scaleWidth();
            const double ky = device->heightPixels() / device->scaleHeight();
            QTransform toPixels;
            toPixels.scale(kx, ky);
            toPixels.translate(x - device->scaleLeft(), y - device->scaleTop());
            clip.setClipRegion(device->hdc(), clsRegion(toPixels.map(outline.path())), clsRegion::rgnCopy);
        }
        const int32_t dx = roundMils(x);
        const int32_t dy = roundMils(y);
        layers->move(dx, dy);
        try {
            layers->draw(context);
        } catch (...) {
            layers->move(-dx, -dy);
            throw;
        }
        layers->move(-dx, -dy);
        clip.restoreClipRegion();
        return true;
    } catch (const std::exception& e) {
        clip.restoreClipRegion();
        modCLShare::reportCaught(QStringLiteral("drawLabelLayers"), &e);
        return false;
    } catch (...) {
        clip.restoreClipRegion();
        modCLShare::reportCaught(QStringLiteral("drawLabelLayers"), nullptr);
        return false;
    }
}

bool clsPrintEngine::printMagStripe(clsDrawContext& context)
{
    const std::shared_ptr<clsDocument> document = context.getDocument();
    if (!document)
        return false;
    try {
        const auto stripe = clsMagStripe::ofDocument(*document);
        const auto settings = clsPrinterSettings::ofDocument(*document);
        // Only card printers take track data; label and office printers
        // never receive it.
        if (!stripe || !stripe->isAnyTrackEnabled() || !settings
            || !modPrinterTypes::isCardPrinterType(settings->getPrinterType()))
            return true;
        if (!m_stripeEachCard || context.getDrawDevice().getDeviceType() != clsDrawDevice::dtPrinter) {
            stripe->draw(context);
            return true;
        }
        // The tracks are read for this cell's record now; they go to the
        // queue only once the whole card is drawn and about to be sent, so a
        // card dropped on the way leaves no stripe without its card.
        CardStripe card;
        card.coercivity = stripe->getCoercivity();
        for (int32_t n = 1; n <= 3; ++n)
            if (clsTrackData* track = stripe->getTrackData(n); track && track->isTrackEnabled())
                card.tracks[n - 1] = track->getRefinedData(context, n);
        m_cardStripes.push_back(card);
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsPrintEngine.printMagStripe"), &e);
        return false;
    }
}

std::vector<int32_t> clsPrintEngine::sendCardStripes(clsDrawContext& context)
{
    // A stripe the encoder refuses or the queue does not take has said so
    // (once a job); its card still prints, without the stripe.
    std::vector<CardStripe> stripes = std::exchange(m_cardStripes, {});
    // A card has one stripe, and the printer encodes each stripe job on a
    // card of its own: a card holding the labels of several records is
    // encoded with its first label's stripe, the others' would go on the
    // cards fed after it. The user is told once a job.
    if (stripes.size() > 1) {
        const CardStripe& first = stripes.front();
        const bool alike = std::all_of(stripes.begin(), stripes.end(), [&](const CardStripe& other) {
            return other.coercivity == first.coercivity && std::equal(std::begin(other.tracks), std::end(other.tracks),
                                                                       std::begin(first.tracks));
        });
        const QString text = modCatalogue::text(modThermalTexts::key::stripeOneACard);
        const auto job = context.getPrintContext().getJobState();
        if (!alike && (!job || job->isFirstTelling(text)))
            modCLShare::showMessage(text, mb::Exclamation, QString(), false);
        stripes.resize(1);
    }
    std::vector<int32_t> queued;
    for (const CardStripe& card : stripes) {
        int32_t job = 0;
        if (modMagStripe::encodeMagStripe(context, card.tracks[0], card.tracks[1], card.tracks[2], card.coercivity,
                                          &job)
            && job > 0)
            queued.push_back(job);
    }
    return queued;
}

QString clsPrintEngine::withdrawCardStripes(clsDrawContext& context, const std::vector<int32_t>& queued)
{
    QStringList told;
    for (const int32_t job : queued)
        if (const QString what = modMagStripe::withdrawStripe(context, job); !told.contains(what))
            told << what;
    return told.join(QLatin1Char(' '));
}
