#pragma once
// What the data layer gives the programs at start-up: its stored classes
// registered with the object factory, and its data-source address as the
// address the preference records make.
namespace modDataRegistration {

void registerClasses();

} // namespace modDataRegistration
