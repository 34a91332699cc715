#pragma once
// The wizard's page for a database that is already set up: the kind of
// source (an SQLite file, a text file, a PostgreSQL server), where it is,
// and the table the design reads. It hands out a data session on that
// source; a server password is asked when the session connects and is
// never kept in the session's stored text.
#include <QWidget>
#include <memory>

class clsZDOAddress;
class clsZDOSession;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class jWizardDataSource : public QWidget {
    Q_OBJECT
public:
    // The kinds offered, by data-source code.
    enum Kind { SQLiteFile = 1, TextFile = 3, Server = 10 };

    explicit jWizardDataSource(QWidget* parent = nullptr);

    // Starts from the session's address and linked table. A file source
    // that can be read at once has its tables listed, so the table box
    // offers only what the file holds: a remembered table the file lacks
    // gives way to the file's first one.
    void initializeZDOSession(clsZDOSession& session);
    // A new session on the entered source with the chosen table linked.
    std::shared_ptr<clsZDOSession> readZDOSession() const;
    QString readLinkedTable() const;
    // Connects and checks that the chosen table is there; a message says
    // what is missing.
    bool isUserInputValid();
    // The same check without a message.
    bool isUserInputComplete() const;

    QComboBox* cboDatabaseType = nullptr;
    QLabel* lblFilePath = nullptr;
    QLineEdit* txtFilePath = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* lblServer = nullptr;
    QLineEdit* txtServer = nullptr;
    QLabel* lblPort = nullptr;
    QLineEdit* txtPort = nullptr;
    QLabel* lblDatabase = nullptr;
    QLineEdit* txtDatabase = nullptr;
    QLabel* lblUserName = nullptr;
    QLineEdit* txtUserName = nullptr;
    QComboBox* cboTable = nullptr;
    QPushButton* cmdConnect = nullptr;

public slots:
    void cmdBrowse_Click();
    // Fills the table list from the source; false when it cannot be reached.
    // A typed name the source does not hold is told and kept in the box.
    bool cmdConnect_Click();

private:
    enum class Listing { Unreachable, Listed, TypedNameMissing };
    // Connects and fills the table list with the source's tables and views,
    // keeping the name in the box where the source holds it.
    Listing listTables();
    // The message for a listing that did not succeed; nothing otherwise.
    void tellListing(Listing listing) const;
    int kind() const;
    std::shared_ptr<clsZDOAddress> readAddress() const;
    void refreshControls();
    // Puts a name into the table box that the user did not type.
    void showTable(const QString& table);

    // The name the program last put into the table box (the last design's
    // table, or one of the source's own): a name the source lacks is told
    // only when it is another, one the user entered.
    QString m_shownTable;
};
