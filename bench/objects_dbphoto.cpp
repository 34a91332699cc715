// A card drawn with a database image whose 12-megapixel JPEG photo is read
// from a SQLite BLOB column, decoded and fitted into its box, as a print
// draws each record: every card its own photo, as every real cardholder
// table has them, each photo drawn once by each side.
//
// Why the anchor is fair: it does the same work to the same end with Qt
// alone, nothing of ours: the same record's BLOB read from the same file
// through a prepared Qt SQL query, the JPEG decoded by QImageReader at the
// decoder's own reduction to the smallest size not under the box's size
// on the card (as ours decodes it), and painted by QPainter into the same
// box, centred with its aspect kept, on the same 300 dpi card. The two
// sides take turns card by card (the first swapped each time), by the wall
// clock (a picture may be decoded on other threads); "x_qt_read_decode_paint"
// is ours over the anchor's.
#include "bench/benchAnchor.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "objects/images/clsDBImage.h"
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Cards drawn, each with its own photo.
constexpr int kPhotos = 24;

// Photo n: a 4000 x 3000 picture unlike every other one.
QImage photo(int n)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qRgb((x + 97 * n) * 255 / 4000 % 256, (y + 53 * n) * 255 / 3000 % 256, (((x ^ y) + n) & 0x3F) * 4);
    }
    return img;
}

// The box of the card a photo goes into, in thousandths of an inch, and
// the card's resolution.
constexpr int kBoxLeft = 125, kBoxTop = 125, kBoxWidth = 1500, kBoxHeight = 1875;
constexpr double kDotsPerInch = 300.0;

// The anchor's card: the photo's BLOB read, decoded and painted with Qt
// alone.
void qtCard(QSqlQuery& read, int row, QImage& card)
{
    read.bindValue(0, row);
    if (!read.exec() || !read.next())
        return;
    QByteArray bytes = read.value(0).toByteArray();
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in, "JPEG");
    const QSize full = reader.size();
    const double box = kDotsPerInch / 1000.0;
    const QSizeF inBox = QSizeF(full).scaled(QSizeF(kBoxWidth * box, kBoxHeight * box), Qt::KeepAspectRatio);
    // libjpeg's own reductions, 1/2 to 1/8: the smallest not under the box.
    int reduction = 1;
    while (reduction < 8 && full.width() / (reduction * 2) >= inBox.width()
           && full.height() / (reduction * 2) >= inBox.height())
        reduction *= 2;
    reader.setScaledSize(QSize(full.width() / reduction, full.height() / reduction));
    const QImage decoded = reader.read();
    QPainter p(&card);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF at(kBoxLeft * box + (kBoxWidth * box - inBox.width()) / 2,
                     kBoxTop * box + (kBoxHeight * box - inBox.height()) / 2);
    p.drawImage(QRectF(at, inBox), decoded);
}

} // namespace

static void BM_CardWithDatabasePhoto(benchmark::State& state)
{
    QTemporaryDir dir;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(dir.filePath(QStringLiteral("cards.db")));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cards (Photo BLOB)"));
        q.prepare(QStringLiteral("INSERT INTO Cards VALUES (?)"));
        for (int n = 0; n < kPhotos; ++n) {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            photo(n).save(&buffer, "JPEG", 90);
            q.addBindValue(jpeg);
            q.exec();
        }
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

    QImage anchorCard(card.size(), card.format());
    anchorCard.setDotsPerMeterX(card.dotsPerMeterX());
    anchorCard.setDotsPerMeterY(card.dotsPerMeterY());
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("anchor"));
        db.setDatabaseName(dir.filePath(QStringLiteral("cards.db")));
        db.open();
        QSqlQuery read(db);
        read.setForwardOnly(true);
        read.prepare(QStringLiteral("SELECT Photo FROM Cards WHERE rowid = ?"));
        benchAnchor::runPaired(
            state, "qt_read_decode_paint",
            [&](size_t i) {
                // The card's record, then the card drawn from it.
                ok = records->setAbsolutePosition(int32_t(i % kPhotos) + 1) && ok;
                object.draw(context);
            },
            [&](size_t i) { qtCard(read, int(i % kPhotos) + 1, anchorCard); }, benchAnchor::Clock::Wall);
        benchAnchor::setTarget(state, "qt_read_decode_paint", 1.3);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("anchor"));
    if (!ok)
        state.SkipWithError("a card's record could not be reached");
}
// Each photo drawn once by each side: a photo drawn again may come from a
// cache, which a print of a photo per card never finds.
BENCHMARK(BM_CardWithDatabasePhoto)->Unit(benchmark::kMillisecond)->Iterations(kPhotos)->UseManualTime();
