#pragma once
// Makes the stored geometry classes known to the object factory; the
// programs call it at start-up, before any document is read.
namespace modGraphicsClasses {

void registerClasses();

} // namespace modGraphicsClasses
