#include "dialogs/launcher/modDialogForms.h"

#include "platform/runtime/rtError.h"

#include <stdexcept>

namespace modDialogForms {
namespace {

Forms& table()
{
    static Forms held;
    return held;
}

} // namespace

void setForms(Forms forms)
{
    table() = std::move(forms);
}

const Forms& forms()
{
    return table();
}

void missing(const char* form)
{
    const QString text = QStringLiteral("The form %1 is not installed.").arg(QString::fromLatin1(form));
    rt::raise(rt::errApplicationDefined, text);
    throw std::logic_error(text.toStdString());
}

} // namespace modDialogForms
