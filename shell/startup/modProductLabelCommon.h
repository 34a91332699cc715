#pragma once
// Product texts of the running build and those every build shares.
#include <QImage>
#include <QString>
#include <cstdint>

namespace modProductLabelCommon {

// Of the registered build.
QString getProgramName();
QString getProgramBaseName();
// Pictures are loaded from "Images/<resource name>.png" in the resources on
// every call; a null image when there is none.
QImage getSplashScreenImage();
int32_t getSplashScreenTextColor();
QString getVersionFileAddress();
QImage getBackgroundScanImage();

// Shared by every build.
QString getDesignFileFilterDescription();
QString getCompanyFileFilterDescription();
QString getCardProgramName();
// Five lines joined by CR LF: company, street, city line, country, phone.
QString getMakerContactText();
QString getMakerWebAddress();
QString getSupportEmailAddress();
QString getUpdatesPageAddress();
QString getDownloadsPageAddress();

} // namespace modProductLabelCommon
