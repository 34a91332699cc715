#pragma once
// The auto-update rule editors of the field format dialogs: one per column
// kind, each offering only the formula codes that suit it, each with the
// every-N line at the bottom that says how often a printing rule fires.
// The host dialog chooses the triggering action and whether the column has
// a rule at all; an editor only shows a rule and reads it back.
#include "data/attributes/clsZDOAutoFieldUpdate.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;
class jFilteredText;
class jSpinText;

// Update for every N record or copy being printed.
class jAutoUpdateSerializeOn : public QWidget {
    Q_OBJECT
public:
    explicit jAutoUpdateSerializeOn(QWidget* parent = nullptr);
    void writeValuesToUI(const clsZDOAutoFieldUpdate* rule);
    void readValuesFromUI(clsZDOAutoFieldUpdate* rule) const;
    void setEnabled(bool enabled);
    void setUpdateDBFrequencyUIVisibility(bool visible);

    QLabel* lblDatabaseUpdateEvery = nullptr;
    jSpinText* jSpinText_UpdateEvery = nullptr;
    QComboBox* cboUpdateOn = nullptr;
    QLabel* lblIsPrinted = nullptr;
};

// What the field format dialogs ask of every editor.
class jAutoUpdateEditor : public QWidget {
    Q_OBJECT
public:
    explicit jAutoUpdateEditor(QWidget* parent = nullptr);
    // Shows a rule (none: nothing happens).
    virtual void writeValuesToUI(const clsZDOAutoFieldUpdate* rule);
    // Writes the formula and its value, then how often, into the rule.
    virtual void readValuesFromUI(clsZDOAutoFieldUpdate* rule) const;
    virtual void setEnabled(bool enabled);
    virtual void setUpdateDBFrequencyUIVisibility(bool visible);

    jAutoUpdateSerializeOn* jAutoUpdateSerializeOn1 = nullptr;

protected:
    // Each editor's own choices.
    virtual void showFormula(const clsZDOAutoFieldUpdate& rule) = 0;
    virtual void readFormula(clsZDOAutoFieldUpdate& rule) const = 0;
    // The editor's rows go above the every-N line.
    QVBoxLayout* rows() const { return m_rows; }

private:
    QVBoxLayout* m_rows = nullptr;
};

class jAutoUpdateBinary : public jAutoUpdateEditor {
    Q_OBJECT
public:
    explicit jAutoUpdateBinary(QWidget* parent = nullptr);
    void setEnabled(bool enabled) override;
    QCheckBox* chkRemoveImage = nullptr;

protected:
    void showFormula(const clsZDOAutoFieldUpdate& rule) override;
    void readFormula(clsZDOAutoFieldUpdate& rule) const override;
};

class jAutoUpdateBoolean : public jAutoUpdateEditor {
    Q_OBJECT
public:
    explicit jAutoUpdateBoolean(QWidget* parent = nullptr);
    void setEnabled(bool enabled) override;
    QRadioButton* optSetTrue = nullptr;
    QRadioButton* optSetFalse = nullptr;

protected:
    void showFormula(const clsZDOAutoFieldUpdate& rule) override;
    void readFormula(clsZDOAutoFieldUpdate& rule) const override;
};

class jAutoUpdateNumeric : public jAutoUpdateEditor {
    Q_OBJECT
public:
    explicit jAutoUpdateNumeric(QWidget* parent = nullptr);
    void writeValuesToUI(const clsZDOAutoFieldUpdate* rule) override;
    void setEnabled(bool enabled) override;
    QRadioButton* optRemoveValue = nullptr;
    QRadioButton* optReplaceValue = nullptr;
    jFilteredText* jftSetValue = nullptr;
    QRadioButton* optIncrementDecrement = nullptr;
    jSpinText* jSpinText_incDecBy = nullptr;

protected:
    void showFormula(const clsZDOAutoFieldUpdate& rule) override;
    void readFormula(clsZDOAutoFieldUpdate& rule) const override;

private:
    void applyOptionRule();
};

class jAutoUpdateText : public jAutoUpdateEditor {
    Q_OBJECT
public:
    explicit jAutoUpdateText(QWidget* parent = nullptr);
    void writeValuesToUI(const clsZDOAutoFieldUpdate* rule) override;
    void setEnabled(bool enabled) override;
    QRadioButton* optRemoveText = nullptr;
    QRadioButton* optReplaceText = nullptr;
    QLineEdit* txtReplacementText = nullptr;
    QRadioButton* optAppendText = nullptr;
    QLineEdit* txtAppendedText = nullptr;

protected:
    void showFormula(const clsZDOAutoFieldUpdate& rule) override;
    void readFormula(clsZDOAutoFieldUpdate& rule) const override;

private:
    void applyOptionRule();
};
