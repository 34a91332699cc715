#include "designer/dialogs/frmDBImage.h"

#include "data/catalog/clsZDOXColumnList.h"
#include "data/session/clsZDOSession.h"
#include "designer/panels/jSelectDBField.h"
#include "document/clsDocument.h"
#include "objects/images/clsDBImage.h"
#include "objects/images/modDBRTF.h"
#include "texts/infMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modMSGDBKeys.h"
#include "texts/modPanelsKeys.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jHyperlink.h"
#include "widgets/textinput/jRichTextBox.h"

#include <QListWidget>
#include <QPushButton>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

clsDBImage* dbImageOf(const clsObject& object)
{
    return dynamic_cast<clsDBImage*>(object.getObjectData().get());
}

// Whether one of the text's tags names a binary column of the session.
bool namesBinaryColumn(const QString& dbText, const std::shared_ptr<clsDocument>& document)
{
    const auto session = document ? document->getZDOSession() : nullptr;
    const ZDOXColumnListPtr columns = modDBRTF::sessionColumns(session.get());
    return modDBRTF::containsBinaryDBField(dbText, columns.get());
}

} // namespace

frmDBImage::frmDBImage(QWidget* owner) : frmImageDialogBase(owner, infDesignObject::otDBImage, 71)
{
    using namespace modPropertyDialogs::key;
    setObjectName(QStringLiteral("frmDBImage"));
    setWindowTitle(modCaptionsCommon::getCaptionDBImageProperties());
    jSelectDBField1 = new jSelectDBField(this);
    jSelectDBField1->setObjectName(QStringLiteral("jSelectDBField1"));
    jSelectDBField1->setFolderPathAllowed(true);
    jSelectDBField1->setSingleFieldCaption(text(modPanels::key::imageDataOrPath));
    jSelectDBField1->setMultipleFieldsCaption(text(modPanels::key::completeImagePath));
    // The chooser with a column of help links at its right.
    auto* imagePage = new QWidget(this);
    auto* imageRow = new QHBoxLayout(imagePage);
    imageRow->setContentsMargins(0, 0, 0, 0);
    imageRow->addWidget(jSelectDBField1, 1);
    auto* links = new QVBoxLayout;
    jHyperlink1 = new jHyperlink(imagePage);
    jHyperlink1->setObjectName(QStringLiteral("jHyperlink1"));
    jHyperlink1->setContextId(151);
    jHyperlink2 = new jHyperlink(imagePage);
    jHyperlink2->setObjectName(QStringLiteral("jHyperlink2"));
    jHyperlink2->setContextId(152);
    links->addWidget(jHyperlink1);
    links->addWidget(jHyperlink2);
    links->addStretch();
    imageRow->addLayout(links);
    addTab(imagePage, imageTab);
    addImageTabs(text(maintainAspectRatioKey));
    connect(jSelectDBField1, &jSelectDBField::databaseError, this, [this](bool shown) {
        m_dbErrorShown = shown;
        refreshUIForDBError();
    });
}

void frmDBImage::disableApply(bool disabled)
{
    m_applyDisabled = disabled;
    refreshUIForDBError();
}

void frmDBImage::refreshUIForDBError()
{
    frmPropertyDialog::disableApply(m_dbErrorShown || m_applyDisabled);
    // The properties, dimensions and print condition tabs hide; the chooser
    // and the border stay.
    SSTab1->setTabVisible(1, !m_dbErrorShown);
    SSTab1->setTabVisible(3, !m_dbErrorShown);
    SSTab1->setTabVisible(4, !m_dbErrorShown);
    cmdOK->setVisible(!m_dbErrorShown);
    jHyperlink1->setVisible(!m_dbErrorShown);
    jHyperlink2->setVisible(!m_dbErrorShown);
}

QString frmDBImage::getDBTextFromUI() const
{
    return jSelectDBField1->getDBText().trimmed();
}

void frmDBImage::writeValuesToUI(const clsObject& object)
{
    clsDBImage* dbImage = dbImageOf(object);
    if (!dbImage)
        return;
    jSelectDBField1->setControlData(getDocument(), 1, dbImage->getDBText());
    writeImageTabs(dbImage->getImageProperties());
    // The dialog opens on its choice of field, as the text and barcode
    // dialogs open on their data: the arrows pick a column, or the typing
    // goes into the composed path.
    QWidget* choice = jSelectDBField1->getFieldSource() == 0 ? static_cast<QWidget*>(jSelectDBField1->lstFields)
                                                              : jSelectDBField1->rtbDBText;
    if (choice->isEnabled())
        choice->setFocus();
}

void frmDBImage::readValuesFromUI(clsObject& object)
{
    clsDBImage* dbImage = dbImageOf(object);
    if (!dbImage)
        return;
    dbImage->setDBText(getDBTextFromUI());
    readImageTabs(dbImage->getImageProperties());
}

bool frmDBImage::valuesAreValid()
{
    const QString dbText = getDBTextFromUI();
    if (!modDBRTF::containsAnyDBField(dbText)) {
        modCatalogue::show(modMSGDB::key::noMergedField, mb::OKOnly, modMSGDB::key::titleNoFieldPresent);
        return false;
    }
    // A binary column gives the picture itself: it stands alone.
    if (namesBinaryColumn(dbText, getDocument()) && !modDBRTF::isSingleDBFieldTag(dbText)) {
        modCatalogue::show(modMSGDB::key::binaryFieldCombined, mb::OKOnly);
        return false;
    }
    return true;
}
