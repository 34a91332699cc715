// A card drawn with a database image whose 12-megapixel JPEG photo is read
// from a SQLite BLOB column, decoded and fitted into its box, as a print
// draws each record. The anchor is painting the same photo already decoded
// (the image object's part alone); the counter "ratio" is this card's time
// over the anchor's.
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modPictureBox.h"
#include "objects/images/clsDBImage.h"
#include "objects/infRecordColumns.h"
#include "texts/modServices.h"

#include <QBuffer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

QImage photo()
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qRgb(x * 255 / 4000, y * 255 / 3000, ((x ^ y) & 0x3F) * 4);
    }
    return img;
}

class RowColumns : public infRecordColumns {
public:
    QSqlRecord row;
    bool hasRecord(const clsDrawContext&) const override { return true; }
    std::optional<Column> currentColumn(const clsDrawContext&, const QString& name) const override
    {
        const int i = row.indexOf(name);
        if (i < 0)
            return std::nullopt;
        return Column{row.value(i), row.value(i).typeId() == QMetaType::QByteArray};
    }
    bool hasColumn(const clsZDOSession*, const QString&) const override { return true; }
};

} // namespace

static void BM_CardWithDatabasePhoto(benchmark::State& state)
{
    QTemporaryDir dir;
    const QImage image = photo();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    auto columns = std::make_shared<RowColumns>();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(dir.filePath(QStringLiteral("cards.db")));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cards (Photo BLOB)"));
        q.prepare(QStringLiteral("INSERT INTO Cards VALUES (?)"));
        q.addBindValue(jpeg);
        q.exec();
        q.exec(QStringLiteral("SELECT Photo FROM Cards"));
        q.next();
        columns->row = q.record();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    modServices::Service<infRecordColumns>::install(columns);

    QImage card(1013, 638, QImage::Format_RGB32);
    card.setDotsPerMeterX(11811);
    card.setDotsPerMeterY(11811);
    auto target = std::make_shared<clsDrawTarget>(&card);
    clsDrawContext context;
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
    context.setDrawMode(clsDrawContext::dmLiveData);
    clsDBImage object;
    object.setDBText(QStringLiteral("<<Photo>>"));
    object.reshape(125, 125, 1500, 1875);

    const PicturePtr decoded = makePicture(image, 300.0, 300.0);
    const auto anchorStart = std::chrono::steady_clock::now();
    constexpr int kAnchorRounds = 5;
    for (int i = 0; i < kAnchorRounds; ++i)
        modPictureBox::paintMaintainingAspectRatio(target.get(), decoded, 125, 125, 1500, 1875);
    const double anchor =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - anchorStart).count() / kAnchorRounds;

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        object.draw(context);
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["ratio"] = anchor > 0.0 ? each / anchor : 0.0;
    modServices::Service<infRecordColumns>::uninstall();
}
BENCHMARK(BM_CardWithDatabasePhoto)->Unit(benchmark::kMillisecond);
