#pragma once
// What the database field dialog asks of the windows above it: whether the
// user may change the data source, the dialog that changes it, and whether
// the program runs in the equipment-label design mode.

class QWidget;
class clsDocument;

class infFieldColumns {
public:
    static constexpr const char* serviceName = "infFieldColumns";
    virtual ~infFieldColumns() = default;
    // Whether the logged-in user's roles allow setting up the data source.
    virtual bool maySetUpDataSource() const = 0;
    // The Database Source dialog for the document; true when it changed.
    virtual bool showDataSourceDialog(clsDocument& document, QWidget* parent) const = 0;
    // Whether the program runs in the equipment-label design mode.
    virtual bool isEquipmentLabelMode() const = 0;
};
