#pragma once
// The kind chooser: the six kinds of data a text or barcode can carry
// (modDataSource numbering) with the chosen kind's description under it
// (kept hidden: no host shows it).
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;

class jDataSource : public QWidget {
    Q_OBJECT
public:
    explicit jDataSource(QWidget* parent = nullptr);
    // The selected kind; 0 when nothing is selected.
    int32_t getDataSource() const;
    // Selects the kind; an unknown kind leaves the selection (the first
    // entry when there is none).
    void setDataSource(int32_t kind);
    QList<QWidget*> getControls() const { return findChildren<QWidget*>(); }

    QComboBox* cboDataSource = nullptr;
    QLabel* lblDescription = nullptr;

signals:
    void dataSourceChanged(int32_t kind);

private:
    bool m_showDescription = false;
};

class QLineEdit;
class jVFSpin;
class clsVFFillIn;
class infFillInField;

// The fill-in field editor: the field's name and how often the operator is
// asked. It edits the very field it is given.
class jVFFillIn : public QWidget {
    Q_OBJECT
public:
    explicit jVFFillIn(QWidget* parent = nullptr);
    // Keeps the field itself (not a copy) and shows it; nullptr keeps null.
    void setVFFillIn(std::shared_ptr<infFillInField> field);
    // Reads name, frequency and unit into the held field and returns it.
    std::shared_ptr<infFillInField> getVFFillIn();
    // The name is given (or the user continues without) and no other of
    // the fields bears it (never overridable).
    bool proceedWithData(const QList<std::shared_ptr<infFillInField>>& fields, bool editMode,
                         const QString& previousName);
    void setDataFormat(int32_t format) { m_dataFormat = format; }
    int32_t getDataFormat() const { return m_dataFormat; }
    QList<QWidget*> getControls() const { return findChildren<QWidget*>(); }

    QLabel* lblFieldName = nullptr;
    QLineEdit* txtFieldName = nullptr;
    QLabel* lblPromptFrequency = nullptr;
    jVFSpin* jSpinText_AskEvery = nullptr;
    QComboBox* cboSerializeOn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool doesUserDataExist(const QList<std::shared_ptr<infFillInField>>& fields, bool editMode,
                           const QString& previousName);

    std::shared_ptr<infFillInField> m_field;
    int32_t m_dataFormat = 0;
};
