/*
 * Shows a document's print preview in a modal dialog and describes the page on a status bar below
 * it. setDocument hands the document to the preview control and then fills the status panels; the
 * control's previewChanged signal fills them again. Keys take another path: an application-wide
 * event filter picks out those meant for this window and turns them into zooming or closing.
 */
#include "windows/print/frmPreview.h"

#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "windows/print/jPrintPreview.h"
#include "print/engine/clsPrintOptions.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modPrint.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modPrintDialogTextsKeys.h"

#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include <exception>

namespace key = modPrintDialogTexts::key;

namespace {

QLabel* panel(QStatusBar* bar, const char* name, const char* text, const char* tooltip)
{
    auto* label = new QLabel(QString::fromUtf8(text), bar);
    label->setObjectName(QLatin1String(name));
    if (tooltip)
        label->setToolTip(QString::fromUtf8(tooltip));
    bar->addWidget(label);
    return label;
}

} // namespace

frmPreview::frmPreview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setModal(true);
    jPrintPreview1 = new jPrintPreview(this);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    panelRecords = panel(StatusBar1, "RECORDS", "Record: 1 to 1", "Record Number");
    panelCopies = panel(StatusBar1, "COPIES", "1 copies/record", "Copies");
    panelGrayBox = panel(StatusBar1, "GRAY BOX", "Gray dotted box marks the printable area", nullptr);
    panelGraphics = panel(StatusBar1, "GRAPHICS", "Print document as bitmap to support transparencies", nullptr);
    // The records and copies panels are written as the page changes; their
    // tips are looked up here.
    modL10::setDoNotTranslate(panelRecords);
    modL10::setDoNotTranslate(panelCopies);
    for (QLabel* tipped : {panelRecords, panelCopies})
        tipped->setToolTip(modL10::getLocalizedString(tipped->toolTip()));
    StatusBar1->hide();
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(jPrintPreview1, 1);
    top->addWidget(StatusBar1);
    resize(800, 700);
    connect(jPrintPreview1, &jPrintPreview::previewChanged, this, &frmPreview::displayInformation);
    connect(jPrintPreview1, &jPrintPreview::closePreview, this, &QDialog::accept);
    // Has to come before the resize below, because the least width is taken from the texts as
    // translated.
    modL10::localizeForm(this);
    // Wider than it opens where a language's texts need it.
    jPrintPreview1->keepToolbarWhole();
    resize(std::max(width(), minimumSizeHint().width()), height());
    // Key preview: the window's keys whichever of its controls has the focus.
    qApp->installEventFilter(this);
}

void frmPreview::setDocument(const std::shared_ptr<clsDocument>& document)
{
    m_document = document;
    jPrintPreview1->setDocument(document);
    // A null document hides the bar and keeps the previous title; displayInformation then returns
    // without touching the panels.
    StatusBar1->setVisible(document != nullptr);
    if (document)
        setWindowTitle(modCatalogue::text(modCaptionsCommon::key::captionPrintPreview, {document->getCaption()}));
    // Comes last, since the records panel reads the page state and record numbers from the control
    // that was just given the document.
    displayInformation();
}

void frmPreview::displayInformation()
{
    if (!m_document)
        return;
    try {
        const clsDocument& document = *m_document;
        const bool linked = document.isLinkedWithDB();
        const auto options = clsPrintOptions::ofDocument(document);
        const int32_t copies = options ? options->getCopies() : 1;
        const auto settings = clsPrinterSettings::ofDocument(document);
        // The bitmap note shows only while the document uses such effects and the bitmap method is
        // off; missing printer settings count as off.
        panelGraphics->setVisible(!(settings && settings->getPrintAsGraphics()) && modPrint::usesGraphicsEffects(document));
        auto* session = document.getZDOSession().get();
        const clsZDOQuantity* quantity = linked && session ? session->getDBQuantity() : nullptr;
        // A quantity column that applies to printing replaces the fixed count. Otherwise 3 copies
        // are given as 3 per record for a linked document and as 3 in total for one without a
        // database link.
        if (quantity && quantity->getApplyToPrinting())
            panelCopies->setText(modCatalogue::text(key::copiesReadFrom, {quantity->getQuantityColumn()}));
        else if (linked)
            panelCopies->setText(modCatalogue::text(key::copiesPerRecord, {copies}));
        else
            panelCopies->setText(modCatalogue::text(key::totalCopies, {copies}));
        const auto selection = linked && session ? session->getPrintSelection() : nullptr;
        if (jPrintPreview1->isPageFailed())
            panelRecords->setText(modCatalogue::text(key::pageNotRendered));
        else if (selection && selection->getNumberOfItems() > 0)
            panelRecords->setText(modCatalogue::text(
                key::recordRange, {jPrintPreview1->getStartRecord(), jPrintPreview1->getEndRecord()}));
        else
            panelRecords->clear();
    } catch (const std::exception& e) {
        // This also runs as a slot, and Qt does not support exceptions leaving one, so a failure
        // is reported here. Panels already written keep their new texts.
        modCLShare::reportCaught(QStringLiteral("displayInformation"), &e);
    }
}

int frmPreview::zoomOf(int key, Qt::KeyboardModifiers modifiers) const
{
    // The mask drops the keypad flag, so Ctrl with the keypad's plus leaves just Ctrl and returns
    // 1. Ctrl+Shift with plus leaves two modifiers and returns 0.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (!m_document || held != Qt::ControlModifier)
        return 0;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_PageDown:
        return 1;
    case Qt::Key_Minus:
    case Qt::Key_PageUp:
        return -1;
    default:
        return 0;
    }
}

bool frmPreview::isWindowKey(int key, Qt::KeyboardModifiers modifiers) const
{
    // Has to agree with Form_KeyDown: the filter swallows each press accepted here, so a key that
    // Form_KeyDown ignores would be lost. Escape counts with any modifiers and also without a
    // document.
    return key == Qt::Key_Escape || zoomOf(key, modifiers) != 0;
}

void frmPreview::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (const int zoom = zoomOf(key, modifiers); zoom > 0)
        jPrintPreview1->zoomInPreview();
    else if (zoom < 0)
        jPrintPreview1->zoomOutPreview();
    else if (key == Qt::Key_Escape)
        reject();
}

bool frmPreview::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::ShortcutOverride) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The filter sees the events of the whole application. Objects that are not widgets, and
        // widgets of other windows, are passed on; a popup or dialog opened from here is a window
        // of its own and keeps its Escape.
        if (w && (w == this || isAncestorOf(w)) && w->window() == this) {
            const auto* keys = static_cast<QKeyEvent*>(event);
            if (isWindowKey(keys->key(), keys->modifiers())) {
                // Not a shortcut of the control that has the focus: the
                // window acts on it.
                if (!press) {
                    // Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes the
                    // key arrive as an ordinary KeyPress, which is handled below.
                    event->accept();
                    return false;
                }
                // The press ends here, so neither the focused control nor its parents get it and
                // it cannot zoom twice.
                Form_KeyDown(keys->key(), keys->modifiers());
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
