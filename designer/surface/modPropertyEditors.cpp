#include "designer/surface/modPropertyEditors.h"

#include "texts/infMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modDesignSurfaceKeys.h"

#include <map>

namespace modPropertyEditors {
namespace {

std::map<int32_t, Editor>& editors()
{
    static std::map<int32_t, Editor> installed;
    return installed;
}

} // namespace

QString captionFor(int32_t objectType)
{
    for (const EditorKind& kind : kEditorKinds)
        if (kind.objectType == objectType)
            return QString::fromLatin1(kind.caption);
    return {};
}

void setEditor(int32_t objectType, Editor editor)
{
    if (editor)
        editors()[objectType] = std::move(editor);
    else
        editors().erase(objectType);
}

bool hasEditor(int32_t objectType)
{
    return editors().count(objectType) > 0 && !captionFor(objectType).isEmpty();
}

bool editProperties(QWidget* owner, clsObject& object)
{
    const auto found = editors().find(object.getObjectType());
    if (found != editors().end() && !captionFor(object.getObjectType()).isEmpty())
        return found->second(owner, object);
    modCatalogue::show(modDesignSurface::key::propertiesNotAvailable, mb::Information);
    return false;
}

} // namespace modPropertyEditors
