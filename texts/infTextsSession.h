#pragma once
// What the texts layer asks of the running session: whether the
// application object is up, the language the workstation prefers, the
// logged-in user, the help topic of a window, the captions of the
// company's report fields, and the designer's drag to end before an error
// box shows. The composition root installs it.
#include <QString>
#include <cstdint>

class QWidget;

class infTextsSession {
public:
    static constexpr const char* serviceName = "infTextsSession";
    virtual ~infTextsSession() = default;
    virtual bool isApplicationReady() const = 0;
    // 0 English, 1 French, 2 Spanish, 3 Dutch, 4 Hindi.
    virtual int32_t preferredLanguage() const = 0;
    virtual QString loggedInUserName() const = 0;
    // The help topic of a window; 0 for none.
    virtual int32_t helpContext(const QWidget& form) const = 0;
    // The caption of a report's custom field (1-based); empty for none.
    virtual QString reportFieldCaption(int32_t fieldNumber) const = 0;
    // Called before an error box is shown, so a drag or rubber band in
    // progress ends first.
    virtual void releaseCursorControl() = 0;
};
