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

#include <functional>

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

} // namespace modObjectDialogs
