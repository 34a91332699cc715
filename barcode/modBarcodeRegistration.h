#pragma once
// What the barcode layer registers at start-up: the symbology tables, the
// barcode design object as the maker of object type 7 (documents holding
// barcodes then load real objects), its class with the object factory, and
// the application-identifier table as the program's barcode database.
namespace modBarcodeRegistration {

void registerClasses();

} // namespace modBarcodeRegistration
