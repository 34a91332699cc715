#pragma once
// Registers the stored classes of the company configuration with the
// object factory, so the company-wide settings record holds them as real
// objects (clsWatchListSettings, clsPGKeyFields).
namespace modCompanyClasses {

void registerClasses();

} // namespace modCompanyClasses
