#include "graphics/modDrawServices.h"

#include "texts/modServices.h"

namespace modDrawServices {

namespace {

constexpr int32_t kPrinterTypeEpl2 = 6;
constexpr int32_t kPrinterTypeZpl2 = 7;

// The service's answer, or the neutral value when it is missing or fails.
template <typename R, typename F>
R ask(const char* location, R neutral, F&& question)
{
    const auto* services = modServices::Service<infDrawServices>::get(location);
    if (!services)
        return neutral;
    try {
        return question(*services);
    } catch (...) {
        return neutral;
    }
}

} // namespace

int32_t printerType(const clsDocument& d)
{
    return ask<int32_t>("modDrawServices.printerType", 0, [&](const infDrawServices& s) { return s.printerType(d); });
}

bool isLinkedWithDB(const clsDocument& d)
{
    return ask<bool>("modDrawServices.isLinkedWithDB", false,
                     [&](const infDrawServices& s) { return s.isLinkedWithDB(d); });
}

int32_t copies(const clsDocument& d)
{
    return ask<int32_t>("modDrawServices.copies", 0, [&](const infDrawServices& s) { return s.copies(d); });
}

std::shared_ptr<clsZDORecordset> sessionRecordset(const clsDocument& d)
{
    return ask<std::shared_ptr<clsZDORecordset>>("modDrawServices.sessionRecordset", nullptr,
                                                 [&](const infDrawServices& s) { return s.sessionRecordset(d); });
}

int32_t printSelectionIndex(const clsDocument& d, int32_t recordPosition)
{
    return ask<int32_t>("modDrawServices.printSelectionIndex", 0,
                        [&](const infDrawServices& s) { return s.printSelectionIndex(d, recordPosition); });
}

int32_t printSelectionCount(const clsDocument& d)
{
    return ask<int32_t>("modDrawServices.printSelectionCount", 0,
                        [&](const infDrawServices& s) { return s.printSelectionCount(d); });
}

bool quantityAppliesToPrinting(const clsDocument& d)
{
    return ask<bool>("modDrawServices.quantityAppliesToPrinting", false,
                     [&](const infDrawServices& s) { return s.quantityAppliesToPrinting(d); });
}

int32_t quantity(const clsDocument& d, int32_t index)
{
    return ask<int32_t>("modDrawServices.quantity", 0, [&](const infDrawServices& s) { return s.quantity(d, index); });
}

int32_t quantityUpto(const clsDocument& d, int32_t n)
{
    return ask<int32_t>("modDrawServices.quantityUpto", 0,
                        [&](const infDrawServices& s) { return s.quantityUpto(d, n); });
}

int32_t absolutePosition(const clsZDORecordset& records)
{
    return ask<int32_t>("modDrawServices.absolutePosition", 0,
                        [&](const infDrawServices& s) { return s.absolutePosition(records); });
}

std::shared_ptr<clsDrawTarget> currentPrinter()
{
    return ask<std::shared_ptr<clsDrawTarget>>("modDrawServices.currentPrinter", nullptr,
                                               [](const infDrawServices& s) { return s.currentPrinter(); });
}

bool isThermalPrinterType(int32_t printerType)
{
    return printerType == kPrinterTypeEpl2 || printerType == kPrinterTypeZpl2;
}

} // namespace modDrawServices
