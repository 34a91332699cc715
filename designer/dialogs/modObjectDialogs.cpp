#include "designer/dialogs/modObjectDialogs.h"

#include "designer/dialogs/frmBarcode.h"
#include "designer/dialogs/frmBarcode2d.h"
#include "designer/dialogs/frmDBImage.h"
#include "designer/dialogs/frmEllipse.h"
#include "designer/dialogs/frmImage.h"
#include "designer/dialogs/frmLine.h"
#include "designer/dialogs/frmObjectGroup.h"
#include "designer/dialogs/frmRectangle.h"
#include "designer/dialogs/frmTextField.h"
#include "designer/dialogs/frmUserImage.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modDesignSurfaceKeys.h"

#include <exception>
#include <functional>
#include <vector>

namespace modObjectDialogs {
namespace {

struct Kind {
    int32_t objectType;
    std::function<std::unique_ptr<frmPropertyDialog>(QWidget*)> make;
};

template <class Dialog>
std::unique_ptr<frmPropertyDialog> make(QWidget* owner)
{
    return std::make_unique<Dialog>(owner);
}

const std::vector<Kind>& table()
{
    static const std::vector<Kind> kinds = {
        {infDesignObject::otLine, make<frmLine>},
        {infDesignObject::otRectangle, make<frmRectangle>},
        {infDesignObject::otOldRectangle, make<frmRectangle>},
        {infDesignObject::otEllipse, make<frmEllipse>},
        {infDesignObject::otTextField, make<frmTextField>},
        {infDesignObject::otBarcode, make<frmBarcode>},
        {infDesignObject::otImage, make<frmImage>},
        {infDesignObject::otDBImage, make<frmDBImage>},
        {infDesignObject::otUserImage, make<frmUserImage>},
        {infDesignObject::otObjectGroup, make<frmObjectGroup>},
        {infDesignObject::otBarcode2d, make<frmBarcode2d>},
    };
    return kinds;
}

} // namespace

std::unique_ptr<frmPropertyDialog> makeDialog(int32_t objectType, QWidget* owner)
{
    for (const Kind& kind : table())
        if (kind.objectType == objectType)
            return kind.make(owner);
    return nullptr;
}

std::vector<int32_t> kinds()
{
    std::vector<int32_t> types;
    for (const Kind& kind : table())
        types.push_back(kind.objectType);
    return types;
}

bool hasDialog(int32_t objectType)
{
    for (const Kind& kind : table())
        if (kind.objectType == objectType)
            return true;
    return false;
}

namespace {

bool showDialog(QWidget* owner, clsObject& object, bool adding)
{
    // The dialog stands over the owner's window, not inside the document
    // area: a window whose parents lead into that area has its Ctrl+Tab
    // taken for the next document, so Ctrl+Tab could not leave the text box.
    std::unique_ptr<frmPropertyDialog> dialog = makeDialog(object.getObjectType(), owner ? owner->window() : nullptr);
    if (!dialog) {
        modCatalogue::show(modDesignSurface::key::propertiesNotAvailable, mb::Information);
        return false;
    }
    // A new object's dialog is opened by the design surface inside the
    // document's window: the dialog works on that window's document.
    frmOUDoc* window = nullptr;
    for (QWidget* w = owner; w && !window && !qobject_cast<frmPropertyDialog*>(owner); w = w->parentWidget())
        window = qobject_cast<frmOUDoc*>(w);
    if (window) {
        dialog->setDocument(window->documentData());
        dialog->setDisplayUnit(window->getDisplayUnit());
        QObject::connect(dialog.get(), &frmPropertyDialog::objectApplied, window,
                         [window] { window->surface()->refreshDocument(); });
    } else if (auto* host = qobject_cast<frmPropertyDialog*>(owner)) {
        // A member opened from its group's dialog: the group's document,
        // and an Apply repaints through the group dialog's own caller.
        dialog->setDocument(host->getDocument());
        dialog->setDisplayUnit(host->displayUnit());
        QObject::connect(dialog.get(), &frmPropertyDialog::objectApplied, host, &frmPropertyDialog::objectApplied);
    }
    dialog->setOriginalObject(&object);
    // A new object has no place in the document to apply to: only Ok adds it.
    dialog->setAddingObject(adding);
    dialog->disableApply(adding);
    dialog->exec();
    return adding ? dialog->isAccepted() && dialog->changedObject() : dialog->changedObject();
}

} // namespace

bool showObjectPropertiesDialog(QWidget* owner, clsObject& object, bool addingObject)
{
    try {
        return showDialog(owner, object, addingObject);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modObjectDialogs.showObjectPropertiesDialog"), &e);
        return false;
    }
}

} // namespace modObjectDialogs
