#pragma once
// The database field dialog's way to the Database Source dialog: the
// logged-in user's right to set up a data source, and the dialog itself
// (which checks that right again). The equipment-label design mode is not
// a mode of the card program: its field lists show every column that is
// not binary.
#include "fields/infFieldColumns.h"

class clsDataSourceFieldColumns : public infFieldColumns {
public:
    bool maySetUpDataSource() const override;
    bool showDataSourceDialog(clsDocument& document, QWidget* parent) const override;
    bool isEquipmentLabelMode() const override { return false; }
};
