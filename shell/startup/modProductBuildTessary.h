#pragma once
// The ID-card program's build (kind 0) and product labels. While the
// start-up record asks for the equipment-label design mode its templates
// are labels rather than badges.
#include <QString>
#include <cstdint>

namespace modProductBuildTessary {
int32_t getBuildKind();
QString getDefaultDocumentGroup();
QString getCustomTemplateCategory();
void registerBuild();
} // namespace modProductBuildTessary

namespace modProductLabelTessary {
QString getProgramName();
QString getProgramBaseName();
QString getVersionFileAddress();
int32_t getSplashScreenTextColor();
} // namespace modProductLabelTessary
