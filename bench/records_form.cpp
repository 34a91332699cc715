// The record form going to the next record, one record a page, over a
// table of 40 columns of which two hold JPEG photos: the keyed table's
// read, every field item filled and both photos decoded and shown. Its
// anchor reads the same row with one SELECT through Qt SQL and decodes its
// two photos with QImage alone. "First" meets every photo for the first
// time; the repeated run browses records seen before, whose photos the form
// keeps decoded.
//
// Building the form of a table of 100 text columns (one field item each,
// captioned and limited by its attributes) against constructing the same
// widgets empty: a caption and an input a row, in a form layout; both
// sides interleaved over the same sets of column names.
#include "benchAnchor.h"
#include "benchPeople.h"
#include "benchProgram.h"
#include "data/recordpages/clsKeyedTable.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"

#include <QFormLayout>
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

void anchorRow(size_t i)
{
    QSqlQuery q(connection()->database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM people WHERE id = ?"));
    q.addBindValue(qlonglong(i % kRows + 1));
    q.exec();
    if (!q.next())
        return;
    QStringList texts;
    for (int c = 1; c <= kTextColumns; ++c)
        texts << q.value(c).toString();
    QImage photo;
    QImage signature;
    photo.loadFromData(q.value(kTextColumns + 1).toByteArray());
    signature.loadFromData(q.value(kTextColumns + 2).toByteArray());
    benchmark::DoNotOptimize(photo.constBits());
    benchmark::DoNotOptimize(signature.constBits());
}

void formNextRecord(benchmark::State& state, bool first)
{
    editor();
    benchAnchor::runInterleaved(state, "qt", kRows, 10, first, [](size_t) { nextRecord(); }, anchorRow);
    const double ratio = state.counters["x_qt"];
    std::printf("%s: form / Qt alone = %.2f\n", first ? "first" : "again", ratio);
}

constexpr int kFormColumns = 100;
// Distinct column names for each input, the same for both sides.
constexpr size_t kFormInputs = 8;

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

void buildForm(benchmark::State& state)
{
    const auto& inputs = formInputs();
    const auto ours = [&](size_t i) {
        const FormInput& input = inputs[i % inputs.size()];
        jRecordData form;
        form.setColumns(input.columns, input.attributes, {});
        benchmark::DoNotOptimize(form.jrmRecordsControl->item(input.columns.first()));
        // What the form posted to itself is handled, as the program's event
        // loop does before a form goes.
        QCoreApplication::sendPostedEvents();
    };
    const auto emptyWidgets = [&](size_t i) {
        const FormInput& input = inputs[i % inputs.size()];
        QWidget form;
        auto* layout = new QFormLayout(&form);
        for (const QString& c : input.columns)
            layout->addRow(new QLabel(c), new QLineEdit);
        benchmark::DoNotOptimize(layout->rowCount());
        QCoreApplication::sendPostedEvents();
    };
    ours(0);
    emptyWidgets(0);
    benchAnchor::runInterleaved(state, "qt", kFormInputs, 1, false, ours, emptyWidgets);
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
