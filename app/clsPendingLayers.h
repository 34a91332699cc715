#pragma once
// What the root answers for the layers that are not built yet, so that
// every service a built layer asks for is installed and the answer is the
// true one for this build. Each class gives way to the real layer when
// that is built. Also here: the column pictures' processing by
// the image objects' attributes.
#include "document/infDocumentServices.h"
#include "shell/startup/infShellServices.h"
#include "data/format/infZDOImageProcessor.h"
#include "fields/infFieldColumns.h"

// Pictures of database columns processed by their stored image attributes
// (crop, adjustments, flip, rotation), as the image objects process them.
class clsColumnImageProcessor : public infZDOImageProcessor {
public:
    modPictureFile::Picture getProcessedImage(const modPictureFile::Picture& picture,
                                              const QString& imageAttributesBlock) override;
};

// The visitor layer keeps no role for a workstation's local settings yet:
// until it does, only the built-in Administrator account may configure
// them, so the Options dialog's Reset puts this workstation's settings
// back only for that account (for every other user, and without a
// logged-in user, it resets the user's own settings alone).
class clsPendingAccessRights : public infAccessRights {
public:
    bool mayConfigureLocalSettings() const override;
};

// The Database Source dialog comes with the records windows: until it is
// built, the Database Field dialog's "Database Source..." button stays
// disabled (the user may not change the data source from a field). The
// equipment-label design mode is the one the start-up record asks for.
class clsPendingFieldColumns : public infFieldColumns {
public:
    bool maySetUpDataSource() const override { return false; }
    bool showDataSourceDialog(clsDocument&, QWidget*) const override { return false; }
    bool isEquipmentLabelMode() const override;
};

