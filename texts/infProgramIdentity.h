#pragma once
// What the texts layer needs to know of the running build: its name, its
// kind, the ID-card program's name, the downloads page and whether the
// operator interface runs. The composition root installs it from the
// program's build definition.
#include <QString>
#include <cstdint>

class infProgramIdentity {
public:
    static constexpr const char* serviceName = "infProgramIdentity";
    virtual ~infProgramIdentity() = default;
    virtual QString programName() const = 0;
    // 0 the ID-card program, 1 the label build, 2 the visitor program.
    virtual int32_t buildKind() const = 0;
    virtual QString cardProgramName() const = 0;
    virtual QString downloadsPageAddress() const = 0;
    virtual bool isOperatorInterface() const = 0;
};
