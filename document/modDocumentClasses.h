#pragma once
// Makes the document model's stored classes known to the object factory,
// registers the maker of wrappers holding a new design object of a type,
// the document's design collection and the snapshot's drawing of a front
// side; the programs call it at start-up, before any document is read.
namespace modDocumentClasses {

void registerClasses();

} // namespace modDocumentClasses
