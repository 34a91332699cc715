#pragma once
// Registers the document's root classes with the object factory and the
// header's part in upgrading old-release documents. Called at start-up
// (and by tests) before documents are read.
namespace modDocumentRootClasses {

void registerClasses();

} // namespace modDocumentRootClasses
