#include "records/source/frmZDOOptions.h"

#include "data/sources/modZDODBTypes.h"
#include "shell/help/modHelp.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

frmZDOOptions::frmZDOOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOOptions"));
    setWindowTitle(QStringLiteral("Database Options"));
    chkReadOnly = new QCheckBox(QStringLiteral("Open Database in &Read-Only Mode"), this);
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    chkOptimize = new QCheckBox(QStringLiteral("&Optimize Data Access"), this);
    chkOptimize->setObjectName(QStringLiteral("chkOptimize"));
    lblImageFormat = new QLabel(QStringLiteral("Store Images As:"), this);
    lblImageFormat->setObjectName(QStringLiteral("lblImageFormat"));
    cboImageFormat = new QComboBox(this);
    cboImageFormat->setObjectName(QStringLiteral("cboImageFormat"));
    auto* fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp);

    auto* image = new QHBoxLayout;
    image->addWidget(lblImageFormat);
    image->addWidget(cboImageFormat, 1);
    QHBoxLayout* fraButtons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkReadOnly);
    layout->addWidget(chkOptimize);
    layout->addLayout(image);
    layout->addWidget(fraSeparator);
    layout->addLayout(fraButtons);

    connect(cmdOK, &QPushButton::clicked, this, &frmZDOOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZDOOptions::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmZDOOptions::cmdHelp_Click);
    modL10::localizeForm(this);
}

void frmZDOOptions::initializeZDOOptions(const clsZDOOptions* options, int32_t dbType)
{
    if (!options)
        return;
    m_initial.assignObject(options);
    chkReadOnly->setChecked(options->getConnectionOptions()->getIsReadOnly());
    chkOptimize->setChecked(options->getRecordsetOptions()->getOptimizeDataFetch());
    cboImageFormat->clear();
    const bool images = modZDODBTypes::isImageStorageSupported(dbType);
    lblImageFormat->setVisible(images);
    cboImageFormat->setVisible(images);
    if (!images)
        return;
    cboImageFormat->addItem(modL10::getLocalizedString(QStringLiteral("JPEG [Compressed]")), 2);
    cboImageFormat->addItem(modL10::getLocalizedString(QStringLiteral("BMP [Uncompressed]")), 0);
    if (modZDODBTypes::isOLEImageFormatSupported(dbType))
        cboImageFormat->addItem(modL10::getLocalizedString(QStringLiteral("OLE BMP [Uncompressed]")), 1);
    const int at = cboImageFormat->findData(options->getRecordsetOptions()->getImageFormat());
    cboImageFormat->setCurrentIndex(at < 0 ? 0 : at);
}

std::shared_ptr<clsZDOOptions> frmZDOOptions::getZDOOptions() const
{
    std::shared_ptr<clsZDOOptions> out;
    readValuesFromUI(out);
    return out;
}

void frmZDOOptions::readValuesFromUI(std::shared_ptr<clsZDOOptions>& options) const
{
    try {
        if (!options)
            options = std::make_shared<clsZDOOptions>();
        options->assignObject(&m_initial);
        options->getConnectionOptions()->setIsReadOnly(chkReadOnly->isChecked());
        options->getRecordsetOptions()->setOptimizeDataFetch(chkOptimize->isChecked());
        if (cboImageFormat->isVisibleTo(this) && cboImageFormat->currentIndex() >= 0)
            options->getRecordsetOptions()->setImageFormat(cboImageFormat->currentData().toInt());
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmZDOOptions.readValuesFromUI"), &e);
    }
}

void frmZDOOptions::cmdOK_Click()
{
    m_exitStatus = true;
    accept();
}

void frmZDOOptions::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

void frmZDOOptions::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }

namespace modZDODialogs {

bool showZDOOptionsDialog(clsZDOOptions* options, int32_t dbType, QWidget* parent)
{
    if (!options)
        return false;
    try {
        frmZDOOptions dialog(parent);
        dialog.initializeZDOOptions(options, dbType);
        dialog.exec();
        if (!dialog.getExitStatus())
            return false;
        options->assignObject(dialog.getZDOOptions().get());
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("showZDOOptionsDialog"), &e);
    }
    return false;
}

} // namespace modZDODialogs
