/*
 * Renders one page and side of a document's print job into an image and shows it scaled in a
 * scroll area under a tool bar. A change of document, page or side runs generatePreview, which
 * fills m_image or marks the page failed, and then displayPreview, which scales the image into the
 * label and refreshes the tool bar. A zoom change runs displayPreview alone, so it costs no new
 * render. m_locked keeps the zoom list's signal quiet while the fitting zoom is chosen.
 */
#include "windows/print/jPrintPreview.h"

#include "widgets/kit/modWindowKit.h"

#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "dialogs/print/frmPrintProgress.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsPrintJobState.h"
#include "graphics/modImageScale.h"
#include "print/engine/clsPrintController.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "print/printers/modPrint.h"
#include "shell/startup/modProductBuildCommon.h"
#include "widgets/controls/jHyperLabel.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modPrintDialogTextsKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// The rendered page's longer side, in mils.
constexpr double kLongestMils = 12000;
// The decoded photos kept from page to page: a few sheets' worth serves a
// photo that comes back on the next pages, without holding the pictures of
// every page seen.
constexpr int64_t kPictureBytesKept = 48LL * 1024 * 1024;
constexpr int32_t kPicturesKept = 256;

// A button of the tool bar, showing its caption with its access key
// beside its picture; the tip names it without the key.
QAction* action(QToolBar* bar, const char* name, const QString& icon, const QString& caption, const QString& tip)
{
    // Tab reaches these as it reaches the page box, and Space presses them.
    QAction* a = modWindowKit::addKeyedToolButton(bar, QIcon::fromTheme(icon), modL10::tr(caption));
    a->setObjectName(QLatin1String(name));
    a->setToolTip(modL10::tr(tip));
    return a;
}

} // namespace

// The page box loses the focus while the window is taken down; what it
// then signals must not reach a preview already half destroyed.
jPrintPreview::~jPrintPreview()
{
    disconnect(txtPageNumber, nullptr, this, nullptr);
}

jPrintPreview::jPrintPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jPrintPreview"));
    tlbProperties = new QToolBar(this);
    tlbProperties->setObjectName(QStringLiteral("tlbProperties"));
    tlbProperties->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actFront = action(tlbProperties, "actFront", QStringLiteral("go-first"), QStringLiteral("&Front Side"),
                      QStringLiteral("Front Side"));
    actBack = action(tlbProperties, "actBack", QStringLiteral("go-last"), QStringLiteral("&Back Side"),
                     QStringLiteral("Back Side"));
    actFront->setCheckable(true);
    actBack->setCheckable(true);
    tlbProperties->addSeparator();
    actPrevious = action(tlbProperties, "actPrevious", QStringLiteral("go-previous"), QStringLiteral("P&revious"),
                         QStringLiteral("Previous"));
    auto* fraPage = new QWidget(tlbProperties);
    fraPage->setObjectName(QStringLiteral("fraPage"));
    auto* lblPageCaption = new QLabel(QStringLiteral("&Page"), fraPage);
    lblPageCaption->setObjectName(QStringLiteral("lblPageCaption"));
    txtPageNumber = new QLineEdit(QStringLiteral("1"), fraPage);
    txtPageNumber->setObjectName(QStringLiteral("txtPageNumber"));
    txtPageNumber->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    txtPageNumber->setToolTip(modL10::tr(QStringLiteral("Specify Page And Press Enter")));
    txtPageNumber->setValidator(new QIntValidator(0, 999999, txtPageNumber));
    txtPageNumber->setMaximumWidth(60);
    lblPageCaption->setBuddy(txtPageNumber);
    auto* lblOfPages = new QLabel(QStringLiteral("of"), fraPage);
    lblOfPages->setObjectName(QStringLiteral("lblOfPages"));
    lblPages = new QLabel(QStringLiteral("1"), fraPage);
    lblPages->setObjectName(QStringLiteral("lblPages"));
    lblPages->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    auto* pageRow = new QHBoxLayout(fraPage);
    pageRow->setContentsMargins(4, 0, 4, 0);
    for (QWidget* w : {static_cast<QWidget*>(lblPageCaption), static_cast<QWidget*>(txtPageNumber),
                       static_cast<QWidget*>(lblOfPages), static_cast<QWidget*>(lblPages)})
        pageRow->addWidget(w);
    tlbProperties->addWidget(fraPage);
    actNext = action(tlbProperties, "actNext", QStringLiteral("go-next"), QStringLiteral("N&ext"), QStringLiteral("Next"));
    tlbProperties->addSeparator();
    cboPercent = new QComboBox(tlbProperties);
    cboPercent->setObjectName(QStringLiteral("cboPercent"));
    cboPercent->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cboPercent->setToolTip(modL10::tr(QStringLiteral("Zoom Level")));
    // Each entry carries its number as item data for zoomPercent. The zooms are in ascending
    // order, which lets the zoom buttons just step the index.
    for (int32_t zoom : kZooms)
        cboPercent->addItem(QStringLiteral("%1%").arg(zoom), zoom);
    tlbProperties->addWidget(cboPercent);
    actZoomOut = action(tlbProperties, "actZoomOut", QStringLiteral("zoom-out"), QStringLiteral("Zoom &Out"),
                        QStringLiteral("Zoom Out"));
    actZoomIn = action(tlbProperties, "actZoomIn", QStringLiteral("zoom-in"), QStringLiteral("Zoom &In"),
                       QStringLiteral("Zoom In"));
    tlbProperties->addSeparator();
    cmdClose = new QPushButton(QStringLiteral("&Close"), tlbProperties);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Never the window's button for Enter: Enter in the page box goes to
    // the page typed, and the preview stays open.
    cmdClose->setAutoDefault(false);
    tlbProperties->addWidget(cmdClose);

    scrPreview = new QScrollArea(this);
    scrPreview->setObjectName(QStringLiteral("scrPreview"));
    scrPreview->setAlignment(Qt::AlignCenter);
    scrPreview->setBackgroundRole(QPalette::Dark);
    picPreview = new QLabel(scrPreview);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    picPreview->setAlignment(Qt::AlignCenter);
    scrPreview->setWidget(picPreview);
    // The label keeps the size displayPreview gives it, so a page larger than the view scrolls
    // instead of being squeezed into it.
    scrPreview->setWidgetResizable(false);
    // Its arrow keys scroll a page larger than the view.
    modWindowKit::stopForTabWhileScrollable(scrPreview);

    // Effects only the bitmap print method reproduces: the warning and its
    // fix, under the toolbar in the tooltip colours.
    fraPrintAsGraphics = new QWidget(this);
    fraPrintAsGraphics->setObjectName(QStringLiteral("fraPrintAsGraphics"));
    fraPrintAsGraphics->setAutoFillBackground(true);
    fraPrintAsGraphics->setBackgroundRole(QPalette::ToolTipBase);
    fraPrintAsGraphics->setForegroundRole(QPalette::ToolTipText);
    lblPrintAsGraphicsNote =
        new QLabel(modCaptionsCommon::getMessageGraphicsNeedSendBitmap(), fraPrintAsGraphics);
    lblPrintAsGraphicsNote->setObjectName(QStringLiteral("lblPrintAsGraphicsNote"));
    lblPrintAsGraphicsNote->setWordWrap(true);
    lblPrintAsGraphicsNote->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    jHyperLabel_AutoFix = new jHyperLabel(fraPrintAsGraphics);
    jHyperLabel_AutoFix->setObjectName(QStringLiteral("jHyperLabel_AutoFix"));
    jHyperLabel_AutoFix->setKvqText(modCaptionsCommon::getCaptionAutoFixProblem());
    jHyperLabel_AutoFix->lblHyperText->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    auto* graphicsRow = new QVBoxLayout(fraPrintAsGraphics);
    graphicsRow->addWidget(lblPrintAsGraphicsNote);
    graphicsRow->addWidget(jHyperLabel_AutoFix, 0, Qt::AlignLeft);
    fraPrintAsGraphics->hide();

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(tlbProperties);
    top->addWidget(fraPrintAsGraphics);
    top->addWidget(scrPreview, 1);

    connect(actFront, &QAction::triggered, this, [this] { setSide(0); });
    connect(actBack, &QAction::triggered, this, [this] { setSide(1); });
    connect(actPrevious, &QAction::triggered, this, [this] { goToPage(m_page - 1); });
    connect(actNext, &QAction::triggered, this, [this] { goToPage(m_page + 1); });
    connect(actZoomIn, &QAction::triggered, this, &jPrintPreview::zoomInPreview);
    connect(actZoomOut, &QAction::triggered, this, &jPrintPreview::zoomOutPreview);
    connect(cmdClose, &QPushButton::clicked, this, &jPrintPreview::closePreview);
    connect(jHyperLabel_AutoFix, &jHyperLabel::labelClicked, this, &jPrintPreview::jHyperLabel_AutoFix_Click);
    connect(txtPageNumber, &QLineEdit::editingFinished, this, &jPrintPreview::txtPageNumber_Validate);
    // Another zoom shows the page from its top left corner again.
    connect(cboPercent, &QComboBox::currentIndexChanged, this, [this] {
        // selectFitZoom changes the list under this lock, since its caller displays the page
        // afterwards.
        if (m_locked)
            return;
        displayPreview();
        scrPreview->horizontalScrollBar()->setValue(0);
        scrPreview->verticalScrollBar()->setValue(0);
    });
    updateToolbar();
}

// Starts over from page 1 with an empty picture store, also when the same document comes back from
// the AutoFix link. The order of the last steps matters: selectFitZoom measures the image that
// generatePreview has made, and displayPreview scales it by the zoom chosen there.
void jPrintPreview::setDocument(const std::shared_ptr<clsDocument>& document)
{
    m_document = document;
    m_pictures.reset();
    m_page = 1;
    m_side = 0;
    if (m_document) {
        clsPrintController plan;
        plan.setDocument(m_document);
        // A plan of no pages still counts as one, so page 1 stays within the range goToPage
        // accepts.
        m_pages = std::max(1, plan.getTotalPagesToPrint());
        // The designer previews the side its design window shows; the
        // operator window shows no side of its own, and previews the front.
        const auto designs = clsCollDesigns::ofDocument(*m_document);
        const auto design = designs ? designs->getCurrentDesign() : nullptr;
        if (design && design->getDoubleSided() && !modProductBuildCommon::isOperatorInterface())
            m_side = design->getDesignSide() == DesignSide::back ? 1 : 0;
    }
    updatePrintAsGraphicsWarning();
    generatePreview();
    selectFitZoom();
    displayPreview();
}

void jPrintPreview::updatePrintAsGraphicsWarning()
{
    fraPrintAsGraphics->setVisible(m_document && modPrint::isPrintAsGraphicsNeeded(*m_document));
}

// The printer settings take the bitmap method and the job is drawn again
// from its first page.
void jPrintPreview::jHyperLabel_AutoFix_Click()
{
    if (!m_document)
        return;
    modPrint::fixPrintAsGraphics(*m_document);
    updatePrintAsGraphicsWarning();
    setDocument(m_document);
}

// Renders and shows another page. False means the page was not changed, which includes the page
// already shown: with page 3 of 5 current, both goToPage(6) and goToPage(3) return false, and
// updateToolbar writes 3 back into the page box. True does not say that the page rendered well;
// isPageFailed tells that.
bool jPrintPreview::goToPage(int32_t page)
{
    if (!m_document || page < 1 || page > m_pages || page == m_page) {
        updateToolbar();
        return false;
    }
    m_page = page;
    generatePreview();
    displayPreview();
    return true;
}

void jPrintPreview::setSide(int32_t side)
{
    if (m_document && side != m_side) {
        m_side = side;
        generatePreview();
        displayPreview();
    }
    // Needed also when the side stays the same: a click has already toggled the checkable button,
    // and this sets the marks back to the side shown.
    updateToolbar();
}

void jPrintPreview::txtPageNumber_Validate()
{
    // Only what the user typed: the focus also leaves the box while a page
    // renders.
    if (!txtPageNumber->isModified())
        return;
    // Cleared before goToPage, because the rendering there can take the focus from the box and
    // send editingFinished a second time; that call then ends at the test above.
    txtPageNumber->setModified(false);
    const int32_t page = txtPageNumber->text().toInt();
    if (!goToPage(page))
        txtPageNumber->setText(QString::number(m_page));
}

// Draws the current page without touching the label, so each caller runs displayPreview
// afterwards. An exception is reported and counts as a failed page. previewChanged goes out for
// failed pages too, and before the label is updated: a listener finds the new pageImage and
// isPageFailed, but still the old picture on screen.
void jPrintPreview::generatePreview()
{
    if (!m_document)
        return;
    try {
        m_failed = !redrawPage();
    } catch (const std::exception& e) {
        m_failed = true;
        modCLShare::reportCaught(QStringLiteral("generatePreview"), &e);
    }
    if (!m_locked)
        emit previewChanged();
}

// Renders m_page on m_side into a fresh image and stores it in m_image when the engine reports it
// printed. Otherwise m_image is left null, which displayPreview shows as a page that could not be
// rendered.
bool jPrintPreview::redrawPage()
{
    const double width = m_document->getPageSettings()->getPageWidth();
    const double height = m_document->getPageSettings()->getPageHeight();
    // The picture of another page never stands for this one.
    m_image = QImage();
    if (width <= 0 || height <= 0)
        return false;
    // The page at the screen's resolution: at 100 % it is shown as drawn, at
    // 50 %, 25 %, ... each screen pixel is the average of a square of its
    // pixels.
    m_imageDpi = logicalDpiX() * std::min(1.0, kLongestMils / std::max(width, height));
    // On a 96 dpi screen a page of 8500 by 11000 mils keeps 96 dpi and becomes 816 by 1056 pixels.
    // A longer side of 24000 mils halves the resolution to 48 dpi, which gives 24000 * 48 / 1000 =
    // 1152 pixels. The lower bound of 1 keeps a tiny page from asking for an empty image.
    QImage page(std::max(1, int(std::lround(width * m_imageDpi / 1000))),
                std::max(1, int(std::lround(height * m_imageDpi / 1000))), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the paper is painted white first.
    page.fill(Qt::white);
    // QImage keeps its resolution in dots per metre, 96 dpi being 3780. It is set before the draw
    // target is made on the image, because a painter scales point sizes by the resolution of its
    // device.
    const int dotsPerMeter = int(std::lround(m_imageDpi / 0.0254));
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    // Zero quantities bring up a message, but the page is drawn all the same. The wait cursor is
    // set after it, so the message is answered with the normal one.
    const auto* session = m_document->getZDOSession().get();
    if (m_document->isLinkedWithDB() && session && session->getDBQuantity()->getApplyToPrinting()
        && session->getDBQuantity()->getTotalQuantity() < 1)
        modCatalogue::show(modCaptionsCommon::key::quantityValuesAreZeros, mb::OKOnly,
                           modCaptionsCommon::key::titleQuantityValuesAreZeros);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool rendered = false;
    {
        auto target = std::make_shared<clsDrawTarget>(&page);
        // One progress window serves every page of this preview.
        if (!m_progress)
            m_progress = new frmPrintProgress(this);
        // The photos decoded for one page serve the next ones.
        if (!m_pictures)
            m_pictures = std::make_shared<clsPrintJobState>(kPictureBytesKept, kPicturesKept);
        // Handed over before each task, because setDocument drops the store and a new one is then
        // made here.
        m_progress->setJobState(m_pictures);
        // The same number is passed as first and last page, so one page is drawn. The outcome is
        // read on the next line, so the call has to come back with the task finished.
        m_progress->spawnPrintTask(frmPrintProgress::taskPreview, m_document, target, m_document->getSessionRecordset(),
                                   m_page, m_page, m_side == 1 ? PrintSide::back : PrintSide::front, false);
        rendered = m_progress->getOutcome() == clsPrintEngine::Outcome::printed;
        // The printable area of the paper, as a dotted light-grey box; its
        // margins turn with the page as the job turns them to place the
        // labels (a landscape page's left is the sheet's top).
        const auto settings = clsPrinterSettings::ofDocument(*m_document);
        if (rendered && settings) {
            const clsPaperMetrics paper = settings->getPaperMetrics(settings->getPaperNumber());
            const auto pageSettings = m_document->getPageSettings();
            // metrics starts as a copy of the paper: getPrintableOffsets takes the unturned
            // margins from paper while it writes the turned ones into metrics.
            clsPaperMetrics metrics = paper;
            clsPrintEngine::getPrintableOffsets(
                paper,
                modKVH::jobOrientation(paper, pageSettings->getPageWidth(), pageSettings->getPageHeight(),
                                       pageSettings->getPageOrientation()),
                metrics.left_offset, metrics.right_offset, metrics.top_offset, metrics.bottom_offset);
            target->setScaleLeft(0);
            target->setScaleTop(0);
            target->setScaleWidth(width);
            target->setScaleHeight(height);
            clsPrintEngine().drawBorderForPrintableArea(&metrics, target.get());
        }
        target->hdc()->end();
    }
    QApplication::restoreOverrideCursor();
    if (rendered)
        m_image = page;
    return rendered;
}

// Raises the minimum width to what the buttons ask for and never lowers it, so a shorter page
// count does not make the bar shrink. updateToolbar repeats this once a minimum is set, that is
// after the host's first call.
void jPrintPreview::keepToolbarWhole()
{
    tlbProperties->setMinimumWidth(std::max(tlbProperties->minimumWidth(), tlbProperties->sizeHint().width()));
}

int32_t jPrintPreview::zoomPercent() const
{
    const int32_t zoom = cboPercent->currentData().toInt();
    return zoom > 0 ? zoom : 100;
}

// Picks the largest zoom that lets the page's height fit on the screen, at most 100 %. With 1000
// pixels free and a page of 1056 pixels at full size, fit is 94 and 75 % is chosen. kZooms[0] is
// the floor for a page that fits at no zoom. The width is not considered, and without an image 100
// % is taken.
void jPrintPreview::selectFitZoom()
{
    int32_t fit = 100;
    if (!m_image.isNull()) {
        const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
        const double available = (screen ? screen->availableGeometry().height() : 768) - tlbProperties->sizeHint().height();
        const double pageAtFull = m_image.height() / m_imageDpi * logicalDpiY();
        fit = pageAtFull > 0 ? int32_t(available / pageAtFull * 100) : 100;
    }
    int32_t chosen = kZooms[0];
    for (int32_t zoom : kZooms)
        if (zoom <= std::min(fit, 100))
            chosen = zoom;
    m_locked = true;
    cboPercent->setCurrentIndex(cboPercent->findData(chosen));
    m_locked = false;
}

void jPrintPreview::zoomInPreview()
{
    if (cboPercent->currentIndex() < cboPercent->count() - 1)
        cboPercent->setCurrentIndex(cboPercent->currentIndex() + 1);
}

void jPrintPreview::zoomOutPreview()
{
    if (cboPercent->currentIndex() > 0)
        cboPercent->setCurrentIndex(cboPercent->currentIndex() - 1);
}

void jPrintPreview::displayPreview()
{
    if (m_failed || m_image.isNull()) {
        picPreview->setPixmap(QPixmap());
        picPreview->setText(m_document ? modCatalogue::text(modPrintDialogTexts::key::pageNotRendered) : QString());
    } else {
        // At 100 % a page is shown at its real size by the screen's resolution: an image drawn at
        // 48 dpi is enlarged by 96 / 48 = 2 on a 96 dpi screen.
        const double scale = zoomPercent() / 100.0 * logicalDpiX() / m_imageDpi;
        const QSize size(std::max(1, int(std::lround(m_image.width() * scale))),
                         std::max(1, int(std::lround(m_image.height() * scale))));
        // A QLabel shows either text or a picture, whichever was set last, so the text is cleared
        // before the picture is set.
        picPreview->setText(QString());
        picPreview->setPixmap(QPixmap::fromImage(modImageScale::smoothScaled(m_image, size)));
    }
    // The scroll area does not resize its widget, so the label has to take the size of its new
    // content itself.
    picPreview->adjustSize();
    updateToolbar();
}

// Brings the controls in line with m_page, m_side and the zoom. It also runs after a refused
// change, to undo what the user typed or clicked.
void jPrintPreview::updateToolbar()
{
    const bool bound = m_document != nullptr;
    const auto designs = bound ? clsCollDesigns::ofDocument(*m_document) : nullptr;
    const auto design = designs ? designs->getCurrentDesign() : nullptr;
    const bool twoSided = design && design->getDoubleSided();
    actFront->setEnabled(twoSided);
    actBack->setEnabled(twoSided);
    // setChecked does not emit triggered, so setting the marks here does not call setSide again.
    actFront->setChecked(twoSided && m_side == 0);
    actBack->setChecked(twoSided && m_side == 1);
    actPrevious->setEnabled(bound && m_page > 1);
    actNext->setEnabled(bound && m_page < m_pages);
    txtPageNumber->setEnabled(bound);
    // setText also clears the box's modified flag, so txtPageNumber_Validate ignores a number
    // written from here.
    txtPageNumber->setText(QString::number(m_page));
    lblPages->setText(QString::number(m_pages));
    cboPercent->setEnabled(bound);
    actZoomIn->setEnabled(bound && cboPercent->currentIndex() < cboPercent->count() - 1);
    actZoomOut->setEnabled(bound && cboPercent->currentIndex() > 0);
    // A longer page count keeps every button shown.
    if (tlbProperties->minimumWidth() > 0)
        keepToolbarWhole();
}

// Plans the job afresh on each call and maps the first or last cell of the current page to its
// record number.
int32_t jPrintPreview::recordAtPageEnd(bool last) const
{
    if (!m_document)
        return 0;
    clsPrintController plan;
    plan.setDocument(m_document);
    int32_t first = 0;
    int32_t final = 0;
    plan.getCellsToPrintOnPage(m_page, first, final);
    return plan.getRecordNumber(m_page, last ? final : first);
}
