#pragma once
// What the label-stock tests share: a cut-out added to a template record.
#include "document/clsCollObj.h"
#include "document/clsObject.h"
#include "document/clsTemplateInfo.h"

#include <memory>

namespace templateTest {

// Adds an elliptic cut-out at (x, y) of w by h mils to the record's label.
inline void addEllipseCutout(clsTemplateInfo& record, double x, double y, double w, double h)
{
    auto cutout = std::make_shared<clsObject>();
    cutout->initializeForCutout(2);
    cutout->setLabelXPos(x);
    cutout->setLabelYpos(y);
    cutout->setLabelWidth(w);
    cutout->setLabelHeight(h);
    ObjectPtr added = cutout;
    record.getClipObjects()->addObjectToBottom(added);
}

} // namespace templateTest
