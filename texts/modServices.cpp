#include "texts/modServices.h"

#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <QMutex>
#include <QMutexLocker>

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

} // namespace

void reportMissing(const char* serviceName, const char* location)
{
    const QString name = QString::fromLatin1(serviceName);
    {
        QMutexLocker lock(&mutex());
        if (reported().contains(name))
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
}

} // namespace modServices
