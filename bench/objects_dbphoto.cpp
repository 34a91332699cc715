// A card drawn with a database image whose 12-megapixel JPEG photo is read
// from a SQLite BLOB column, decoded and fitted into its box, as a print
// draws each record. The anchor is painting the same photo already decoded
// (the image object's part alone), interleaved with the card run by run;
// the counter "x_decoded_paint" is this card's time over the anchor's.
#include "bench/benchAnchor.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modPictureBox.h"
#include "objects/images/clsDBImage.h"
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"

#include <QBuffer>
#include <QSqlDatabase>
#include <QSqlQuery>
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

} // namespace

static void BM_CardWithDatabasePhoto(benchmark::State& state)
{
    QTemporaryDir dir;
    const QImage image = photo();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(dir.filePath(QStringLiteral("cards.db")));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cards (Photo BLOB)"));
        q.prepare(QStringLiteral("INSERT INTO Cards VALUES (?)"));
        q.addBindValue(jpeg);
        q.exec();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    // The row as a print job reads it, through the card's data session.
    modDataRegistration::registerClasses();
    auto session = std::make_shared<clsZDOSession>();
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(dir.filePath(QStringLiteral("cards.db")));
    session->getCommand()->setLinkedTable(QStringLiteral("Cards"));
    if (!session->synchronize(true) || !session->getRecordset()->moveToFirstRecord()) {
        state.SkipWithError("the photo's row could not be read");
        return;
    }
    const std::shared_ptr<clsZDORecordset> records(session, dynamic_cast<clsZDORecordset*>(session->getRecordset()));

    QImage card(1013, 638, QImage::Format_RGB32);
    card.setDotsPerMeterX(11811);
    card.setDotsPerMeterY(11811);
    auto target = std::make_shared<clsDrawTarget>(&card);
    clsDrawContext context;
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
    context.setDrawMode(clsDrawContext::dmLiveData);
    context.getDataSet().setRecords(records);
    clsDBImage object;
    object.setDBText(QStringLiteral("<<Photo>>"));
    object.reshape(125, 125, 1500, 1875);

    // Both sides in each iteration, the first swapped between iterations,
    // by the wall clock as before (the picture may be decoded on other
    // threads).
    const PicturePtr decoded = makePicture(image, 300.0, 300.0);
    benchAnchor::runPaired(
        state, "decoded_paint", [&](size_t) { object.draw(context); },
        [&](size_t) { modPictureBox::paintMaintainingAspectRatio(target.get(), decoded, 125, 125, 1500, 1875); },
        benchAnchor::Clock::Wall);
}
BENCHMARK(BM_CardWithDatabasePhoto)->Unit(benchmark::kMillisecond)->UseManualTime();
