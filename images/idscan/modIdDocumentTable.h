#pragma once
// The ID-document catalogue: field numbers, which document and processing
// type delivers which field, the jurisdictions offered for the state
// setting, and where the face and signature sit on a scanned document.
#include <array>
#include <cstdint>
#include <string_view>

namespace modIdDocumentTable {

inline constexpr int32_t kNoField = -1;
inline constexpr int32_t kDriversLicense = 0;
inline constexpr int32_t kPassport = 1;
inline constexpr int32_t kOcr = 0;
inline constexpr int32_t kBarcode = 1;

enum Field : int32_t {
    AddressLine1 = 0, AddressLine6 = 5, City = 7, Class = 8, Country = 10, CountryLong = 11, CountryShort = 12,
    DateOfBirth = 14, DocumentType = 15, Expiration = 18, Jurisdiction = 24, IssueDate = 25, License = 26,
    FullName = 27, FirstName = 28, MiddleName = 29, LastName = 30, Suffix = 31, Nationality = 32,
    NationalityLong = 33, Original = 34, PassportNumber = 35, PersonalNumber = 36, Sex = 38,
    SocialSecurityNumber = 41, State = 42, PostalCode = 49, ScannedDocument = 50, Face = 51, Signature = 52,
};

inline constexpr int32_t kLastTextField = 49;
inline constexpr int32_t kLastField = 52;

// Text fields of a Drivers License read by OCR (44), by barcode (16), and
// of a Passport (12), each in ascending order.
inline constexpr std::array<int32_t, 44> kLicenseOcrFields = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 34, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
inline constexpr std::array<int32_t, 16> kLicenseBarcodeFields = {0, 7, 8, 14, 18, 25, 26, 27,
                                                                  28, 29, 30, 31, 38, 41, 42, 49};
inline constexpr std::array<int32_t, 12> kPassportFields = {10, 11, 14, 18, 28, 29, 30, 32, 33, 35, 36, 38};
// The Drivers License fields that come from the jurisdiction of the card
// (its issuer) rather than from the card holder's data.
inline constexpr std::array<int32_t, 5> kJurisdictionFields = {5, 12, 15, 24, 34};

// A region of a scanned page as fractions of its width and height.
struct PageRegion {
    double left, top, width, height;
};
// An ID-1 card: the portrait on the left, the signature below the data.
inline constexpr PageRegion kLicenseFace = {0.03, 0.22, 0.30, 0.62};
inline constexpr PageRegion kLicenseSignature = {0.36, 0.78, 0.40, 0.17};
// A passport's data page: the portrait on the left above the MRZ.
inline constexpr PageRegion kPassportFace = {0.04, 0.18, 0.28, 0.52};

struct StateEntry {
    std::string_view name;
    std::string_view code;
};

inline constexpr std::array<std::string_view, 2> kRegions = {"United States", "Canada"};

struct CountryEntry {
    std::string_view region;
    std::string_view name;
    std::string_view code;
};
inline constexpr std::array<CountryEntry, 2> kCountries = {{
    {"United States", "United States", "USA"},
    {"Canada", "Canada", "CAN"},
}};

inline constexpr std::string_view kAutoDetect = "Auto-Detect";

// The states and provinces a licence is issued by, with their postal codes.
inline constexpr std::array<StateEntry, 51> kUsStates = {{
    {"Alabama", "AL"}, {"Alaska", "AK"}, {"Arizona", "AZ"}, {"Arkansas", "AR"}, {"California", "CA"},
    {"Colorado", "CO"}, {"Connecticut", "CT"}, {"Delaware", "DE"}, {"District of Columbia", "DC"},
    {"Florida", "FL"}, {"Georgia", "GA"}, {"Hawaii", "HI"}, {"Idaho", "ID"}, {"Illinois", "IL"},
    {"Indiana", "IN"}, {"Iowa", "IA"}, {"Kansas", "KS"}, {"Kentucky", "KY"}, {"Louisiana", "LA"},
    {"Maine", "ME"}, {"Maryland", "MD"}, {"Massachusetts", "MA"}, {"Michigan", "MI"}, {"Minnesota", "MN"},
    {"Mississippi", "MS"}, {"Missouri", "MO"}, {"Montana", "MT"}, {"Nebraska", "NE"}, {"Nevada", "NV"},
    {"New Hampshire", "NH"}, {"New Jersey", "NJ"}, {"New Mexico", "NM"}, {"New York", "NY"},
    {"North Carolina", "NC"}, {"North Dakota", "ND"}, {"Ohio", "OH"}, {"Oklahoma", "OK"}, {"Oregon", "OR"},
    {"Pennsylvania", "PA"}, {"Rhode Island", "RI"}, {"South Carolina", "SC"}, {"South Dakota", "SD"},
    {"Tennessee", "TN"}, {"Texas", "TX"}, {"Utah", "UT"}, {"Vermont", "VT"}, {"Virginia", "VA"},
    {"Washington", "WA"}, {"West Virginia", "WV"}, {"Wisconsin", "WI"}, {"Wyoming", "WY"},
}};
inline constexpr std::array<StateEntry, 13> kCanadianProvinces = {{
    {"Alberta", "AB"}, {"British Columbia", "BC"}, {"Manitoba", "MB"}, {"New Brunswick", "NB"},
    {"Newfoundland and Labrador", "NL"}, {"Northwest Territories", "NT"}, {"Nova Scotia", "NS"},
    {"Nunavut", "NU"}, {"Ontario", "ON"}, {"Prince Edward Island", "PE"}, {"Quebec", "QC"},
    {"Saskatchewan", "SK"}, {"Yukon", "YT"},
}};

// Issuing states and nationalities of a passport's machine-readable zone.
struct NationEntry {
    std::string_view code;
    std::string_view name;
};
inline constexpr std::array<NationEntry, 72> kNations = {{
    {"ARG", "Argentina"}, {"AUS", "Australia"}, {"AUT", "Austria"}, {"BEL", "Belgium"}, {"BGR", "Bulgaria"},
    {"BRA", "Brazil"}, {"CAN", "Canada"}, {"CHE", "Switzerland"}, {"CHL", "Chile"}, {"CHN", "China"},
    {"COL", "Colombia"}, {"CUB", "Cuba"}, {"CYP", "Cyprus"}, {"CZE", "Czechia"}, {"D", "Germany"},
    {"DEU", "Germany"}, {"DNK", "Denmark"}, {"DZA", "Algeria"}, {"EGY", "Egypt"}, {"ESP", "Spain"},
    {"EST", "Estonia"}, {"ETH", "Ethiopia"}, {"FIN", "Finland"}, {"FRA", "France"},
    {"GBR", "United Kingdom"}, {"GHA", "Ghana"}, {"GRC", "Greece"}, {"HKG", "Hong Kong"},
    {"HRV", "Croatia"}, {"HUN", "Hungary"}, {"IDN", "Indonesia"}, {"IND", "India"}, {"IRL", "Ireland"},
    {"IRN", "Iran"}, {"IRQ", "Iraq"}, {"ISL", "Iceland"}, {"ISR", "Israel"}, {"ITA", "Italy"},
    {"JAM", "Jamaica"}, {"JPN", "Japan"}, {"KEN", "Kenya"}, {"KOR", "Korea, Republic of"},
    {"LTU", "Lithuania"}, {"LUX", "Luxembourg"}, {"LVA", "Latvia"}, {"MAR", "Morocco"}, {"MEX", "Mexico"},
    {"MLT", "Malta"}, {"MYS", "Malaysia"}, {"NGA", "Nigeria"}, {"NLD", "Netherlands"}, {"NOR", "Norway"},
    {"NZL", "New Zealand"}, {"PAK", "Pakistan"}, {"PER", "Peru"}, {"PHL", "Philippines"}, {"POL", "Poland"},
    {"PRT", "Portugal"}, {"ROU", "Romania"}, {"RUS", "Russian Federation"}, {"SAU", "Saudi Arabia"},
    {"SGP", "Singapore"}, {"SVK", "Slovakia"}, {"SVN", "Slovenia"}, {"SWE", "Sweden"}, {"THA", "Thailand"},
    {"TUR", "Turkey"}, {"UKR", "Ukraine"}, {"USA", "United States"}, {"UTO", "Utopia"},
    {"VNM", "Viet Nam"}, {"ZAF", "South Africa"},
}};

} // namespace modIdDocumentTable
