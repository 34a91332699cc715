#pragma once
// What the preference dialogs edit of the live preference records. The
// application's preference holder hands them out (modApp::getPrdLocalEditing,
// getPrdUserEditing, getPrdGlobalEditing and getPrdResets). A holder that
// offers none leaves the dialogs' controls as they are and stores nothing.
#include "shell/preferences/clsOptionsPrinter.h"
#include "shell/preferences/clsSecurityPolicy.h"

#include <cstdint>
#include <memory>

// The workstation's local record.
class infLocalPreferenceEditing {
public:
    virtual ~infLocalPreferenceEditing() = default;
    // 0 English, 1 French, 2 Spanish, 3 Dutch, 4 Hindi.
    virtual int32_t getL10Language() const = 0;
    virtual void setL10Language(int32_t code) = 0;
    virtual int32_t getUndoRedoLevel() const = 0;
    virtual void setUndoRedoLevel(int32_t levels) = 0;
    // Whether the language choice is offered at start-up.
    virtual bool getShowLanguageOption() const = 0;
    virtual void setShowLanguageOption(bool show) = 0;
};

// The logged-in user's record.
class infUserPreferenceEditing {
public:
    virtual ~infUserPreferenceEditing() = default;
    virtual bool getUseWYSIWYG() const = 0;
    virtual void setUseWYSIWYG(bool use) = 0;
    // The record's own printer options (changes made through it are kept).
    virtual std::shared_ptr<clsOptionsPrinter> getOptionsPrinter() const = 0;
};

// The company-wide record.
class infGlobalPreferenceEditing {
public:
    virtual ~infGlobalPreferenceEditing() = default;
    // The record's own policy.
    virtual std::shared_ptr<clsSecurityPolicy> getSecurityPolicy() const = 0;
    // Copies the given policy into the record's own; nothing given copies a
    // fresh default policy.
    virtual void setSecurityPolicy(const clsSecurityPolicy* policy) = 0;
};

// The preference holder: each reset puts a new record holding the built-in
// defaults in place of the one held.
class infPreferenceResets {
public:
    virtual ~infPreferenceResets() = default;
    virtual void resetPrdLocal() = 0;
    virtual void resetPrdUser() = 0;
};
