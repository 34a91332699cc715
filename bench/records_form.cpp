// The record form going to the next record, one record a page, over a
// table of 40 columns of which two hold JPEG photos: the keyed table's
// read, every field item filled and both photos shown as thumbnails. Its
// anchor is a plain Qt form doing the same: 38 line edits and two picture
// labels in a form layout, shown; the same row read with one SELECT
// through Qt SQL, its texts set into the edits and each photo decoded by
// QImageReader at about the thumbnail's size (96 dots), scaled smoothly
// and set as the label's pixmap. Like the form it keeps the thumbnails it
// decoded by the bytes' hash, so a record seen before is not decoded
// again. "First" meets every photo for the first time; the repeated run
// browses records seen before. After the timing every record's texts in
// the form are compared with the anchor's, and the benchmark fails when
// one differs.
//
// Building the form of a table of 100 text columns (one field item each,
// captioned and limited by its attributes), shown and painted, against the
// same widgets built, shown and painted by plain Qt: a caption and an input
// a row, in a form layout; both sides interleaved over the same 64 sets of
// column names, each a table of its own. Target: 1.3x, both benchmarks.
#include "benchAnchor.h"
#include "benchPeople.h"
#include "benchProgram.h"
#include "data/recordpages/clsKeyedTable.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordItemHost.h"
#include "records/editor/jRecordModify.h"
#include "records/forms/jRecordItem.h"

#include <QBuffer>
#include <QFormLayout>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 60;
constexpr int kTextColumns = 38;

std::shared_ptr<ado::Connection> connection()
{
    static std::shared_ptr<ado::Connection> c;
    if (c)
        return c;
    c = benchPeople::openNewFile(QStringLiteral("people.db"));
    QStringList columns;
    for (int i = 1; i <= kTextColumns; ++i)
        columns << QStringLiteral("field%1 TEXT").arg(i);
    QSqlQuery q(c->database());
    q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, %1, photo BLOB, signature BLOB)")
               .arg(columns.join(QStringLiteral(", "))));
    QStringList marks;
    for (int i = 0; i < kTextColumns + 2; ++i)
        marks << QStringLiteral("?");
    c->beginTransaction();
    q.prepare(QStringLiteral("INSERT INTO people VALUES (NULL, %1)").arg(marks.join(QStringLiteral(", "))));
    for (int row = 1; row <= kRows; ++row) {
        int b = 0;
        for (int i = 1; i <= kTextColumns; ++i)
            q.bindValue(b++, QStringLiteral("Value %1 of record %2").arg(i).arg(row));
        q.bindValue(b++, benchProgram::photo(row, 320, 240));
        q.bindValue(b++, benchProgram::photo(row + 1000, 320, 120));
        q.exec();
    }
    c->commitTransaction();
    return c;
}

jDBEditor& editor()
{
    static jDBEditor* e = nullptr;
    if (!e) {
        e = new jDBEditor;
        e->resize(900, 1200);
        e->show();
        e->initializeDBEditor(std::make_shared<clsKeyedTable>(connection(), QStringLiteral("people")), {}, nullptr);
        e->setRecordViewMode(0);
    }
    return *e;
}

void nextRecord()
{
    jDBEditor& e = editor();
    const QVariant before = e.currentKey();
    e.moveToNext();
    if (e.currentKey() == before)
        e.moveToFirst();
}

// The anchor's form: the same inputs, filled the plain way.
class PlainForm {
public:
    PlainForm()
    {
        auto* layout = new QFormLayout(&m_form);
        for (int c = 1; c <= kTextColumns; ++c) {
            m_edits << new QLineEdit;
            layout->addRow(new QLabel(QStringLiteral("field%1").arg(c)), m_edits.last());
        }
        layout->addRow(new QLabel(QStringLiteral("photo")), m_photo);
        layout->addRow(new QLabel(QStringLiteral("signature")), m_signature);
        m_form.resize(900, 1200);
        m_form.show();
    }

    // Shows the record of the key; false when it was not read.
    bool show(qlonglong key)
    {
        QSqlQuery q(connection()->database());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM people WHERE id = ?"));
        q.addBindValue(key);
        if (!q.exec() || !q.next())
            return false;
        for (int c = 1; c <= kTextColumns; ++c)
            m_edits[c - 1]->setText(q.value(c).toString());
        m_photo->setPixmap(QPixmap::fromImage(thumbnail(q.value(kTextColumns + 1).toByteArray())));
        m_signature->setPixmap(QPixmap::fromImage(thumbnail(q.value(kTextColumns + 2).toByteArray())));
        return true;
    }

    QString text(int column) const { return m_edits[column - 1]->text(); }

private:
    QImage thumbnail(const QByteArray& bytes)
    {
        constexpr int kSide = 96;
        const size_t key = qHash(bytes);
        if (const auto kept = m_thumbnails.constFind(key); kept != m_thumbnails.cend() && kept->first == bytes)
            return kept->second;
        QBuffer device;
        device.setData(bytes);
        device.open(QIODevice::ReadOnly);
        QImageReader reader(&device, "jpeg");
        const QSize size = reader.size();
        if (size.width() > kSide || size.height() > kSide)
            reader.setScaledSize(size.scaled(kSide, kSide, Qt::KeepAspectRatio));
        QImage image = reader.read();
        if (!image.isNull())
            image = image.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_thumbnails.insert(key, {bytes, image});
        return image;
    }

    QWidget m_form;
    QList<QLineEdit*> m_edits;
    QLabel* m_photo = new QLabel;
    QLabel* m_signature = new QLabel;
    QHash<size_t, std::pair<QByteArray, QImage>> m_thumbnails;
};

PlainForm& plainForm()
{
    static PlainForm* form = new PlainForm;
    return *form;
}

// Every record once more on both sides, outside the timing: the number of
// records whose texts differ between the form and the anchor.
int differentRecords()
{
    int different = 0;
    for (int n = 0; n < kRows; ++n) {
        nextRecord();
        jRecordItemHost* shown = editor().jRecordData1->activeControl();
        if (!shown || !plainForm().show(editor().currentKey().toLongLong())) {
            ++different;
            continue;
        }
        for (int c = 1; c <= kTextColumns; ++c) {
            const QLineEdit* entry = shown->entry(QStringLiteral("field%1").arg(c));
            if (!entry || entry->text() != plainForm().text(c)) {
                ++different;
                break;
            }
        }
    }
    return different;
}

void formNextRecord(benchmark::State& state, bool first)
{
    editor();
    plainForm();
    bool read = true;
    benchAnchor::runInterleaved(
        state, "qt", kRows, 10, first, [](size_t) { nextRecord(); },
        [&](size_t i) { read = plainForm().show(qlonglong(i % kRows + 1)) && read; });
    benchAnchor::setTarget(state, "qt", 1.3);
    const double ratio = state.counters["x_qt"];
    std::printf("%s: form / Qt alone = %.2f\n", first ? "first" : "again", ratio);
    if (!read)
        state.SkipWithError("the anchor did not read a record");
    else if (differentRecords() != 0)
        state.SkipWithError("the form shows other texts than the anchor");
}

constexpr int kFormColumns = 100;
// Distinct column names for each input, the same for both sides: every
// form built in a run is a table of its own.
constexpr size_t kFormInputs = 64;

// The attributes as the record editor holds them: shared with its form.
struct FormInput {
    QStringList columns;
    std::shared_ptr<const std::vector<clsZDOColumnAttributes>> attributes;
};

const std::vector<FormInput>& formInputs()
{
    static std::vector<FormInput> inputs;
    if (!inputs.empty())
        return inputs;
    for (size_t n = 0; n < kFormInputs; ++n) {
        FormInput input;
        std::vector<clsZDOColumnAttributes> attributes;
        for (int i = 1; i <= kFormColumns; ++i) {
            input.columns << QStringLiteral("set%1_field%2").arg(n).arg(i);
            clsZDOColumnAttributes a;
            a.setColumnInfo(input.columns.last(), QStringLiteral("202"), false);
            attributes.push_back(a);
        }
        input.attributes = std::make_shared<const std::vector<clsZDOColumnAttributes>>(std::move(attributes));
        inputs.push_back(std::move(input));
    }
    return inputs;
}

// Each side builds the form of an input, shows it and paints it once (as
// the user meets it), then lets it go. Both must show a caption and an
// input for every column, captioned alike, or the benchmark fails.
void buildForm(benchmark::State& state)
{
    const auto& inputs = formInputs();
    QStringList oursCaptions, anchorCaptions;
    const auto ours = [&](size_t i) {
        const FormInput& input = inputs[i % inputs.size()];
        jRecordData form;
        form.resize(640, 800);
        form.setColumns(input.columns, input.attributes, {});
        form.show();
        form.repaint();
        if (i == 0)
            for (const QString& c : input.columns)
                if (jRecordItem* item = form.jrmRecordsControl->item(c))
                    oursCaptions << item->getCaption();
        // What the form posted to itself is handled, as the program's event
        // loop does before a form goes.
        QCoreApplication::sendPostedEvents();
    };
    const auto plainForm = [&](size_t i) {
        const FormInput& input = inputs[i % inputs.size()];
        QWidget form;
        form.resize(640, 800);
        auto* layout = new QFormLayout(&form);
        for (const QString& c : input.columns)
            layout->addRow(new QLabel(c), new QLineEdit);
        form.show();
        form.repaint();
        if (i == 0)
            for (int r = 0; r < layout->rowCount(); ++r)
                if (auto* label = qobject_cast<QLabel*>(layout->itemAt(r, QFormLayout::LabelRole)->widget()))
                    anchorCaptions << label->text();
        QCoreApplication::sendPostedEvents();
    };
    ours(0);
    plainForm(0);
    if (!benchAnchor::sameOutput(state, oursCaptions.size() == kFormColumns && oursCaptions == anchorCaptions,
                                 "the form and the plain form show other captions"))
        return;
    benchAnchor::runInterleaved(state, "qt", kFormInputs, 1, false, ours, plainForm);
    benchAnchor::setTarget(state, "qt", 1.3);
    std::printf("build: form / Qt alone = %.2f\n", state.counters["x_qt"].value);
}

} // namespace

int main(int argc, char** argv)
{
    return benchProgram::runAssembled(argc, argv, [] {
        benchAnchor::registerFirstAndRepeated("FormNextRecord", "40columns2photos", formNextRecord);
        benchmark::RegisterBenchmark("FormBuild/100columns", buildForm)->UseManualTime();
    });
}
