#include "shell/startup/frmSplashScreen.h"

#include "shell/startup/modProductLabelCommon.h"
#include "texts/modL10.h"

#include "shell/startup/modShellUiHost.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QImage drawnSplash()
{
    const auto texts = modShellUiHost::productTexts();
    QImage image(400, 247, QImage::Format_RGB32);
    // The key colour around a rounded card gives the window its shape.
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, QColor(32, 72, 120));
    gradient.setColorAt(1, QColor(12, 28, 52));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(image.rect(), 18, 18);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(28);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(image.rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, texts.programName);
    QFont version = painter.font();
    version.setPointSize(11);
    version.setBold(false);
    painter.setFont(version);
    painter.drawText(image.rect().adjusted(0, 60, 0, 0), Qt::AlignCenter,
                     modL10::getLocalizedString(QStringLiteral("Version {%s}"), {texts.versionText}));
    return image;
}

} // namespace

frmSplashScreen::frmSplashScreen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);

    imgSplashScreen = new QLabel(this);
    imgSplashScreen->setObjectName(QStringLiteral("imgSplashScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgSplashScreen);

    const QImage picture = splashImage();
    if (!picture.isNull()) {
        imgSplashScreen->setPixmap(QPixmap::fromImage(picture));
        setFixedSize(picture.size());
        setMask(shapeFromPicture(picture));
    }
    imgSplashScreen->setVisible(true);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    formOnTop(true);

    tmrSplash = new QTimer(this);
    tmrSplash->setObjectName(QStringLiteral("tmrSplash"));
    tmrSplash->setInterval(1000);
    connect(tmrSplash, &QTimer::timeout, this, &frmSplashScreen::tmrSplash_Timer);
    tmrSplash->start();
}

frmSplashScreen::~frmSplashScreen() = default;

QImage frmSplashScreen::splashImage()
{
    // The product's picture when it ships one; else the drawn default.
    const QImage shipped = modProductLabelCommon::getSplashScreenImage();
    return shipped.isNull() ? drawnSplash() : shipped;
}

QRegion frmSplashScreen::shapeFromPicture(const QImage& picture)
{
    if (picture.isNull())
        return QRegion();
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = image.pixel(0, 0);
    QRegion region(0, 0, image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            if (row[x] != key) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && row[x] == key)
                ++x;
            region = region.subtracted(QRegion(start, y, x - start, 1));
        }
    }
    return region;
}

void frmSplashScreen::formOnTop(bool onTop)
{
    const bool wasVisible = isVisible();
    const QPoint position = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing the flags hides the window; put it back where it was.
    move(position);
    if (wasVisible)
        show();
}

void frmSplashScreen::tmrSplash_Timer()
{
    ++m_ticks;
    show();
    raise();
    if (m_ticks > 1)
        unloadForm();
}

void frmSplashScreen::mousePressEvent(QMouseEvent*)
{
    unloadForm();
}

void frmSplashScreen::keyPressEvent(QKeyEvent*)
{
    unloadForm();
}

void frmSplashScreen::closeEvent(QCloseEvent* event)
{
    tmrSplash->stop();
    QDialog::closeEvent(event);
}

void frmSplashScreen::unloadForm()
{
    tmrSplash->stop();
    close();
}
