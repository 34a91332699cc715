/*
 * Each loader clears its box and then adds one entry per code through the shared load, differing
 * only in the caption function it hands over, so a second call replaces the entries instead of
 * doubling them.
 */
#include "windows/scan/modScannerLists.h"

#include "texts/modCaptionsCommon.h"

#include <QComboBox>

namespace modScannerLists {

namespace {

void load(QComboBox* box, const QList<int32_t>& codes, QString (*caption)(int32_t))
{
    for (int32_t code : codes)
        box->addItem(caption(code), code);
}

} // namespace

void loadFieldComboBox(QComboBox* box, const QList<int32_t>& fields, bool withNone)
{
    box->clear();
    // The item data -1 is what modScanToRecord takes as unmapped, since it accepts fields from 0
    // up.
    if (withNone)
        box->addItem(modCaptionsCommon::getIDDocumentFieldCaption(-1), -1);
    load(box, fields, modCaptionsCommon::getIDDocumentFieldCaption);
}

void loadDocumentTypeComboBox(QComboBox* box, const QList<int32_t>& types)
{
    box->clear();
    load(box, types, modCaptionsCommon::getIDDocumentTypeCaption);
}

void loadProcessingTypeComboBox(QComboBox* box, const QList<int32_t>& types)
{
    box->clear();
    load(box, types, modCaptionsCommon::getIDProcessingTypeCaption);
}

} // namespace modScannerLists
