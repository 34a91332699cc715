/*
 * Holds the definition of the running build and answers questions about its kind, version and
 * start-up modes. A program's registerBuild fills the single definition, and the kind tests and
 * text getters read it afresh on each call. Interface and design mode come instead from a start-up
 * record, either the caller's override or the application's own. Both pieces of state are
 * process-wide and accessed without a lock.
 */
#include "shell/startup/modProductBuildCommon.h"

#include "shell/startup/clsAppStartup.h"
#include "shell/startup/modApp.h"

namespace modProductBuildCommon {
namespace {

BuildDefinition& current()
{
    // A function-local static is constructed on first use, so it is ready even for a caller that
    // runs during static initialisation.
    static BuildDefinition definition;
    return definition;
}

std::shared_ptr<clsAppStartup>& startupOverride()
{
    static std::shared_ptr<clsAppStartup> record;
    return record;
}

std::shared_ptr<clsAppStartup> startupRecord()
{
    // The override wins while it is set; otherwise the application is asked each time, so a record
    // created or replaced later is picked up.
    if (startupOverride())
        return startupOverride();
    return modApp::getAppStartup();
}

} // namespace

void registerBuild(BuildDefinition definition)
{
    current() = std::move(definition);
}

void resetBuild()
{
    // Puts the kind back to NoBuild and empties the callbacks and texts; an override set by
    // useStartupRecord stays in place.
    current() = BuildDefinition();
}

const BuildDefinition& registeredBuild()
{
    // The reference is to the one shared object, so a later registerBuild or resetBuild changes
    // what its holder sees.
    return current();
}

void useStartupRecord(std::shared_ptr<clsAppStartup> record)
{
    startupOverride() = std::move(record);
}

int32_t getAppInterface()
{
    // The local shared pointer keeps the record alive during the call; without a record the answer
    // is 0.
    const auto record = startupRecord();
    return record ? record->getAppInterface() : 0;
}

int32_t getAppDesignMode()
{
    const auto record = startupRecord();
    return record ? record->getAppDesignMode() : 0;
}

int32_t getBuildKind()
{
    return current().buildKind;
}

QString getDefaultDocumentGroup()
{
    // Calling an empty std::function throws, so a build that registered no callback gets an empty
    // string.
    return current().defaultDocumentGroup ? current().defaultDocumentGroup() : QString();
}

QString getCustomTemplateCategory()
{
    return current().customTemplateCategory ? current().customTemplateCategory() : QString();
}

int32_t getMajorVersion() { return 3; }
int32_t getMinorVersion() { return 1; }
int32_t getRevisionNumber() { return 0; }
int32_t getDocumentFormatVersion() { return 3; }

QString getVersionText()
{
    // Gives "3.1.0" for the numbers above.
    return QString::number(getMajorVersion()) + QLatin1Char('.') + QString::number(getMinorVersion())
        + QLatin1Char('.') + QString::number(getRevisionNumber());
}

bool isIDCardBuild() { return getBuildKind() == IDCardBuild; }
bool isLabelBuild() { return getBuildKind() == LabelBuild; }
bool isVisitorBuild() { return getBuildKind() == VisitorBuild; }

bool isOperatorInterface()
{
    // The kind is tested first, so the visitor build and an unregistered one answer false without
    // consulting the start-up record.
    return (isIDCardBuild() || isLabelBuild()) && getAppInterface() == clsAppStartup::OperatorInterface;
}

} // namespace modProductBuildCommon
