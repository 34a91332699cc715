/*
 * Describes the ID-card build and registers it with modProductBuildCommon. The label texts are
 * copied once at registration, while the document group and template category are registered as
 * callbacks. Those callbacks go back to modProductBuildCommon for the design mode, so their
 * wording follows the start-up record in force at the time of the call.
 */
#include "shell/startup/modProductBuildTessary.h"

#include "shell/startup/clsAppStartup.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductLabelConstants.h"

namespace k = modProductLabelConstants;

namespace modProductBuildTessary {
namespace {

bool isEquipmentLabelMode()
{
    // Reads the mode through the common module, so a record set with useStartupRecord counts here
    // as well.
    return modProductBuildCommon::getAppDesignMode() == clsAppStartup::EquipmentLabel;
}

} // namespace

int32_t getBuildKind() { return modProductBuildCommon::IDCardBuild; }

QString getDefaultDocumentGroup()
{
    // Document group and template category test the same mode and so switch together: "Labels"
    // goes with "Custom Labels", "ID Cards" with "Custom Badges".
    return isEquipmentLabelMode() ? QStringLiteral("Labels") : QStringLiteral("ID Cards");
}

QString getCustomTemplateCategory()
{
    return isEquipmentLabelMode() ? QStringLiteral("Custom Labels") : QStringLiteral("Custom Badges");
}

void registerBuild()
{
    modProductBuildCommon::BuildDefinition d;
    d.buildKind = getBuildKind();
    // Storing the function rather than its result matters: a string taken here would freeze the
    // mode at registration, possibly before a start-up record exists.
    d.defaultDocumentGroup = getDefaultDocumentGroup;
    d.customTemplateCategory = getCustomTemplateCategory;
    d.programName = modProductLabelTessary::getProgramName();
    d.programBaseName = modProductLabelTessary::getProgramBaseName();
    d.splashScreenImageName = QString::fromLatin1(k::kTessarySplashImage);
    d.splashScreenTextColor = modProductLabelTessary::getSplashScreenTextColor();
    d.versionFileAddress = modProductLabelTessary::getVersionFileAddress();
    // backgroundScanImageName was left empty, so the common getter returns a null image for this
    // build.
    modProductBuildCommon::registerBuild(std::move(d));
}

} // namespace modProductBuildTessary

namespace modProductLabelTessary {

QString getProgramName() { return QString::fromLatin1(k::kTessaryName); }
QString getProgramBaseName() { return QString::fromLatin1(k::kTessaryName); }
int32_t getSplashScreenTextColor() { return 0; }

QString getVersionFileAddress()
{
    return QString::fromLatin1(k::kUpdateHost) + QString::fromLatin1(k::kTessaryVersionFilePath);
}

} // namespace modProductLabelTessary
