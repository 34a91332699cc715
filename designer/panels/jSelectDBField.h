#pragma once
// Where a database-linked object takes its data from: one column of the
// document's data source (its field tag "<<name>>"), or a text composed of
// typed text, field tags, special-character tags and folder paths. In the
// composed text a tag is one unit: a selection touching one widens over
// it, Backspace and Delete remove it whole. When the data source cannot
// supply fields, a banner with the reason and a way to Database Source
// takes the place of the controls and databaseError tells the host.
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <memory>

class QLabel;
class jDBErrorMessage;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class clsDocument;
class clsEventQueue;
class jRichTextBox;

class jSelectDBField : public QWidget {
    Q_OBJECT
public:
    explicit jSelectDBField(QWidget* parent = nullptr);
    ~jSelectDBField() override;

    // Category 0 offers text columns, 1 picture columns (image data or path).
    void setControlData(const std::shared_ptr<clsDocument>& document, int32_t category, const QString& text);
    QString getDBText() const;
    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    // 0 single field, 1 multiple fields.
    int32_t getFieldSource() const;
    void setFieldSource(int32_t source);
    bool getShowOptions() const { return m_showOptions; }
    void setSpecialCharactersAllowed(bool allowed);
    bool getSpecialCharactersAllowed() const { return m_specialCharacters; }
    void setFolderPathAllowed(bool allowed);
    bool getFolderPathAllowed() const { return m_folderPath; }
    // What the data is called in the two options ("data" when blank).
    void setSingleFieldCaption(const QString& caption);
    void setMultipleFieldsCaption(const QString& caption);
    void refreshUI();
    // Replaces the selection of the composed text.
    void insertText(const QString& text);

    // The columns of the document's data source that a category offers,
    // in the record view's order.
    static QStringList columnNames(const std::shared_ptr<clsDocument>& document, int32_t category);

    QRadioButton* optSingle = nullptr;
    QRadioButton* optMultiple = nullptr;
    QStackedWidget* fraFieldSource = nullptr;
    QLabel* lblFields = nullptr;
    QListWidget* lstFields = nullptr;
    QPushButton* jDataSourceLabel = nullptr;
    jRichTextBox* rtbDBText = nullptr;
    QPushButton* cmdInsertField = nullptr;
    QPushButton* cmdSpecialCharacter = nullptr;
    QPushButton* cmdFolderPath = nullptr;
    jDBErrorMessage* jDBErrorMessage1 = nullptr;
    QWidget* fraUI = nullptr;

signals:
    void databaseError(bool errorOccurred);
    // The document's data source may have changed through one of the links.
    void dbSourceChanged();

private:
    void fillFieldList();
    QString selectedName() const;
    void selectName(const QString& name);
    void insertField();
    void changeDataSource();
    void widenSelectionOverTags();
    void onKeyDown(int16_t& keyCode, int16_t& shift);

    std::shared_ptr<clsDocument> m_document;
    int32_t m_category = 0;
    bool m_showOptions = true;
    bool m_specialCharacters = false;
    bool m_folderPath = false;
    QString m_singleCaption;
    QString m_multipleCaption;
    std::shared_ptr<clsEventQueue> m_queue;
};
