#pragma once
// The database field dialog's way to the Database Source dialog: the
// logged-in user's right to set up a data source, and the dialog itself
// (which checks that right again); and whether the program was started to
// design equipment labels (the start-up record's design mode).
#include "fields/infFieldColumns.h"

class clsDataSourceFieldColumns : public infFieldColumns {
public:
    bool maySetUpDataSource() const override;
    bool showDataSourceDialog(clsDocument& document, QWidget* parent) const override;
    bool isEquipmentLabelMode() const override;
};
