// The variable-field launchers: the kind chooses the editor; a new field's
// descriptor reaches the caller also on Cancel, without growing the list;
// an edited one keeps its identity and takes the new name only on Insert.
#include "core/collections/clsItemDesc.h"
#include "dialogs/launcher/modDialogs.h"
#include "document/clsDocument.h"
#include "dialogs/fields/frmVFDialogs.h"
#include "fields/modFieldsRegistration.h"
#include "objects/text/infVariableField.h"
#include "shell/tests/modalDriver.h"
#include "shell/tests/shellTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FieldLaunchers : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modFieldsRegistration::registerClasses();
    }
};

TEST_F(FieldLaunchers, TheKindChoosesTheEditorAndOtherKindsShowNothing)
{
    struct Case {
        int32_t kind;
        const char* dialog; // nullptr: none is shown
    } cases[] = {
        {1, nullptr}, // a database field needs a document
        {2, "frmVFSerialNumber"},
        {3, "frmVFDate"},
        {4, "frmVFTime"},
        {5, "frmVFFillIn"},
        {0, nullptr},
        {6, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        QString opened;
        if (c.dialog)
            whenModalShows([&opened](QWidget* modal) {
                opened = modal->objectName();
                modal->close();
            });
        ItemDescListPtr list;
        ItemDescPtr descriptor;
        EXPECT_FALSE(modDialogs::showVFDialog(c.kind, list, descriptor, nullptr, nullptr));
        EXPECT_EQ(opened, QString::fromLatin1(c.dialog ? c.dialog : ""));
        // An editor that was shown made the new field; none was made otherwise.
        EXPECT_EQ(descriptor != nullptr, c.dialog != nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(FieldLaunchers, ANewDateFieldIsHandedBackAndAnEditedOneKeepsItsIdentity)
{
    auto list = std::make_shared<clsItemDescList>();
    ItemDescPtr descriptor;
    whenDialogShows<frmVFDate>([](frmVFDate* d) { QTest::mouseClick(d->cmdInsert, Qt::LeftButton); });
    ASSERT_TRUE(modDialogs::showVFDialog(3, list, descriptor, nullptr, nullptr));
    ASSERT_TRUE(descriptor);
    EXPECT_FALSE(descriptor->getName().isEmpty());
    const auto field = std::dynamic_pointer_cast<infVariableField>(descriptor->getItem());
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getFieldType(), 3);
    EXPECT_EQ(list->getNumberOfItemDescs(), 0) << "the caller adds the field to its list";

    // Edited and cancelled: nothing changes; edited and inserted: the same
    // descriptor object carries the new name.
    const QString name = descriptor->getName();
    const ItemDescPtr same = descriptor;
    for (const bool insert : {false, true}) {
        SCOPED_TRACE(insert);
        whenDialogShows<frmVFDate>([insert](frmVFDate* d) {
            d->txtFieldName->selectAll();
            QTest::keyClicks(d->txtFieldName, QStringLiteral("Arrival"));
            QTest::mouseClick(insert ? d->cmdInsert : d->cmdCancel, Qt::LeftButton);
        });
        EXPECT_EQ(modDialogs::showVFDialog(3, list, descriptor, nullptr, nullptr), insert);
        EXPECT_EQ(descriptor, same);
        EXPECT_EQ(descriptor->getName(), insert ? QStringLiteral("Arrival") : name);
    }
}

TEST_F(FieldLaunchers, AFailingEditorIsReportedUnderItsLauncherAndTheNewFieldStaysWithTheCaller)
{
    modDialogs::setBeforeShow([](QDialog&) { throw std::runtime_error("the form failed"); });
    ItemDescListPtr list;
    ItemDescPtr descriptor;
    EXPECT_FALSE(modDialogs::showVFDialog(4, list, descriptor, nullptr, nullptr));
    modDialogs::setBeforeShow({});
    EXPECT_TRUE(descriptor);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("modDialogs.showVFTimeDialog")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
