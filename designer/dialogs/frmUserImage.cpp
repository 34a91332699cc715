#include "designer/dialogs/frmUserImage.h"

#include "core/collections/clsArrayList.h"
#include "document/clsDocument.h"
#include "widgets/fields/jDataSource.h"
#include "objects/images/clsUserImage.h"
#include "objects/text/infFillInField.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modPropertyDialogsKeys.h"
#include "texts/modServices.h"

#include <QLineEdit>

namespace {

clsUserImage* userImageOf(const clsObject& object)
{
    return dynamic_cast<clsUserImage*>(object.getObjectData().get());
}

} // namespace

frmUserImage::frmUserImage(QWidget* owner) : frmImageDialogBase(owner, infDesignObject::otUserImage, 72)
{
    using namespace modPropertyDialogs::key;
    setObjectName(QStringLiteral("frmUserImage"));
    setWindowTitle(modCaptionsCommon::getCaptionUserImageProperties());
    jVFFillIn1 = new jVFFillIn(this);
    jVFFillIn1->setObjectName(QStringLiteral("jVFFillIn1"));
    // The field editor's captions are its form's: translated here.
    modL10::localizeControls(jVFFillIn1->getControls());
    addTab(jVFFillIn1, promptedImageTab);
    addImageTabs(QString());
}

void frmUserImage::disableApply(bool disabled)
{
    frmPropertyDialog::disableApply(disabled);
    m_editMode = !disabled;
}

void frmUserImage::writeValuesToUI(const clsObject& object)
{
    clsUserImage* userImage = userImageOf(object);
    if (!userImage)
        return;
    writeImageTabs(userImage->getImageProperties());
    // The editor writes into the record it holds: a copy, so Cancel leaves
    // the object's own field as it was.
    m_field = modServices::Service<infFillInFieldMaker>::get("frmUserImage.writeValuesToUI")->makeFillInField();
    m_field->assignFillIn(userImage->getVFFillIn());
    jVFFillIn1->setVFFillIn(m_field);
}

void frmUserImage::readValuesFromUI(clsObject& object)
{
    clsUserImage* userImage = userImageOf(object);
    if (!userImage)
        return;
    if (const auto field = jVFFillIn1->getVFFillIn())
        userImage->setVFFillIn(*field);
    readImageTabs(userImage->getImageProperties());
}

bool frmUserImage::valuesAreValid()
{
    // The field editor asks whether to go on with an empty name and refuses
    // the name of another fill-in field of the document.
    QList<std::shared_ptr<infFillInField>> fields;
    if (const auto& document = getDocument()) {
        const auto all = document->getObjectsOfType(infDesignObject::otPromptedFields);
        for (int32_t i = 1; all && i <= all->getNumberOfItems(); ++i)
            fields << all->getItemAs<infFillInField>(i);
    }
    clsUserImage* original = getOriginalObject() ? userImageOf(*getOriginalObject()) : nullptr;
    const QString current = original ? original->getVFFillIn().getFieldName() : QString();
    return jVFFillIn1->proceedWithData(fields, m_editMode, current);
}
