// The captions of access rules, logs, the company setup window, roles and
// key fields.
#include "texts/modCatalogue.h"
#include "texts/modCaptionsCommon.h"

#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"
#include "texts/modTextsProduct.h"

namespace modCaptionsCommon {
namespace {

using modCatalogue::text;

} // namespace

QString getCaptionShowVerticalLines() { return text(key::captionShowVerticalLines); }
QString getCaptionShowBoth() { return text(key::captionShowBoth); }
QString getCaptionReportField() { return text(key::captionReportField); }
QString getCaptionLookupField() { return text(key::captionLookupField); }

int32_t getDefaultReportFieldCount() { return 4; }

QString getDefaultReportFieldName(int32_t fieldNumber)
{
    switch (fieldNumber) {
    case 1: return QStringLiteral("First Name");
    case 2: return QStringLiteral("Last Name");
    case 3: return QStringLiteral("Company");
    case 4: return QStringLiteral("Department");
    default: return QString();
    }
}

QString getCaptionLocationsCategory() { return text(key::captionLocationsCategory); }
QString getCaptionLogsAndReports() { return text(key::captionLogsAndReports); }
QString getCaptionSecurityPolicy() { return text(key::captionSecurityPolicy); }
QString getCaptionEmailNotifications() { return text(key::captionEmailNotifications); }
QString getCaptionWatchList() { return text(key::captionWatchList); }

QString getMessageCardholderGroupsHelp()
{
    switch (modTextsProduct::buildKind()) {
    case modTextsProduct::VisitorBuild: return text(key::messageCardholderGroupsHelpVisitor);
    case modTextsProduct::IDCardBuild: return text(key::messageCardholderGroupsHelpIDCard);
    default: return text(key::messageCardholderGroupsHelpLabel);
    }
}

QString getMessageLocationsHelp()
{
    switch (modTextsProduct::buildKind()) {
    case modTextsProduct::VisitorBuild: return text(key::messageLocationsHelpVisitor);
    case modTextsProduct::IDCardBuild: return text(key::messageLocationsHelpIDCard);
    default: return text(key::messageLocationsHelpLabel);
    }
}

QString getMessageAdditionalReportFieldsHelp()
{
    switch (modTextsProduct::buildKind()) {
    case modTextsProduct::VisitorBuild:
    case modTextsProduct::IDCardBuild: return text(key::messageAdditionalReportFieldsHelpCardholder);
    default: return text(key::messageAdditionalReportFieldsHelpItem);
    }
}

QString getMessageLogsCleanedUpOnClose() { return text(key::messageLogsCleanedUpOnClose); }
QString getMessageCheckInOutScreenHelp() { return text(key::messageCheckInOutScreenHelp); }
QString getMessageEquipmentIDTagHelp() { return text(key::messageEquipmentIDTagHelp); }
QString getMessageSecurityPolicyHelp() { return text(key::messageSecurityPolicyHelp); }
QString getMessageEmailNotificationsHelp() { return text(key::messageEmailNotificationsHelp); }
QString getMessageWatchListHelp() { return text(key::messageWatchListHelp); }

QString getCaptionOpenSampleCompany() { return text(key::captionOpenSampleCompany); }
QString getCaptionOpenCompany() { return text(key::captionOpenCompany); }
QString getCaptionSaveCompanyAs() { return text(key::captionSaveCompanyAs); }
QString getCaptionCompanySetupButton() { return text(key::captionCompanySetupButton); }
QString getCaptionLocalSettingsButton() { return text(key::captionLocalSettingsButton); }
QString getCaptionLocalSettingsOf(const QString& locationName) { return text(key::captionLocalSettingsOf, {locationName}); }

QString getStartupTabCaption(int32_t tabNumber)
{
    static constexpr const QStringView* kTabs[] = {
        &key::startupTabCheckInOut, &key::startupTabRecords,   &key::startupTabLogs,
        &key::startupTabEquipmentInOut, &key::startupTabEquipment, &key::startupTabEquipmentLogs,
    };
    if (tabNumber < 0 || tabNumber >= static_cast<int32_t>(std::size(kTabs)))
        return QString();
    return text(*kTabs[tabNumber]);
}

QString getCaptionNow() { return text(key::captionNow); }
QString getCaptionSpecificDate() { return text(key::captionSpecificDate); }
QString getCaptionOnFirstCheckIn() { return text(key::captionOnFirstCheckIn); }
QString getCaptionDuration() { return text(key::captionDuration); }
QString getCaptionNeverExpires() { return text(key::captionNeverExpires); }
QString getCaptionWeeks() { return text(key::captionWeeks); }
QString getCaptionMonths() { return text(key::captionMonths); }
QString getCaptionYears() { return text(key::captionYears); }
QString getCaptionIsAllowed() { return text(key::captionIsAllowed); }
QString getCaptionIsDenied() { return text(key::captionIsDenied); }
QString getCaptionNotApplicable() { return text(key::captionNotApplicable); }

QString getCaptionLogFlagNone() { return text(key::captionLogFlagNone); }
QString getCaptionCheckedInPersonalEquipment() { return text(key::captionCheckedInPersonalEquipment); }
QString getCaptionCheckedOutCompanyEquipment() { return text(key::captionCheckedOutCompanyEquipment); }
QString getCaptionOverdueCompanyEquipment() { return text(key::captionOverdueCompanyEquipment); }
QString getCaptionCurrentlyCheckedIn() { return text(key::captionCurrentlyCheckedIn); }
QString getCaptionFilterOn() { return text(key::captionFilterOn); }
QString getCaptionFilterOff() { return text(key::captionFilterOff); }
QString getCaptionCustomFilter() { return text(key::captionCustomFilter); }
QString getCaptionSendEmail() { return text(key::captionSendEmail); }
QString getCaptionSendDuring() { return text(key::captionSendDuring); }
QString getCaptionSubject() { return text(key::captionSubject); }
QString getCaptionDisplayOnScreen() { return text(key::captionDisplayOnScreen); }
QString getCaptionDisplayBefore() { return text(key::captionDisplayBefore); }
QString getCaptionTitle() { return text(key::captionTitle); }
QString getCaptionEquipmentLabels() { return text(key::captionEquipmentLabels); }

QString getCaptionTestMessageSubject() { return text(key::captionTestMessageSubject); }
QString getCaptionTestMessageBody() { return text(key::captionTestMessageBody); }
QString getCaptionSendingMessage() { return text(key::captionSendingMessage); }
QString getCaptionTestFailed() { return text(key::captionTestFailed); }
QString getCaptionMessageSentSuccessfully() { return text(key::captionMessageSentSuccessfully); }

QString getCaptionEditingDesign() { return text(key::captionEditingDesign); }

QString getMessageCloseToReturn()
{
    return text(key::messageCloseToReturn, {modTextsProduct::cardProgramName(), modTextsHost::programName()});
}

QString getAutoUpdateActionCaption(int32_t actionNumber)
{
    switch (actionNumber) {
    case 0: return text(key::autoUpdateAfterCheckIn);
    case 1: return text(key::autoUpdateAfterCheckOut);
    case 2:
        return modTextsProduct::isLabelBuild() ? text(key::autoUpdateAfterLabelPrinted)
                                               : text(key::autoUpdateAfterCardPrinted);
    default: return QString();
    }
}

QString getCaptionPermissionAddRecords() { return text(key::captionPermissionAddRecords); }
QString getCaptionPermissionModifyRecords() { return text(key::captionPermissionModifyRecords); }
QString getCaptionPermissionDeleteRecords() { return text(key::captionPermissionDeleteRecords); }
QString getCaptionPermissionSetupDatabase() { return text(key::captionPermissionSetupDatabase); }
QString getCaptionPermissionManageWatchList() { return text(key::captionPermissionManageWatchList); }
QString getCaptionPermissionDesign() { return text(key::captionPermissionDesign); }
QString getCaptionPermissionPrint() { return text(key::captionPermissionPrint); }
QString getCaptionPermissionTrackPeople() { return text(key::captionPermissionTrackPeople); }
QString getCaptionPermissionTrackEquipment() { return text(key::captionPermissionTrackEquipment); }
QString getCaptionPermissionManageAccess() { return text(key::captionPermissionManageAccess); }
QString getCaptionPermissionManageAlerts() { return text(key::captionPermissionManageAlerts); }
QString getCaptionPermissionViewLocalLogs() { return text(key::captionPermissionViewLocalLogs); }
QString getCaptionPermissionViewAllLogs() { return text(key::captionPermissionViewAllLogs); }
QString getCaptionPermissionDefineCustomLogs() { return text(key::captionPermissionDefineCustomLogs); }
QString getCaptionPermissionSetupCompany() { return text(key::captionPermissionSetupCompany); }
QString getCaptionPermissionConfigureLocalSettings() { return text(key::captionPermissionConfigureLocalSettings); }

QString getMessageStartValueAboveMaximum() { return text(key::messageStartValueAboveMaximum); }
QString getMessageStartValueBelowMinimum() { return text(key::messageStartValueBelowMinimum); }

namespace {

// The English text of a key field's caption, nothing for an index out of
// range.
const QStringView* keyFieldKey(int32_t keyFieldIndex)
{
    static constexpr const QStringView* kKeyFields[] = {
        &key::keyFieldID,        &key::keyFieldEmail,    &key::keyFieldIsActive, &key::keyFieldExpiresOn,
        &key::keyFieldFirstName, &key::keyFieldLastName, &key::keyFieldDOB,      &key::keyFieldSSN,
    };
    if (keyFieldIndex < 0 || keyFieldIndex >= static_cast<int32_t>(std::size(kKeyFields)))
        return nullptr;
    return kKeyFields[keyFieldIndex];
}

} // namespace

QVariant getKeyFieldCaption(int32_t keyFieldIndex)
{
    const QStringView* english = keyFieldKey(keyFieldIndex);
    return english ? QVariant(text(*english)) : QVariant();
}

QString getKeyFieldEnglishCaption(int32_t keyFieldIndex)
{
    const QStringView* english = keyFieldKey(keyFieldIndex);
    return english ? english->toString() : QString();
}

} // namespace modCaptionsCommon
