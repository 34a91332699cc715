#pragma once
// The dialogs that insert or edit one variable field of a composite text:
// "Date Field", "Time Field", "Serial Number Field" and "Fill In Field".
// Each works on a copy of the caller's descriptor (a new one with a unique
// name when none is given, handed back at once), checks the name against
// the text's other fields, and on Insert ("Update" when editing) stores
// the name and the editor's field in its copy; the launcher copies it
// back only then.
#include "core/collections/clsItemDescList.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class jVFDate;
class jVFFillIn;
class jVFSerialNumber;
class jVFTime;

class frmVFBase : public QDialog {
    Q_OBJECT
public:
    // Takes the list and the descriptor; either may come back made new.
    void initialize(ItemDescListPtr& list, ItemDescPtr& descriptor);
    ItemDescPtr getVFDesc() const { return m_desc; }
    bool getExitStatus() const { return m_exitStatus; }

    QLabel* lblFieldName = nullptr;
    QLineEdit* txtFieldName = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdInsert_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    frmVFBase(QWidget* parent, const char* name, QStringView title, QStringView nameCaption, int32_t kind);
    // Places the kind's editor between the name and the buttons.
    void setEditor(QWidget* editor);
    virtual void writeValuesToUI(const clsItemDesc& desc) = 0;
    // The editor's field (after reading its controls).
    virtual PersistentPtr editedField() = 0;
    virtual QString typedName() const;
    virtual bool extraCheck() { return true; }
    virtual void focusName();
    bool isInputValid();
    QString location(const char* procedure) const;

    ItemDescListPtr m_list;
    ItemDescPtr m_desc = std::make_shared<clsItemDesc>();

private:
    class QVBoxLayout* m_layout = nullptr;
    int32_t m_kind;
    bool m_exitStatus = false;
};

class frmVFDate : public frmVFBase {
    Q_OBJECT
public:
    explicit frmVFDate(QWidget* parent = nullptr);
    jVFDate* jVFDate1 = nullptr;

protected:
    void writeValuesToUI(const clsItemDesc& desc) override;
    PersistentPtr editedField() override;
};

class frmVFTime : public frmVFBase {
    Q_OBJECT
public:
    explicit frmVFTime(QWidget* parent = nullptr);
    jVFTime* jVFTime1 = nullptr;

protected:
    void writeValuesToUI(const clsItemDesc& desc) override;
    PersistentPtr editedField() override;
};

class frmVFSerialNumber : public frmVFBase {
    Q_OBJECT
public:
    explicit frmVFSerialNumber(QWidget* parent = nullptr);
    jVFSerialNumber* jVFSerialNumber1 = nullptr;

protected:
    void writeValuesToUI(const clsItemDesc& desc) override;
    PersistentPtr editedField() override;
    bool extraCheck() override;
};

// The fill-in field's own name is its descriptor's name: the editor shows
// and edits it, and Insert stores it untrimmed as the descriptor's name.
class frmVFFillIn : public frmVFBase {
    Q_OBJECT
public:
    explicit frmVFFillIn(QWidget* parent = nullptr);
    jVFFillIn* jVFFillIn1 = nullptr;

protected:
    void writeValuesToUI(const clsItemDesc& desc) override;
    PersistentPtr editedField() override;
    QString typedName() const override;
    void focusName() override;
};
