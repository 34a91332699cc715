#pragma once
// The preference record of one user account: the design documents opened
// last, a few choices the designer remembers, and ten nested option records
// (barcode, wizard, favourite symbols, last symbol, grid, drawing,
// templates, database, printer, history columns). Block "AdminPrdUser".
//
// The record owns its nested records for its whole life: getters hand out
// the held objects and every setter, and assignObject, copies values into
// them, so an object handed out earlier is always the one that is saved.
// The favourite symbols and the history columns belong to later layers;
// until they register their classes the record keeps their blocks unchanged.
#include "shell/preferences/infPreferenceEditing.h"
#include "core/taggedtext/infPersistent.h"
#include "shell/preferences/clsFontSymbol.h"
#include "shell/preferences/clsOptionsBarcode.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/preferences/clsOptionsDesign.h"
#include "shell/preferences/clsOptionsGrid.h"
#include "shell/preferences/clsOptionsPrinter.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/preferences/clsOptionsWizard.h"
#include "shell/preferences/infPreferenceSources.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class clsAdminPrdUser : public infPersistent,
                        public infUserPreferenceSource,
                        public infUserPreferenceEditing {
public:
    clsAdminPrdUser();

    QString className() const override { return QStringLiteral("clsAdminPrdUser"); }
    QString getSaveTag() const override { return QStringLiteral("AdminPrdUser"); }
    QString writeObject() const override;
    // Reads every item, present or not (a missing one gives its reading
    // default); nested records read their own blocks in place.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsAdminPrdUser* other);

    // Full paths of design documents, newest first.
    const QStringList& getRecentFiles() const { return m_recentFiles; }
    // nullptr leaves the list as it is.
    void setRecentFiles(const QStringList* files);
    // Only ".kvq" paths (any case); an equal path (any case) moves to the
    // front in the given case; the list keeps three.
    void addFileToRecentFiles(const QString& path);
    // The path leaves the list (letter case aside); the others keep their order.
    void removeFileFromRecentFiles(const QString& path);
    void clearRecentFiles() { m_recentFiles.clear(); }

    void setUseWYSIWYG(bool v) override { m_useWYSIWYG = v; }
    bool getUseWYSIWYG() const override { return m_useWYSIWYG; }
    // 1 live data view, 0 design view.
    void setDrawMode(int32_t v) { m_drawMode = v; }
    int32_t getDrawMode() const override { return m_drawMode; }
    void setImageSourceChoice(int32_t v) { m_imageSourceChoice = v; }
    int32_t getImageSourceChoice() const { return m_imageSourceChoice; }
    void setDataSourceChoice(int32_t v) { m_dataSourceChoice = v; }
    int32_t getDataSourceChoice() const { return m_dataSourceChoice; }
    void setTextStyle(int32_t v) { m_textStyle = v; }
    int32_t getTextStyle() const { return m_textStyle; }
    void setFitToBox(bool v) { m_fitToBox = v; }
    bool getFitToBox() const { return m_fitToBox; }

    // Nested records: nullptr given copies the values of a new record.
    void setOptionsBarcode(const clsOptionsBarcode* v);
    std::shared_ptr<clsOptionsBarcode> getOptionsBarcode() const override { return m_optionsBarcode; }
    void setOptionsWizard(const clsOptionsWizard* v);
    std::shared_ptr<clsOptionsWizard> getOptionsWizard() const { return m_optionsWizard; }
    void setFavoriteSymbols(const infPersistent* v);
    PersistentPtr getFavoriteSymbols() const { return m_favoriteSymbols; }
    void setFontSymbol(const clsFontSymbol* v);
    std::shared_ptr<clsFontSymbol> getFontSymbol() const override { return m_fontSymbol; }
    void setOptionsGrid(const clsOptionsGrid* v);
    std::shared_ptr<clsOptionsGrid> getOptionsGrid() const override { return m_optionsGrid; }
    void setOptionsDrawing(const clsOptionsDesign* v);
    std::shared_ptr<clsOptionsDesign> getOptionsDrawing() const override { return m_optionsDrawing; }
    void setOptionsTemplates(const clsOptionsTemplates* v);
    std::shared_ptr<clsOptionsTemplates> getOptionsTemplates() const override { return m_optionsTemplates; }
    void setOptionsDatabase(const clsOptionsDatabase* v);
    std::shared_ptr<clsOptionsDatabase> getOptionsDatabase() const override { return m_optionsDatabase; }
    void setOptionsPrinter(const clsOptionsPrinter* v);
    std::shared_ptr<clsOptionsPrinter> getOptionsPrinter() const override { return m_optionsPrinter; }
    void setOptionsHistory(const infPersistent* v);
    PersistentPtr getOptionsHistory() const { return m_optionsHistory; }

private:
    // The nested records in their stored order.
    QList<infPersistent*> nested() const;

    std::shared_ptr<clsOptionsBarcode> m_optionsBarcode;
    std::shared_ptr<clsOptionsWizard> m_optionsWizard;
    QStringList m_recentFiles;
    bool m_useWYSIWYG = true;
    int32_t m_drawMode = 0;
    int32_t m_imageSourceChoice = 0;
    int32_t m_dataSourceChoice = 0;
    int32_t m_textStyle = 2;
    bool m_fitToBox = true;
    PersistentPtr m_favoriteSymbols;
    std::shared_ptr<clsFontSymbol> m_fontSymbol;
    std::shared_ptr<clsOptionsGrid> m_optionsGrid;
    std::shared_ptr<clsOptionsDesign> m_optionsDrawing;
    std::shared_ptr<clsOptionsTemplates> m_optionsTemplates;
    std::shared_ptr<clsOptionsDatabase> m_optionsDatabase;
    std::shared_ptr<clsOptionsPrinter> m_optionsPrinter;
    PersistentPtr m_optionsHistory;
};

using AdminPrdUserPtr = std::shared_ptr<clsAdminPrdUser>;
