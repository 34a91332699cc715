#pragma once
// The banner that tells why a document's data source cannot serve a field,
// titled "Database Error", with the way out: its "Database Source..."
// button opens the Database Source dialog for the document (which checks
// the user's right itself). dbSourceChanged follows when that dialog
// reports a change.
#include <QWidget>
#include <memory>

class clsDocument;
class jMessage;

class jDBErrorMessage : public QWidget {
    Q_OBJECT
public:
    explicit jDBErrorMessage(QWidget* parent = nullptr);

    // The title stays "Database Error".
    void setDBErrorMessage(const QString& message);
    void enableDBSetupButton(bool enable);
    // No document keeps the one given before.
    void initializeDBErrorMessage(std::shared_ptr<clsDocument> document);

    jMessage* jMessage1 = nullptr;

signals:
    void dbSourceChanged();

private:
    void jMessage1_buttonClicked();

    std::shared_ptr<clsDocument> m_document;
};
