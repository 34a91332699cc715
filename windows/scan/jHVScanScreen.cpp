#include "windows/scan/jHVScanScreen.h"

#include "widgets/kit/modWindowKit.h"

#include "platform/gdi/gdiColor.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/store/modVisitorStores.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* hint(const char* name, const char* text, bool title, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    if (title) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

} // namespace

jHVScanScreen::jHVScanScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("jHVScanScreen1"));
    auto* outer = new QVBoxLayout(this);
    outer->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    fraSubmitScanIn = new QFrame(this);
    fraSubmitScanIn->setObjectName(QStringLiteral("fraSubmitScanIn"));
    fraSubmitScanIn->setFrameShape(QFrame::StyledPanel);
    fraSubmitScanIn->setAutoFillBackground(true);
    row->addWidget(fraSubmitScanIn, 0);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);

    // The prompt, the entry and the hints, inside the outer frame.
    auto* frame = new QVBoxLayout(fraSubmitScanIn);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* fraSwipeCard = new QWidget(fraSubmitScanIn);
    fraSwipeCard->setObjectName(QStringLiteral("fraSwipeCard"));
    frame->addWidget(fraSwipeCard);
    auto* inner = new QVBoxLayout(fraSwipeCard);
    lblSwipeCard = new QLabel(QStringLiteral("Please swipe your card"), fraSubmitScanIn);
    lblSwipeCard->setObjectName(QStringLiteral("lblSwipeCard"));
    lblSwipeCard->setAlignment(Qt::AlignCenter);
    lblSwipeCard->setWordWrap(true);
    QFont prompt = lblSwipeCard->font();
    prompt.setPointSizeF(prompt.pointSizeF() * 1.8);
    prompt.setBold(true);
    lblSwipeCard->setFont(prompt);
    lblSwipeCard->setText(modL10::getLocalizedString(lblSwipeCard->text()));
    modL10::setDoNotTranslate(lblSwipeCard);
    inner->addWidget(lblSwipeCard);

    auto* entry = new QHBoxLayout;
    txtKeyFieldValueScan = new QLineEdit(fraSubmitScanIn);
    txtKeyFieldValueScan->setObjectName(QStringLiteral("txtKeyFieldValueScan"));
    txtKeyFieldValueScan->setMinimumWidth(260);
    QFont big = txtKeyFieldValueScan->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    txtKeyFieldValueScan->setFont(big);
    txtKeyFieldValueScan->installEventFilter(this);
    cmdSubmitScan = new QPushButton(QStringLiteral("&Submit"), fraSubmitScanIn);
    cmdSubmitScan->setObjectName(QStringLiteral("cmdSubmitScan"));
    entry->addWidget(txtKeyFieldValueScan, 1);
    entry->addWidget(cmdSubmitScan);
    inner->addLayout(entry);

    lblScanMessage = new QLabel(fraSubmitScanIn);
    lblScanMessage->setObjectName(QStringLiteral("lblScanMessage"));
    lblScanMessage->setAlignment(Qt::AlignCenter);
    lblScanMessage->setWordWrap(true);
    QFont result = lblScanMessage->font();
    result.setPointSizeF(result.pointSizeF() * 2);
    result.setBold(true);
    lblScanMessage->setFont(result);
    modL10::setDoNotTranslate(lblScanMessage);
    lblScanMessage->hide();
    inner->addWidget(lblScanMessage);

    jHLDoNotHaveACard = new QPushButton(QStringLiteral("&Do not have a card?"), fraSubmitScanIn);
    jHLDoNotHaveACard->setObjectName(QStringLiteral("jHLDoNotHaveACard"));
    jHLDoNotHaveACard->setFlat(true);
    jHLDoNotHaveACard->setCursor(Qt::PointingHandCursor);
    QFont link = jHLDoNotHaveACard->font();
    link.setUnderline(true);
    jHLDoNotHaveACard->setFont(link);
    inner->addWidget(jHLDoNotHaveACard, 0, Qt::AlignLeft);
    // A flat button is drawn the same with the focus and without it: the
    // link takes its frame while it has the focus, so Tab shows where it is.
    jHLDoNotHaveACard->installEventFilter(this);

    // The help scrolls where the desk leaves it less room than its notes
    // need, instead of cutting them short. Its notes are made the first
    // time they are asked for (buildHints): hidden until then, they take no
    // room, and measuring their wrapped lines costs more than the rest of
    // the screen.
    auto* hintsArea = new QScrollArea(fraSubmitScanIn);
    hintsArea->setObjectName(QStringLiteral("scrDoNotHaveACardNotes"));
    hintsArea->setFrameShape(QFrame::NoFrame);
    hintsArea->setWidgetResizable(true);
    hintsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hintsArea->viewport()->setAutoFillBackground(false);
    // Its arrow keys scroll notes longer than the room they have.
    modWindowKit::stopForTabWhileScrollable(hintsArea);
    // It takes the room the prompt, the box and the message leave.
    hintsArea->setMinimumHeight(hintsArea->fontMetrics().height());
    hintsArea->hide();
    inner->addWidget(hintsArea, 1);
    fraSubmitScanIn->setMaximumWidth(560);

    tmrScan = new QTimer(this);
    tmrScan->setObjectName(QStringLiteral("tmrScan"));
    tmrScan->setInterval(2000);
    tmrScan->setSingleShot(true);
    tmrScanMessage = new QTimer(this);
    tmrScanMessage->setObjectName(QStringLiteral("tmrScanMessage"));
    tmrScanMessage->setInterval(3000);
    tmrScanMessage->setSingleShot(true);

    // The screen sits in the main window, where no dialog presses a focused
    // command on Enter: Submit and "Do not have a card?" each do it
    // themselves, as they do on Space.
    for (QPushButton* command : {cmdSubmitScan, jHLDoNotHaveACard})
        command->setAutoDefault(true);
    connect(cmdSubmitScan, &QPushButton::clicked, this, &jHVScanScreen::cmdSubmitScan_Click);
    connect(txtKeyFieldValueScan, &QLineEdit::returnPressed, this, &jHVScanScreen::cmdSubmitScan_Click);
    connect(jHLDoNotHaveACard, &QPushButton::clicked, this, [this] { showHints(!areHintsShown()); });
    connect(tmrScan, &QTimer::timeout, this, &jHVScanScreen::tmrScan_Timer);
    connect(tmrScanMessage, &QTimer::timeout, this, [this] { setScanMessage(QString()); });

    modL10::localizeForm(this);
    setAutoFillBackground(false);
    if (const auto options = modVisitorStores::optionsHVGlobal())
        m_background = gdi::toQColor(gdi::ColorRef(options->getBackgroundColor()));
}

bool jHVScanScreen::areHintsShown() const { return fraDoNotHaveACardNotes && !fraDoNotHaveACardNotes->isHidden(); }

void jHVScanScreen::buildHints()
{
    auto* area = findChild<QScrollArea*>(QStringLiteral("scrDoNotHaveACardNotes"));
    if (fraDoNotHaveACardNotes || !area)
        return;
    fraDoNotHaveACardNotes = new QFrame(area);
    fraDoNotHaveACardNotes->setObjectName(QStringLiteral("fraDoNotHaveACardNotes"));
    auto* notes = new QVBoxLayout(fraDoNotHaveACardNotes);
    notes->addWidget(hint("lblManualMethodTitle", "1. Manual Check In", true, fraDoNotHaveACardNotes));
    notes->addWidget(hint("lblManualMethodNotes",
                          "Type the card ID in the above text box and click on the Submit button.", false,
                          fraDoNotHaveACardNotes));
    notes->addWidget(hint("lblLocateRecordTitle", "2. Look-up Person's Record", true, fraDoNotHaveACardNotes));
    notes->addWidget(hint("lblLocateRecordNotes",
                          "Go to the Records screen and locate the Person's record. You may then check them in / out or print a new card.",
                          false, fraDoNotHaveACardNotes));
    notes->addWidget(hint("lblRegisterNewPersonTitle", "3. Register New Person", true, fraDoNotHaveACardNotes));
    notes->addWidget(hint("lblRegisterNewPersonNotes",
                          "Go to the Records screen and click on New to register the person. You may then check them in / out or print a new card.",
                          false, fraDoNotHaveACardNotes));
    // Room left over goes below the last note, not between a heading and
    // its note.
    notes->addStretch(1);
    // In the user's language, as the screen's other controls were made.
    modL10::localizeControls({fraDoNotHaveACardNotes});
    area->setWidget(fraDoNotHaveACardNotes);
    fraDoNotHaveACardNotes->setAutoFillBackground(false);
}

void jHVScanScreen::showHints(bool show)
{
    if (show)
        buildHints();
    if (fraDoNotHaveACardNotes)
        fraDoNotHaveACardNotes->setVisible(show);
    if (auto* area = findChild<QScrollArea*>(QStringLiteral("scrDoNotHaveACardNotes")))
        area->setVisible(show);
    if (show)
        fitHints();
}

void jHVScanScreen::fitHints()
{
    auto* area = findChild<QScrollArea*>(QStringLiteral("scrDoNotHaveACardNotes"));
    auto* card = findChild<QWidget*>(QStringLiteral("fraSwipeCard"));
    if (!area || !fraDoNotHaveACardNotes || !card || !card->layout())
        return;
    // The notes take the panel's whole width, so they wrap into the fewest
    // lines, and the height their lines need there: the help shows whole,
    // not in a box of a few lines to scroll through.
    const QMargins margins = card->layout()->contentsMargins();
    const int width = fraSubmitScanIn->maximumWidth() - 2 * fraSubmitScanIn->frameWidth() - margins.left()
        - margins.right();
    area->setMinimumWidth(width);
    area->setMinimumHeight(fraDoNotHaveACardNotes->heightForWidth(width));
    // The window grows by what the page then lacks, within the screen; what
    // the screen has no room for scrolls.
    QWidget* top = window();
    if (!top || top == this || !top->isVisible() || top->isMaximized() || top->isFullScreen())
        return;
    // Each layout from the notes up takes their new size now, so the
    // window's smallest size counts it.
    for (QWidget* w = area->parentWidget(); w; w = w == top ? nullptr : w->parentWidget())
        if (w->layout())
            w->layout()->activate();
    int lacks = top->minimumSizeHint().height() - top->height();
    if (lacks <= 0)
        return;
    if (const QScreen* screen = top->screen()) {
        const int frame = top->frameGeometry().height() - top->height();
        const int room = screen->availableGeometry().height() - frame - top->height();
        if (lacks > room) {
            area->setMinimumHeight(qMax(area->fontMetrics().height(), area->minimumHeight() - (lacks - room)));
            lacks = qMax(0, room);
        }
    }
    top->resize(top->width(), top->height() + lacks);
}

void jHVScanScreen::refreshScanScreen()
{
    showHints(false);
    try {
        const auto options = modVisitorStores::optionsHVGlobal();
        if (!options)
            return;
        const modPictureFile::Picture picture = options->getScanScreenGraphic();
        if (picture && !picture->isNull() && options->getShowScanScreenGraphic()) {
            m_graphic = *picture;
            refreshGraphic(options->getScanScreenGraphicPosition());
        } else {
            m_graphic = QImage();
        }
        m_background = gdi::toQColor(gdi::ColorRef(options->getBackgroundColor()));
        // The built-in prompt in the desk's language; the company's own as typed.
        const QString prompt = options->getScanScreenText();
        lblSwipeCard->setText(prompt == QLatin1String("Please swipe your card") ? modL10::getLocalizedString(prompt)
                                                                                 : prompt);
        update();
    } catch (...) {
        modCLShare::reportError(QStringLiteral("jHVScanScreen.refreshScanScreen"), 5);
    }
}

QRect jHVScanScreen::placeGraphic(int32_t position, QSize control, QSize picture, QRect current)
{
    const int W = control.width(), H = control.height();
    const int w = picture.width(), h = picture.height();
    switch (position) {
    case 0: return QRect(0, 0, W, H);
    case 1: return QRect(W / 2 - w / 2, H / 2 - h / 2, w, h);
    case 2: return QRect(0, 0, w, h);
    case 3: return QRect(W / 2 - w / 2, 0, w, h);
    case 4: return QRect(W - w, 0, w, h);
    case 5: return QRect(0, H - h, w, h);
    case 6: return QRect(W / 2 - w / 2, H - h, w, h);
    case 7: return QRect(W - w, H - h, w, h);
    default: current.setSize(picture); return current;
    }
}

void jHVScanScreen::refreshGraphic(int32_t position)
{
    m_position = position;
    m_graphicRect = placeGraphic(position, size(), m_graphic.size(), m_graphicRect);
}

void jHVScanScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    if (!m_graphic.isNull())
        p.drawImage(m_graphicRect, m_graphic);
}

void jHVScanScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_graphic.isNull())
        refreshGraphic(m_position);
}

bool jHVScanScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == jHLDoNotHaveACard && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        jHLDoNotHaveACard->setFlat(event->type() == QEvent::FocusOut);
    // Every key released restarts the automatic-submit interval.
    if (watched == txtKeyFieldValueScan && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            tmrScan->start();
    }
    return QWidget::eventFilter(watched, event);
}

bool jHVScanScreen::isTextVisible() const { return txtKeyFieldValueScan->isVisible(); }

void jHVScanScreen::setTextFocus()
{
    txtKeyFieldValueScan->selectAll();
    txtKeyFieldValueScan->setFocus();
}

QString jHVScanScreen::getText() const { return txtKeyFieldValueScan->text(); }
void jHVScanScreen::setText(const QString& text) { txtKeyFieldValueScan->setText(text); }

void jHVScanScreen::setIsPasswordField(bool masked)
{
    txtKeyFieldValueScan->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    // A masked card ID shows one "*" a character, whatever the style's own
    // password character.
    txtKeyFieldValueScan->setStyleSheet(masked ? QStringLiteral("QLineEdit { lineedit-password-character: 42; }")
                                               : QString());
}

void jHVScanScreen::enableTimer(bool on)
{
    if (on)
        tmrScan->start();
    else
        tmrScan->stop();
}

void jHVScanScreen::setScanTimerInterval(int32_t milliseconds) { tmrScan->setInterval(qMax(1, milliseconds)); }

void jHVScanScreen::setScanMessage(const QString& text)
{
    lblScanMessage->setText(text);
    // The outcome keeps the full height of its lines (a script's letters may
    // stand taller than the font's own) beside the help.
    lblScanMessage->setMinimumHeight(
        text.isEmpty() ? 0 : lblScanMessage->fontMetrics().boundingRect(QRect(0, 0, 520, 1000), Qt::TextWordWrap, text).height());
    lblScanMessage->setVisible(!text.isEmpty());
    if (text.isEmpty())
        tmrScanMessage->stop();
    else
        tmrScanMessage->start();
}

void jHVScanScreen::tmrScan_Timer()
{
    tmrScan->stop();
    if (!txtKeyFieldValueScan->text().trimmed().isEmpty())
        cmdSubmitScan_Click();
}

void jHVScanScreen::cmdSubmitScan_Click()
{
    const QString id = txtKeyFieldValueScan->text();
    setScanMessage(QString());
    tmrScan->stop();
    showHints(false);
    emit ScanSubmit(id);
}
