#pragma once
// Where a database-linked object takes its data from: one column of the
// document's data source (its field tag "<<name>>"), or a text composed of
// typed text, field tags, special-character tags and folder paths. When
// the data source cannot supply fields, a message takes the place of the
// controls and databaseError tells the host.
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class clsDocument;
class clsEventQueue;

class jSelectDBField : public QWidget {
    Q_OBJECT
public:
    explicit jSelectDBField(QWidget* parent = nullptr);
    ~jSelectDBField() override;

    // Category 0 offers text columns, 1 picture columns (image data or path).
    void setControlData(const std::shared_ptr<clsDocument>& document, int32_t category, const QString& text);
    QString getDBText() const;
    // 0 single field, 1 multiple fields.
    int32_t getFieldSource() const;
    void setFieldSource(int32_t source);
    void setSpecialCharactersAllowed(bool allowed);
    void setFolderPathAllowed(bool allowed);
    void refreshUI();
    void insertText(const QString& text);

    QRadioButton* optSingle = nullptr;
    QRadioButton* optMultiple = nullptr;
    QStackedWidget* fraFieldSource = nullptr;
    QLabel* lblFields = nullptr;
    QListWidget* lstFields = nullptr;
    QPlainTextEdit* rtbDBText = nullptr;
    QPushButton* cmdSpecialCharacter = nullptr;
    QPushButton* cmdFolderPath = nullptr;
    QLabel* lblDBError = nullptr;
    QWidget* fraUI = nullptr;

signals:
    void databaseError(bool errorOccurred);

private:
    void fillFieldList();
    QString selectedName() const;

    std::shared_ptr<clsDocument> m_document;
    int32_t m_category = 0;
    std::shared_ptr<clsEventQueue> m_queue;
};
