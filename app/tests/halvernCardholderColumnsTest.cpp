// A cardholder group's columns as the desk shows them, on a company file:
// the carrier's report fields on the equipment summary and in the log, and
// the Records tab's grid and form under the group's stored layout.
#include "app/tests/halvernCardholderColumns.h"

namespace {

class CardholderColumnsDesk : public CardholderColumns<HalvernProgram> {
protected:
    static std::function<QStringList(const QString&)> companyRows()
    {
        const QString company = modFilePathsCommon::getAdminDBPath();
        return [company](const QString& sql) {
            const QString text = QString::fromStdString(sqlite3(company, sql));
            return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
        };
    }
};

TEST_F(CardholderColumnsDesk, TheCarriersReportFieldsShowWholeOnTheSummaryAndGoIntoTheLog)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    carrierSummaryShowsTheReportFields(w, companyRows());
}

TEST_F(CardholderColumnsDesk, TheGridShowsTheColumnsTheRecordFormShowsAsTheStoredLayoutSays)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    gridAndFormShowTheLayoutsColumns(w);
}

} // namespace
