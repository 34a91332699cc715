#include "shell/launch/modLaunch.h"

#include <QDialog>

namespace modDialogs {
namespace {

std::function<void(QDialog&)>& beforeShow()
{
    static std::function<void(QDialog&)> hook;
    return hook;
}

} // namespace

int showModal(QDialog& dialog)
{
    if (beforeShow())
        beforeShow()(dialog);
    return dialog.exec();
}

void setBeforeShow(std::function<void(QDialog&)> hook)
{
    beforeShow() = std::move(hook);
}

} // namespace modDialogs
