#pragma once
// The splash screen shown while the user logs in: the product's picture,
// topmost, closed on the second tick of its one-second timer, by a click or
// by a key.
#include <QDialog>
#include <QImage>
#include <cstdint>
#include <functional>

class QLabel;
class QTimer;

class frmSplashScreen : public QDialog {
    Q_OBJECT
public:
    explicit frmSplashScreen(QWidget* parent = nullptr);
    ~frmSplashScreen() override;

    static QImage splashImage();
    // The window's shape: the picture without the runs of pixels that have
    // the colour of its top-left pixel.
    static QRegion shapeFromPicture(const QImage& picture);

    void formOnTop(bool onTop);
    int32_t tickCount() const { return m_ticks; }

    QLabel* imgSplashScreen = nullptr;
    QTimer* tmrSplash = nullptr;

public slots:
    void tmrSplash_Timer();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void unloadForm();
    int32_t m_ticks = 0;
};
