#include "operator/print/frmPreview.h"

#include "document/clsDocument.h"
#include "operator/print/jPrintPreview.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modPrintDialogTextsKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

frmPreview::frmPreview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setModal(true);
    jPrintPreview1 = new jPrintPreview(this);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    lblStatus = new QLabel(status);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    status->addWidget(lblStatus, 1);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(jPrintPreview1, 1);
    top->addWidget(status);
    resize(800, 700);
    connect(jPrintPreview1, &jPrintPreview::previewChanged, this, &frmPreview::updateStatus);
    connect(jPrintPreview1, &jPrintPreview::closePreview, this, &QDialog::accept);
    modL10::localizeForm(this);
}

void frmPreview::setDocument(const std::shared_ptr<clsDocument>& document)
{
    m_document = document;
    jPrintPreview1->setDocument(document);
    updateStatus();
}

void frmPreview::updateStatus()
{
    if (!m_document) {
        lblStatus->clear();
        return;
    }
    if (jPrintPreview1->isPageFailed()) {
        lblStatus->setText(modCatalogue::text(modPrintDialogTexts::key::pageNotRendered));
        return;
    }
    const int32_t first = jPrintPreview1->getStartRecord();
    const int32_t last = jPrintPreview1->getEndRecord();
    lblStatus->setText(m_document->isLinkedWithDB()
                           ? modCatalogue::text(modPrintDialogTexts::key::pageRecords, {first, last})
                           : QString());
}

void frmPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        jPrintPreview1->zoomInPreview();
        return;
    case Qt::Key_Minus:
        jPrintPreview1->zoomOutPreview();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
