#pragma once
// Makes the document model's stored classes known to the object factory
// and registers the maker of wrappers holding a new design object of a
// type; the programs call it at start-up, before any document is read.
namespace modDocumentClasses {

void registerClasses();

} // namespace modDocumentClasses
