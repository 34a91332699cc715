/*
 * Supplies product texts and pictures to the rest of the shell from two sources. Names, splash
 * colour, picture names and the version file address come from the registered build and are empty,
 * or 0 for the colour, until one is registered. The contact details, page addresses and file-kind
 * descriptions come from constants and need no registration.
 */
#include "shell/startup/modProductLabelCommon.h"

#include "core/files/modFilePathsCommon.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductLabelConstants.h"
#include "texts/modL10.h"

#include <QFileInfo>

namespace modProductLabelCommon {
namespace {

namespace k = modProductLabelConstants;

QImage loadResourceImage(const QString& name)
{
    // An empty name means that the build has no such picture, or that none is registered yet; the
    // folder is then not even looked up.
    if (name.isEmpty())
        return QImage();
    const QString path = modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/") + name
        + QStringLiteral(".png");
    // A missing file or a directory of that name gives a null image, as does a file Qt cannot
    // decode, so callers need to test isNull.
    return QFileInfo(path).isFile() ? QImage(path) : QImage();
}

} // namespace

QString getProgramName()
{
    return modProductBuildCommon::registeredBuild().programName;
}

QString getProgramBaseName()
{
    return modProductBuildCommon::registeredBuild().programBaseName;
}

QImage getSplashScreenImage()
{
    return loadResourceImage(modProductBuildCommon::registeredBuild().splashScreenImageName);
}

int32_t getSplashScreenTextColor()
{
    return modProductBuildCommon::registeredBuild().splashScreenTextColor;
}

QString getVersionFileAddress()
{
    return modProductBuildCommon::registeredBuild().versionFileAddress;
}

QImage getBackgroundScanImage()
{
    return loadResourceImage(modProductBuildCommon::registeredBuild().backgroundScanImageName);
}

// Shown in the file dialogs' lists of file kinds, in the user's language.
QString getDesignFileFilterDescription()
{
    // The English constant is the text handed to the lookup, so changing its wording also changes
    // what is looked up.
    return modL10::getLocalizedString(QString::fromLatin1(k::kDesignFileFilterDescription));
}

QString getCompanyFileFilterDescription()
{
    return modL10::getLocalizedString(QString::fromLatin1(k::kCompanyFileFilterDescription));
}

QString getCardProgramName()
{
    // Answers the ID-card program's name whichever build is registered, unlike getProgramName.
    return QString::fromLatin1(k::kTessaryName);
}

QString getMakerContactText()
{
    QStringList lines;
    // Each row is a 48-byte array padded with zeros; the conversion stops at the first zero, so no
    // padding enters the text.
    for (const auto& line : k::kMakerContactLines)
        lines << QString::fromLatin1(line);
    // join puts the separator only between lines: five lines get four CR LF pairs and none at the
    // end.
    return lines.join(QStringLiteral("\r\n"));
}

QString getMakerWebAddress()
{
    return QString::fromLatin1(k::kMakerWebAddress);
}

QString getSupportEmailAddress()
{
    return QString::fromLatin1(k::kSupportEmailAddress);
}

QString getUpdatesPageAddress()
{
    // The base address has no trailing slash; the path constant brings the one between them.
    return QString::fromLatin1(k::kMakerWebAddress) + QString::fromLatin1(k::kUpdatesPagePath);
}

QString getDownloadsPageAddress()
{
    return QString::fromLatin1(k::kMakerWebAddress) + QString::fromLatin1(k::kDownloadsPagePath);
}

} // namespace modProductLabelCommon
