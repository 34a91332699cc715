#include "texts/clsRecordingMessageBox.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/infReplaceFilesDialog.h"
#include "texts/modL10.h"
#include "texts/modMSGTemplate.h"
#include "texts/modTextsDialogs.h"
#include "texts/modServices.h"
#include "texts/modTextsHost.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

struct TemplateMessages : ::testing::Test {
    void SetUp() override
    {
        modL10::clearStrings();
        testfakes::installTextsFakes();
        modMessageBox::recorder().clear();
    }
    void TearDown() override { modServices::Service<infReplaceFilesDialog>::uninstall(); }
};

// A "Confirm replace" that notes what it was asked and gives one answer.
class ScriptedReplaceFilesDialog : public infReplaceFilesDialog {
public:
    explicit ScriptedReplaceFilesDialog(int32_t answer) : m_answer(answer) {}
    int32_t askReplaceFiles(const QString& message, const QString& question, const QString& title) override
    {
        asked = {message, question, title};
        return m_answer;
    }
    QStringList asked;

private:
    int32_t m_answer;
};

struct Case {
    const char* name;
    std::function<void()> call;
    QString text;
    int32_t style;
    QString title;
};

TEST_F(TemplateMessages, EachBoxShowsItsKeyStyleAndTitle)
{
    using namespace modMSGTemplate;
    const QString reserved = QStringLiteral("Cannot update: 'Misc' is a reserved word.");
    const QString deleteProducts =
        QStringLiteral("The selected product(s) will be permanantly deleted.\r\n\r\nDo you want to continue?");
    const Case cases[] = {
        {"overwriteCustomProduct", [] { confirmOverwriteCustomProduct(QStringLiteral("Badge A")); },
         QStringLiteral("The product already exists in the custom templates.\r\n\r\nWould you like to overwrite the "
                        "product \"Badge A\"?"),
         4, QStringLiteral("Overwrite Product...")},
        {"removeCutout", [] { confirmRemoveCutout(QStringLiteral("Slot")); }, QStringLiteral("Do you want to delete Slot?"),
         292, QStringLiteral("Remove Cutout")},
        {"cutoutExists", [] { showCutoutNameExistsMessage(QStringLiteral("Slot")); },
         QStringLiteral("Slot already exists."), 0, QStringLiteral("Cutout Name Present")},
        {"reservedGroup", [] { showReservedGroupNameMessage(QStringLiteral("Misc")); }, reserved, 48,
         QStringLiteral("Reserved Word")},
        {"reservedCategory", [] { showReservedCategoryNameMessage(QStringLiteral("Misc")); }, reserved, 48,
         QStringLiteral("Reserved Word")},
        {"reservedProduct", [] { showReservedProductNameMessage(QStringLiteral("Misc")); }, reserved, 48,
         QStringLiteral("Reserved Word")},
        {"moveCategories", [] { confirmMoveCategoriesToGroup(QStringLiteral("G1")); },
         QStringLiteral("Are you sure you want to move selected \r\ncategory(s) to group 'G1' ?"), 4,
         QStringLiteral("Move To ...")},
        {"moveProducts", [] { confirmMoveProductsToCategory(QStringLiteral("C1")); },
         QStringLiteral("Are you sure you want to move selected \r\nproduct(s) to category 'C1' ?"), 4,
         QStringLiteral("Move To ...")},
        {"reservedNewProduct", [] { showReservedNewProductNameMessage(QStringLiteral("Misc")); },
         QStringLiteral("Cannot add.\r\n'Misc' is a reserved word."), 48, QStringLiteral("Reserved Word")},
        {"addedWithCategoryError",
         [] { showProductAddedWithCategoryErrorMessage(QStringLiteral("P1"), QStringLiteral("Cards")); },
         QStringLiteral("The new product 'P1' has been added to the database.\r\n\r\nBut some errors occurred while "
                        "adding the product to the category 'Cards'. Edit the desired category to add this product "
                        "to its product list."),
         0, QStringLiteral("New Product Added")},
        {"saveErrors", [] { showTemplateSaveErrorsMessage(QStringLiteral("\r\nA\r\nB")); },
         QStringLiteral("Error encountered while saving the following template(s):\r\n\r\nA\r\nB"), 48,
         QStringLiteral("Error while saving")},
        {"deleteCustomProducts", [] { confirmDeleteCustomProducts(); }, deleteProducts, 292,
         QStringLiteral("Delete Product(s)")},
        {"enterProductName", [] { showEnterProductNameMessage(); }, QStringLiteral("Please enter a product name."), 64,
         QStringLiteral("Product Name")},
        {"productAdded", [] { showProductAddedMessage(); },
         QStringLiteral("The new product has been added to the database.\r\n\r\nBy default, the newly added product "
                        "is not added\r\nto any specific label category. Edit the desired\r\ncategory to add this "
                        "product to its product list."),
         0, QStringLiteral("New Product Added")},
        {"productNameNotFound", [] { showProductNameNotFoundMessage(); },
         QStringLiteral("Cannot update: Product name does not exist."), 48, QStringLiteral("Product name does not exist")},
        {"productNameExists", [] { showProductNameExistsMessage(); },
         QStringLiteral("Cannot update: The changed product name already exists."), 48,
         QStringLiteral("Product name already exists")},
        {"productExists", [] { showProductExistsMessage(); },
         QStringLiteral("A product by the same name already exists.\r\nPlease enter a unique product name."), 64,
         QStringLiteral("Product Exists")},
        {"deleteGroups", [] { confirmDeleteGroups(); },
         QStringLiteral("The selected group(s) will be deleted permanently.\r\n\r\nDo yo want to continue?"), 292,
         QStringLiteral("Delete Groups")},
        {"categoryExists", [] { showCategoryExistsMessage(); },
         QStringLiteral("Cannot update: Category name already exists."), 48, QStringLiteral("Category Exists")},
        {"deleteCategories", [] { confirmDeleteCategories(); },
         QStringLiteral("The selected category(ies) will be permanantly deleted.\r\n\r\nDo you want to continue?"),
         292, QStringLiteral("Delete Category(ies)")},
        {"deleteProducts", [] { confirmDeleteProducts(); }, deleteProducts, 292, QStringLiteral("Delete Product(s)")},
        {"noDestinationCategory", [] { showNoDestinationCategoryMessage(); },
         QStringLiteral("Please select a destination category."), 0, QStringLiteral("No Destination Category Selected.")},
        {"noDestinationGroup", [] { showNoDestinationGroupMessage(); },
         QStringLiteral("Please select a destination group."), 0, QStringLiteral("No Destination Group Selected.")},
        {"groupNameNotFound", [] { showGroupNameNotFoundMessage(); },
         QStringLiteral("Cannot update: Group name does not exist."), 48, QStringLiteral("Group name does not exist")},
        {"groupNameExists", [] { showGroupNameExistsMessage(); },
         QStringLiteral("Cannot update: The changed group name already exists."), 48,
         QStringLiteral("Group name already exists")},
        {"categoryNameNotFound", [] { showCategoryNameNotFoundMessage(); },
         QStringLiteral("Cannot update: Category name does not exist."), 48,
         QStringLiteral("Category Name does not Exist")},
        {"categoryNameExists", [] { showCategoryNameExistsMessage(); },
         QStringLiteral("Cannot update: The changed category name already exists."), 48,
         QStringLiteral("Category name already exists")},
        {"groupExists", [] { showTemplateGroupExistsMessage(); }, QStringLiteral("Cannot update: Group already exists."),
         48, QStringLiteral("Group Exists")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        c.call();
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        const auto& box = modMessageBox::recorder().last();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.style, c.style);
        EXPECT_EQ(box.title, c.title);
    }
}

TEST_F(TemplateMessages, ConfirmationsAreTrueOnlyForYes)
{
    struct Reply {
        int32_t answer;
        bool expected;
    };
    for (const Reply r : {Reply{mb::Yes, true}, Reply{mb::No, false}, Reply{mb::Cancel, false}}) {
        modMessageBox::recorder().queueReply(r.answer);
        EXPECT_EQ(modMSGTemplate::confirmDeleteGroups(), r.expected) << r.answer;
    }
}

TEST_F(TemplateMessages, OverwriteQuestionWithoutFilesToComeIsOneYesNoBox)
{
    modMessageBox::recorder().queueReply(mb::Yes);
    EXPECT_EQ(modMSGTemplate::showOverwriteForImportMsg(QStringLiteral(" /in/cards.kvr "), QStringLiteral(" Card "), 0), 0);
    const auto& box = modMessageBox::recorder().last();
    EXPECT_EQ(box.text, QStringLiteral("File /IN/CARDS.KVR contains the template \"Card\"  that already exists in the "
                                       "list.\r\n\r\nWould you like to replace the existing template with the one "
                                       "being imported?"));
    EXPECT_EQ(box.style, 4);
    EXPECT_EQ(box.title, QStringLiteral("Replace Template..."));

    modMessageBox::recorder().queueReply(mb::No);
    EXPECT_EQ(modMSGTemplate::showOverwriteForExportMsg(QStringLiteral("/out"), QStringLiteral("badge"), -1), 2);
    EXPECT_EQ(modMessageBox::recorder().last().text,
              QStringLiteral("This folder already contains the file named BADGE.kvr\r\n\r\nWould you like to overwrite "
                             "this file?"));
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Overwrite Template..."));
}

TEST_F(TemplateMessages, OverwriteQuestionWithFilesToComeAsksTheReplaceFilesDialog)
{
    const auto dialog = std::make_shared<ScriptedReplaceFilesDialog>(modTextsDialogs::NoToAll);
    modServices::Service<infReplaceFilesDialog>::install(dialog);
    EXPECT_EQ(modMSGTemplate::showOverwriteForExportMsg(QStringLiteral("/out"), QStringLiteral("badge"), 1), 3);
    EXPECT_EQ(dialog->asked, (QStringList{QStringLiteral("This folder already contains the file named BADGE.kvr"),
                                  QStringLiteral("Would you like to overwrite this file?"),
                                  QStringLiteral("Overwrite Template...")}));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// Without "Confirm replace" the run stops (Cancel) and the missing wiring
// is reported, instead of a stand-in box answering.
TEST_F(TemplateMessages, OverwriteQuestionWithoutTheReplaceFilesDialogCancelsAndIsReported)
{
    modServices::clearMissingReported();
    EXPECT_EQ(modMSGTemplate::showOverwriteForExportMsg(QStringLiteral("/out"), QStringLiteral("badge"), 1),
              modTextsDialogs::Cancel);
    EXPECT_TRUE(modServices::missingReported().contains(QLatin1String(infReplaceFilesDialog::serviceName)));
    modServices::clearMissingReported();
}

TEST_F(TemplateMessages, BlankNamesAnswerFiveWithoutABox)
{
    using modMSGTemplate::showOverwriteForExportMsg;
    using modMSGTemplate::showOverwriteForImportMsg;
    EXPECT_EQ(showOverwriteForImportMsg(QStringLiteral("/in/a.kvr"), QStringLiteral("  "), 0), 5);
    EXPECT_EQ(showOverwriteForImportMsg(QString(), QStringLiteral("A"), 2), 5);
    EXPECT_EQ(showOverwriteForExportMsg(QStringLiteral(" "), QStringLiteral("A"), 0), 5);
    EXPECT_EQ(showOverwriteForExportMsg(QStringLiteral("/out"), QString(), 0), 5);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(TemplateMessages, ListBoxesShowNothingForAnEmptyListAndListNamesOnTheirOwnLines)
{
    modMSGTemplate::showProductsImportedMessage(nullptr);
    modMSGTemplate::showProductsImportedMessage(std::make_shared<rt::clsCollection<QString>>());
    modMSGTemplate::showTemplateSaveErrorsMessage(QStringLiteral(" \t "));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    auto names = std::make_shared<rt::clsCollection<QString>>();
    names->add(QStringLiteral("Badge {%s}"));
    names->add(QStringLiteral("Card"));
    modMSGTemplate::showProductsImportedMessage(names);
    const auto& box = modMessageBox::recorder().last();
    // The names go in untouched: the box is not looked up again.
    EXPECT_EQ(box.text, QStringLiteral("The following product(s) has been imported to the database:\r\n"
                                       "\r\n\t-  Badge {%s}\r\n\t-  Card"));
    EXPECT_EQ(box.style, 0);
    EXPECT_EQ(box.title, QStringLiteral("Product(s) Imported"));
}

} // namespace
