#pragma once
// The common plan of the date and time editor panels: a standard pattern
// chosen from a list of samples or a custom pattern typed in, the value
// itself or that moment plus or minus an adjustment in a unit, and a
// preview of what the field makes of this moment at every change. The
// panel edits its own working field; the host pushes a field in and pulls
// the working field out.
#include "core/collections/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class jVFSpin;

class jVFMoment : public QWidget {
    Q_OBJECT
public:
    QRadioButton* optStandardFormat = nullptr;
    QGroupBox* fraStandardFormat = nullptr;
    QComboBox* cboFormat = nullptr;
    QRadioButton* optCustomFormat = nullptr;
    QGroupBox* fraCustomFormat = nullptr;
    QLabel* lblCharactertemplate = nullptr;
    QLineEdit* txtCharacterTemplate = nullptr;
    QLabel* lblTemplateNotes = nullptr;
    QGroupBox* fraValue = nullptr;
    QComboBox* cboFormula = nullptr;
    jVFSpin* jSpinText_Adjustment = nullptr;
    QComboBox* cboAdjustmentUnit = nullptr;
    QCheckBox* chkCapitalize = nullptr;
    QLabel* lblPreviewNote = nullptr;
    QLabel* lblPreview = nullptr;

protected:
    struct Texts {
        QStringView standard, custom, customFrame, templateNotes, valueFrame, formula0, formula1, formula2, unit0,
            unit1, unit2, previewNote, designPattern;
    };
    struct Settings {
        int32_t format = 0;
        QString pattern;
        bool capitalize = false;
        int32_t formula = 0;
        int32_t adjustment = 0;
        QString unit;
    };

    jVFMoment(QWidget* parent, const Texts& texts);
    // Builds the lists; the subclass calls it once its own state is made.
    void initialize();

    virtual QStringList patterns() const = 0;
    virtual QStringList unitCodes() const = 0;
    // The pattern's sample for this moment, without adjustment or capitals.
    virtual QString sample(const QString& pattern) const = 0;
    virtual Settings fieldSettings() const = 0;
    virtual void setFieldSettings(const Settings& settings) = 0;
    virtual QString previewText() const = 0;
    virtual bool usesCapitals() const = 0;

    void writeValuesToUI(const Settings& settings);
    // The controls over the given settings (a unit without selection and a
    // formula without selection keep theirs).
    Settings readValuesFromUI(Settings settings) const;
    void updatePreview();

private:
    void fillFormatList();
    void selectFormatByPattern(const QString& pattern);
    QString getFormatPattern(int32_t index) const;
    void applyFormatChoice(bool custom);
    void showAdjustmentControls(int32_t formula);
    void selectAdjustmentUnit(const QString& unit);

    std::shared_ptr<clsEventQueue> m_queue = std::make_shared<clsEventQueue>();
    QButtonGroup* m_options = nullptr;
};

class clsVFDate;
class clsVFTime;

class jVFDate : public jVFMoment {
    Q_OBJECT
public:
    explicit jVFDate(QWidget* parent = nullptr);
    // The working field takes the field's settings; nullptr changes nothing.
    void setVFDate(const clsVFDate* field);
    // The working field itself, with the controls read into it.
    std::shared_ptr<clsVFDate> getVFDate();

protected:
    QStringList patterns() const override;
    QStringList unitCodes() const override;
    QString sample(const QString& pattern) const override;
    Settings fieldSettings() const override;
    void setFieldSettings(const Settings& settings) override;
    QString previewText() const override;
    bool usesCapitals() const override { return true; }

private:
    std::shared_ptr<clsVFDate> m_field;
};

// The time field has no capitals: its panel hides that box.
class jVFTime : public jVFMoment {
    Q_OBJECT
public:
    explicit jVFTime(QWidget* parent = nullptr);
    void setVFTime(const clsVFTime* field);
    std::shared_ptr<clsVFTime> getVFTime();

protected:
    QStringList patterns() const override;
    QStringList unitCodes() const override;
    QString sample(const QString& pattern) const override;
    Settings fieldSettings() const override;
    void setFieldSettings(const Settings& settings) override;
    QString previewText() const override;
    bool usesCapitals() const override { return false; }

private:
    std::shared_ptr<clsVFTime> m_field;
};
