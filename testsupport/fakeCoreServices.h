/*
 * Stands in for the old-document upgrade by passing each call to a function the test sets. The
 * installer returns the same object it registers, so the functions can be set after installing.
 */
#pragma once
// Explicit fakes of the core layer's services for tests.
#include "core/taggedtext/modOldDocumentHooks.h"
#include "testsupport/fakeTextsServices.h"

#include <functional>
#include <memory>

namespace testfakes {

class OldDocumentUpgrade : public infOldDocumentUpgrade {
public:
    std::function<QString(const QString&, const modPictureFile::Picture&)> header;
    std::function<QString(const QString&)> printerSettings;
    std::function<QStringList(const QString&)> names;

    // An unset function gives nullopt; one that returns an empty string still gives a value, so
    // the caller can tell no answer from an empty one.
    std::optional<QString> headerBlock(const QString& head, const modPictureFile::Picture& p) const override
    {
        return header ? std::optional<QString>(header(head, p)) : std::nullopt;
    }
    std::optional<QString> printerSettingsBlock(const QString& old) const override
    {
        return printerSettings ? std::optional<QString>(printerSettings(old)) : std::nullopt;
    }
    QStringList fieldNames(const QString& text) const override { return names ? names(text) : QStringList(); }
};

// Installs a fresh upgrade fake and returns it.
inline std::shared_ptr<OldDocumentUpgrade> installOldDocumentUpgrade()
{
    auto fake = std::make_shared<OldDocumentUpgrade>();
    modServices::Service<infOldDocumentUpgrade>::install(fake);
    return fake;
}

} // namespace testfakes
