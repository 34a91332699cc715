/*
 * Narrows a document's scanner object to this interface; an object of another class gives nullptr.
 */
#include "images/idscan/infScanner.h"

#include "document/clsDocument.h"

std::shared_ptr<infScanner> infScanner::ofDocument(const clsDocument& document)
{
    return std::dynamic_pointer_cast<infScanner>(document.getScanner());
}
