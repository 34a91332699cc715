#pragma once
// Services that a lower layer asks of a higher one. The layer that needs a
// service declares a small abstract interface for it (one per concern) with
// a `static constexpr const char* serviceName`; the composition root installs
// the implementation at start-up and tests install explicit fakes. Asking
// for a service that nobody installed is an error: it is reported once per
// service (error 91) and the caller gets nullptr and returns its neutral
// result, so a missing wiring shows up at its first use instead of running
// on a quiet default.
#include <QString>
#include <QStringList>
#include <memory>

namespace modServices {

// Reports that the named service was asked for at `location` before anybody
// installed it (once per service name and run).
void reportMissing(const char* serviceName, const char* location);
// Names of the services reported missing so far (tests check it stays empty).
QStringList missingReported();
// Forgets what was reported (tests).
void clearMissingReported();

template <class Interface>
class Service {
public:
    static void install(std::shared_ptr<Interface> implementation) { slot() = std::move(implementation); }
    static void uninstall() { slot().reset(); }
    static bool isInstalled() { return slot() != nullptr; }
    // The installed service, or nullptr after reporting that it is missing.
    static Interface* get(const char* location)
    {
        if (!slot())
            reportMissing(Interface::serviceName, location);
        return slot().get();
    }
    // The installed service or nullptr, without a report: for callers to
    // which the service is optional by nature (a window that may be absent).
    static Interface* find() { return slot().get(); }
    // The installed service itself, for a caller that installs another for
    // a while and puts this one back.
    static std::shared_ptr<Interface> installed() { return slot(); }

private:
    static std::shared_ptr<Interface>& slot()
    {
        static std::shared_ptr<Interface> s;
        return s;
    }
};

} // namespace modServices
