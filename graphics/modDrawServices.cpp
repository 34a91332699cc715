#include "graphics/modDrawServices.h"

namespace modDrawServices {

namespace {

Services& held()
{
    static Services s;
    return s;
}

constexpr int32_t kPrinterTypeEpl2 = 6;
constexpr int32_t kPrinterTypeZpl2 = 7;

} // namespace

void setServices(Services services)
{
    held() = std::move(services);
}

const Services& services()
{
    return held();
}

bool isThermalPrinterType(int32_t printerType)
{
    return printerType == kPrinterTypeEpl2 || printerType == kPrinterTypeZpl2;
}

} // namespace modDrawServices
