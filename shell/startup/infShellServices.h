#pragma once
// Services the shell asks of the layers above it, each installed by the
// composition root:
// - infDocumentPreview: the pictures stored in design documents (the
//   document layer) and label templates (the templates layer), for the
//   Open dialog's preview;
// - infColorRules: the drawing layer's reserved transparency colour, kept
//   out of the colours that enter option records;
// - infAccessRights: what the logged-in user may configure and change.
#include "shell/preferences/clsAdminPrdGlobal.h"

#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>

class infDocumentPreview {
public:
    static constexpr const char* serviceName = "infDocumentPreview";
    virtual ~infDocumentPreview() = default;
    // Null when the file holds no readable picture.
    virtual QImage documentSnapshot(const QString& path) const = 0;
    virtual QImage templatePreview(const QString& path) const = 0;
};

class infColorRules {
public:
    static constexpr const char* serviceName = "infColorRules";
    virtual ~infColorRules() = default;
    // A colour the screen would show as the reserved colour becomes its
    // substitute; any other colour comes back unchanged (0x00BBGGRR).
    virtual int32_t unreservedColor(int32_t color) const = 0;
};

class infAccessRights {
public:
    static constexpr const char* serviceName = "infAccessRights";
    virtual ~infAccessRights() = default;
    // May the logged-in user change this workstation's local settings?
    virtual bool mayConfigureLocalSettings() const = 0;
    // Why the logged-in user may not change these members of the
    // company-wide preference record (from was, as stored, to becomes), in
    // the user's language; empty when the user holds a right each change
    // needs.
    virtual QString companyPreferenceRefusal(const QList<clsAdminPrdGlobal::Member>& changed,
                                             const clsAdminPrdGlobal& was, const clsAdminPrdGlobal& becomes) const = 0;
};
