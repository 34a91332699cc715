#include "app/clsZDOConnectPrompt.h"

#include "data/sources/clsZDOAddress.h"
#include "core/files/modFilePathsCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modZDOTextsKeys.h"

#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QSaveFile>

std::optional<QString> clsZDOConnectPrompt::askPassword(const clsZDOAddress& address)
{
    bool ok = false;
    const QString label = modCatalogue::text(modZDOTexts::key::dataSourcePassword,
                                             {address.getUserID(), address.getConnectionSettings()});
    const QString password = QInputDialog::getText(nullptr, QString(), label, QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return password;
}

QString clsZDOConnectPrompt::knownSourcesFile() const
{
    return modFilePathsCommon::getAppDataFolder() + QStringLiteral("/KnownDataSources.txt");
}

bool clsZDOConnectPrompt::approveNewSource(const QString& sourceKey)
{
    QStringList known;
    QFile in(knownSourcesFile());
    if (in.open(QIODevice::ReadOnly))
        known = QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (known.contains(sourceKey))
        return true;
    const int32_t answer = modMessageBox::service().show(modCatalogue::text(modZDOTexts::key::approveDataSource, {sourceKey}),
                                               mb::YesNo | mb::Question, QString());
    if (answer != mb::Yes)
        return false;
    known << sourceKey;
    QSaveFile out(knownSourcesFile());
    if (out.open(QIODevice::WriteOnly)) {
        out.write(known.join(u'\n').toUtf8());
        out.commit();
    }
    return true;
}
