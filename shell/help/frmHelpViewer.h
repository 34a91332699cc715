#pragma once
// The help window: our HTML help pages in a text browser, with contents,
// keyword index and a full-text search over the pages of the help folder.
#include <QDialog>
#include <QString>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextBrowser;
class QWidget;

class frmHelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmHelpViewer(const QString& helpFolder, QWidget* owner = nullptr);

    QString helpFolder() const { return m_folder; }
    // Shows a page of the help folder ("file.html" or "file.html#anchor");
    // False, leaving the window as it was, when the file does not exist.
    bool showPage(const QString& page);
    // The page shown now, relative to the help folder, with its anchor.
    QString currentPage() const;
    // Shows the search panel with the focus in the search box.
    void showSearch();
    // The pages (file names) whose text holds every word of the query.
    QStringList searchPages(const QString& query) const;

    QTextBrowser* txtHelp = nullptr;
    QPushButton* cmdContents = nullptr;
    QPushButton* cmdIndex = nullptr;
    QPushButton* cmdBack = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QListWidget* lstSearchResults = nullptr;

public slots:
    void cmdContents_Click();
    void cmdIndex_Click();
    void cmdBack_Click();
    void cmdSearch_Click();
    void lstSearchResults_ItemActivated(QListWidgetItem* item);

private:
    QString m_folder;
    QWidget* m_searchPanel = nullptr;
};
