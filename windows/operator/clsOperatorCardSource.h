#pragma once
// A cardholder group as the operator window uses it: its row of the company
// file (name, key columns, badge document), the badge document opened with
// its data session, and writing a changed badge document back.
#include "shell/preferences/clsReportFields.h"
#include "visitor/company/clsPGKeyFields.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsDocument;
class clsZDOSession;

class clsOperatorCardSource {
public:
    // The group of that ID read from the open company; nullptr when there is
    // none or it cannot be read. A group whose badge document cannot be
    // opened loads without one and says why in getError.
    static std::shared_ptr<clsOperatorCardSource> load(int32_t cardSourceID);

    int32_t getID() const { return m_id; }
    QString getName() const { return m_name; }
    const clsPGKeyFields& getKeyFields() const { return m_keys; }
    // Position k names the cardholder column logged as report field k.
    const clsReportFields& getReportFields() const { return m_reportFields; }
    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    clsZDOSession* getZDOSession() const;
    QString getError() const { return m_error; }

    // The badge document's print settings changed (a print job moved its
    // start cell, the user chose another printer).
    void markDesignChanged() { m_designChanged = true; }
    bool isDesignChanged() const { return m_designChanged; }
    // Writes the badge document over the group's row when it changed; the
    // change stays pending (and false comes back) when the store refused it.
    bool saveDesign();

private:
    int32_t m_id = 0;
    QString m_name;
    clsPGKeyFields m_keys;
    clsReportFields m_reportFields;
    QString m_error;
    std::shared_ptr<clsDocument> m_document;
    bool m_designChanged = false;
};

using OperatorCardSourcePtr = std::shared_ptr<clsOperatorCardSource>;
