/*
 * Checks the message boxes that modCaptionsCommon shows and the strings it returns, comparing
 * text, style number and title exactly. A box call ends in the shared recorder of modMessageBox,
 * where the tests read back what was shown and queue the replies that stand in for a user's click.
 * Input prompts take another path: they go through a handler that a test installs with
 * modTextsDialogs::setInputBox. Texts are English until a test calls useLanguage, which opens the
 * built language database, so anything expected in another language has to be produced after that
 * call. Recorder, text layer and input handler are shared state, which the base fixture resets
 * around each test.
 */
#include "catalogueTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modTextsDialogs.h"
#include "texts/modTextsHost.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Adds nothing to the base fixture; the name of its own groups these tests. What they rely on
// comes from the base: SetUp leaves an empty recorder and the product name "Halvern", and TearDown
// releases the language database and removes the input handler. A test may therefore switch
// language or install a handler without undoing it.
class CommonBoxes : public CatalogueTest {};

// The word "Halvern" in the expected texts and titles comes from the fake identity filled in by
// SetUp, not from the catalogue. Boxes without a title of their own carry that name as title, so
// changing the fake name would break rows here and in the next two tests.
TEST_F(CommonBoxes, LayerPrintingAndDataEntryBoxes)
{
    using namespace modCaptionsCommon;
    // Each row pairs a deferred call with the box it must produce; the lambdas run later, inside
    // expectBoxes, not while the table is built. Texts are matched to the character, including
    // \r\n and spaces before a line break. Arguments go in as given: the serial data row passes a
    // string that already ends in \r\n, and the text adds two more breaks after it, so three stand
    // before the closing question, while "Name" in the incomplete data row is followed by two. The
    // last row shows that a {%s} in a caller's text is left alone.
    const BoxCase cases[] = {
        {"pointerOnHiddenLayer", [] { showHiddenLayerMessage(1); },
         "Can not select any object because the active\r\nlayer is not visible. Select View > Layers...\r\nto display "
         "the layers dialog.",
         0, "Halvern"},
        {"toolOnHiddenLayer", [] { showHiddenLayerMessage(0); },
         "You cannot add objects to the selected layer as it is currently hidden.\r\nSelect View > Layers to show the "
         "layers dialog.",
         0, "Halvern"},
        {"layerNameExists", [] { showLayerNameExistsMessage(QStringLiteral("Back")); },
         "A layer named \"Back\" already exists.\r\nPlease enter a unique layer name.", 0, "Layer Name Exists"},
        {"gridSize", [] { showInvalidGridSizeMessage(); }, "The grid size can not be less than or equal to zero.", 16,
         "Halvern"},
        {"olePaste", [] { showOLEPasteNotSupportedMessage(QStringLiteral("Paintbrush")); },
         "Halvern does not support pasting OLE objects as text.\r\n[ OLE object type: Paintbrush ]", 64, "Halvern"},
        {"enterText", [] { showEnterTextMessage(); }, "Please enter the text.", 64, "Halvern"},
        {"validNumber", [] { showEnterValidNumberMessage(); }, "Please enter a valid number.", 64, "Halvern"},
        {"quantityZeros", [] { showQuantityValuesAreZerosMessage(); },
         "No labels can be printed as all quantity values are zeros.", 0, "Quantity Values Are Zeros"},
        {"noPrinters", [] { showNoPrintersInstalledMessage(); },
         "There are no printers installed.\r\n\r\nPlease add a printer before continuing.", 16, "No Printers Installed"},
        {"magStripe", [] { confirmMagneticStripeNotSupported(QStringLiteral("Card 9000")); },
         "Card 9000\r\n\r\nThe selected printer does not appear to support magnetic\r\nstripes. If you believe this to "
         "be incorrect, please contact\r\nour technical support department (refer to Help menu for contact "
         "information).\r\n\r\nYou may also select a printer type manually with\r\nSetup... in the Print "
         "dialog.\r\n\r\nDo you want to continue printing?",
         4, "Magnetic Stripe Not Supported"},
        {"offline", [] { showPrinterOfflineMessage(QStringLiteral("P1")); }, "Error communicating with printer:P1", 16,
         "Printer Offline"},
        {"autoSelect", [] { confirmAutoSelectPaperSize(); },
         "Halvern will try to locate a paper size \r\nthat best matches the page size of the template.\r\nThis may "
         "take a few moments.\r\n\r\nDo you want to continue?",
         4, "AutoSelect Paper Size"},
        {"autoSelectFailed", [] { showAutoSelectFailedMessage(); },
         "No match found, plese set the paper size manually.", 0, "AutoSelect Failed"},
        {"moreTime", [] { confirmNeedMoreTime(); },
         "You have not responded in last 5 minutes.\r\nDo you need more time?", 4, "Timeout!"},
        {"stopPrinting", [] { confirmStopPrinting(); },
         "Only the labels entered to this point will be printed.\r\nTo avoid printing the current page as well, click "
         "Cancel.\r\n\r\nAre you sure you want to stop printing?",
         4, "Stop Printing"},
        {"nothingToPrint", [] { showNothingToPrintMessage(); }, "No pages to print.", 0, "Nothing To Print"},
        {"pageRange", [] { showInvalidPageRangeMessage(); },
         "The number of the start page cannot be greater than the end page.", 0, "Invalid Page Range"},
        {"serialData", [] { confirmInvalidSerialData(QStringLiteral("* Start value is less than the minimum value\r\n")); },
         "The entered data is invalid.\r\n\r\n* Start value is less than the minimum value\r\n\r\n\r\nDo you wish to "
         "continue?",
         260, "Invalid Serial Data"},
        {"firstTen", [] { showFirstTenSequencesMessage(QStringLiteral("1, 2")); },
         "First 10 numbers using the current settings:\r\n\r\n1, 2", 0, "First 10 Sequences"},
        {"incompleteData", [] { confirmIncompleteData(QStringLiteral("Name")); },
         "The entered data is invalid and/or incomplete.\r\n\r\nName\r\n\r\nDo you wish to continue?", 260,
         "Incomplete Data"},
        {"trackData", [] { showMissingTrackDataMessage(2); }, "Please enter data for Track 2.", 64,
         "Missing Track Data"},
        {"firstPart", [] { showFirstPartMinimumLengthMessage(QStringLiteral("EAN"), 2); },
         "Minimum length for the first part of the EAN barcode must be 2 digits/characters.", 0, "Halvern"},
        {"secondPart", [] { showSecondPartMinimumLengthMessage(QStringLiteral("EAN"), 5); },
         "Minimum length for the second part of the EAN barcode must be 5 digits/characters.", 0, "EAN"},
        {"barcodeData", [] { showEnterBarcodeDataMessage(QStringLiteral("UCC/EAN 128 Data")); },
         "Please enter data for the barcode.", 0, "UCC/EAN 128 Data"},
        {"minLength", [] { showMinimumDataLengthMessage(3); }, "The minimum data length is 3.", 0, "Invalid Data"},
        {"fourOrTen", [] { showFourOrTenDigitsMessage(QStringLiteral("Code")); },
         "The data must be either 4 or 10 digits long and end in a number between 5 and 9.", 0, "Code"},
        {"plainWithTitle", [] { showPlainTextWithTitle(QStringLiteral("Bad {%s} data"), QStringLiteral("PDF417")); },
         "Bad {%s} data", 0, "PDF417"},
    };
    // The helper empties the recorder before each row and then requires exactly one box, so a call
    // that shows none or two fails. That check is an ASSERT: it leaves the helper at once, and the
    // rows after the failing one are not run. std::size works here because the table is a real
    // array; it would not compile on a pointer.
    expectBoxes(cases, std::size(cases));
}

// Several rows here feed numbers, routine names and raw error descriptions into fixed wording, so
// the order of the arguments matters as much as the words. For the printer error, 482, "clsA.run"
// and "Jam" must land on the second, first and third line of the text.
TEST_F(CommonBoxes, PasswordSettingsSourceAndErrorBoxes)
{
    using namespace modCaptionsCommon;
    // Styles are sums of the usual message box flags, and the whole sum is compared. Going back to
    // the default settings has 292 = 256 + 32 + 4: second button as default, question icon, Yes
    // and No. The rescan question has 36 = 32 + 4, so Yes stays the default there, and the
    // auto-repair question has 20 = 16 + 4, a question with the error icon. Rows holding {%s} or a
    // percent sign check that text handed in by the caller is shown unformatted.
    const BoxCase cases[] = {
        {"docPassword", [] { showIncorrectDocumentPasswordMessage(QStringLiteral("/d/a.kvq")); },
         "The password is incorrect. Halvern cannot open the document.\r\n(/d/a.kvq)", 48, "Incorrect Password"},
        {"mismatch", [] { showPasswordMismatchMessage(); },
         "The Password and Re-type Password entries do not match. Please try again.", 0, "Password Mismatch"},
        {"missing", [] { showMissingPasswordMessage(); }, "Please enter a password.", 0, "Missing Password"},
        {"retype", [] { showRetypePasswordMessage(); }, "Please re-type the password for confirmation.", 0,
         "Re-type Password"},
        {"language", [] { showLanguageChangeRestartMessage(); },
         "The language change will take effect only after you restart the application.", 0, "Halvern"},
        {"revert", [] { confirmRevertToDefaultSettings(); }, "Would you like to revert to the default settings?", 292,
         "Default Settings"},
        {"rescan", [] { confirmRescanExternalDevices(); }, "Would you like to rescan for external devices?", 36,
         "Rescan External Devices"},
        {"schema", [] { showSchemaNotSupportedMessage(); }, "Schema not supported.", 0, "Halvern"},
        {"numberDecimal", [] { showSpecifyNumberDecimalSymbolMessage(); }, "Please specify the number decimal symbol.",
         0, "Halvern"},
        {"currencyDecimal", [] { showSpecifyCurrencyDecimalSymbolMessage(); },
         "Please specify the currency decimal symbol.", 0, "Halvern"},
        {"currencyThousand", [] { showSpecifyCurrencyThousandSymbolMessage(); },
         "Please specify the currency thousand symbol.", 0, "Halvern"},
        {"dateFormat", [] { showSpecifyDateFormatMessage(); }, "Please specify the date format.", 0, "Halvern"},
        {"instantiate", [] { showCannotInstantiateMessage(QStringLiteral("clsX")); },
         "kvqCreateObject: Does not know how to instantiate clsX.", 16, "Halvern"},
        {"unexpected", [] { showUnexpectedErrorMessage(7); },
         "Error: 7\r\nHalvern is unable to obtain required resources to create the \r\nselected document. Please "
         "contact the Technial Support team.",
         16, "Unexpected Error"},
        {"allocate", [] { showCouldNotAllocateMemoryMessage(); }, "Could not allocate memory.", 16, "Halvern"},
        {"tryAgain", [] { showUnexpectedErrorTryAgainMessage(); }, "An unexpected error has occured. Please try again.",
         16, "Halvern"},
        {"errorWithTitle", [] { showErrorTextWithTitle(QStringLiteral("Device busy"), QStringLiteral("Camera")); },
         "Device busy", 16, "Camera"},
        {"plain", [] { showPlainText(QStringLiteral("50% {%s}")); }, "50% {%s}", 0, "Halvern"},
        {"pictureBoxAlloc", [] { showPictureBoxAllocationErrorMessage(); },
         "Error Code: IS80\r\n\r\nHalvern was unable to allocate\r\nmemory for a picture box. \r\n\r\nPlease consult "
         "Technical Support\r\nregarding this error message.",
         0, "Halvern"},
        {"pictureBoxCorrupt", [] { showCorruptedPictureBoxMessage(); },
         "Error Code: IS79\r\n\r\nHalvern is trying to free a\r\ncorrupted picture box. \r\n\r\nPlease contact "
         "Technical Support\r\nregarding this error message.",
         0, "Halvern"},
        {"unknownError", [] { showUnknownErrorMessage(QStringLiteral("clsA.run")); }, "Unknown Error in clsA.run", 48,
         "Halvern"},
        {"outOfMemory", [] { showOutOfMemoryErrorMessage(QStringLiteral("clsA.run")); },
         "Error in : clsA.run\r\nUnable to allocate memory.", 16, "Halvern"},
        {"printerError", [] { showPrinterErrorMessage(482, QStringLiteral("clsA.run"), QStringLiteral("Jam")); },
         "Error in: clsA.run\r\nPrinter Error:482\r\nJam", 16, "Halvern"},
        {"generalError", [] { showGeneralErrorMessage(13, QStringLiteral("clsA.run"), QStringLiteral("Type")); },
         "Error in : clsA.run\r\nNumber : 13\r\nDescription : Type", 16, "Halvern"},
        {"startupError", [] { showStartupErrorText(QStringLiteral("91:  Object {%s} not set")); },
         "91:  Object {%s} not set", 16, "Halvern"},
        {"dataError", [] { showDataErrorText(QStringLiteral("Table {%s} locked")); }, "Table {%s} locked", 16,
         "Halvern"},
        {"autoRepair", [] { confirmRunAutoRepair(); },
         "A required database component (the SQLite driver of Qt SQL) is missing.\r\n\r\nIt is part of the Qt SQL "
         "packages of your system (libqt6sql6-sqlite).\r\n\r\nHalvern will try to run an auto-repair to "
         "fix this problem.\r\nPlease close all other applications and any anti-virus program before\r\nrunning "
         "auto-repair. If the auto-repair fails or the problem persists,\r\ncontact our Technical Support Team.\r\n"
         "\r\nRun auto-repair?",
         20, "Problem With Installation"},
    };
    // The results of the confirm functions are dropped in these lambdas, so this checks how a
    // question looks and not what it answers. The answers are covered by the two tests on
    // confirmations further down.
    expectBoxes(cases, std::size(cases));
}

// Most rows put a user, group, design or source name between quotation marks inside a sentence.
// Using a different short name for different kinds of object, such as "ann", "Desk" and "Badge",
// makes a mixed-up text easy to spot in a failure.
TEST_F(CommonBoxes, ImageBarcodeAccountAndCardholderGroupBoxes)
{
    using namespace modCaptionsCommon;
    // The Code 128 message turns a number into the name of a code set: 2 gives "Code Set B". The
    // number 9 has no name, and the box is still shown, with nothing between "for" and the full
    // stop. The delete questions here use 260 = 256 + 4, so No is the default button, while going
    // on without users has plain 4 and defaults to Yes.
    const BoxCase cases[] = {
        {"width", [] { showInvalidWidthMessage(); }, "The width value is outside the allowed range.", 0,
         "Invalid Width"},
        {"signature", [] { showSignatureRequiredMessage(); }, "Please sign before clicking 'Ok' to continue.", 0,
         "Signature Required"},
        {"ucc", [] { showVerifyUccEan128DataMessage(); }, "Please verify the UCC/EAN 128 data.", 0, "UCC/EAN 128"},
        {"code128", [] { showInvalidCode128DataMessage(2); }, "The data entered is invalid for Code Set B.", 0,
         "Code 128"},
        {"code128Unknown", [] { showInvalidCode128DataMessage(9); }, "The data entered is invalid for .", 0,
         "Code 128"},
        {"setC", [] { showCodeSetCEvenDigitsMessage(); },
         "Code Set C requires that barcode data contain an\r\neven number of digits.\r\n\r\nAs a result, the data you "
         "entered will be padded\r\nwith a '0'.",
         0, "Code 128"},
        {"invalidPassword", [] { showInvalidPasswordMessage(); },
         "The system could not log you on. Make sure that your user name is correct, then type your password again.",
         0, "Invalid Password"},
        {"userName", [] { showEnterUserNameMessage(); }, "Please enter a user name.", 0, "Enter User Name"},
        {"deleteUser", [] { confirmDeleteUser(QStringLiteral("ann")); }, "Are you sure you want to delete user \"ann\"?",
         260, "Delete User Name"},
        {"userExists", [] { showUserExistsMessage(QStringLiteral("ann")); }, "User \"ann\" already exists.", 0,
         "User Already Exists"},
        {"groupExists", [] { showGroupExistsMessage(QStringLiteral("Desk")); }, "Group \"Desk\" already exists.", 0,
         "Group Already Exists"},
        {"passwordsDiffer", [] { showPasswordsDoNotMatchMessage(); },
         "The passwords you entered do no match. Please try again.", 0, "Invalid Password"},
        {"modifyBuiltIn", [] { showCannotModifyBuiltInUserMessage(QStringLiteral("admin")); },
         "Cannot modify Built-in-User \"admin\".", 0, "Built in User"},
        {"deleteBuiltIn", [] { showCannotDeleteBuiltInUserMessage(QStringLiteral("admin")); },
         "Cannot delete Built-in-User \"admin\".", 0, "Built in User"},
        {"noUsers", [] { confirmContinueWithoutUsers(); },
         "Atleast one user must be provided. Would you like to continue without users?", 4, "Halvern"},
        {"designInterface", [] { showDesignInterfaceInaccessibleMessage(QStringLiteral("ann")); },
         "User \"ann\" does not have rights to access the design interface.", 0, "Design Interface Inaccessible"},
        {"deleteGroup", [] { confirmDeleteCardholderGroup(QStringLiteral("Staff")); },
         "Are you sure you would like to delete the cardholder group \"Staff\"?\r\nAll logs corresponding to this "
         "cardholder group will be deleted.",
         260, "Delete Cardholder Group?"},
        {"designFormat", [] { showDesignFormatExistsMessage(QStringLiteral("Badge")); },
         "Design Format name \"Badge\" already exists.", 0, "Design Already Exists"},
        {"designLocation", [] { showEnterDesignLocationMessage(); }, "Please select a design.", 0,
         "Enter Design Location"},
        {"validDesign", [] { showSelectValidDesignMessage(); }, "Please select a valid design.", 0,
         "Invalid File Location"},
        {"deleteCustomLog", [] { confirmDeleteCustomLog(QStringLiteral("Late")); },
         "Are you sure you would like to delete the custom log \"Late\"?", 260, "Delete Custom Log?"},
        {"deletePrinterSource", [] { confirmDeletePrinterSource(QStringLiteral("P")); },
         "Are you sure you want to delete Printer Source \"P\"?", 260, "Delete Printer Source"},
        {"deleteDatabaseSource", [] { confirmDeleteDatabaseSource(QStringLiteral("D")); },
         "Are you sure you want to delete Database Source \"D\"?", 260, "Delete Database Source"},
        {"serverRunning", [] { showServerAlreadyRunningMessage(); },
         "An instance of the pellicor server is already running in the network.This instance will terminate.", 0,
         "Server Already Running"},
        {"serverStart", [] { showServerStartFailedMessage(); },
         "Server could not be started due to some unknown reasons. Please reboot the machine and try to start the "
         "server again.",
         0, "Server Starting Problem"},
        {"dbSource", [] { showDatabaseSourceExistsMessage(QStringLiteral("D")); },
         "Database source \"D\" already exists.", 0, "Database Source Already Exists"},
        {"printerSource", [] { showPrinterSourceExistsMessage(QStringLiteral("P")); },
         "Printer source \"P\" already exists.", 0, "Printer Source Already Exists"},
        {"policySource", [] { showPolicySourceExistsMessage(QStringLiteral("S")); },
         "Policy source \"S\" already exists.", 0, "Policy Source Already Exists"},
    };
    expectBoxes(cases, std::size(cases));
}

// A confirm function must turn the clicked button into a bool that is true for Yes alone. Treating
// each reply other than No as consent would pass a simple Yes and No check, but would go ahead on
// Cancel or on no answer.
TEST_F(CommonBoxes, ConfirmationsAreTrueOnlyForYes)
{
    using namespace modCaptionsCommon;
    // The list holds the confirm functions used in the three tables above, this time with their
    // result kept. The arguments are fillers, since the wording is not checked here. A new confirm
    // function has to be added by hand, or its answer goes unchecked.
    const std::function<bool()> questions[] = {
        [] { return confirmMagneticStripeNotSupported(QStringLiteral("d")); },
        [] { return confirmAutoSelectPaperSize(); },
        [] { return confirmNeedMoreTime(); },
        [] { return confirmStopPrinting(); },
        [] { return confirmInvalidSerialData(QStringLiteral("x")); },
        [] { return confirmIncompleteData(QStringLiteral("x")); },
        [] { return confirmRevertToDefaultSettings(); },
        [] { return confirmRescanExternalDevices(); },
        [] { return confirmDeleteUser(QStringLiteral("u")); },
        [] { return confirmContinueWithoutUsers(); },
        [] { return confirmDeleteCardholderGroup(QStringLiteral("g")); },
        [] { return confirmDeleteCustomLog(QStringLiteral("l")); },
        [] { return confirmDeletePrinterSource(QStringLiteral("p")); },
        [] { return confirmDeleteDatabaseSource(QStringLiteral("d")); },
        [] { return confirmRunAutoRepair(); },
    };
    // With 15 questions and 5 replies this makes 75 calls. The checks are EXPECTs, so one wrong
    // answer does not hide the others; the trace gives the position of the question in the list
    // and the message gives the reply.
    for (size_t i = 0; i < std::size(questions); ++i) {
        SCOPED_TRACE(i);
        for (int32_t reply : {mb::Yes, mb::No, mb::Cancel, mb::OK, mb::None}) {
            // The reply has to be queued before the question is asked, because the box is answered
            // during the call. One reply is queued for one call, which keeps the pairs in step: a
            // question that showed no box would leave its reply waiting for the next one.
            modMessageBox::recorder().queueReply(reply);
            // The expected value is worked out from the reply itself: true when it is mb::Yes,
            // false for No, Cancel, OK and None.
            EXPECT_EQ(questions[i](), reply == mb::Yes) << reply;
        }
    }
}

// No reply is queued here, so the recorder answers with the default button, as if the user had
// pressed Enter. This ties the style number to its effect: a question that deletes something or
// accepts bad data must not go ahead on a careless key press.
TEST_F(CommonBoxes, EnterAnswersNoWhereNoIsTheDefault)
{
    using namespace modCaptionsCommon;
    // These three carry 256 in their style, which makes the second button the default: 260 for the
    // first two and 292 for the settings. With Yes and No as the buttons, the second is No, hence
    // false.
    EXPECT_FALSE(confirmDeleteUser(QStringLiteral("u")));
    EXPECT_FALSE(confirmInvalidSerialData(QStringLiteral("x")));
    EXPECT_FALSE(confirmRevertToDefaultSettings());
    // Both questions have style 4 without 256, so the first button, Yes, is the default and the
    // result is true. Adding 256 to either style would turn these lines round as well as break its
    // table row.
    EXPECT_TRUE(confirmContinueWithoutUsers());
    EXPECT_TRUE(confirmStopPrinting());
}

// Follows a prompt in both directions: what reaches the input box as prompt, title and proposed
// value, and what the caller gets back after the answer is trimmed or the box is cancelled.
TEST_F(CommonBoxes, InputBoxesFillPromptTitleAndProposalAndTrimTheAnswer)
{
    // Holds what the latest prompt passed to the handler. Each call overwrites it, so the checks
    // on it must come before the next prompt.
    struct Asked {
        QString prompt, title, proposed;
    };
    Asked asked;
    QString typed;
    // Stands for the button that closes the input box: true for accepted, false for cancelled. The
    // handler reads it at call time, so changing it between calls is enough.
    bool accept = true;
    // The handler captures the locals above by reference, so later changes to typed and accept
    // take effect without installing it again. It must not be called once the test body has ended,
    // when those locals are gone; TearDown replaces it with an empty one. It writes the answer
    // even when it returns false, which lets the cancel case below prove that such an answer is
    // thrown away.
    modTextsDialogs::setInputBox([&](const QString& p, const QString& t, const QString& d, QString& answer) {
        asked = {p, t, d};
        answer = typed;
        return accept;
    });

    // Spaces on both sides must go, so "  Front  " comes back as "Front". The current layer name
    // serves twice, inside the prompt and as the proposed value.
    typed = QStringLiteral("  Front  ");
    EXPECT_EQ(modCaptionsCommon::promptForLayerName(QStringLiteral("Layer 1")), QStringLiteral("Front"));
    EXPECT_EQ(asked.prompt, QStringLiteral("Enter a new name for the layer: Layer 1\r\n\r\n[Maximum 20 characters]"));
    EXPECT_EQ(asked.title, QStringLiteral("Rename Layer"));
    EXPECT_EQ(asked.proposed, QStringLiteral("Layer 1"));

    // Tabs are trimmed as well as spaces, while the characters of the track data itself stay
    // untouched. The number 1234 arrives as the proposed text "1234", and the last argument, 1,
    // appears in the title "Track 1 Data".
    typed = QStringLiteral("\t%B1234^\t");
    EXPECT_EQ(modCaptionsCommon::promptForTrackData(QStringLiteral("Enter {%s} track"), 1234, 1),
              QStringLiteral("%B1234^"));
    EXPECT_EQ(asked.prompt, QStringLiteral("Enter {%s} track")) << "the field name is not looked up";
    EXPECT_EQ(asked.title, QStringLiteral("Track 1 Data"));
    EXPECT_EQ(asked.proposed, QStringLiteral("1234"));

    typed = QStringLiteral(" Visitors ");
    EXPECT_EQ(modCaptionsCommon::promptForText(QStringLiteral("Report Field"), QStringLiteral("Watch List"),
                                               QStringLiteral("New")),
              QStringLiteral("Visitors"));
    EXPECT_EQ(asked.prompt, QStringLiteral("Report Field"));
    EXPECT_EQ(asked.proposed, QStringLiteral("New"));

    // The handler still supplies "ignored" but reports a cancel, so an empty string must come
    // back. An empty result is thus how a caller sees a cancelled prompt.
    accept = false;
    typed = QStringLiteral("ignored");
    EXPECT_TRUE(modCaptionsCommon::promptForLayerName(QStringLiteral("L")).isEmpty());
    EXPECT_TRUE(modCaptionsCommon::promptForText(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")).isEmpty());
    // SetUp emptied the recorder and nothing has cleared it since, so this covers all the prompts
    // so far, accepted and cancelled: none of them raised a message box.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    accept = true;
    // Switching language in the middle of the test works because texts are looked up when a prompt
    // is opened. The installed handler stays in place across the switch, as the next two checks on
    // the recorded values need.
    useLanguage(1);
    modCaptionsCommon::promptForText(QStringLiteral("Report Field"), QStringLiteral("Watch List"), QString());
    // promptForText translates both the prompt and the title it is given, using the English words
    // to find them. The prompt of promptForTrackData differs: it is a field name from the caller
    // and is shown as it is.
    EXPECT_EQ(asked.prompt, QStringLiteral("Champ de rapport"));
    EXPECT_EQ(asked.title, QStringLiteral("Liste de surveillance"));
}

// The box is put together from a lead-in, the name for the type code and one of two notes, so the
// test covers both the mapping of codes and the choice of note.
TEST_F(CommonBoxes, PrinterTypeDetectionNamesTheTypeAndItsNote)
{
    // The two notes exclude each other: a box ends with this one or with the longer one below,
    // never with both.
    const QString manual = QStringLiteral("Note: You can manually select a different printer\r\ntype, but results may vary.");
    const QString epl2 = QStringLiteral(
        "Using this setting will provide dramatic speed\r\nimprovements over the generic Windows driver for\r\nEPL2 "
        "compatible printers.\r\n\r\nNote: To use advanced graphics and layout features,\r\nselect the Print Method > "
        "Send Bitmap option.");
    struct TypeCase {
        int32_t code;
        const char* name;
        bool epl2Note;
    };
    // Code 6 is the one row with the EPL2 note; its neighbour 7 is a thermal printer too but gets
    // the general note. Codes 8, 9, 13 and -1 all read "CUPS Printer", so a number without a name
    // of its own, negative ones included, still gives a complete message.
    const TypeCase cases[] = {
        {0, "Zebra / Eltron Card Printer", false},  {1, "Fargo Card Printer", false},
        {2, "Ultra Magicard Card Printer", false},  {3, "Datacard Printer", false},
        {4, "Matica Card Printer", false},          {5, "Evolis Card Printer", false},
        {6, "Zebra / Eltron EPL2 Thermal Printer", true}, {7, "Zebra / Eltron ZPL2 Thermal Printer", false},
        {8, "CUPS Printer", false},   {9, "CUPS Printer", false},
        {10, "Javelin Card Printer", false},        {11, "Nisca Card Printer", false},
        {12, "EDISecure (XID/DCP) Card Printer", false}, {13, "CUPS Printer", false},
        {-1, "CUPS Printer", false},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.code);
        modCaptionsCommon::showPrinterTypeDetectedMessage(c.code);
        // The recorder is not emptied between codes, so the boxes pile up and last() picks the one
        // just shown. The reference is used only within this pass, before the next box is
        // recorded.
        const auto& box = modMessageBox::recorder().last();
        // For code 1 this builds "Found: Fargo Card Printer", an empty line and the general note;
        // for code 6 the name changes and the EPL2 note takes the place of the general one.
        EXPECT_EQ(box.text, QStringLiteral("Found: ") + QString::fromUtf8(c.name) + QStringLiteral("\r\n\r\n") +
                                (c.epl2Note ? epl2 : manual));
        EXPECT_EQ(box.style, 0);
        EXPECT_EQ(box.title, QStringLiteral("Printer Type Detection"));
    }
}

// A message joined from separate pieces could end up half translated. With the language set to 1,
// lead-in, printer name, note and title must all come out in French.
TEST_F(CommonBoxes, PrinterTypeDetectionReadsInOneLanguage)
{
    useLanguage(1);
    modCaptionsCommon::showPrinterTypeDetectedMessage(1);
    // The printer name is taken from its own caption function, called after the language switch,
    // so the test checks that the box uses that caption without fixing its wording here. The text
    // around it is spelled out in full.
    EXPECT_EQ(modMessageBox::recorder().last().text,
              QStringLiteral("Trouvé : ") + modCaptionsCommon::getCaptionFargoCardPrinter() +
                  QStringLiteral("\r\n\r\nRemarque : vous pouvez choisir manuellement un autre type\r\nd'imprimante, "
                                 "mais les résultats peuvent varier."));
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Détection du type d'imprimante"));
}

// Builds one sentence from the rights a user lacks, so both the choice of words and the way they
// are joined need checking.
TEST_F(CommonBoxes, NoRecordPermissionListsTheMissingRights)
{
    using modCaptionsCommon::RecordRights;
    struct RightsCase {
        RecordRights rights;
        const char* expected;
    };
    // The flags stand for add, modify and delete, in that order, and a false one puts its word in
    // the sentence. {true, false, false} leaves out Add and gives "Modify,Delete"; {false, true,
    // false} skips the middle word and gives "Add,Delete", with one comma and no gap. When all
    // three are true nothing is missing and the text is empty, not a sentence without a verb.
    const RightsCase cases[] = {
        {{true, true, true}, ""},
        {{false, false, false}, "You do not have permission to Add,Modify,Delete Records."},
        {{true, false, false}, "You do not have permission to Modify,Delete Records."},
        {{false, true, true}, "You do not have permission to Add Records."},
        {{true, true, false}, "You do not have permission to Delete Records."},
        {{false, true, false}, "You do not have permission to Add,Delete Records."},
    };
    for (const RightsCase& c : cases)
        EXPECT_EQ(modCaptionsCommon::getMessageNoRecordPermission(&c.rights), QString::fromUtf8(c.expected))
            << c.expected;
    // A null pointer is accepted and gives the same empty text as full rights, so a caller cannot
    // tell the two apart from the result.
    EXPECT_TRUE(modCaptionsCommon::getMessageNoRecordPermission(nullptr).isEmpty());
}

// These functions return their text and show no box, so the recorder plays no part here.
TEST_F(CommonBoxes, TextProcedures)
{
    using namespace modCaptionsCommon;
    // This local type hides the one of the same name in the support header. The array below is
    // therefore not something expectTexts can take, and the test has its own loop.
    struct TextCase {
        QString got;
        const char* expected;
    };
    // Unlike the box tables, which hold calls to be made later, this one calls every function
    // while it is being filled. All the texts are fixed before the first comparison, so a language
    // switch placed after the table would have no effect on them. Image sources 0 to 5 have a
    // description; 6 and -1, just outside that range, must give an empty text.
    const TextCase cases[] = {
        {getMessageCannotAccessAcquisitionDevices(), "Unable to access acquisition device(s)."},
        {getMessageCannotSelectAcquisitionDevice(), "Unable to select acquisition device."},
        {getMessageCannotAcquireImage(), "Unable to acquire image."},
        {getImageSourceDescription(0), "Select an image file."},
        {getImageSourceDescription(1), "Select an image from the clip art library."},
        {getImageSourceDescription(2), "Select a symbol from the symbol library."},
        {getImageSourceDescription(3),
         "Capture an image from a connected digital camera, scanner, or other WIA / TWAIN compliant device."},
        {getImageSourceDescription(4), "Retrieve image data or file path from a database."},
        {getImageSourceDescription(5), "An image file will be selected by the user when the document is printed."},
        {getImageSourceDescription(6), ""},
        {getImageSourceDescription(-1), ""},
        {getMessageTextDoesNotFit(), "Error:\r\nText doesn't fit"},
        {getMessageEditInvalidCardholderGroup(),
         "Click on edit button and rectify the problem with the cardholder group."},
        {getCaptionAddCardholderGroup(), "Add Cardholder Group"},
        {getMessageAddCardholderGroupSteps(),
         "1. Click on Cardholder Group below.\r\n2. In the dialog that appears, click on Add. \r\n3. Browse to the "
         "design document to open.\r\n4. Repeat for each design document that you would like to use.\r\n5. Use the "
         "cardholder group box to toggle between documents.\r\n\r\nNOTE: You should first design documents using the "
         "Design\r\nInterface and then add them to this Operator Interface.\r\n"},
        {getMessageContactAdministratorForRoles(),
         "Contact the administrator for assigning roles to you \r\non cardholder groups."},
        {getCaptionInvalidCardholderGroup(), "Invalid Cardholder Group"},
        {getMessageFixCardholderGroupSteps(),
         "1. Click on Cardholder Group Setup below.\r\n2. In the dialog that appears, select the invalid cardholder "
         "group and click on Edit.\r\n3. In the Cardholder Group Properties, correct the location of the design.\r\n4. "
         "Use the cardholder group box to toggle between documents.\r\n"},
        {getMessageContactAdministratorForCardholderGroup(),
         "Contact the administrator to rectify the problem with the cardholder group."},
        {getMessageSelectDesign(), "Please select a design."},
        {getMessageNoDatabaseConnected(), "There is no database connected.  Please select a database."},
    };
    // The number in a failure message counts rows from zero: "case 3" is the description of image
    // source 0.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, QString::fromUtf8(cases[i].expected)) << "case " << i;
}

// Separates texts that the caller supplies, which must be shown word for word, from titles and
// catalogue texts, which follow the language.
TEST_F(CommonBoxes, UnchangedTextsKeepTheirWordsWhileTitlesAreTranslated)
{
    useLanguage(3);
    // The sentence is chosen because the catalogue also has it, with a translation. Were
    // showPlainText to look its text up, the Dutch wording would appear here; an invented sentence
    // would stay the same either way and prove nothing.
    modCaptionsCommon::showPlainText(QStringLiteral("Please enter the text."));
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Please enter the text."));
    modCaptionsCommon::showPlainTextWithTitle(QStringLiteral("Please enter the text."), QStringLiteral("Invalid Data"));
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Please enter the text."));
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Ongeldige gegevens"));
    // The counterpart to the checks above: the same English sentence, shown through its own
    // function, does come out in Dutch. This proves that the language is active and the
    // translation exists.
    modCaptionsCommon::showEnterTextMessage();
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Voer de tekst in."));

    // Three boxes have been recorded by now, so the recorder must be emptied before checking that
    // nothing is shown. An empty error text suppresses the box altogether, even though a title is
    // given, so a caller may pass on an error text without testing it first.
    modMessageBox::recorder().clear();
    modCaptionsCommon::showErrorTextWithTitle(QString(), QStringLiteral("Camera"));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

} // namespace
