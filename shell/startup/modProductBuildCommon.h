#pragma once
// Which program a build is, its version and the build-kind tests. Each
// program registers its build and product-label operations at start-up
// (modProductBuildHalvern::registerBuild, modProductBuildTessary::
// registerBuild); until then no kind test is true.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class clsAppStartup;

namespace modProductBuildCommon {

enum BuildKind : int32_t { IDCardBuild = 0, LabelBuild = 1, VisitorBuild = 2, NoBuild = -1 };

// The operations that differ between the deliverables.
struct BuildDefinition {
    int32_t buildKind = NoBuild;
    std::function<QString()> defaultDocumentGroup;
    std::function<QString()> customTemplateCategory;
    QString programName;
    QString programBaseName;
    QString splashScreenImageName;
    int32_t splashScreenTextColor = 0;
    QString versionFileAddress;
    QString backgroundScanImageName; // empty: the build has none
};

// Makes the definition the running build's (the texts layer reads it
// through the program identity service).
void registerBuild(BuildDefinition definition);
// Forgets the registered build (tests).
void resetBuild();
const BuildDefinition& registeredBuild();

// The interface and the design mode are read from the application's
// start-up record; a record of the caller's (a start-up file being
// prepared, a test) replaces it while set (nullptr: the application's).
void useStartupRecord(std::shared_ptr<clsAppStartup> record);
int32_t getAppInterface();
int32_t getAppDesignMode();

int32_t getBuildKind();
QString getDefaultDocumentGroup();
QString getCustomTemplateCategory();

int32_t getMajorVersion();
int32_t getMinorVersion();
int32_t getRevisionNumber();
QString getVersionText();
int32_t getDocumentFormatVersion();

bool isIDCardBuild();
bool isLabelBuild();
bool isVisitorBuild();
// The ID-card or label build with the operator interface chosen.
bool isOperatorInterface();

} // namespace modProductBuildCommon
