/*
 * Builds the page on which the look of the scan screen is edited, and moves values between its
 * controls and an options record. initializeUI copies a record into the controls and getOptions
 * copies them back, so the page is filled first and read when the edit is to be kept. The picture
 * is held unscaled in m_picture, while the preview label shows a reduced copy. Browse and Default
 * both go through showPicture, which keeps the two in step. The record is not touched by the
 * buttons, only by getOptions.
 */
#include "windows/scan/jAdminScanScreenLayout.h"

#include "shell/filedialogs/modCommonDialog.h"
#include "shell/preferences/clsHalvernGeneralOptions.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "widgets/controls/jColorLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The scan screen's prompt while the company has not written its own.
QString builtInPrompt() { return QStringLiteral("Please swipe your card"); }

// The position list: the index is the stored value.
constexpr const char* kPositions[] = {"Stretch",     "Center",      "Top Left",      "Top Center",
                                      "Top Right",   "Bottom Left", "Bottom Center", "Bottom Right"};

// A missing built-in picture becomes a null image, which showPicture takes as no picture, so the
// caller needs no pointer check.
QImage builtInPicture()
{
    const modPictureFile::Picture p = clsHalvernGeneralOptions::getBuiltInScanImage();
    return p ? *p : QImage();
}

} // namespace

// The controls are created without values. initializeUI must run before the enabled state of the
// picture controls follows the check box.
jAdminScanScreenLayout::jAdminScanScreenLayout(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("jAdminScanScreenLayout1"));
    auto* layout = new QGridLayout(this);
    lblScanScreenText = new QLabel(QStringLiteral("&Text:"), this);
    txtScanScreenText = new QLineEdit(this);
    txtScanScreenText->setObjectName(QStringLiteral("txtScanScreenText"));
    // A label's mnemonic works only through its buddy: Alt+T moves the focus to the text box
    // because of this call.
    lblScanScreenText->setBuddy(txtScanScreenText);
    layout->addWidget(lblScanScreenText, 0, 0);
    layout->addWidget(txtScanScreenText, 0, 1, 1, 2);

    lblScanScreenBackgroundColor = new QLabel(QStringLiteral("Back&ground Color:"), this);
    jclScanScreenBackground = new jColorLabel(this);
    jclScanScreenBackground->setObjectName(QStringLiteral("jclScanScreenBackground"));
    jclScanScreenBackground->setMinimumSize(48, 22);
    lblScanScreenBackgroundColor->setBuddy(jclScanScreenBackground);
    layout->addWidget(lblScanScreenBackgroundColor, 1, 0);
    layout->addWidget(jclScanScreenBackground, 1, 1, Qt::AlignLeft);

    chkScanScreenGraphic = new QCheckBox(QStringLiteral("Background &Image"), this);
    chkScanScreenGraphic->setObjectName(QStringLiteral("chkScanScreenGraphic"));
    layout->addWidget(chkScanScreenGraphic, 2, 0, 1, 3);

    fraBackgroundImageContainer = new QGroupBox(this);
    fraBackgroundImageContainer->setObjectName(QStringLiteral("fraBackgroundImageContainer"));
    auto* preview = new QVBoxLayout(fraBackgroundImageContainer);
    imgBackground = new QLabel(fraBackgroundImageContainer);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    imgBackground->setAlignment(Qt::AlignCenter);
    imgBackground->setMinimumSize(200, 120);
    preview->addWidget(imgBackground);
    // The preview spans rows 3 to 5, and row 5 takes the spare height, so the position list in row
    // 6 stays below it.
    layout->addWidget(fraBackgroundImageContainer, 3, 0, 3, 2);

    auto* buttons = new QVBoxLayout;
    cmdBrowseImage = new QPushButton(QStringLiteral("B&rowse..."), this);
    cmdBrowseImage->setObjectName(QStringLiteral("cmdBrowseImage"));
    cmdDefaultImage = new QPushButton(QStringLiteral("&Default"), this);
    cmdDefaultImage->setObjectName(QStringLiteral("cmdDefaultImage"));
    buttons->addWidget(cmdBrowseImage);
    buttons->addWidget(cmdDefaultImage);
    buttons->addStretch(1);
    layout->addLayout(buttons, 3, 2);

    lblScanScreenGraphicPosition = new QLabel(QStringLiteral("&Position:"), this);
    cboScanScreenGraphicPosition = new QComboBox(this);
    cboScanScreenGraphicPosition->setObjectName(QStringLiteral("cboScanScreenGraphicPosition"));
    // Items go in by array order, so each index is the number that jHVScanScreen::placeGraphic
    // switches on: "Top Right" is item 4, drawn at x = W - w, y = 0. Reordering the array would
    // move the picture of records already stored.
    for (const char* p : kPositions)
        cboScanScreenGraphicPosition->addItem(QString::fromLatin1(p));
    lblScanScreenGraphicPosition->setBuddy(cboScanScreenGraphicPosition);
    layout->addWidget(lblScanScreenGraphicPosition, 6, 0);
    layout->addWidget(cboScanScreenGraphicPosition, 6, 1, Qt::AlignLeft);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(5, 1);
    setMinimumSize(369, 189);

    connect(chkScanScreenGraphic, &QCheckBox::toggled, this, &jAdminScanScreenLayout::enablePictureControls);
    connect(cmdBrowseImage, &QPushButton::clicked, this, &jAdminScanScreenLayout::cmdBrowseImage_Click);
    connect(cmdDefaultImage, &QPushButton::clicked, this, &jAdminScanScreenLayout::cmdDefaultImage_Click);
}

void jAdminScanScreenLayout::initializeUI(std::shared_ptr<clsOptionsHVGlobal>& options)
{
    // The pointer comes by reference, so a record made here is also the caller's.
    if (!options)
        options = std::make_shared<clsOptionsHVGlobal>();
    const modPictureFile::Picture picture = options->getScanScreenGraphic();
    // A record without a picture passes a null image, which clears what an earlier record left in
    // the preview.
    showPicture(picture ? *picture : QImage());
    chkScanScreenGraphic->setChecked(options->getShowScanScreenGraphic());
    jclScanScreenBackground->setBackColor(options->getBackgroundColor());
    // The built-in prompt shows in the user's language; the company's own
    // text as typed.
    const QString text = options->getScanScreenText();
    txtScanScreenText->setText(text == builtInPrompt() ? modL10::getLocalizedString(text) : text);
    cboScanScreenGraphicPosition->setCurrentIndex(options->getScanScreenGraphicPosition());
    // toggled is emitted only when the check state changes. On a new page a record with the
    // picture switched off causes no signal, so the controls are set here as well.
    enablePictureControls();
}

std::shared_ptr<clsOptionsHVGlobal>
jAdminScanScreenLayout::getOptions(std::shared_ptr<clsOptionsHVGlobal>& options) const
{
    if (!options)
        options = std::make_shared<clsOptionsHVGlobal>();
    // The picture is stored even when the check box is off, so hiding it does not lose it. No
    // picture is stored as a null pointer, which initializeUI reads back as none.
    options->setScanScreenGraphic(m_picture.isNull() ? nullptr : std::make_shared<QImage>(m_picture));
    options->setBackgroundColor(jclScanScreenBackground->getBackColor());
    // The built-in prompt left as it showed stays the built-in one, which
    // each desk shows in its own language.
    const QString typed = txtScanScreenText->text();
    // The whole text is compared: one space added to the prompt as shown makes it the company's
    // own text, stored as typed and no longer translated.
    options->setScanScreenText(typed == modL10::getLocalizedString(builtInPrompt()) ? builtInPrompt() : typed);
    options->setShowScanScreenGraphic(chkScanScreenGraphic->isChecked());
    options->setScanScreenGraphicPosition(cboScanScreenGraphicPosition->currentIndex());
    return options;
}

// The one place that sets m_picture, so what getOptions stores is what the preview shows. A null
// image clears both.
void jAdminScanScreenLayout::showPicture(const QImage& picture)
{
    m_picture = picture;
    if (picture.isNull()) {
        imgBackground->clear();
        return;
    }
    // The target is capped at the picture's own size, so small pictures are not enlarged. In a
    // label of 200 by 120, a picture of 800 by 600 shrinks to 160 by 120, and one of 50 by 40
    // stays as it is.
    imgBackground->setPixmap(QPixmap::fromImage(
        picture.scaled(imgBackground->size().boundedTo(picture.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void jAdminScanScreenLayout::enablePictureControls()
{
    if (m_enabling)
        return;
    m_enabling = true;
    const bool on = chkScanScreenGraphic->isChecked();
    // The text and colour controls are not in this list, as they apply with or without a picture.
    for (QWidget* w : std::initializer_list<QWidget*>{imgBackground, cmdBrowseImage, cmdDefaultImage,
                                                      cboScanScreenGraphicPosition, lblScanScreenGraphicPosition})
        w->setEnabled(on);
    m_enabling = false;
}

void jAdminScanScreenLayout::cmdBrowseImage_Click()
{
    // Qt does not support exceptions that leave a slot into its event loop, so they are caught and
    // reported here.
    try {
        QString chosen;
        const QImage picture = modCommonDialog::browseAndLoadImage(
            QString(), m_picture, QString(), window(), chosen);
        // A null result keeps the current picture and preview.
        if (!picture.isNull())
            showPicture(picture);
    } catch (...) {
        modCLShare::reportError(QStringLiteral("jAdminScanScreenLayout.cmdBrowseImage_Click"), 5);
    }
}

void jAdminScanScreenLayout::cmdDefaultImage_Click()
{
    try {
        // Unlike in Browse, a null image here is passed on and clears the preview.
        showPicture(builtInPicture());
    } catch (...) {
        modCLShare::reportError(QStringLiteral("jAdminScanScreenLayout.cmdClearImage_Click"), 5);
    }
}
