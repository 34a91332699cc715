#pragma once
// The programs' answers to a data connection: a source's password is asked
// in a password box and kept only in memory; a document's session reaches a
// server or data-source name this workstation has not used only after the
// user agrees, and the agreed sources, with those the user connected to by
// a choice of their own, are remembered in the application data folder.
#include "data/session/infZDOConnectPrompt.h"

#include <QStringList>

class clsZDOConnectPrompt : public infZDOConnectPrompt {
public:
    std::optional<QString> askPassword(const clsZDOAddress& address) override;
    void passwordRefused(const clsZDOAddress& address) override;
    bool approveNewSource(const QString& sourceKey) override;
    void sourceUsed(const QString& sourceKey) override;

private:
    QString knownSourcesFile() const;
    QStringList knownSources() const;
    void remember(QStringList known, const QString& sourceKey) const;
};
