#pragma once
// The help context ids: each form's id (searched from the top, exact and
// case-sensitive name match; forms not listed have 0, the default topic),
// and the help page that shows each id.
#include <cstdint>
#include <string_view>

namespace modHelpTopics {

struct FormTopic {
    std::string_view form;
    int32_t id;
};

inline constexpr FormTopic kFormTopics[] = {
    {"frmWelcome", 1},
    {"frmSearchTemplate", 2},
    {"frmDBSource", 4},
    {"frmZDOAuthentication", 4},
    {"frmZDOOptions", 4},
    {"frmLinkedTable", 4},
    {"frmDBSetup", 5},
    {"frmPageSettings", 6},
    {"frmPrintOptions", 7},
    {"frmOUDoc", 8},
    {"frmPreview", 8},
    {"frmPrint", 9},
    {"frmCustomTemplateManager", 10},
    {"frmStandardTemplateManager", 10},
    {"frmLabelProduct", 11},
    {"frmSelectTemplate", 12},
    {"frmExportTemplates", 14},
    {"frmItemList", 15},
    {"frmGridProperties", 16},
    {"frmOptions", 17},
    {"frmZDOAddFields", 19},
    {"frmMain", 22},
    {"frmPrintProgress", 23},
    {"frmSaveDPI", 24},
    {"frmZDOSelectRecords", 26},
    {"frmZDOSelectRecords", 26},
    {"frmContinuousFeed", 27},
    {"frmDocumentProperties", 28},
    {"frmZDOFind", 30},
    {"frmZDOTableSetup", 31},
    {"frmZDOFieldSetup", 32},
    {"frmEPL2", 33},
    {"frmZPL2", 34},
    {"frmZDOFindCriteria", 35},
    {"frmZDOSchema", 36},
    {"frmZDOSchemaJoin", 37},
    {"frmZDOSchemaJoinList", 37},
    {"frmViewContents", 40},
    {"frmDateSelector", 41},
    {"frmScanner", 42},
    {"frmLine", 50},
    {"frmRectangle", 51},
    {"frmEllipse", 52},
    {"frmBarcode", 53},
    {"frmTextField", 54},
    {"frmVFSerialNumber", 57},
    {"frmUccAIList", 60},
    {"frmColors", 61},
    {"frmZDODefineTextFormat", 62},
    {"frmZDODefineTextFormat", 62},
    {"frmObjectGroup", 63},
    {"frmSpacing", 64},
    {"frmMagStripe", 65},
    {"frmBarcode2d", 66},
    {"frmInsertSpecialChar", 68},
    {"frmSymbols", 68},
    {"frmZDOInsertDBField", 69},
    {"frmVFDatabase", 69},
    {"frmCaptureImage", 70},
    {"frmDBImage", 71},
    {"frmUserImage", 72},
    {"frmImage", 73},
    {"frmImagePreview", 73},
    {"frmAddImageOptions", 74},
    {"frmSerialNumberOptions", 76},
    {"frmImageEditor", 77},
    {"frmLayers", 80},
    {"frmVFDate", 81},
    {"frmVFTime", 82},
    {"frmPrintability", 83},
    {"frmSoftwareUpdate", 103},
    {"frmVFFillIn", 134},
    {"frmSignaturePadSettings", 140},
    {"frmIntegriSign", 141},
    {"frmTopaz", 142},
    {"frmVerifyPassword", 160},
    {"frmLogin", 162},
    {"frmAdminAccChangePassword", 163},
    {"frmAdminAccUser", 163},
    {"frmAdminAccUserList", 163},
    {"frmAuthorizationSetupInvitation", 163},
    {"frmAdminAccFunctionalGroup", 164},
    {"frmAdminAccFunctionalGroupList", 164},
    {"frmQLConfiguration", 166},
    {"frmSecurityPolicy", 166},
    {"frmOperator", 200},
    {"frmReportFields", 204},
    {"frmAdminPrdEquipmentLabels", 220},
    {"frmAdminResEquipment", 221},
    {"frmEquipmentMigrator", 223},
    {"frmAdminLogDefinition", 231},
    {"frmHistory", 232},
    {"frmReportPrint", 233},
    {"frmAdminResCardSource", 240},
    {"frmAdminResCardSourceList", 240},
    {"frmAdminResLocation", 241},
    {"frmAdminResAccessRule", 242},
    {"frmAdminResAccessRuleList", 242},
    {"frmAdminResAlert", 243},
    {"frmAdminResAlertList", 243},
    {"frmZDORecordViewCustomization", 250},
    {"frmAutoTabOrder", 251},
    {"frmZDORecordView", 251},
    {"frmZDOColumnFormatBinary", 252},
    {"frmZDOColumnFormatText", 253},
    {"frmZDOColumnFormatDateTime", 254},
    {"frmZDOColumnFormatNumeric", 255},
    {"frmZDOColumnFormatBoolean", 256},
    {"frmDropDownListsSetup", 257},
    {"frmDropDownListProperties", 258},
    {"frmZDOFilter", 260},
    {"frmZDOFilterList", 260},
    {"frmZDOSelectFilterChoice", 261},
};

// Fixed ids that belong to no form.
inline constexpr int32_t kGettingStartedTopic = 3;
inline constexpr int32_t kWhatsNewTopic = 100;
inline constexpr int32_t kExamplesTopic = 101;
inline constexpr int32_t kShortcutKeysTopic = 102;

struct TopicPage {
    int32_t id;
    std::string_view page;  // file in the help folder, optionally with "#anchor"
};

// The ids our help pages answer; an id not listed has no page of its own and
// the viewer falls back to the default topic.
inline constexpr TopicPage kTopicPages[] = {
    {1, "designer.html#welcome"},
    {3, "visitor.html"},
    {6, "print.html#page-settings"},
    {7, "print.html#print-options"},
    {8, "document.html"},
    {9, "print.html"},
    {17, "options.html"},
    {22, "designer.html"},
    {23, "print.html#progress"},
    {27, "print.html#continuous-feed"},
    {28, "document.html#properties"},
    {80, "document.html#layers"},
    {100, "index.html#whats-new"},
    {101, "designer.html#examples"},
    {102, "designer.html#shortcut-keys"},
    {103, "index.html#updates"},
    {160, "document.html#password"},
    {162, "visitor.html#login"},
    {200, "operator.html"},
    {232, "visitor.html#history"},
};

inline constexpr std::string_view kDefaultPage = "index.html";

struct ProgramPage {
    std::string_view program; // the program's run-together name
    std::string_view page;
};

// The page a program's help opens at for a window without a topic of its
// own (each program shipped a help file of its own, opening at its own
// page); a program not listed opens the contents.
inline constexpr ProgramPage kProgramDefaultPages[] = {
    {"Halvern", "visitor.html"},
};

} // namespace modHelpTopics
