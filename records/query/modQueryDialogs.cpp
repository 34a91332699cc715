/*
 * Sets the default button here, so the header needs only a forward-declared QPushButton.
 */
#include "records/query/modQueryDialogs.h"

#include <QPushButton>

namespace modQueryDialogs {

void setDefaultButton(QPushButton* ok, bool isDefault)
{
    ok->setDefault(isDefault);
}

} // namespace modQueryDialogs
