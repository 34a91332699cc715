#pragma once
// The code-to-text tables of the caption selectors. The index of an entry is
// its code; an empty entry is a code the selector does not map.
#include "texts/modCaptionsCommonKeys.h"

#include <QStringView>

namespace modCaptionsCommon::table {

using namespace modCaptionsCommon::key;

inline constexpr QStringView fontStyles[] = {captionNormal, captionBold, captionItalic};

inline constexpr QStringView imageFileTypes[] = {captionBitmapFile, captionJpegFile, captionPngFile, captionTiffFile};

inline constexpr QStringView textCaseFormats[] = {captionNoneFormat, captionCapitalize, captionAllUppercase,
                                                  captionAllLowercase, captionCustomFormat};

// Fields of a scanned identity document, 0-52; 10 and 24 read the same.
inline constexpr QStringView idDocumentFields[] = {
    captionAddressLine1, captionAddressLine2, captionAddressLine3, captionAddressLine4,
    captionAddressLine5, captionAddressLine6, captionAudit, captionCity,
    captionClass, captionCounty, captionCountry, captionCountryLong,
    captionCountryShort, captionCSC, captionDateOfBirth, captionDocumentType,
    captionDuplicate, captionEndorsements, captionExpiration, captionEyeColor,
    captionFee, captionHairColor, captionHeight, captionID,
    captionCountry, captionIssueDate, captionLicense, captionFullName,
    captionFirstName, captionMiddleName, captionLastName, captionSuffix,
    captionNationality, captionNationalityLong, captionOriginal, captionPassportNumber,
    captionPersonalNumber, captionRestriction, captionSex, captionSide,
    captionSignatureNumber, captionSocialSecurityNumber, captionState, captionTextLine1,
    captionTextLine2, captionTextLine3, captionType, captionVersion,
    captionWeight, captionPostalCode, captionScannedDocument, captionFace,
    captionSignature,
};

// Scanner models by the number the scanner reports; 0 is no scanner.
inline constexpr QStringView scannerModels[] = {
    captionNoScannerFound, captionScanShell600,  captionScanShell800,      captionScanShell800N,
    captionScanShell1000,  captionScanShell2000, captionScanShell2000N,    captionScanShell800E,
    captionScanShell800EN, captionScanShell3000, captionScanShell4000,     captionScanShell800G,
    captionScanShell5000,  captionSnapShellIDReader, captionSnapShellFDA, captionScanShellTWN,
};

inline constexpr QStringView idDocumentTypes[] = {captionDriversLicense, captionPassport};
inline constexpr QStringView idProcessingTypes[] = {captionOCR, captionBarcode};
inline constexpr QStringView keySources[] = {captionObtainAutomatically, captionCustomPhrase};

// Log columns 0-23; 10-17 are the company's report fields, filled at run time.
inline constexpr QStringView logColumns[] = {
    captionLogID,   captionDate,  captionAction,   captionResult,   captionLocation, captionOperatorUserName,
    captionOperator, {},          captionGroup,    {},              {},              {},
    {},             {},           {},              {},              {},              {},
    captionComments, captionLogID, captionIDTag,   captionEquipmentName, captionDueDate, captionOwner,
};

// Headlines of the message panel by its message kind.
inline constexpr QStringView actionsCompleted[] = {
    captionRecordAdded,   captionRecordDeleted,    captionRecordModified,             captionRecordPrinted,
    captionAccessGranted, captionCheckOutSuccessful, captionEquipmentCheckInSuccessful, captionEquipmentCheckOutSuccessful,
};
inline constexpr QStringView actionsCancelled[] = {
    captionRecordAddCancelled, captionRecordDeleteCancelled, captionRecordModifyCancelled,
    captionPrintActionCancelled, captionCheckInCancelled,    captionCheckOutCancelled,
    captionEquipmentCheckInCancelled, captionEquipmentCheckOutCancelled,
};

// Scope choices of the selector controls.
inline constexpr QStringView locationScopes[] = {captionCurrentLocation, captionAllLocations, captionSelectedLocations};
inline constexpr QStringView groupScopes[] = {captionCurrentGroup, captionAllGroups, captionSelectedGroups};
inline constexpr QStringView userScopes[] = {captionCurrentUser, captionAllUsers, captionSelectedUser};
inline constexpr QStringView columnScopes[] = {captionAllColumns, captionSelectedColumns};
inline constexpr QStringView actionScopes[] = {captionAllActions, captionSelectedActions};
inline constexpr QStringView daySets[] = {captionEveryday, captionWeekdays, captionWeekends, captionSelectedDays};
inline constexpr QStringView userGroupScopes[] = {captionAllUserGroups, captionSelectedUserGroups};
inline constexpr QStringView dateRanges[] = {
    captionCustom,     captionAll,              captionToday,     captionThisWeek,         captionThisWeekToDate,
    captionThisMonth,  captionThisMonthToDate,  captionThisYear,  captionThisYearToDate,
};

// How a database picture field stores its pictures.
inline constexpr QStringView imageStorageFormats[] = {captionBmpUncompressed, captionOleBmpUncompressed,
                                                      captionJpegCompressed};

} // namespace modCaptionsCommon::table
