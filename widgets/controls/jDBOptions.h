#pragma once
// The options of a data session a user may set: the database opened
// read-only, optimised data access, and the picture format of image
// columns, offered only where the kind of database stores pictures. The
// Database Options dialog and the new-document wizard's options page host
// it; it writes the three values into a holder and leaves every other
// option of it as it is.
#include "data/session/clsZDOOptions.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;

class jDBOptions : public QWidget {
    Q_OBJECT
public:
    explicit jDBOptions(QWidget* parent = nullptr);

    // Shows the holder's values for a database of the kind given; no
    // holder leaves the controls as they are.
    void initializeUI(const clsZDOOptions* options, int32_t dbType);
    // A new holder with the three values of the controls.
    std::shared_ptr<clsZDOOptions> getZDOOptions() const;
    // Writes the three values into the holder (made when there is none). A
    // picture format the list does not show is left as the holder has it.
    void readValuesFromUI(std::shared_ptr<clsZDOOptions>& options) const;

    QCheckBox* chkReadOnly = nullptr;
    QCheckBox* chkOptimize = nullptr;
    QLabel* lblImageFormat = nullptr;
    QComboBox* cboImageFormat = nullptr;
};
