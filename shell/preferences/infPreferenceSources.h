#pragma once
// What the built-in defaults read of the live preference records: the
// logged-in user's record and the workstation's local record implement
// these and the application registers how to reach them
// (modDefaults::setPreferenceProviders). A getter may answer nullptr when
// the record holds no such option record.
#include "shell/preferences/clsFontSymbol.h"
#include "shell/preferences/clsOptionsBarcode.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/preferences/clsOptionsDesign.h"
#include "shell/preferences/clsOptionsGrid.h"
#include "shell/preferences/clsOptionsPrinter.h"
#include "shell/preferences/clsOptionsTemplates.h"

#include <cstdint>
#include <memory>

class infUserPreferenceSource {
public:
    virtual ~infUserPreferenceSource() = default;
    virtual std::shared_ptr<clsOptionsDesign> getOptionsDrawing() const = 0;
    virtual std::shared_ptr<clsOptionsGrid> getOptionsGrid() const = 0;
    virtual std::shared_ptr<clsOptionsBarcode> getOptionsBarcode() const = 0;
    virtual std::shared_ptr<clsOptionsDatabase> getOptionsDatabase() const = 0;
    virtual std::shared_ptr<clsOptionsPrinter> getOptionsPrinter() const = 0;
    virtual std::shared_ptr<clsOptionsTemplates> getOptionsTemplates() const = 0;
    // 1 live data view, 0 design view.
    virtual int32_t getDrawMode() const = 0;
    virtual std::shared_ptr<clsFontSymbol> getFontSymbol() const = 0;
};

class infLocalPreferenceSource {
public:
    virtual ~infLocalPreferenceSource() = default;
    virtual int32_t getUndoRedoLevel() const = 0;
    virtual int32_t getSaveAsDPI() const = 0;
};
