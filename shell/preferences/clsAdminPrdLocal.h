#pragma once
// The preference record of one location, shared by the workstations
// assigned to it: last login and cardholder group, language, working
// folder, undo levels, picture resolution, acquisition device, and five
// nested option records (front desk, signature pad, image attributes, shown
// windows, weekend days). Block "AdminPrdLocal".
//
// The record owns its nested records for its whole life: getters hand out
// the held objects and every setter, and assignObject, copies values into
// them, so an object handed out earlier is always the one that is saved.
// The image attributes and the calendar belong to later layers; until they
// register their classes the record keeps their blocks unchanged.
#include "shell/preferences/infPreferenceEditing.h"
#include "core/taggedtext/infPersistent.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/preferences/clsOptionsSignaturePad.h"
#include "shell/preferences/infPreferenceSources.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsAdminPrdLocal : public infPersistent,
                         public infLocalPreferenceSource,
                         public infLocalPreferenceEditing {
public:
    // The user's documents folder, or home: where files are looked for
    // before a folder is chosen.
    static QString defaultWorkingDirectory();
    clsAdminPrdLocal();

    QString className() const override { return QStringLiteral("clsAdminPrdLocal"); }
    QString getSaveTag() const override { return QStringLiteral("AdminPrdLocal"); }
    QString writeObject() const override;
    // Reads every item, present or not (a missing one gives its reading
    // default); nested records read their own blocks in place.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsAdminPrdLocal* other);

    void setLastLoginID(int32_t v) { m_lastLoginID = v; }
    int32_t getLastLoginID() const { return m_lastLoginID; }
    void setLastCardSourceID(int32_t v) { m_lastCardSourceID = v; }
    int32_t getLastCardSourceID() const { return m_lastCardSourceID; }
    // 0 English, 1 French, 2 Spanish, 3 Dutch, 4 Hindi; stored unchecked.
    void setL10Language(int32_t v) override { m_l10Language = v; }
    int32_t getL10Language() const override { return m_l10Language; }
    void setShowLanguageOption(bool v) override { m_showLanguageOption = v; }
    bool getShowLanguageOption() const override { return m_showLanguageOption; }
    // A folder that does not exist, or a blank text, becomes the program's folder.
    void setWorkingDirectory(const QString& path);
    QString getWorkingDirectory() const { return m_workingDirectory; }
    // Clamped to 1..25.
    void setUndoRedoLevel(int32_t v) override;
    int32_t getUndoRedoLevel() const override { return m_undoRedoLevel; }
    void setAcquisitionDevice(const QString& v) { m_acquisitionDevice = v; }
    QString getAcquisitionDevice() const { return m_acquisitionDevice; }
    void setSaveAsDPI(int32_t v) { m_saveAsDPI = v; }
    int32_t getSaveAsDPI() const override { return m_saveAsDPI; }

    // Nested records: nullptr given copies the values of a new record.
    void setOptionsHVLocal(const clsOptionsHVLocal* v);
    std::shared_ptr<clsOptionsHVLocal> getOptionsHVLocal() const { return m_optionsHVLocal; }
    void setOptionsSignaturePad(const clsOptionsSignaturePad* v);
    std::shared_ptr<clsOptionsSignaturePad> getOptionsSignaturePad() const { return m_optionsSignaturePad; }
    void setImageAttributes(const infPersistent* v);
    PersistentPtr getImageAttributes() const { return m_imageAttributes; }
    void setOptionsShowDialogs(const clsOptionsDialogs* v);
    std::shared_ptr<clsOptionsDialogs> getOptionsShowDialogs() const { return m_optionsShowDialogs; }
    void setOptionsCalendar(const infPersistent* v);
    PersistentPtr getOptionsCalendar() const { return m_optionsCalendar; }

private:
    int32_t m_lastLoginID = 0;
    int32_t m_lastCardSourceID = 0;
    int32_t m_l10Language = 0;
    bool m_showLanguageOption = true;
    QString m_workingDirectory;
    int32_t m_undoRedoLevel = 10;
    QString m_acquisitionDevice;
    int32_t m_saveAsDPI = 72;
    std::shared_ptr<clsOptionsHVLocal> m_optionsHVLocal;
    std::shared_ptr<clsOptionsSignaturePad> m_optionsSignaturePad;
    PersistentPtr m_imageAttributes;
    std::shared_ptr<clsOptionsDialogs> m_optionsShowDialogs;
    PersistentPtr m_optionsCalendar;
};

using AdminPrdLocalPtr = std::shared_ptr<clsAdminPrdLocal>;
