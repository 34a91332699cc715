// The field format dialogs and their auto-update rule editors: rules shown
// and read back per the editors' tables, the working copy reaching the
// caller only on OK, the read-only and visible rules, a check-in rule kept
// in the card program, decimal places held to what the box shows, and the
// dialog chosen by column type.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatDateTime.h"
#include "data/format/clsDBColumnFormatNumeric.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordView.h"
#include "images/acquire/modCaptureImage.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBNavigator.h"
#include "records/list/clsRecordPageModel.h"
#include "records/editor/jPictureEntry.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/format/frmZDOColumnFormatBoolean.h"
#include "records/format/frmZDOColumnFormatDateTime.h"
#include "records/format/frmZDOColumnFormatNumeric.h"
#include "records/format/frmZDOColumnFormatText.h"
#include "records/format/jAutoUpdateByEntryType.h"
#include "records/format/jAutoUpdateDateTime.h"
#include "records/format/jAutoUpdateEditors.h"
#include "records/format/modZDOColumnDialogs.h"
#include "records/tests/recordTestSupport.h"
#include "widgets/controls/jFilteredText.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/modTwips.h"
#include "widgets/datetime/modDate.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "platform/ado/adoTypes.h"
#include "testsupport/waitFor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

clsZDOAutoFieldUpdate rule(int32_t formula, const QString& value, int32_t updateOn = 0, int32_t every = 1)
{
    clsZDOAutoFieldUpdate r;
    r.setFormula(formula);
    r.setValue(value);
    r.setUpdateOn(updateOn);
    r.setUpdateEvery(every);
    return r;
}

// Shows a rule in a fresh editor and reads it back into a rule that
// starts with the value "old".
template <class Editor>
clsZDOAutoFieldUpdate roundTrip(const clsZDOAutoFieldUpdate& shown)
{
    Editor editor;
    editor.writeValuesToUI(&shown);
    clsZDOAutoFieldUpdate read = rule(-1, QStringLiteral("old"));
    editor.readValuesFromUI(&read);
    return read;
}

struct EditorCase {
    const char* name;
    int32_t formula;
    const char* value;
    int32_t readFormula;
    const char* readValue;
};

TEST(AutoUpdateEditors, ShowAndReadBackPerTheirTables)
{
    const EditorCase numeric[] = {
        {"clear", 24, "", 24, "1"},
        {"set keeps sign and point", 22, "-12.5", 22, "-12.5"},
        {"increment rounds half to even", 23, "2.5", 23, "2"},
        {"increment clamps", 23, "20000", 23, "10000"},
        {"increment of no number stays 0", 23, "abc", 23, "0"},
        {"a text code selects nothing new", 19, "x", 24, "1"},
    };
    for (const EditorCase& c : numeric) {
        SCOPED_TRACE(c.name);
        const auto r = roundTrip<jAutoUpdateNumeric>(rule(c.formula, QString::fromLatin1(c.value)));
        EXPECT_EQ(r.getFormula(), c.readFormula);
        EXPECT_EQ(r.getValue(), QString::fromLatin1(c.readValue));
    }
    const EditorCase others[] = {
        {"boolean false", 3, "", 3, "False"},
        {"boolean default is true", 0, "", 2, "True"},
        {"text append", 20, "!", 20, "!"},
        {"text clear keeps the value", 21, "kept", 21, "old"},
        {"binary remove", 1, "", 1, "old"},
        {"binary other", 5, "", 0, "old"},
    };
    for (const EditorCase& c : others) {
        SCOPED_TRACE(c.name);
        const auto shown = rule(c.formula, QString::fromLatin1(c.value));
        const QString name = QString::fromLatin1(c.name);
        const auto r = name.startsWith(QLatin1String("boolean")) ? roundTrip<jAutoUpdateBoolean>(shown)
            : name.startsWith(QLatin1String("text"))             ? roundTrip<jAutoUpdateText>(shown)
                                                                 : roundTrip<jAutoUpdateBinary>(shown);
        EXPECT_EQ(r.getFormula(), c.readFormula);
        EXPECT_EQ(r.getValue(), QString::fromLatin1(c.readValue));
    }
}

TEST(AutoUpdateEditors, EveryNLineIsClampedAndCopiesReadAsTwo)
{
    const auto r = roundTrip<jAutoUpdateText>(rule(19, QStringLiteral("x"), 1, 250));
    EXPECT_EQ(r.getUpdateEvery(), 100);
    EXPECT_EQ(r.getUpdateOn(), 2);
    EXPECT_EQ(roundTrip<jAutoUpdateText>(rule(19, QStringLiteral("x"), 0, -3)).getUpdateEvery(), 1);
}

TEST(AutoUpdateEditors, DateAndTimeCodesAndTheirValues)
{
    const EditorCase cases[] = {
        {"both plus", 11, "5d$3h", 11, "5d$3h"},
        {"date minus, current time", 16, "2m", 16, "2m"},
        {"units keep their case", 6, "5M", 6, "5d"},
        {"counts clamp", 8, "5000h", 8, "3000h"},
        {"zero count shows one", 7, "0yyyy", 7, "1yyyy"},
        {"no dollar", 12, "4d", 12, "1d$1s"},
        {"current codes keep the value", 10, "kept", 10, "old"},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = roundTrip<jAutoUpdateDateTime>(rule(c.formula, QString::fromLatin1(c.value)));
        EXPECT_EQ(r.getFormula(), c.readFormula);
        EXPECT_EQ(r.getValue(), QString::fromLatin1(c.readValue));
    }
    // Every code maps to one row state and back.
    for (int32_t code = 4; code <= 18; ++code) {
        const auto choices = jAutoUpdateDateTime::choicesFor(code);
        ASSERT_TRUE(choices.has_value()) << code;
        EXPECT_EQ(jAutoUpdateDateTime::formulaFor(choices->first, choices->second), code);
    }
    // Disabling discards the rows.
    jAutoUpdateDateTime editor;
    const auto shown = rule(11, QStringLiteral("5d$3h"));
    editor.writeValuesToUI(&shown);
    editor.setEnabled(false);
    editor.setEnabled(true);
    clsZDOAutoFieldUpdate read;
    editor.readValuesFromUI(&read);
    EXPECT_EQ(read.getFormula(), 0);
}

class ColumnFormat : public ::testing::Test {
protected:
    static void SetUpTestSuite() { modDataRegistration::registerClasses(); }
    static clsZDOColumnAttributes column(int32_t type)
    {
        clsZDOColumnAttributes a;
        a.setColumnInfo(QStringLiteral("Visits"), QString::number(type), false);
        a.setCaption(QStringLiteral("Number of visits"));
        return a;
    }
};

TEST_F(ColumnFormat, CancelLeavesTheColumnAndOkWritesTheWorkingCopy)
{
    clsZDOColumnAttributes a = column(3);
    a.getAutoFieldUpdate() = rule(23, QStringLiteral("1"));
    const QString before = a.writeObject();
    {
        frmZDOColumnFormatNumeric d;
        d.setColumnAttributes(&a);
        EXPECT_EQ(d.windowTitle(), "Numeric Field Format [Visits]");
        EXPECT_TRUE(d.chkEnableAutoUpdate->isChecked());
        d.txtCaption->setText(QStringLiteral("Changed"));
        QTest::mouseClick(d.chkFieldReadOnly, Qt::LeftButton);
        d.cmdCancel_Click();
        EXPECT_FALSE(d.getOkClicked());
    }
    EXPECT_EQ(a.writeObject(), before);

    frmZDOColumnFormatNumeric d;
    d.setColumnAttributes(&a);
    d.txtCaption->setText(QStringLiteral("Visits so far"));
    // Read-only clears and disables the rule at once; OK stores no rule.
    QTest::mouseClick(d.chkFieldReadOnly, Qt::LeftButton);
    EXPECT_FALSE(d.chkEnableAutoUpdate->isChecked());
    EXPECT_FALSE(d.chkEnableAutoUpdate->isEnabled());
    // Clearing Visible clears and disables Required.
    d.chkFieldRequired->setChecked(true);
    QTest::mouseClick(d.chkFieldVisible, Qt::LeftButton);
    EXPECT_FALSE(d.chkFieldRequired->isChecked());
    EXPECT_FALSE(d.chkFieldRequired->isEnabled());
    d.chkSetBackgroundColor->setChecked(false);
    d.cmdOK_Click();
    EXPECT_TRUE(d.getOkClicked());
    EXPECT_EQ(a.getCaption(), "Visits so far");
    EXPECT_TRUE(a.getIsReadOnly());
    EXPECT_FALSE(a.getIsVisible());
    EXPECT_EQ(a.getCaptionBackColor(), -1);
    EXPECT_EQ(a.getAutoFieldUpdate().getFormula(), 0);
    EXPECT_EQ(a.getAutoFieldUpdate().getUpdateOnAction(), 2);
}

TEST_F(ColumnFormat, ACheckInRuleIsShownAndKeptInTheCardProgram)
{
    // The card program offers printing only.
    clsZDOColumnAttributes a = column(11);
    a.getAutoFieldUpdate() = rule(3, QStringLiteral("False"));
    a.getAutoFieldUpdate().setUpdateOnAction(clsZDOAutoFieldUpdate::CheckedIn);
    frmZDOColumnFormatBoolean d;
    d.setColumnAttributes(&a);
    EXPECT_EQ(d.cboAutoUpdateActions->currentData().toInt(), 0);
    EXPECT_FALSE(d.cboAutoUpdateActions->isEnabled());
    d.txtCaption->setText(QStringLiteral("Inside"));
    d.cmdOK_Click();
    EXPECT_EQ(a.getCaption(), "Inside");
    EXPECT_EQ(a.getAutoFieldUpdate().getUpdateOnAction(), clsZDOAutoFieldUpdate::CheckedIn);
    EXPECT_EQ(a.getAutoFieldUpdate().getFormula(), 3);
}

TEST_F(ColumnFormat, NumericFormatTabKeepsWhatItCannotShow)
{
    clsZDOColumnAttributes a = column(5);
    auto* format = dynamic_cast<clsDBColumnFormatNumeric*>(a.getColumnFormatObject());
    ASSERT_NE(format, nullptr);
    format->setFormattingEnabled(true);
    format->setNumDecimalPlaces(3);
    a.setMaxInputLength(12);
    a.setDefaultValue(QStringLiteral("7"));
    frmZDOColumnFormatNumeric d;
    d.setColumnAttributes(&a);
    EXPECT_EQ(d.jMaxInputLength->getText(), "12");
    EXPECT_EQ(d.cboDecimalPlaces->currentText(), "3");
    // Typing beyond the places the box offers is refused at entry.
    d.cboDecimalPlaces->lineEdit()->selectAll();
    QTest::keyClicks(d.cboDecimalPlaces->lineEdit(), QStringLiteral("15"));
    EXPECT_EQ(d.cboDecimalPlaces->currentText(), "1");
    d.cboDecimalPlaces->setEditText(QString());
    d.cmdOK_Click();
    format = dynamic_cast<clsDBColumnFormatNumeric*>(a.getColumnFormatObject());
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->getNumDecimalPlaces(), 3);
    EXPECT_EQ(a.getMaxInputLength(), 12);
    EXPECT_EQ(a.getDefaultValue(), "7");

    // A column the database numbers has no format or update tab to reach.
    clsZDOColumnAttributes counter;
    counter.setColumnInfo(QStringLiteral("ID"), QStringLiteral("3"), true);
    frmZDOColumnFormatNumeric n;
    n.setColumnAttributes(&counter);
    EXPECT_FALSE(n.SSTab1->isTabEnabled(2));
    EXPECT_FALSE(n.SSTab1->isTabEnabled(3));
}

TEST_F(ColumnFormat, TheDialogFollowsTheColumnType)
{
    struct Case {
        int32_t type;
        bool dialog;
    } cases[] = {{3, true}, {131, true}, {135, true}, {205, true}, {11, true}, {202, true}, {72, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(modZDOColumnDialogs::hasColumnFormatDialog(c.type), c.dialog);
    }
    // An unsupported type opens nothing and changes nothing.
    clsZDOColumnAttributes guid = column(72);
    EXPECT_FALSE(modZDOColumnDialogs::showZDOColumnAttributesDialog(&guid, nullptr));
    // A supported type opens its dialog; Escape is Cancel.
    clsZDOColumnAttributes date = column(135);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmZDOColumnFormatDateTime*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->txtCaption->setText(QStringLiteral("Typed"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(modZDOColumnDialogs::showZDOColumnAttributesDialog(&date, nullptr));
    EXPECT_EQ(date.getCaption(), "Number of visits");
}

TEST_F(ColumnFormat, TextColumnsChooseHowTheirEntriesAreMade)
{
    struct Case {
        int32_t stored;
        int32_t position;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {3, 4}, {4, 0}, {9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        clsZDOColumnAttributes a = column(202);
        dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject())->setFormattingEnabled(true);
        a.setDataEntryType(c.stored);
        frmZDOColumnFormatText d;
        d.setColumnAttributes(&a);
        EXPECT_EQ(d.cboDataEntryType->currentIndex(), c.position);
        EXPECT_EQ(frmZDOColumnFormatText::entryTypeForPosition(c.position), c.stored == 4 || c.stored == 9 ? 0 : c.stored);
    }

    // A drop-down list chosen from the view's lists, its entries previewed.
    const QString lists = QStringLiteral(
        "<DropDownLists><ArrayList><NumberOfItems>1</NumberOfItems>\r\n<Item>\r\n<TypeName>clsDropDownListDesc</TypeName>\r\n"
        "<DropDownListDesc><DropDownListID>1</DropDownListID>\r\n<DropDownListName>Floors</DropDownListName>\r\n"
        "<DropDownListProperties><NumberOfListEntries>2</NumberOfListEntries>\r\n<ListEntry>Ground</ListEntry>\r\n"
        "<ListEntry>First</ListEntry>\r\n</DropDownListProperties>\r\n</DropDownListDesc>\r\n</Item>\r\n</ArrayList>\r\n"
        "</DropDownLists>\r\n");
    clsZDOColumnAttributes a = column(202);
    a.setDefaultValue(QStringLiteral("kept"));
    frmZDOColumnFormatText d;
    d.setChoices(lists, {QStringLiteral("Visits"), QStringLiteral("Floor")});
    d.setColumnAttributes(&a);
    // Formatting off: only "Text", and OK keeps the default value.
    EXPECT_FALSE(d.cboDataEntryType->isEnabled());
    QTest::mouseClick(d.chkEnableFormatting, Qt::LeftButton);
    d.cboDataEntryType->setCurrentIndex(3);
    emit d.cboDataEntryType->activated(3);
    EXPECT_EQ(d.cboDropDownList->currentText(), "Floors");
    EXPECT_EQ(d.cboDropDownListPreview->count(), 2);
    EXPECT_EQ(d.cboDropDownListPreview->currentText(), "Ground");
    EXPECT_EQ(d.jAUByType->current(), d.jAUByType->jAUText);
    d.cmdOK_Click();
    EXPECT_EQ(a.getDataEntryType(), 5);
    EXPECT_EQ(a.getDefaultValue(), "kept");
    EXPECT_EQ(dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject())->getDropDownListName(), "Floors");

    // Switching to numbers shows the numeric rule editor.
    frmZDOColumnFormatText n;
    n.setColumnAttributes(&a);
    n.cboDataEntryType->setCurrentIndex(1);
    emit n.cboDataEntryType->activated(1);
    EXPECT_EQ(n.jAUByType->current(), n.jAUByType->jAUNumeric);
    n.txtDefaultNumericValue->setText(QStringLiteral("12"));
    n.cmdOK_Click();
    EXPECT_EQ(a.getDataEntryType(), 1);
    EXPECT_EQ(a.getDefaultValue(), "12");
}

// A picture column's dialog shows at once while the capture devices are
// read (a run's first use): its device box is empty and says so, and OK
// given then keeps the device the column holds. Opened once the list is in,
// the box shows that device, even one the list no longer holds. Both
// dialogs that name a device: an image column's and a text column that
// stores image paths.
TEST_F(ColumnFormat, APictureColumnShowsWhileTheDevicesAreReadAndKeepsItsDevice)
{
    modCaptureImage::initializeAcquisitionDevices();
    const QStringList devices = modCaptureImage::getAcquisitionDevices();
    ASSERT_GE(devices.size(), 2);
    // Not the first: a box that fell back to the first would change it.
    const QString stored = devices.last();
    struct Case {
        const char* name;
        int32_t type;
    } cases[] = {{"image column", 205}, {"image path column", 202}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsZDOColumnAttributes a = column(c.type);
        if (auto* binary = dynamic_cast<clsDBColumnFormatBinary*>(a.getColumnFormatObject()))
            binary->setDeviceName(stored);
        if (auto* text = dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject())) {
            text->setFormattingEnabled(true);
            text->setDeviceName(stored);
            a.setDataEntryType(3);
        }
        const auto deviceOf = [&a] {
            if (auto* binary = dynamic_cast<clsDBColumnFormatBinary*>(a.getColumnFormatObject()))
                return binary->getDeviceName();
            auto* text = dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject());
            return text ? text->getDeviceName() : QString();
        };
        QSignalSpy listed(&modCaptureImage::devicesListed(), &modCaptureImage::clsAcquisitionDevicesListed::listed);
        // Run by the dialog's own event loop before the list's notice,
        // which the look-up started below posts after it (once a notice
        // of an earlier look-up, still queued, is out of the way).
        QApplication::processEvents();
        bool shownWhileRead = false;
        QMetaObject::invokeMethod(
            qApp, [&] {
                auto* dialog = qobject_cast<frmZDOColumnFormat*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                auto* box = dialog->findChild<QComboBox*>(QStringLiteral("cboDeviceList"));
                ASSERT_NE(box, nullptr);
                shownWhileRead = modCaptureImage::readingAcquisitionDevices() && box->count() == 0
                                 && box->placeholderText() == QStringLiteral("Looking for capture devices...");
                dialog->txtCaption->setText(QStringLiteral("Photo"));
                QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            },
            Qt::QueuedConnection);
        modCaptureImage::refreshAcquisitionDevices();
        EXPECT_TRUE(modZDOColumnDialogs::showZDOColumnAttributesDialog(&a, nullptr));
        EXPECT_TRUE(shownWhileRead);
        EXPECT_EQ(a.getCaption(), "Photo");
        EXPECT_EQ(deviceOf(), stored);
        if (modCaptureImage::readingAcquisitionDevices()) {
            ASSERT_TRUE(listed.wait(kWaitForDefaultMs));
        }

        // With the list in, the box shows the column's device.
        QString shown;
        QMetaObject::invokeMethod(
            qApp, [&] {
                auto* dialog = qobject_cast<frmZDOColumnFormat*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                shown = dialog->findChild<QComboBox*>(QStringLiteral("cboDeviceList"))->currentText();
                QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            },
            Qt::QueuedConnection);
        EXPECT_TRUE(modZDOColumnDialogs::showZDOColumnAttributesDialog(&a, nullptr));
        EXPECT_EQ(shown, stored);
        EXPECT_EQ(deviceOf(), stored);

        // A device the list no longer holds (a scanner unplugged) is shown
        // after the listed ones and kept by OK, not swapped for the first.
        const QString unplugged = QStringLiteral("Unplugged scanner");
        if (auto* binary = dynamic_cast<clsDBColumnFormatBinary*>(a.getColumnFormatObject()))
            binary->setDeviceName(unplugged);
        if (auto* text = dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject()))
            text->setDeviceName(unplugged);
        int items = 0;
        QMetaObject::invokeMethod(
            qApp, [&] {
                auto* dialog = qobject_cast<frmZDOColumnFormat*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                auto* box = dialog->findChild<QComboBox*>(QStringLiteral("cboDeviceList"));
                shown = box->currentText();
                items = box->count();
                QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            },
            Qt::QueuedConnection);
        EXPECT_TRUE(modZDOColumnDialogs::showZDOColumnAttributesDialog(&a, nullptr));
        EXPECT_EQ(shown, unplugged);
        EXPECT_EQ(items, devices.size() + 1);
        EXPECT_EQ(deviceOf(), unplugged);
    }
}

} // namespace

namespace {

// The Records window's grid follows the design's record view: its order,
// captions, hidden columns and widths; dragging a header moves the column
// in the view, and a drag before the check column is put back.
TEST(RecordViewGrid, TheGridShowsAndMovesTheViewsColumns)
{
    modDataRegistration::registerClasses();
    recordTests::PeopleDatabase db;
    QString why;
    ASSERT_TRUE(db.open("sqlite", 3, &why)) << why.toStdString();
    auto table = std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people"));
    ASSERT_TRUE(table->open());
    clsZDORecordView view;
    for (const char* name : {"badge", "name", "id", "visits", "seen"}) {
        clsZDOColumnAttributes a;
        a.setColumnInfo(QString::fromLatin1(name), QStringLiteral("202"), false);
        view.getColumnAttributesList().add(&a);
    }
    view.getColumnAttributes(QStringLiteral("badge"))->setCaption(QStringLiteral("Badge number"));
    view.getColumnAttributes(QStringLiteral("seen"))->setIsVisible(false);
    view.getColumnAttributes(QStringLiteral("name"))->setFlexGridColumnWidth(2880);

    jDBEditor editor;
    editor.resize(800, 500);
    jDBEditor::Rights rights;
    ASSERT_TRUE(editor.initializeDBEditor(table, rights, nullptr));
    editor.setRecordView(&view);
    QHeaderView* header = editor.jRecordList1->horizontalHeader();
    QAbstractItemModel* model = editor.jRecordList1->model();
    const auto shownAt = [&](int visual) {
        return model->headerData(header->logicalIndex(visual), Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(shownAt(1), "#");
    EXPECT_EQ(shownAt(2), "Badge number");
    EXPECT_EQ(shownAt(3), "name");
    EXPECT_EQ(shownAt(4), "id");
    const int seen = editor.listModel()->columnOfName(QStringLiteral("seen"));
    EXPECT_TRUE(header->isSectionHidden(seen));
    EXPECT_EQ(header->sectionSize(header->logicalIndex(3)), 2 * editor.logicalDpiX());

    // Drag "id" to the front of the data columns.
    header->moveSection(4, 2);
    EXPECT_EQ(view.getColumnAttributePosition(QStringLiteral("id")), 1);
    EXPECT_EQ(view.getColumnAttributePosition(QStringLiteral("badge")), 2);
    EXPECT_TRUE(editor.isRecordViewChanged());
    // Before the check and number columns: put back.
    header->moveSection(3, 0);
    EXPECT_EQ(header->logicalIndex(0), 0);
    EXPECT_EQ(header->logicalIndex(1), 1);
    EXPECT_EQ(shownAt(2), "id");
    EXPECT_EQ(shownAt(3), "Badge number");
}

// The list tells a value of a column formatted as a date that reads as no
// date, once, with its first record and its text; a date alone under a
// format that shows the time shows nothing and is no such value.
TEST(RecordViewGrid, AValueFormattedAsADateThatReadsAsNoDateIsToldOnce)
{
    modDataRegistration::registerClasses();
    recordTests::PeopleDatabase db;
    QString why;
    ASSERT_TRUE(db.open("sqlite", 3, &why)) << why.toStdString();
    QSqlQuery(db.desk->database()).exec(QStringLiteral("UPDATE people SET seen = '2024-05-01'"));
    auto table = std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people"));
    ASSERT_TRUE(table->open());
    clsZDORecordView view;
    for (const auto& [name, type] : {std::pair{"seen", ado::adDBTimeStamp}, std::pair{"badge", ado::adVarWChar}}) {
        clsZDOColumnAttributes a;
        a.setColumnInfo(QString::fromLatin1(name), QString::number(type), false);
        view.getColumnAttributesList().add(&a);
    }
    auto* seen = dynamic_cast<clsDBColumnFormatDateTime*>(
        view.getColumnAttributes(QStringLiteral("seen"))->getColumnFormatObject());
    ASSERT_NE(seen, nullptr);
    seen->setFormattingEnabled(true);
    seen->setDateTimeOption(modDate::kDateTimeKindTime);

    modMessageBox::recorder().clear();
    jDBEditor editor;
    ASSERT_TRUE(editor.initializeDBEditor(table, jDBEditor::Rights{}, nullptr));
    editor.setRecordView(&view);
    QApplication::processEvents();
    EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << "dates without a time are read";

    // The badge numbers ("B1" to "B3") entered as dates.
    const auto badge = view.getColumnAttributes(QStringLiteral("badge"));
    auto* text = dynamic_cast<clsDBColumnFormatText*>(badge->getColumnFormatObject());
    ASSERT_NE(text, nullptr);
    text->setFormattingEnabled(true);
    badge->setDataEntryType(2);
    editor.setRecordView(&view);
    editor.setRecordView(&view);
    QApplication::processEvents();
    const auto told = modMessageBox::recorder().shown();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told.front().text.startsWith(QStringLiteral("Record 1: \"badge\" holds \"B1\",")))
        << told.front().text.toStdString();
}

// A column the user never sized is as wide as its heading needs (in the
// bold of a current row's headings, with room for the sort arrow) and 170
// twips more, and keeps that on the next page; the room is not stored as
// a width of the user's, and a width the user gave stays.
TEST(RecordViewGrid, AColumnNeverSizedShowsItsWholeHeading)
{
    modDataRegistration::registerClasses();
    recordTests::PeopleDatabase db;
    QString why;
    ASSERT_TRUE(db.open("sqlite", 120, &why)) << why.toStdString();
    auto table = std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people"));
    ASSERT_TRUE(table->open());
    clsZDORecordView view;
    for (const char* name : {"badge", "name", "id", "visits", "seen"}) {
        clsZDOColumnAttributes a;
        a.setColumnInfo(QString::fromLatin1(name), QStringLiteral("202"), false);
        view.getColumnAttributesList().add(&a);
    }
    view.getColumnAttributes(QStringLiteral("badge"))->setCaption(QStringLiteral("Badge number of the cardholder"));
    view.getColumnAttributes(QStringLiteral("name"))->setFlexGridColumnWidth(1440);

    jDBEditor editor;
    editor.setRecordViewMode(1);
    editor.resize(900, 500);
    editor.show();
    jDBEditor::Rights rights;
    ASSERT_TRUE(editor.initializeDBEditor(table, rights, nullptr));
    editor.setRecordView(&view);
    QHeaderView* header = editor.jRecordList1->horizontalHeader();
    const int badge = editor.listModel()->columnOfName(QStringLiteral("badge"));
    const int name = editor.listModel()->columnOfName(QStringLiteral("name"));
    const auto needs = [&] { return header->sectionSizeHint(badge) + modTwips::toPixels(170); };
    EXPECT_GE(header->sectionSize(badge), needs());
    EXPECT_EQ(header->sectionSize(name), editor.logicalDpiX());
    editor.jDBNavigator1->moveToNext();
    EXPECT_EQ(editor.jDBNavigator1->currentItem(), 2);
    EXPECT_GE(header->sectionSize(badge), needs());
    EXPECT_EQ(view.getColumnAttributes(QStringLiteral("badge"))->getFlexGridColumnWidth(), -1);
    EXPECT_FALSE(editor.isRecordViewChanged());
}

} // namespace

namespace {

// A photo scanned through SANE's test backend into a new record's picture
// column, saved, shown again from the database and cleared.
TEST(PictureColumn, AScannedPhotoReachesTheRecord)
{
    modDataRegistration::registerClasses();
    recordTests::PeopleDatabase db;
    QString why;
    ASSERT_TRUE(db.open("sqlite", 0, &why)) << why.toStdString();
    recordTests::exec(db.desk, QStringLiteral("ALTER TABLE people ADD COLUMN photo BLOB"));
    auto table = std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people"));
    ASSERT_TRUE(table->open());
    EXPECT_TRUE(table->isBinaryColumn(QStringLiteral("photo")));
    jDBEditor editor;
    jDBEditor::Rights rights;
    rights.allowAdd = rights.allowModify = true;
    ASSERT_TRUE(editor.initializeDBEditor(table, rights, nullptr));
    jPictureEntry* photo = editor.jRecordData1->jrmRecordsControl->pictureEntry(QStringLiteral("photo"));
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->cmdCapture->isHidden());

    editor.executeAdd();
    EXPECT_FALSE(photo->cmdCapture->isHidden());
    editor.jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"))->setText(QStringLiteral("Scanned Person"));
    const QString device = recordTests::testCaptureDevice();
    ASSERT_FALSE(device.isEmpty());
    std::atomic<bool> cancel{false};
    QString error;
    const QImage scanned = modCaptureImage::acquireImage(device, cancel, error);
    ASSERT_FALSE(scanned.isNull()) << error.toStdString();
    photo->setPicture(scanned);
    ASSERT_TRUE(editor.executeSave());

    const QByteArray stored =
        recordTests::scalar(db.desk, QStringLiteral("SELECT photo FROM people WHERE name = 'Scanned Person'")).toByteArray();
    QImage read;
    ASSERT_TRUE(read.loadFromData(stored));
    EXPECT_EQ(read.size(), scanned.size());

    // Damaged bytes show as no picture and are kept unless replaced.
    jPictureEntry entry;
    entry.setBytes(QByteArray("not a picture"));
    EXPECT_EQ(entry.bytes(), QByteArray("not a picture"));
    EXPECT_FALSE(entry.isModified());
    entry.setEditable(true);
    entry.cmdClear_Click();
    EXPECT_TRUE(entry.isModified());
    EXPECT_TRUE(entry.bytes().isEmpty());
}

} // namespace
