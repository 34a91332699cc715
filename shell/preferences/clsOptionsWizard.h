#pragma once
// The choices a user last made in the welcome window and new-document
// wizard. Block "OptionsWizard": StartOption, SampleTableName,
// UseGuidedSetup, MakeDoubleSided, UseDatabase, UseSampleDB, UseExistingDB.
// StartOption: 1 create new, 2 open existing, 3 open recent, 4 view sample;
// a missing StartOption reads as 1 so the window always has a choice.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>

class clsOptionsWizard : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsOptionsWizard"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsWizard"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsOptionsWizard* other);

    int32_t getStartOption() const { return m_startOption; }
    void setStartOption(int32_t v) { m_startOption = v; }
    bool getUseGuidedSetup() const { return m_useGuidedSetup; }
    void setUseGuidedSetup(bool v) { m_useGuidedSetup = v; }
    bool getMakeDoubleSided() const { return m_makeDoubleSided; }
    void setMakeDoubleSided(bool v) { m_makeDoubleSided = v; }
    bool getUseDatabase() const { return m_useDatabase; }
    void setUseDatabase(bool v) { m_useDatabase = v; }
    QString getSampleTableName() const { return m_sampleTableName; }
    void setSampleTableName(const QString& v) { m_sampleTableName = v; }
    bool getUseSampleDB() const { return m_useSampleDB; }
    void setUseSampleDB(bool v) { m_useSampleDB = v; }
    bool getUseExistingDB() const { return m_useExistingDB; }
    void setUseExistingDB(bool v) { m_useExistingDB = v; }

private:
    int32_t m_startOption = 1;
    bool m_useGuidedSetup = true;
    bool m_makeDoubleSided = true;
    bool m_useDatabase = true;
    QString m_sampleTableName;
    bool m_useSampleDB = true;
    bool m_useExistingDB = true;
};
