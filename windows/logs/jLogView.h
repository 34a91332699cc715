#pragma once
// The log viewer: the log definitions the user may see, the panels that
// let the viewer narrow the chosen one (date range, location, group, each
// where the definition allows it), Display, Export and Print, the time of
// the last display and the report: its rows a page at a time in a read-only
// grid, with the navigator over its pages and the find box above it. One
// viewer serves one log: person (type 0) or equipment (type 1).
#include "visitor/logs/clsAdminLogDefinition.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QWidget>

class QGroupBox;
class clsLogReportModel;
class jDBFind;
class jDBNavigator;
class jAdminLogDefinitionList;
class jLogCardholderGroups;
class jLogDateRange;
class jLogLocations;
namespace modZDOExport {
struct Column;
}

class jLogView : public QWidget {
    Q_OBJECT
public:
    explicit jLogView(QWidget* parent = nullptr);
    // A column moved or resized a moment ago is kept in its log.
    ~jLogView() override;

    void initializeUI(int32_t cardSourceID, int32_t locationID, int32_t logType, bool allowDetailViewing);
    void updateData(int32_t cardSourceID, int32_t locationID);
    // Builds and shows the report of the selected definition (for one
    // cardholder, or all with an empty ID); false when nothing is shown.
    bool showLog(const QString& cardHolderID);
    // Display: takes the override panels into the definition and shows it.
    void refreshLog();
    // Reads the report on screen again (after entries were written by a
    // command of the window); nothing when no report is shown.
    void reloadShownLog();
    bool getIsDisplayEnabled() const { return cmdDisplayLog->isEnabled(); }
    bool getIsPrintEnabled() const { return cmdPrint->isEnabled(); }
    bool getIsExportEnabled() const { return cmdExport->isEnabled(); }
    bool getIsSelectedLogBuiltIn() const;
    void printDisplayedLog();
    void exportDisplayedLog();
    // Writes the shown report to a file (CSV for ".csv", tab-delimited
    // otherwise), read from the database a batch at a time under a progress
    // dialog whose Cancel stops it; false with the reason shown, or when
    // cancelled. A cancelled or failed export leaves no file behind (an
    // older file at the path stays as it was).
    bool exportDisplayedLogTo(const QString& path);
    // Rows read and written per step of an export.
    static constexpr int kExportBatch = 2000;
    // Rows the printed report reads at a time.
    static constexpr int kPrintPageRows = 1000;
    void createNewLogDefintion();
    void editSelectedLogDefinition();
    void deleteSelectedLogDefinition();
    AdminLogDefinitionPtr selectedDefinition() const { return m_definition; }
    // Keeps the grid's column order and widths in the definition and saves
    // it with the company's record (after the user moved or resized a
    // column of a report with rows; a moment after the last change).
    void saveColumnLayout(bool reportFailure = true);
    clsLogReportModel* reportModel() const { return m_model; }
    // Turns the grid to a page of the report (0-based).
    void showReportPage(int32_t page);
    // Looks for the find box's text in the report from the current row on
    // (direction 0) or back (1), on every page, round from the other end.
    void findInReport(int32_t direction);

    jAdminLogDefinitionList* jAdminLogDefinitionList1 = nullptr;
    QGroupBox* fraDateRange = nullptr;
    QGroupBox* fraLocation = nullptr;
    QGroupBox* fraCardholderGroup = nullptr;
    // Holds the panels under the log list; they scroll there when the tab
    // has not the room for them all, so that the window keeps its size.
    class QScrollArea* scrLogParameters = nullptr;
    jLogDateRange* jLogDateRange1 = nullptr;
    jLogLocations* jLogLocations1 = nullptr;
    jLogCardholderGroups* jLogCardholderGroups1 = nullptr;
    QPushButton* cmdDisplayLog = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    QLabel* lblLastUpdated = nullptr;
    // Above the grid while a report is shown: the navigator over the
    // report's pages at the left, the find box at the right.
    QWidget* fraReportBar = nullptr;
    jDBNavigator* jDBNavigator1 = nullptr;
    jDBFind* jDBFind1 = nullptr;
    QStackedWidget* stkLog = nullptr;
    QTableView* jrsLog = nullptr;
    QWidget* msgNoRecords = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // F3 and Shift+F3 find in the report, as the find box's tips say.
    void keyPressEvent(QKeyEvent* event) override;

signals:
    void viewRecord(int32_t cardSourceID, const QString& cardHolderID);
    void eveRefreshLogMenu();
    // After each batch of an export, with the rows written so far.
    void exportProgress(qint64 rowsWritten);

private:
    void setDefinition(const AdminLogDefinitionPtr& definition);
    void showOverrides();
    void readOverrides();
    void enableCommands(bool enabled);
    void hideGrid();
    // The navigator and the find box for the report just shown.
    void bindReportBar();
    // The column the current row's cell is in: the current one, or the
    // first the grid shows.
    int shownColumnForCursor() const;
    void rowOpened(const QModelIndex& index);
    bool mayView(const clsAdminLogDefinition& definition) const;
    void applyColumnLayout();
    // The report's columns the grid shows, in its order: their places in
    // the report's rows and their names, captions and types.
    void shownColumns(QList<int>& kept, QList<modZDOExport::Column>& columns) const;
    // Saves a layout change still waiting for its moment, into the log it
    // was made in.
    void flushColumnLayout(bool reportFailure = true);

    clsLogReportModel* m_model = nullptr;
    AdminLogDefinitionPtr m_definition;
    int32_t m_cardSourceID = -1;
    int32_t m_locationID = -1;
    int32_t m_logType = 0;
    bool m_allowDetailViewing = true;
    bool m_initialized = false;
    QString m_cardHolderID;
    class QTimer* m_layoutChanged = nullptr;
    bool m_applyingLayout = false;
    // The first match of the running search (its place in the report), and
    // what it looks for.
    qint64 m_findFirst = -1;
    QString m_findText;
    int32_t m_findDirection = 0;
};
