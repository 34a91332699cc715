/*
 * Keeps a table of editor callbacks by object type and runs the matching one on request, with a
 * flag that tells the running editor whether its object is new. A type needs both an installed
 * editor and a caption to be editable.
 */
#include "designer/surface/modPropertyEditors.h"

#include "texts/infMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modDesignSurfaceKeys.h"

#include <map>

namespace modPropertyEditors {
namespace {

std::map<int32_t, Editor>& editors()
{
    // Built on first use, so editors can be installed even during static initialisation.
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
    // An editor installed for a type without a caption stays stored but is not offered.
    return editors().count(objectType) > 0 && !captionFor(objectType).isEmpty();
}

namespace {
bool& adding()
{
    static bool flag = false;
    return flag;
}
} // namespace

bool isAddingObject() { return adding(); }

bool editProperties(QWidget* owner, clsObject& object, bool addingObject)
{
    // Set for the editor's call only, and put back after (a group's
    // member is edited from inside its group's dialog).
    struct Scope {
        // If a call with true leads to a nested call with false, the flag reads false inside and
        // true again afterwards, even when the nested editor throws.
        bool before;
        explicit Scope(bool now) : before(adding()) { adding() = now; }
        ~Scope() { adding() = before; }
    } scope(addingObject);
    const auto found = editors().find(object.getObjectType());
    if (found != editors().end() && !captionFor(object.getObjectType()).isEmpty())
        return found->second(owner, object);
    modCatalogue::show(modDesignSurface::key::propertiesNotAvailable, mb::Information);
    return false;
}

} // namespace modPropertyEditors
