#pragma once
// The maker's details and addresses of the deliverables. Every address is
// https; the update check reads its host from here unless a setting
// overrides it.
namespace modProductLabelConstants {

inline constexpr char kMakerWebAddress[] = "https://www.tarvel.example";
inline constexpr char kUpdateHost[] = "https://www.tarvel.example";
inline constexpr char kSupportEmailAddress[] = "support@tarvel.example";
inline constexpr char kMakerContactLines[][48] = {
    "Tarvel Systems, Inc.",
    "100 Harbour Lane, Suite 4",
    "Westbrook, ME 04092",
    "USA",
    "Tel: +1 555 0100",
};

inline constexpr char kUpdatesPagePath[] = "/downloads/updates.php";
inline constexpr char kDownloadsPagePath[] = "/downloads";
inline constexpr char kHalvernVersionFilePath[] = "/download/halvern_version.txt";
inline constexpr char kTessaryVersionFilePath[] = "/download/tessary_version.txt";

inline constexpr char kDesignFileFilterDescription[] = "Tarvel Design Files";
inline constexpr char kCompanyFileFilterDescription[] = "Tarvel Company Files";

inline constexpr char kHalvernName[] = "Halvern";
inline constexpr char kTessaryName[] = "Tessary";
inline constexpr char kHalvernSplashImage[] = "HALVERN_SPLASH_SCREEN_IMAGE";
inline constexpr char kHalvernBackgroundScanImage[] = "HALVERN_BACKGROUND_SCAN_IMAGE";
inline constexpr char kTessarySplashImage[] = "TESSARY_SPLASH_SCREEN_IMAGE";

} // namespace modProductLabelConstants
