#pragma once
// What the database field dialog needs of a document's data session: the
// names of the columns a field may show, whether the user may change the
// data source, and the dialog that changes it. The data layer answers.
#include <QStringList>

class QWidget;
class clsDocument;

class infFieldColumns {
public:
    static constexpr const char* serviceName = "infFieldColumns";
    virtual ~infFieldColumns() = default;
    // The columns of the session's recordset in the record view's order:
    // every column that is not binary, or in the equipment-label design
    // mode the text and numeric ones. Empty when the session is not linked.
    virtual QStringList columnNames(const clsDocument& document, bool equipmentLabelMode) const = 0;
    // Whether the logged-in user's roles allow setting up the data source.
    virtual bool maySetUpDataSource() const = 0;
    // The Database Source dialog for the document; true when it changed.
    virtual bool showDataSourceDialog(clsDocument& document, QWidget* parent) const = 0;
    // Whether the program runs in the equipment-label design mode.
    virtual bool isEquipmentLabelMode() const = 0;
};
