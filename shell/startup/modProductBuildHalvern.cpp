/*
 * Describes the visitor build and hands that description to modProductBuildCommon. registerBuild
 * gathers the kind, two callbacks and the label texts into one BuildDefinition and passes it on by
 * move. Until it has run, the common getters answer with their empty defaults, so it belongs ahead
 * of any code that asks for the product's name or kind.
 */
#include "shell/startup/modProductBuildHalvern.h"

#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductLabelConstants.h"

namespace k = modProductLabelConstants;

namespace modProductBuildHalvern {

int32_t getBuildKind() { return modProductBuildCommon::VisitorBuild; }
QString getDefaultDocumentGroup() { return QStringLiteral("ID Cards"); }
QString getCustomTemplateCategory() { return QStringLiteral("Custom Badges"); }

void registerBuild()
{
    modProductBuildCommon::BuildDefinition d;
    d.buildKind = getBuildKind();
    // The definition takes functions here, not strings, because another build's answer can change
    // while the program runs; this build's two answers are fixed.
    d.defaultDocumentGroup = getDefaultDocumentGroup;
    d.customTemplateCategory = getCustomTemplateCategory;
    d.programName = modProductLabelHalvern::getProgramName();
    d.programBaseName = modProductLabelHalvern::getProgramBaseName();
    d.splashScreenImageName = QString::fromLatin1(k::kHalvernSplashImage);
    d.splashScreenTextColor = modProductLabelHalvern::getSplashScreenTextColor();
    d.versionFileAddress = modProductLabelHalvern::getVersionFileAddress();
    // An empty name would mean that the build has no such picture; this one names a resource.
    d.backgroundScanImageName = QString::fromLatin1(k::kHalvernBackgroundScanImage);
    modProductBuildCommon::registerBuild(std::move(d));
}

} // namespace modProductBuildHalvern

namespace modProductLabelHalvern {

QString getProgramName() { return QString::fromLatin1(k::kHalvernName); }
QString getProgramBaseName() { return QString::fromLatin1(k::kHalvernName); }
int32_t getSplashScreenTextColor() { return 0; }

QString getVersionFileAddress()
{
    // Host and path are joined without a separator, so the path constant has to begin with a
    // slash.
    return QString::fromLatin1(k::kUpdateHost) + QString::fromLatin1(k::kHalvernVersionFilePath);
}

} // namespace modProductLabelHalvern
