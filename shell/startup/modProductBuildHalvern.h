#pragma once
// The visitor program's build (kind 2) and product labels.
#include <QString>
#include <cstdint>

namespace modProductBuildHalvern {
int32_t getBuildKind();
QString getDefaultDocumentGroup();
QString getCustomTemplateCategory();
// Makes this the running build (called first thing by the program).
void registerBuild();
} // namespace modProductBuildHalvern

namespace modProductLabelHalvern {
QString getProgramName();
QString getProgramBaseName();
QString getVersionFileAddress();
int32_t getSplashScreenTextColor();
} // namespace modProductLabelHalvern
