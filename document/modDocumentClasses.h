#pragma once
// Makes the document model's stored classes (the design collection among
// them) known to the object factory and registers the snapshot's drawing
// of a front side; the programs call it at start-up, before any document
// is read.
namespace modDocumentClasses {

void registerClasses();

} // namespace modDocumentClasses
