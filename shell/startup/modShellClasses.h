#pragma once
// Makes the shell's stored classes known to the object factory, so lists
// and records holding them can be read and copied by class name.
namespace modShellClasses {

void registerClasses();

} // namespace modShellClasses
