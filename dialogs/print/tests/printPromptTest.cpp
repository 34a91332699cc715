// Print-time prompts: the prompt control's rows for the fill-in fields of
// a design side, the progress window's prompt layout in a real PDF job,
// the time-out, "use this data for all remaining labels", and answers that
// stay out of the saved document.
#include "testsupport/waitFor.h"
#include "document/clsCollLayers.h"
#include "fields/kinds/clsVFFillIn.h"
#include "fields/modFieldsRegistration.h"
#include "graphics/clsDrawContext.h"
#include "images/preview/frmImagePreview.h"
#include "images/controls/jImageSource.h"
#include "objects/images/clsUserImage.h"
#include "objects/text/clsTextField.h"
#include "platform/rtf/rtfWriter.h"
#include "dialogs/print/frmPrintProgress.h"
#include "dialogs/launcher/modDialogs.h"
#include "dialogs/print/jUserForm.h"
#include "print/stripe/clsMagStripe.h"
#include "print/stripe/clsTrackData.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsVFList.h"
#include "print/tests/printTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modServices.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace printTest;

namespace {

// The settings in which the tests' fields differ. It is an aggregate, so braces fill it in member
// order: {"Rare", 5} sets fillEvery and {"Odd", 1, 2} also sets dataFormat. A new member belongs
// at the end, or those lists change their meaning.
struct FieldSpec {
    QString name;
    // How often the field is asked. With 2 the tests below expect it due at labels 1 and 3 but not
    // at 2; with 1 it is due at all three.
    int32_t fillEvery = 1;
    // 0 gives a text row. promptedImage uses 1 for a picture, and one test passes 2 as a format
    // the form does not know.
    int32_t dataFormat = 0;
};

QString rtfOf(const QString& text)
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = 14;
    return rtf::write(rtf::Document::fromPlainText(text, f, rtf::alignLeft));
}

// A text object "<<A>> <<B>> ..." holding one fill-in field per entry, in
// that order.
ObjectPtr fillInText(const std::vector<FieldSpec>& specs, int32_t width = 3000, int32_t height = 600)
{
    clsTextField text;
    QString data;
    for (const FieldSpec& s : specs) {
        // The marker's name must equal the field name and the list key set below, since the text
        // refers to the field by it. Specs A and B give "<<A>> <<B>> "; the space after the last
        // marker is trimmed before use.
        data += QStringLiteral("<<%1>> ").arg(s.name);
        clsVFFillIn field;
        field.setFieldName(s.name);
        field.setFillEvery(s.fillEvery);
        field.setDataFormat(s.dataFormat);
        text.getCompositeField().getVFList()->addVariableField(s.name, std::make_shared<clsVFFillIn>(field));
    }
    // The shown text and the composite text are built from the same string, so both name the same
    // markers in the same order.
    text.getTextProperties().setTextRTF(rtfOf(data.trimmed()));
    text.getCompositeField().setCompositeText(rtfOf(data.trimmed()));
    // The box keeps the width and height passed in, and the coordinates below repeat that size.
    text.getTextProperties().getTextBoxProperties().setFitToBox(false);
    text.getTextProperties().getTextBoxProperties().setBoxWidth(width);
    text.getTextProperties().getTextBoxProperties().setBoxHeight(height);
    text.getTextProperties().setCoordinates(100, 100, width, height);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &text);
    return object;
}

// A design picture whose content is asked at print time. Data format 1 is what makes jUserForm
// show a thumbnail row for it in place of a text box.
ObjectPtr promptedImage(const QString& name, const QByteArray& picture)
{
    clsUserImage image;
    clsVFFillIn field;
    field.setFieldName(name);
    field.setDataFormat(1);
    // An empty array leaves the field without an answer instead of storing an empty picture as
    // one.
    if (!picture.isEmpty())
        field.setFilledInValue(picture);
    image.setVFFillIn(field);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otUserImage, &image);
    return object;
}

// Puts the objects on layer 1 in the order given. That order decides the rows of the form, which
// run from the last field to the first. An empty vector gives valid layers with no fields, a
// different case from a null pointer.
CollLayersPtr layersWith(const std::vector<ObjectPtr>& objects)
{
    auto layers = std::make_shared<clsCollLayers>();
    for (ObjectPtr o : objects)
        layers->getLayerItem(1)->getObjects()->addObject(o);
    return layers;
}

// The layers' own fill-in fields, first listed first.
std::vector<FillInFieldPtr> fieldsOf(const CollLayersPtr& layers)
{
    std::vector<FillInFieldPtr> fields;
    const ArrayListPtr list = layers->getObjectsOfType(infDesignObject::otPromptedFields);
    // The list counts from 1 and the vector from 0, so item 1 becomes fields[0]. Against the form
    // the order is reversed: of n fields, row r belongs to fields[n - 1 - r].
    for (int32_t i = 1; i <= list->getNumberOfItems(); ++i)
        fields.push_back(std::dynamic_pointer_cast<infFillInField>(list->getItem(i)));
    return fields;
}

// A small one-colour picture as PNG bytes. Different colours give different bytes, so a test can
// tell which picture a row or field holds by comparing arrays.
QByteArray pngOf(const QColor& colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Answers the Image Preview dialog the prompt opens: a picture value is
// taken as a new picture and accepted, an empty one cancels.
struct ScriptedImagePreview {
    // Read when the dialog opens, not when this object is made, so a test can change it between
    // two clicks on the browse button.
    QVariant answer;
    int shown = 0;

    ScriptedImagePreview()
    {
        // The hook captures this, so the object must stay at its address while the hook is
        // installed, and the destructor has to remove it.
        modDialogs::setBeforeShow([this](QDialog& dialog) {
            auto* preview = qobject_cast<frmImagePreview*>(&dialog);
            // A failed ASSERT leaves just this lambda. The dialog would then stay unanswered, so
            // the failure shows up here first.
            ASSERT_NE(preview, nullptr);
            ++shown;
            if (answer.toString().isEmpty()) {
                // A zero timer fires only once an event loop runs, so the click reaches the dialog
                // after it has started, not while it is still being prepared.
                QTimer::singleShot(0, preview->cmdCancel, &QPushButton::click);
                return;
            }
            clsFieldValue picture;
            picture.setValue(answer);
            // The picture is announced through the signal of the dialog's own image source, and
            // before OK is clicked, so that accepting the dialog finds the new picture in place.
            emit preview->jImageSource1->imageChanged(picture);
            QTimer::singleShot(0, preview->cmdOK, &QPushButton::click);
        });
    }
    // Without this, the next dialog opened by another test would call into a destroyed object.
    ~ScriptedImagePreview() { modDialogs::setBeforeShow({}); }
};

// The text pdftotext reads from a PDF's pages, one entry per page.
QStringList pdfPageTexts(const QString& path)
{
    // The "-" argument sends the text to standard output, and -layout keeps the arrangement of the
    // page. If the tool yields nothing, the result is an empty list, which the callers' page
    // counts then report.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    // pdftotext ends each page with a form feed, so three pages split into four pieces, the last
    // one empty. Just that one piece is dropped: a blank last page of the document still counts as
    // a page.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(0x0C));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Has to run before a test builds fill-in fields. PromptJob calls it for each job as well, so it
// must bear being repeated within one program run.
void registerFields()
{
    modFieldsRegistration::registerClasses();
    modServices::Service<infFillInFieldMaker>::install(std::make_shared<clsFillInFieldMaker>());
}

} // namespace

TEST(PromptForm, RowsListTheFieldsLastFirstAndAnswersGoBackIntoThem)
{
    registerFields();
    jUserForm form;
    // A null pointer stands for a side without layers. It is a named variable because loadFields
    // takes a non-const reference.
    CollLayersPtr none;
    form.loadFields(none);
    EXPECT_EQ(form.rowCount(), 0);
    clsDrawContext context;
    EXPECT_FALSE(form.needsToBePrompted(context));

    CollLayersPtr empty = layersWith({});
    form.loadFields(empty);
    EXPECT_EQ(form.rowCount(), 0);
    // Reading back with no rows and no fields must simply do nothing.
    form.readUserResponse(empty);

    CollLayersPtr layers = layersWith({fillInText({{"A"}, {"B"}, {"C"}})});
    form.loadFields(layers);
    ASSERT_EQ(form.rowCount(), 3);
    const char* expectedNames[] = {"C", "B", "A"};
    for (int32_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(form.nameLabel(row)->text(), QString::fromLatin1(expectedNames[row]));
        // A field that has not been answered yet shows "?", which is its present value and not a
        // hint text.
        EXPECT_EQ(form.textBox(row)->text(), QStringLiteral("?"));
        // Twips become pixels by integer division: row 0 lies at 50 / 15 = 3, row 1 at 450 / 15 =
        // 30, row 2 at 850 / 15 = 56.
        EXPECT_EQ(form.nameLabel(row)->y(), jUserForm::rowTopTwips(row) / jUserForm::kTwipsPerPixel);
        // The form is not shown in this test, so isVisible would be false for every control.
        // isHidden tells what the form itself has hidden.
        EXPECT_FALSE(form.textBox(row)->isHidden());
        EXPECT_TRUE(form.browseButton(row)->isHidden());
    }
    // Row 1 is left alone on purpose, to show that an unedited row writes back the value it was
    // loaded with.
    form.textBox(0)->setText(QStringLiteral("top"));
    form.textBox(2)->setText(QStringLiteral("bottom"));
    form.readUserResponse(layers);
    const auto fields = fieldsOf(layers);
    ASSERT_EQ(fields.size(), 3u);
    // The rows run backwards through the fields: row 0 is fields[2] (C) and row 2 is fields[0]
    // (A).
    EXPECT_EQ(fields[2]->getFilledInValue().toString(), QStringLiteral("top"));
    EXPECT_EQ(fields[0]->getFilledInValue().toString(), QStringLiteral("bottom"));
    EXPECT_EQ(fields[1]->getFilledInValue().toString(), QStringLiteral("?"));

    // Clear empties the rows; the fields keep their answers until read back.
    form.cmdClear_Click();
    // Clear works on the form alone. Until readUserResponse runs, fields[2] still holds "top", and
    // a new load would bring it back.
    EXPECT_TRUE(form.textBox(0)->text().isEmpty());
    EXPECT_EQ(fields[2]->getFilledInValue().toString(), QStringLiteral("top"));
    // The next load shows the answers as the defaults.
    form.loadFields(layers);
    EXPECT_EQ(form.textBox(0)->text(), QStringLiteral("top"));

    // A shorter list hides the rows left from the longer one.
    CollLayersPtr one = layersWith({fillInText({{"Only"}})});
    form.loadFields(one);
    EXPECT_EQ(form.rowCount(), 1);
    // Rows 1 and 2 can still be read although rowCount is 1: their controls are kept and hidden,
    // not deleted. A row left visible here would show a field of the previous side.
    EXPECT_TRUE(form.nameLabel(1)->isHidden());
    EXPECT_TRUE(form.textBox(2)->isHidden());

    // A field of a data format this program does not know is asked as text
    // and gets the typed text back, not an empty picture value.
    CollLayersPtr odd = layersWith({fillInText({{"Odd", 1, 2}})});
    form.loadFields(odd);
    ASSERT_EQ(form.rowCount(), 1);
    EXPECT_FALSE(form.textBox(0)->isHidden());
    form.textBox(0)->setText(QStringLiteral("typed"));
    form.readUserResponse(odd);
    // The answer has to come from the text box. Were the format merely tested for "not text", the
    // value would be taken from the row's empty picture entry.
    EXPECT_EQ(fieldsOf(odd).at(0)->getFilledInValue().toString(), QStringLiteral("typed"));
}

TEST(PromptForm, RowsTheLabelDoesNotAskForAreGreyedAndTheFocusGoesToTheFirstDue)
{
    registerFields();
    jUserForm form;
    form.show();
    CollLayersPtr layers = layersWith({fillInText({{"Every", 1}, {"Second", 2}})});
    form.loadFields(layers);
    ASSERT_EQ(form.rowCount(), 2);
    clsDrawContext context;
    // The context gets a document of its own, and the loop below changes just the label number in
    // it.
    context.setDocument(std::make_shared<clsDocument>());
    struct Case {
        int32_t label;
        bool secondDue;
    };
    // "Second" is asked at every other label starting with the first, so it is due at 1 and 3 and
    // greyed at 2. Going back to 3 checks that a greyed row is enabled again.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.label);
        context.getPrintContext().getLabelCounter().setNowPrinting(c.label);
        // True at label 2 as well, because one due field is enough and "Every" is always due.
        EXPECT_TRUE(form.needsToBePrompted(context));
        form.refreshUserForm(context);
        // Row 0 is "Second", the last listed field.
        EXPECT_EQ(form.textBox(0)->isEnabled(), c.secondDue);
        EXPECT_EQ(form.nameLabel(0)->isEnabled(), c.secondDue);
        EXPECT_TRUE(form.textBox(1)->isEnabled());
        // focusWidget names the child that has the form's focus even when the form is not the
        // active window, so the check does not depend on window activation. At label 2 the focus
        // must skip the greyed row 0.
        EXPECT_EQ(form.focusWidget(), c.secondDue ? form.textBox(0) : form.textBox(1));
    }
    CollLayersPtr rare = layersWith({fillInText({{"Rare", 5}})});
    form.loadFields(rare);
    context.getPrintContext().getLabelCounter().setNowPrinting(2);
    // The only field is not due at label 2, so nothing has to be asked, although the form does
    // have a row.
    EXPECT_FALSE(form.needsToBePrompted(context));
}

TEST(PromptForm, PictureRowsShowAThumbnailAndBrowseOrDeleteChangeOnlyThatRow)
{
    registerFields();
    // Declared before the form, so it is destroyed after it and the hook stays in place for as
    // long as the form can open the dialog.
    auto preview = std::make_shared<ScriptedImagePreview>();
    const QByteArray red = pngOf(Qt::red);
    const QByteArray blue = pngOf(Qt::blue);
    jUserForm form;
    form.show();
    CollLayersPtr layers = layersWith({promptedImage(QStringLiteral("Photo"), red)});
    form.loadFields(layers);
    ASSERT_EQ(form.rowCount(), 1);
    EXPECT_EQ(form.nameLabel(0)->text(), QStringLiteral("Photo"));
    EXPECT_TRUE(form.textBox(0)->isHidden());
    EXPECT_FALSE(form.thumbnail(0)->isHidden());
    // The picture already stored in the field is shown on loading, before anything has been
    // browsed for.
    EXPECT_FALSE(form.thumbnail(0)->pixmap().isNull());
    EXPECT_FALSE(form.browseButton(0)->isHidden());
    EXPECT_EQ(form.browseButton(0)->text(), QStringLiteral("..."));

    // The dialog cancelled: the row keeps its picture.
    preview->answer = QString();
    form.cmdBrowse_Click(0);
    // The count shows that the dialog really opened. Without it, a button that did nothing would
    // also keep the picture and pass.
    EXPECT_EQ(preview->shown, 1);
    EXPECT_EQ(form.imageValue(0).toByteArray(), red);
    // A new picture accepted.
    preview->answer = blue;
    form.cmdBrowse_Click(0);
    EXPECT_EQ(form.imageValue(0).toByteArray(), blue);
    form.readUserResponse(layers);
    // Before readUserResponse the new picture is held by the row alone; this checks that it
    // arrives in the layers' field.
    EXPECT_EQ(fieldsOf(layers)[0]->getFilledInValue().toByteArray(), blue);
    // Delete on the browse button clears the picture.
    QTest::keyClick(form.browseButton(0), Qt::Key_Delete);
    // Both the thumbnail and the stored value must go. With just the thumbnail cleared, the old
    // picture would be written back into the field on the next read.
    EXPECT_TRUE(form.thumbnail(0)->pixmap().isNull());
    EXPECT_TRUE(form.imageValue(0).toString().isEmpty());

    // A text list loaded into the same rows shows no thumbnail or button.
    CollLayersPtr text = layersWith({fillInText({{"Name"}})});
    // Row 0 changes from a picture to a text row while its controls are reused, so the picture
    // controls have to be hidden again explicitly.
    form.loadFields(text);
    EXPECT_FALSE(form.textBox(0)->isHidden());
    EXPECT_TRUE(form.thumbnail(0)->isHidden());
    EXPECT_TRUE(form.browseButton(0)->isHidden());
}

// The title "Enter data for the following field(s)" is longer, in every
// language, than one line beside Clear: it wraps, whole, and the rows
// start below it.
TEST(PromptForm, TheTitleShowsWholeBesideClearAndAboveTheRows)
{
    const QString titles[] = {
        QStringLiteral("Enter data for the following field(s)"),
        QStringLiteral("Saisissez les donn\u00e9es des champs suivants"),
        QStringLiteral("Escriba los datos de los campos siguientes"),
        QStringLiteral("Voer gegevens in voor de volgende velden"),
        QString::fromUtf8("\u0928\u093f\u092e\u094d\u0928\u0932\u093f\u0916\u093f\u0924 \u092b\u093c\u0940\u0932\u094d\u0921 "
                          "\u0915\u0947 \u0932\u093f\u090f \u0921\u0947\u091f\u093e \u0926\u0930\u094d\u091c \u0915\u0930\u0947\u0902"),
    };
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        jUserForm form;
        auto* label = form.findChild<QLabel*>(QStringLiteral("lblTitle"));
        auto* clear = form.findChild<QPushButton*>(QStringLiteral("cmdClear"));
        auto* rows = form.findChild<QWidget*>(QStringLiteral("picUserDataContainer"));
        ASSERT_TRUE(label && clear && rows);
        // The title is replaced before the form is sized and shown, so the geometry checked below
        // is the one made for this text.
        label->setText(title);
        // 3780 by 3150 twips at 15 twips a pixel give a form of 252 by 210 pixels.
        form.resize(3780 / 15, 3150 / 15);
        form.show();
        QCoreApplication::processEvents();
        // Measures the wrapped title at the label's real width but with a height no title reaches,
        // so the result is the height the text needs and not the height it was given.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                               Qt::TextWordWrap, title);
        // Wrapping breaks between words, so a single word wider than the label would show up here
        // as too great a width.
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height()) << "the title's last line is cut";
        EXPECT_LT(label->geometry().right(), clear->x()) << "Clear covers the title";
        EXPECT_GT(rows->y(), label->geometry().bottom()) << "the rows cover the title";
        // QRect::bottom is y + height - 1, so a container that reaches the lower edge of a form
        // 210 pixels high has its bottom at 209.
        EXPECT_EQ(rows->geometry().bottom(), form.height() - 1) << "the rows take the height left";
    }
}

// A field's name shows whole beside its box: a short name keeps the
// 1200-twip column, a longer one widens it, taking from every box alike, and
// a name too long for the row is shortened with its whole name in its tip.
TEST(PromptForm, LongFieldNamesShowWholeOrShortenedWithTheirNameAsTip)
{
    registerFields();
    const struct {
        QString names;
        bool widens;
    } cases[] = {{QStringLiteral("Name"), false},
                 {QStringLiteral("EmployeeName"), true},
                 {QStringLiteral("EmergencyContactTelephoneNumberAtHome"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.toStdString());
        jUserForm form;
        // "ID" is listed first and so stands in row 1; the name under test is in row 0. The short
        // second row shows whether widening moves its box too.
        CollLayersPtr layers = layersWith({fillInText({{"ID"}, {c.names}})});
        form.loadFields(layers);
        form.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(form.rowCount(), 2);
        QLabel* name = form.nameLabel(0);
        // The normal column is 1200 / 15 = 80 pixels wide; the two longer names must push it
        // beyond that.
        EXPECT_EQ(name->width() > jUserForm::kNameWidth / jUserForm::kTwipsPerPixel, c.widens);
        EXPECT_LE(name->sizeHint().width(), name->width()) << "the name is cut";
        // Whether a name has to be shortened depends on the font in use, so both results are
        // accepted. A tip is wanted exactly when the label does not show the full name.
        if (name->text() == c.names)
            EXPECT_TRUE(name->toolTip().isEmpty());
        else
            EXPECT_EQ(name->toolTip(), c.names);
        for (int32_t row = 0; row < 2; ++row) {
            QLineEdit* box = form.textBox(row);
            // Both boxes are compared with the label of row 0, the widest name, because all rows
            // share one column edge.
            EXPECT_GT(box->x(), name->geometry().right()) << "a box covers the name";
            EXPECT_EQ(box->x(), form.textBox(0)->x()) << "the boxes stand in one column";
            // The name column may grow only until 1200 / 15 = 80 pixels are left for the box,
            // whose right edge stays within 3400 / 15 = 226.
            EXPECT_GE(box->width(), jUserForm::kValueLeastWidth / jUserForm::kTwipsPerPixel);
            EXPECT_LE(box->geometry().right(), jUserForm::kValueRight / jUserForm::kTwipsPerPixel);
        }
    }
}

// The prompt layout's own captions hold their longest language: the
// "apply to all" box and a long job's counters.
TEST(PrintPrompt, TheApplyToAllBoxAndTheCountersHoldTheirLongestTexts)
{
    frmPrintProgress window;
    auto* box = window.findChild<QCheckBox*>(QStringLiteral("chkApplyToAll"));
    auto* page = window.findChild<QLabel*>(QStringLiteral("lblPageStatus_1"));
    auto* label = window.findChild<QLabel*>(QStringLiteral("lblLabelStatus_1"));
    ASSERT_TRUE(box && page && label);
    // The text is set directly, so the test needs no change of the program's language. The "&"
    // marks the access key and is not drawn as a character.
    box->setText(QStringLiteral("&Utiliser ces donn\u00e9es pour toutes les \u00e9tiquettes restantes"));
    EXPECT_LE(box->sizeHint().width(), box->width());
    EXPECT_LE(box->geometry().right(), box->parentWidget()->width());
    for (QLabel* counter : {page, label}) {
        const QString text = QStringLiteral("\u00c9tiquette 10000 sur 10000");
        // The width is measured with the counter's own font, without a job of 10000 labels having
        // to run.
        EXPECT_LE(counter->fontMetrics().horizontalAdvance(text), counter->width());
        EXPECT_LE(counter->geometry().right(), counter->parentWidget()->width());
    }
}

// Rows are laid out in 32 bits: row 99 lies at 39,650 twips, beyond what
// 16-bit positions hold, and tabbing to it scrolls it into view.
TEST(PromptForm, ManyRowsKeepTheirPlacesAndScrollIntoView)
{
    // A hundred fields in one text object, F0 to F99. As rows run backwards, row 0 is F99 and row
    // 99 is F0.
    registerFields();
    std::vector<FieldSpec> specs;
    for (int i = 0; i < 100; ++i)
        specs.push_back({QStringLiteral("F%1").arg(i)});
    jUserForm form;
    form.resize(3780 / 15, 3150 / 15);
    form.show();
    form.activateWindow();
    // Qt sends focus events only within the active window. Without this wait, setFocus below might
    // not cause the scrolling that is being tested.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kWaitForDefaultMs));
    CollLayersPtr layers = layersWith({fillInText(specs, 3000, 600)});
    form.loadFields(layers);
    ASSERT_EQ(form.rowCount(), 100);
    // 100 rows of 400 twips and 100 more make 40,100, which is also beyond the 32,767 a signed
    // 16-bit number holds.
    EXPECT_EQ(form.panelHeightTwips(), 100 * 400 + 100);
    EXPECT_EQ(jUserForm::rowTopTwips(99), 39650);
    EXPECT_EQ(form.nameLabel(99)->y(), 39650 / 15);
    EXPECT_GT(form.nameLabel(99)->y(), form.nameLabel(98)->y());
    ASSERT_FALSE(form.scrollBar()->isHidden());
    // The row's lower edge is taken as 39,650 + 285 = 39,935 twips. With a form 3,150 high the bar
    // must reach at least 36,785 to show it. The rows' container is lower than the form, so the
    // true maximum may be larger.
    EXPECT_GE(form.scrollBar()->maximum(), 39650 + 285 - form.height() * 15);
    form.textBox(99)->setFocus();
    QCoreApplication::processEvents();
    // panelTopTwips is negative when scrolled, so adding it turns a place on the panel into a
    // place in the view. A top of -37,000, for example, would put the row's lower edge at 2,935,
    // inside the form's 3,150.
    const int32_t rowBottomInView = 39650 + 285 + form.panelTopTwips();
    EXPECT_LT(form.panelTopTwips(), -30000);
    EXPECT_GE(rowBottomInView, 0);
    EXPECT_LE(rowBottomInView, 3150);
    form.textBox(0)->setFocus();
    QCoreApplication::processEvents();
    // Going back to the first row must return the panel to its very top, not merely bring row 0
    // into view.
    EXPECT_EQ(form.panelTopTwips(), 0);
}

namespace {

// A card document with one label per page whose text shows the fill-in
// field "Name", printed to a PDF file.
struct PromptJob {
    // Members are initialised in the order they are declared, so dir has to come before path,
    // which is built from it. The directory and the PDF in it are removed with the job, so the
    // pages must be read while the job is alive.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("job.pdf"));
    std::shared_ptr<clsDocument> document = makeDocument({3370, 2125, 1, 1, 3370, 2125}, kRed);

    explicit PromptJob(int32_t labels)
    {
        registerFields();
        const auto designs = clsCollDesigns::ofDocument(*document);
        ObjectPtr text = fillInText({{"Name"}}, 3000, 600);
        designs->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(text);
        // With one label on a page, the number of copies is also the number of pages and of
        // prompts to expect.
        optionsOf(*document)->setCopies(labels);
        printToPdf(*document, path);
        // The recorder is shared by the whole program. Clearing it here keeps boxes of earlier
        // cases out of this job's checks, and tests queue their replies after the job has been
        // built.
        modMessageBox::recorder().clear();
    }
    CollLayersPtr front() const
    {
        // Fetched from the document at each call, so a test reads the same fields the job has
        // written its answers into.
        return clsCollDesigns::ofDocument(*document)
            ->getCurrentDesign()
            ->getLayers(DesignSide::front);
    }
};

// Answers each prompt of the window in turn: the next name, Print, and
// the "apply to all" box when asked; counts the prompts.
struct Answerer {
    // spawnPrintTask does not return until the job ends, so the answers have to come from a timer
    // that fires while the window waits for the user. The window is held by reference and must be
    // declared before the Answerer.
    frmPrintProgress& window;
    QStringList names;
    bool applyToAll = false;
    int prompts = 0;
    QTimer timer;

    Answerer(frmPrintProgress& w, QStringList n) : window(w), names(std::move(n))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { step(); });
        timer.start();
    }
    void step()
    {
        // Once the names are used up the prompt is left unanswered, which is how the time-out test
        // lets one run out.
        if (!window.isWaitingForUser() || names.isEmpty())
            return;
        auto* next = window.findChild<QPushButton*>(QStringLiteral("cmdNext"));
        // The window can be waiting while its button is still disabled. The name is then kept for
        // a later tick, as a click on a disabled button does nothing.
        if (!next->isEnabled())
            return;
        ++prompts;
        window.userForm()->textBox(0)->setText(names.takeFirst());
        // Set before the click, because the click is what hands over the answer together with this
        // choice.
        window.findChild<QCheckBox*>(QStringLiteral("chkApplyToAll"))->setChecked(applyToAll);
        next->click();
    }
};

} // namespace

TEST(PrintPrompt, ARealJobAsksEachLabelAndPrintsTheAnswersWithoutSavingThem)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler's tools are not installed";
    PromptJob job(3);
    // Taken before the run and compared as a whole afterwards, so a change to the saved designs is
    // noticed even where the answer's text does not appear.
    const QString designsBefore = job.document->getDesigns()->writeObject();
    frmPrintProgress window;
    Answerer answers(window, {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol")});
    // The range up to 99 is wider than the job; the three copies decide that three pages are
    // printed.
    EXPECT_TRUE(window.spawnPrintTask(frmPrintProgress::taskPrint, job.document, nullptr, nullptr, 1, 99,
                                      PrintSide::front, true));
    EXPECT_TRUE(window.isPromptLayout());
    EXPECT_EQ(window.getOutcome(), clsPrintEngine::Outcome::printed);
    EXPECT_EQ(answers.prompts, 3);
    const QStringList pages = pdfPageTexts(job.path);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Alice")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Bob")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Carol")));
    // The answer stays the field's value for the next run, never in the file.
    EXPECT_EQ(fieldsOf(job.front())[0]->getFilledInValue().toString(), QStringLiteral("Carol"));
    EXPECT_FALSE(job.document->writeObject().contains(QStringLiteral("Carol")));
    EXPECT_EQ(job.document->getDesigns()->writeObject(), designsBefore);

    // Without prompting allowed the small progress layout runs and asks nothing.
    PromptJob quiet(2);
    frmPrintProgress plain;
    // A name is kept ready so that a wrongly shown prompt would be answered and counted, instead
    // of holding up the test.
    Answerer none(plain, {QStringLiteral("Never")});
    EXPECT_TRUE(plain.spawnPrintTask(frmPrintProgress::taskPrint, quiet.document, nullptr, nullptr, 1, 99,
                                     PrintSide::front, false));
    EXPECT_FALSE(plain.isPromptLayout());
    EXPECT_EQ(none.prompts, 0);
    // Both labels are still printed: not asking does not mean skipping labels whose fields would
    // be due.
    EXPECT_EQ(pdfPageTexts(quiet.path).size(), 2);
}

// A fill-in field of the card's magnetic stripe is asked with the card's
// own, below them, and the answer is the stripe's to encode; a disabled
// track asks nothing.
TEST(PrintPrompt, AStripesFillInFieldIsAskedWithTheCardsFields)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler's tools are not installed";
    PromptJob job(1);
    const auto stripe = clsMagStripe::ofDocument(*job.document);
    ASSERT_TRUE(stripe);
    for (int32_t track : {1, 2}) {
        clsTrackData& data = *stripe->getTrackData(track);
        // Both tracks get a fill-in field, but only track 1 is enabled, so "Unused" must appear
        // neither in the form nor in the stripe's list.
        data.setTrackEnabled(track == 1);
        const QString name = track == 1 ? QStringLiteral("Member") : QStringLiteral("Unused");
        data.getCompositeField().setCompositeText(QStringLiteral("<<%1>>").arg(name));
        auto field = std::make_shared<clsVFFillIn>();
        field->setFieldName(name);
        ASSERT_TRUE(data.getCompositeField().getVFList()->addVariableField(name, field));
    }
    // The PDF printer encodes no stripe: the job asks first, and goes on.
    modMessageBox::recorder().queueReply(mb::Yes);
    frmPrintProgress window;
    QStringList rows;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* next = window.findChild<QPushButton*>(QStringLiteral("cmdNext"));
        // rows also serves as the mark that the prompt has been answered: once it is filled, later
        // ticks do nothing.
        if (!window.isWaitingForUser() || !next->isEnabled() || !rows.isEmpty())
            return;
        for (int32_t row = 0; row < window.userForm()->rowCount(); ++row)
            rows << window.userForm()->nameLabel(row)->text();
        window.userForm()->textBox(0)->setText(QStringLiteral("Alice"));
        // If the stripe's row were absent, textBox(1) would throw from inside a timer's slot. With
        // this test the job finishes and the comparison of rows reports the failure.
        if (window.userForm()->rowCount() > 1)
            window.userForm()->textBox(1)->setText(QStringLiteral("M-42"));
        next->click();
    });
    answer.start();
    EXPECT_TRUE(window.spawnPrintTask(frmPrintProgress::taskPrint, job.document, nullptr, nullptr, 1, 99,
                                      PrintSide::front, true));
    EXPECT_EQ(window.getOutcome(), clsPrintEngine::Outcome::printed);
    // The stripe's fields are listed before the layers', and the form turns the list round, so the
    // card's "Name" is row 0 and "Member" is below it.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Name"), QStringLiteral("Member")}));
    // The answer is in the field the stripe encodes.
    const auto encoded = stripe->getObjectsOfType(infDesignObject::otPromptedFields);
    ASSERT_TRUE(encoded);
    ASSERT_EQ(encoded->getNumberOfItems(), 1);
    const auto member = encoded->getItemAs<infFillInField>(1);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->getFieldName(), QStringLiteral("Member"));
    EXPECT_EQ(member->getFilledInValue().toString(), QStringLiteral("M-42"));
    // value(0) gives an empty string when there is no page, so a missing page fails the check
    // instead of reading past the list.
    EXPECT_TRUE(pdfPageTexts(job.path).value(0).contains(QStringLiteral("Alice")));
}

TEST(PrintPrompt, AnswersAppliedToAllRemainingLabelsAreAskedOncePerRun)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler's tools are not installed";
    PromptJob job(3);
    frmPrintProgress window;
    // One name for each run. If the first run asked twice, "Eve" would be used up there and the
    // count of 1 below would fail.
    Answerer answers(window, {QStringLiteral("Dana"), QStringLiteral("Eve")});
    answers.applyToAll = true;
    EXPECT_TRUE(window.spawnPrintTask(frmPrintProgress::taskPrint, job.document, nullptr, nullptr, 1, 99,
                                      PrintSide::front, true));
    EXPECT_EQ(answers.prompts, 1);
    const QStringList pages = pdfPageTexts(job.path);
    ASSERT_EQ(pages.size(), 3);
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("Dana")));
    // The next run asks again.
    EXPECT_TRUE(window.spawnPrintTask(frmPrintProgress::taskPrint, job.document, nullptr, nullptr, 1, 99,
                                      PrintSide::front, true));
    // The same window object runs the job again, so the choice made in the first run must not
    // carry over. The count goes on from the first run: 1 + 1 = 2.
    EXPECT_EQ(answers.prompts, 2);
}

TEST(PrintPrompt, TheAnswersAreTypedUnderTheNormalPointerAndTheJobsPointerComesBack)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler's tools are not installed";
    PromptJob job(2);
    frmPrintProgress window;
    Answerer answers(window, {QStringLiteral("Fay"), QStringLiteral("Gil")});
    std::vector<Qt::CursorShape> shown;
    // Looks at the pointer on the same ticks that drive the answers, and records a shape only
    // while the window is waiting and an override pointer is set.
    QObject::connect(&answers.timer, &QTimer::timeout, [&] {
        if (window.isWaitingForUser() && QApplication::overrideCursor())
            shown.push_back(QApplication::overrideCursor()->shape());
    });
    // The Print window shows the hourglass for the whole job.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_TRUE(window.spawnPrintTask(frmPrintProgress::taskPrint, job.document, nullptr, nullptr, 1, 99,
                                      PrintSide::front, true));
    // Override pointers form a stack. After the job the hourglass set above must be on top again,
    // so the window has to take off as many as it put on.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    // The test has removed its own entry, so one still present here would have been left by the
    // window.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait left no pointer of its own behind";
    EXPECT_EQ(answers.prompts, 2);
    // Without this check the loop below would pass on an empty list, having seen no pointer at
    // all.
    ASSERT_FALSE(shown.empty());
    for (const Qt::CursorShape shape : shown)
        EXPECT_EQ(shape, Qt::ArrowCursor);
}

// A prompt nobody answers asks whether more time is needed. No stops the
// job before that label, keeping the labels already printed: the label is
// never printed with the answers of the label before.
TEST(PrintPrompt, APromptThatTimesOutStopsTheJobAndNeverReusesEarlierAnswers)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler's tools are not installed";
    struct Case {
        const char* name;
        // Queued for the message box in order; each case needs one reply, to the single time-out
        // question.
        std::vector<int32_t> replies;
        QStringList answers; // given before the second prompt times out
        bool answerAfterTimeout;
        clsPrintEngine::Outcome outcome;
        int labels;
    };
    // Both cases answer label 1 with "Alice" and let label 2 time out. With No the job stops after
    // one label; with Yes the prompt stays open and takes "Bob", giving two.
    const Case cases[] = {
        {"no more time", {mb::No}, {QStringLiteral("Alice")}, false, clsPrintEngine::Outcome::stopped, 1},
        {"more time, then answered", {mb::Yes}, {QStringLiteral("Alice")}, true, clsPrintEngine::Outcome::printed,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromptJob job(2);
        for (int32_t reply : c.replies)
            modMessageBox::recorder().queueReply(reply);
        frmPrintProgress window;
        // Half a second, so the second prompt runs out quickly, while the Answerer, which looks
        // every 5 ms, has ample time for the first.
        window.setPromptTimeout(500);
        Answerer answers(window, c.answers);
        // After the time-out question the late answer arrives.
        QTimer late;
        late.setInterval(5);
        QObject::connect(&late, &QTimer::timeout, [&] {
            // Waits for the time-out box to have been shown, so "Bob" cannot arrive early and
            // prevent the time-out. The Answerer then types it at its next tick.
            if (c.answerAfterTimeout && !modMessageBox::recorder().shown().empty() && answers.names.isEmpty())
                answers.names << QStringLiteral("Bob");
        });
        late.start();
        // True in both cases: a job stopped by the time-out counts as ended normally, and
        // getOutcome tells the two apart.
        EXPECT_TRUE(window.spawnPrintTask(frmPrintProgress::taskPrint, job.document, nullptr, nullptr, 1, 99,
                                          PrintSide::front, true));
        EXPECT_EQ(window.getOutcome(), c.outcome);
        ASSERT_FALSE(modMessageBox::recorder().shown().empty());
        EXPECT_EQ(modMessageBox::recorder().shown().front().title, QStringLiteral("Timeout!"));
        EXPECT_EQ(modMessageBox::recorder().shown().front().text,
                  QStringLiteral("You have not responded in last 5 minutes.\r\nDo you need more time?"));
        EXPECT_EQ(modMessageBox::recorder().shown().front().style, mb::YesNo);
        const QStringList pages = pdfPageTexts(job.path);
        QStringList printed;
        for (const QString& page : pages) {
            // Blank pages are left out, so the count is of labels that were printed with a name.
            if (!page.trimmed().isEmpty())
                printed << page.trimmed();
        }
        ASSERT_EQ(printed.size(), c.labels);
        // The whole page is compared, not searched, since the name is the only text on the card.
        EXPECT_EQ(printed[0], QStringLiteral("Alice"));
        if (c.labels == 2) {
            // The second label must carry the late answer; "Alice" here would mean that the first
            // label's answer had been used again.
            EXPECT_EQ(printed[1], QStringLiteral("Bob"));
        }
    }
}
