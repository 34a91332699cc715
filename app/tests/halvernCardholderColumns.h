#pragma once
// What the desk shows of a cardholder group's columns, on whichever engine
// holds the open company: the group "Contractors" over contractors.db,
// whose stored layout hides Trade and shows Company right after the ID,
// and whose report fields are its FirstName, LastName and Company columns
// under the company's captions. The scenarios run in a desk fixture (Desk)
// that has opened the company; rows answers a query on the company, each
// row's values joined by "|".
#include "app/tests/halvernTestSupport.h"

#include "data/session/clsZDORecordView.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "records/editor/jRecordView.h"
#include "records/forms/jRecordItem.h"
#include "records/list/clsRecordPageModel.h"
#include "visitor/rules/clsAdminResEquipment.h"
#include "windows/equipment/jEquipmentTrackList.h"
#include "windows/equipment/jEquipmentTracker.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

template <class Desk>
class CardholderColumns : public Desk {
protected:
    void TearDown() override
    {
        modFirstUseDialogs::setWanted(true);
        Desk::TearDown();
    }

    // The desk at the Lobby with the group Contractors chosen and a laptop
    // to lend. Returns the group's ID.
    int32_t setUpContractorsDesk(frmHalvern* w)
    {
        QString error;
        const int32_t lobby = modCompanyResources::addLocation(QStringLiteral("Lobby"), error);
        EXPECT_GT(lobby, 0) << error.toStdString();
        const QString file = this->appData() + QStringLiteral("/contractors.db");
        Desk::runSql(file, {QStringLiteral("CREATE TABLE Contractors (CardID TEXT PRIMARY KEY, FirstName TEXT, "
                                           "LastName TEXT, Company TEXT, Trade TEXT)"),
                            QStringLiteral("INSERT INTO Contractors VALUES ('C-7', 'Cleo', 'Tran', 'Acme Wiring', "
                                           "'Electrician')")});
        clsPGKeyFields keys;
        keys.setKeyField(clsPGKeyFields::ID, QStringLiteral("CardID"));
        clsReportFields report;
        report.setField(1, QStringLiteral("FirstName"));
        report.setField(2, QStringLiteral("LastName"));
        report.setField(3, QStringLiteral("Company"));
        const int32_t group = modCompanyResources::addCardholderGroup(
            QStringLiteral("Contractors"), clsCardholderGroupBinding::writeContents(keys, clsLookupSettings(), &report),
            contractorsDocument(file), error);
        EXPECT_GT(group, 0) << error.toStdString();
        clsAdminResEquipment laptop;
        laptop.assetID = QStringLiteral("L-1");
        laptop.name = QStringLiteral("Laptop");
        laptop.locationID = lobby;
        laptop.loanPeriod = 3;
        EXPECT_TRUE(modVisitorStores::resources()->addEquipment(laptop))
            << modVisitorStores::resources()->lastError().toStdString();
        EXPECT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(lobby));
        w->reloadUI();
        EXPECT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
        w->cboCardSource->setCurrentIndex(w->cboCardSource->findData(group));
        emit w->cboCardSource->activated(w->cboCardSource->currentIndex());
        // Shown as a receptionist sees it, without the first day's dialogs.
        modFirstUseDialogs::setWanted(false);
        w->resize(1024, 700);
        w->show();
        return group;
    }

    // The laptop lent to C-7, whose ID is typed in lower case: the summary
    // shows each of the carrier's report fields whole under its caption
    // before Check Out, and the log keeps the same values.
    void carrierSummaryShowsTheReportFields(frmHalvern* w, const std::function<QStringList(const QString&)>& rows)
    {
        setUpContractorsDesk(w);
        w->selectTab(frmHalvern::EquipmentInOut);
        jEquipmentTracker* t = w->jEquipmentTracker1;
        ASSERT_TRUE(t);
        QTest::keyClicks(t->jEquipmentTrackList1->txtAssetID, QStringLiteral("L-1"));
        QTest::keyClick(t->jEquipmentTrackList1->txtAssetID, Qt::Key_Return);
        ASSERT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 1);
        QTest::mouseClick(t->cmdNext, Qt::LeftButton);
        QTest::keyClicks(t->txtKeyFieldValueScan, QStringLiteral("c-7"));
        QTest::keyClick(t->txtKeyFieldValueScan, Qt::Key_Return);
        ASSERT_EQ(t->getPage(), jEquipmentTracker::SummaryPage);
        QApplication::processEvents();
        const std::pair<const char*, const char*> fields[] = {
            {"First Name", "Cleo"}, {"Last Name", "Tran"}, {"Company", "Acme Wiring"}};
        for (size_t k = 0; k < std::size(fields); ++k) {
            SCOPED_TRACE(fields[k].first);
            EXPECT_EQ(t->lblFieldName[k]->text(), QString::fromLatin1(fields[k].first));
            QLabel* value = t->lblFieldData[k];
            EXPECT_EQ(value->text(), QString::fromLatin1(fields[k].second));
            EXPECT_TRUE(value->isVisible());
            EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance(value->text()))
                << "the value is cut or not in sight";
        }
        QTest::mouseClick(t->cmdCheckOut, Qt::LeftButton);
        EXPECT_EQ(t->lblOutcome->text(), QStringLiteral("Equipment Check Out Successful"));
        EXPECT_EQ(rows(QStringLiteral("SELECT CardHolderID, RF1, RF2, RF3 FROM logPerson WHERE ActionID = 10")),
                  QStringList{QStringLiteral("C-7|Cleo|Tran|Acme Wiring")});
    }

    // The Records tab: the grid shows the columns the record form shows,
    // in the same order, as the group's stored layout says (Trade hidden
    // in both, Company after the ID); the form shows the current record.
    void gridAndFormShowTheLayoutsColumns(frmHalvern* w)
    {
        setUpContractorsDesk(w);
        w->selectTab(frmHalvern::PersonRecords);
        QApplication::processEvents();
        jDBEditor* editor = w->edtRecords;
        ASSERT_TRUE(editor && editor->table() && editor->table()->isOpen());
        const QStringList expected{QStringLiteral("CardID"), QStringLiteral("Company"), QStringLiteral("FirstName"),
                                   QStringLiteral("LastName")};
        // The grid's headers as they stand from left to right.
        QStringList grid;
        const QHeaderView* header = editor->jRecordList1->horizontalHeader();
        for (int v = clsRecordPageModel::kFirstDataColumn; v < header->count(); ++v)
            if (const int logical = header->logicalIndex(v); !header->isSectionHidden(logical))
                grid << editor->jRecordList1->model()->headerData(logical, Qt::Horizontal).toString();
        EXPECT_EQ(grid.join(u' ').toStdString(), expected.join(u' ').toStdString());
        // The form's fields as they stand from top to bottom.
        const jRecordView* form = editor->jRecordData1->jrvRecordsControl;
        ASSERT_TRUE(form->isVisible());
        std::vector<std::pair<int, QString>> shown;
        for (const QString& column : editor->table()->columns()) {
            const jRecordItem* item = form->item(column);
            ASSERT_TRUE(item) << column.toStdString();
            if (item->lblFieldName->isVisibleTo(form))
                shown.push_back({item->lblFieldName->mapTo(form, QPoint()).y(), column});
        }
        std::stable_sort(shown.begin(), shown.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList fields;
        for (const auto& field : shown)
            fields << field.second;
        EXPECT_EQ(fields.join(u' ').toStdString(), expected.join(u' ').toStdString());
    }

private:
    // The group's badge design over the table Contractors, with the layout
    // stored in its record view.
    static QByteArray contractorsDocument(const QString& file)
    {
        clsDocument document;
        const auto session = document.getZDOSession();
        EXPECT_TRUE(session->readObject(
            QStringLiteral("<ZDOSession><Address><DBType>10</DBType>\r\n<ConnectionSettings>Provider=SQLite;Data "
                           "Source=%1</ConnectionSettings>\r\n</Address>\r\n<Command><CommandType>0</CommandType>\r\n"
                           "<CommandString>Contractors</CommandString>\r\n</Command>\r\n</ZDOSession>\r\n")
                .arg(file)));
        EXPECT_TRUE(session->synchronize(true)) << session->readErrorMessage().toStdString();
        auto* view = dynamic_cast<clsZDORecordView*>(session->getRecordView());
        EXPECT_TRUE(view);
        if (!view)
            return {};
        const auto trade = view->getColumnAttributes(QStringLiteral("Trade"));
        EXPECT_TRUE(trade);
        if (trade)
            trade->setIsVisible(false);
        EXPECT_TRUE(view->repositionColumnByName(QStringLiteral("Company"), 2));
        QString error;
        const QByteArray bytes = clsCardholderGroupBinding::writeBadgeDocument(document, error);
        EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
        return bytes;
    }
};
