/*
 * Copies three settings between a clsZDOOptions holder and the controls, one method for each
 * direction. The format list is filled only in initializeUI, so that must run before a format can
 * be read back by readValuesFromUI. Both directions catch std::exception and report it instead of
 * passing it on.
 */
#include "widgets/controls/jDBOptions.h"

#include "data/sources/modZDODBTypes.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <exception>

jDBOptions::jDBOptions(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDBOptions"));
    chkReadOnly = new QCheckBox(QStringLiteral("Open Database in &Read-Only Mode"), this);
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    chkOptimize = new QCheckBox(QStringLiteral("&Optimize Data Access"), this);
    chkOptimize->setObjectName(QStringLiteral("chkOptimize"));
    lblImageFormat = new QLabel(QStringLiteral("Store &Images As:"), this);
    lblImageFormat->setObjectName(QStringLiteral("lblImageFormat"));
    cboImageFormat = new QComboBox(this);
    cboImageFormat->setObjectName(QStringLiteral("cboImageFormat"));
    lblImageFormat->setBuddy(cboImageFormat);
    auto* image = new QHBoxLayout;
    image->addWidget(lblImageFormat);
    image->addWidget(cboImageFormat, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chkReadOnly);
    layout->addWidget(chkOptimize);
    layout->addLayout(image);
}

void jDBOptions::initializeUI(const clsZDOOptions* options, int32_t dbType)
{
    if (!options)
        return;
    try {
        chkReadOnly->setChecked(options->getConnectionOptions()->getIsReadOnly());
        chkOptimize->setChecked(options->getRecordsetOptions()->getOptimizeDataFetch());
        const bool images = modZDODBTypes::isImageStorageSupported(dbType);
        // Hiding the list also tells readValuesFromUI to skip it, so entries left from an earlier
        // call for another kind of database are not written.
        lblImageFormat->setVisible(images);
        cboImageFormat->setVisible(images);
        if (!images)
            return;
        cboImageFormat->clear();
        // Each entry carries its format number as item data, because the list order (2, 0, 1)
        // differs from the numbers.
        cboImageFormat->addItem(modL10::getLocalizedString(QStringLiteral("JPEG [Compressed]")), 2);
        cboImageFormat->addItem(modL10::getLocalizedString(QStringLiteral("BMP [Uncompressed]")), 0);
        if (modZDODBTypes::isOLEImageFormatSupported(dbType))
            cboImageFormat->addItem(modL10::getLocalizedString(QStringLiteral("OLE BMP [Uncompressed]")), 1);
        // Looked up by data, not by position: format 0 is found at index 1. For a format not
        // listed findData gives -1, and the first entry is selected.
        const int at = cboImageFormat->findData(options->getRecordsetOptions()->getImageFormat());
        cboImageFormat->setCurrentIndex(at < 0 ? 0 : at);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jDBOptions.writeValuesToUI"), &e);
    }
}

std::shared_ptr<clsZDOOptions> jDBOptions::getZDOOptions() const
{
    std::shared_ptr<clsZDOOptions> options;
    readValuesFromUI(options);
    return options;
}

void jDBOptions::readValuesFromUI(std::shared_ptr<clsZDOOptions>& options) const
{
    try {
        if (!options)
            options = std::make_shared<clsZDOOptions>();
        options->getConnectionOptions()->setIsReadOnly(chkReadOnly->isChecked());
        options->getRecordsetOptions()->setOptimizeDataFetch(chkOptimize->isChecked());
        // isHidden reports the list's own state, while isVisible would also be false before the
        // host window is shown. An unfilled list has index -1, and its missing data would read as
        // 0, the BMP number.
        if (!cboImageFormat->isHidden() && cboImageFormat->currentIndex() >= 0)
            options->getRecordsetOptions()->setImageFormat(cboImageFormat->currentData().toInt());
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jDBOptions.readValuesFromUI"), &e);
    }
}
