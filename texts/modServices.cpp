#include "texts/modServices.h"

#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <vector>

namespace modServices {
namespace {

QMutex& mutex()
{
    static QMutex m;
    return m;
}

QStringList& reported()
{
    static QStringList names;
    return names;
}

// The names as the callers pass them, for a service asked for again and
// again while it is missing (each object read asks for some): a repeated
// report is then told apart without making a string.
std::vector<const char*>& reportedPointers()
{
    static std::vector<const char*> names;
    return names;
}

} // namespace

void reportMissing(const char* serviceName, const char* location)
{
    QString name;
    {
        QMutexLocker lock(&mutex());
        auto& pointers = reportedPointers();
        if (std::find(pointers.begin(), pointers.end(), serviceName) != pointers.end())
            return;
        name = QString::fromLatin1(serviceName);
        const bool known = reported().contains(name);
        pointers.push_back(serviceName);
        if (known)
            return;
        reported().append(name);
    }
    // The report itself may need services (the box title asks the program
    // name); those are reported through this same path at most once each.
    rt::raise(rt::errObjectNotSet, QStringLiteral("The service \"%1\" is not installed.").arg(name));
    modCLShare::reportError(QString::fromLatin1(location), rt::errObjectNotSet);
}

QStringList missingReported()
{
    QMutexLocker lock(&mutex());
    return reported();
}

void clearMissingReported()
{
    QMutexLocker lock(&mutex());
    reported().clear();
    reportedPointers().clear();
}

} // namespace modServices
