// The record list's column widths in Database Setup: a width the user drags
// with the mouse is kept in the design's record view once the button is
// up; widths the list sets itself (a picture column made as wide as its
// "Binary Data" caption when the records show) are not the user's and
// leave the design unchanged.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/headlessProgram.h"
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "records/editor/jDBEditor.h"
#include "records/list/clsRecordPageModel.h"
#include "records/source/frmDBSetup.h"
#include "texts/clsRecordingMessageBox.h"

#include <QHeaderView>
#include <QImage>
#include <QBuffer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RecordListColumnWidths : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("people.db"));
        QImage photo(40, 50, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Photo BLOB)")));
            q.prepare(QStringLiteral("INSERT INTO People (Name, Photo) VALUES (?, ?)"));
            for (const char* name : {"Ada", "Alan"}) {
                q.addBindValue(QString::fromLatin1(name));
                q.addBindValue(png);
                ASSERT_TRUE(q.exec());
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        modMessageBox::recorder().clear();
        headlessProgram::chooseRecordView(1);
        main->show();
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
        document = w->getDocumentData();
        clsZDOSession* session = document->getZDOSession().get();
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(path);
        session->getCommand()->setLinkedTable(QStringLiteral("People"));
        session->synchronize(false);
    }
    void TearDown() override
    {
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::No);
        DesignerWindowFixture::TearDown();
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<clsDocument> document;
};

TEST_F(RecordListColumnWidths, OnlyAWidthTheUserDragsIsKeptAndOnceTheButtonIsUp)
{
    inDatabaseSetupWindow([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        ASSERT_EQ(editor->getRecordViewMode(), 1);
        QTableView* list = editor->jRecordList1;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return list->model() && list->model()->rowCount() == 2; }, kWaitForDefaultMs));
        QApplication::processEvents();
        // The list widened the picture column to its caption on its own.
        EXPECT_FALSE(editor->isRecordViewChanged());

        QHeaderView* header = list->horizontalHeader();
        const int name = clsRecordPageModel::kFirstDataColumn + 1;
        ASSERT_FALSE(header->isSectionHidden(name));
        const int before = header->sectionSize(name);
        // The divider at the right edge of the Name heading, dragged 60
        // pixels to the right.
        const int edge = header->sectionViewportPosition(name) + before - 1;
        const QPoint from(edge, header->height() / 2);
        QWidget* port = header->viewport();
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 6; ++step) {
            QMouseEvent move(QEvent::MouseMove, from + QPoint(10 * step, 0), port->mapToGlobal(from + QPoint(10 * step, 0)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(port, &move);
        }
        ASSERT_GT(header->sectionSize(name), before) << "the drag resized nothing";
        EXPECT_FALSE(editor->isRecordViewChanged()) << "kept while the button is still down";
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, from + QPoint(60, 0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isRecordViewChanged(); }, kWaitForDefaultMs));
        const auto* view = dynamic_cast<const clsZDORecordView*>(document->getZDOSession()->getRecordView());
        ASSERT_TRUE(view);
        const auto attributes = view->getColumnAttributes(QStringLiteral("Name"));
        ASSERT_TRUE(attributes);
        EXPECT_NEAR(attributes->getFlexGridColumnWidth(), header->sectionSize(name) * 1440 / list->logicalDpiX(), 15);
    });
}

} // namespace
