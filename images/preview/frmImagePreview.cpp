/*
 * Builds the dialog round one clsFieldValue that the picture control is given by pointer.
 * setImageBytes loads that value before the control sees it; a later imageChanged puts the new
 * picture in, marks the dialog changed and refreshes the size text. The change mark and the Ok
 * mark are set separately, and getExitStatus needs both.
 */
#include "images/preview/frmImagePreview.h"

#include "images/controls/jImageSource.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

frmImagePreview::frmImagePreview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImagePreview"));
    setWindowTitle(QStringLiteral("Image Preview"));
    auto* layout = new QVBoxLayout(this);
    jImageSource1 = new jImageSource(this);
    layout->addWidget(jImageSource1, 1);
    QHBoxLayout* buttons =
        clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    layout->addLayout(buttons);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    m_sizePanel = new QLabel(StatusBar1);
    m_sizePanel->setObjectName(QStringLiteral("IMAGE SIZE"));
    // The panel's text comes already translated from imageSizeText, so it is marked before
    // localizeForm goes over the form.
    modL10::setDoNotTranslate(m_sizePanel);
    StatusBar1->addWidget(m_sizePanel, 1);
    layout->addWidget(StatusBar1);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_ok = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(property(modL10::kHelpContextProperty).toInt()); });
    connect(jImageSource1, &jImageSource::imageChanged, this, [this](clsFieldValue& image) {
        m_changed = true;
        m_image.assignObject(image);
        showSize();
    });
    modL10::localizeForm(this);
}

void frmImagePreview::setImageBytes(const QVariant& bytes)
{
    // An invalid variant stops here, so neither the value nor the control is touched.
    if (!bytes.isValid())
        return;
    m_image.setValue(bytes);
    jImageSource1->setImageData(&m_image);
    if (!m_image.isBlank())
        showSize();
}

QString frmImagePreview::imageSizeText() const
{
    // A blank value, no picture or a null image gives an empty text, so showSize also wipes the
    // old size once the picture is gone.
    const PicturePtr picture = m_image.isBlank() ? nullptr : m_image.generatePicture();
    if (!picture || picture->image().isNull())
        return QString();
    return modL10::tr(QStringLiteral("Image size:  {%s} x {%s}"), picture->image().width(), picture->image().height());
}

void frmImagePreview::showSize() { m_sizePanel->setText(imageSizeText()); }
