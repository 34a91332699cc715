#include "texts/modTextsHost.h"

namespace modTextsHost {
namespace {

struct Host {
    std::function<QString()> programName;
    std::function<bool()> operatorInterface;
    std::function<bool()> applicationReady;
    std::function<void()> releaseCursor;
};

Host& host()
{
    static Host h;
    return h;
}

} // namespace

void setProgramNameProvider(std::function<QString()> p) { host().programName = std::move(p); }
void setOperatorInterfaceProvider(std::function<bool()> p) { host().operatorInterface = std::move(p); }
void setApplicationReadyProvider(std::function<bool()> p) { host().applicationReady = std::move(p); }
void setReleaseCursorControlHook(std::function<void()> h) { host().releaseCursor = std::move(h); }

QString programName()
{
    if (host().programName)
        return host().programName();
    return QStringLiteral("Quillory");
}

bool isOperatorInterface() { return host().operatorInterface && host().operatorInterface(); }
bool isApplicationReady() { return host().applicationReady && host().applicationReady(); }

void releaseCursorControl()
{
    if (host().releaseCursor)
        host().releaseCursor();
}

void reset() { host() = Host{}; }

} // namespace modTextsHost
