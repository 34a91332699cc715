#include "shell/help/frmTooltip.h"

#include "core/files/modProgramSettings.h"
#include "core/files/modFilePathsCommon.h"
#include "core/files/modRegularFile.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtError.h"
#include "shell/help/modHelpPaths.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// The counter is kept in the program's settings: section "options", key
// "tip count".
const QString kTipCountKey = QStringLiteral("options/tip count");

// A tips file larger than this is not a list of tips.
constexpr qint64 kMaxTipsFileBytes = 4 * 1024 * 1024;

QString caption(const char* english)
{
    return modL10::getLocalizedString(QString::fromUtf8(english));
}

} // namespace

frmTooltip::frmTooltip(QWidget* parent) : frmTooltip(modHelpPaths::getTooltipsFilePath(), parent) {}

frmTooltip::frmTooltip(const QString& tipsFile, QWidget* parent) : QDialog(parent)
{
    build();
    chkLoadTipsAtStartup->setChecked(true);
    if (!loadTips(tipsFile))
        lblTipText->setText(caption("'Tip of the day' list missing!"));
    keepOneSize();
}

// The window keeps one size from tip to tip, the text as wide as the box
// gives it at the least and as tall as the longest tip needs there: it does
// not jump as the tips change, and a window of a fixed size has no resize
// handle, which some window managers draw as a bar along a window's bottom
// edge (a bar that, on a dialog whose text does not flow, only looked out
// of place).
void frmTooltip::keepOneSize()
{
    const QString shown = lblTipText->text();
    const int width = lblTipText->minimumWidth();
    int tallest = lblTipText->minimumHeight();
    for (const QString& tip : m_tips) {
        lblTipText->setText(tip);
        tallest = std::max(tallest, lblTipText->heightForWidth(width));
    }
    lblTipText->setText(shown);
    tallest = std::max(tallest, lblTipText->heightForWidth(width));
    lblTipText->setFixedSize(width, tallest);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmTooltip::build()
{
    setObjectName(QStringLiteral("frmTooltip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));

    auto* tipBox = new QFrame(this);
    tipBox->setFrameShape(QFrame::StyledPanel);
    tipBox->setBackgroundRole(QPalette::Base);
    tipBox->setAutoFillBackground(true);
    lblDidYouKnow = new QLabel(QStringLiteral("Did you know..."), tipBox);
    lblDidYouKnow->setObjectName(QStringLiteral("lblDidYouKnow"));
    QFont bold = lblDidYouKnow->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    lblDidYouKnow->setFont(bold);
    lblTipText = new QLabel(tipBox);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setMinimumSize(320, 90);
    auto* tipLayout = new QVBoxLayout(tipBox);
    tipLayout->addWidget(lblDidYouKnow);
    tipLayout->addWidget(lblTipText, 1);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdNextTip->setToolTip(QStringLiteral("Click to view next tip"));
    cmdNextTip->setAutoDefault(false);
    cmdPrevTip = new QPushButton(QStringLiteral("&Previous Tip"), this);
    cmdPrevTip->setObjectName(QStringLiteral("cmdPrevTip"));
    cmdPrevTip->setToolTip(QStringLiteral("Click to view previous tip"));
    cmdPrevTip->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    // The window opens on Ok, the button Enter presses: the box made
    // before it would take the focus first (and a Space would clear it).
    cmdOK->setFocus();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdNextTip);
    buttons->addWidget(cmdPrevTip);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(tipBox, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(chkLoadTipsAtStartup);

    connect(cmdNextTip, &QPushButton::clicked, this, &frmTooltip::cmdNextTip_Click);
    connect(cmdPrevTip, &QPushButton::clicked, this, &frmTooltip::cmdPrevTip_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTooltip::cmdOK_Click);
    // The tips come from the language's own tips file.
    modL10::setDoNotTranslate(lblTipText);
    modL10::localizeForm(this);
}

QString frmTooltip::storedTipCount()
{
    return modProgramSettings::value(kTipCountKey, QStringLiteral("0")).toString();
}

void frmTooltip::storeTipCount(const QString& value)
{
    modProgramSettings::setValue(kTipCountKey, value);
}

namespace {

// The tips of every language ship as UTF-8 (Hindi has no one-byte code
// page); a file in the Windows code page of the older releases is read as
// such. A file that is not valid UTF-8 is taken for the latter.
QString decodeTipsFile(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    return rt::cp1252::decode(bytes);
}

} // namespace

bool frmTooltip::loadTips(const QString& path)
{
    try {
        m_tips.clear();
        // Opened and read as one regular file (the list may lie in the
        // application data folder, where a pipe would never end).
        QByteArray bytes;
        const modRegularFile::Status status = modRegularFile::read(path, kMaxTipsFileBytes, bytes);
        if (status == modRegularFile::Status::Missing || status == modRegularFile::Status::NotRegular)
            return false;
        if (status != modRegularFile::Status::Opened) {
            rt::raise(rt::errPathFileAccess);
            modCLShare::reportError(QStringLiteral("frmTooltip.loadTips"), rt::errPathFileAccess);
            return false;
        }
        for (const QString& line : decodeTipsFile(bytes).split(QLatin1Char('\n'))) {
            QString tip = line;
            while (tip.endsWith(QLatin1Char('\r')))
                tip.chop(1);
            if (tip.isEmpty() || tip.startsWith(QLatin1Char('#')))
                continue;
            m_tips << tip;
        }

        bool ok = false;
        const double stored = QLocale::c().toDouble(storedTipCount().trimmed(), &ok);
        if (!ok) {
            m_tips.clear();
            rt::raise(rt::errTypeMismatch);
            modCLShare::reportError(QStringLiteral("frmTooltip.loadTips"), rt::errTypeMismatch);
            return false;
        }
        const double next = std::nearbyint(stored + 1);
        m_current = next >= 1 && next <= 2147483647.0 ? static_cast<int32_t>(next) : 0;
        showCurrentTip();
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmTooltip.loadTips"), &e);
        return false;
    }
}

void frmTooltip::showCurrentTip()
{
    if (m_tips.isEmpty())
        return;
    if (m_current < 1 || m_current > m_tips.size())
        m_current = 1;
    lblTipText->setText(m_tips.at(m_current - 1));
    storeTipCount(QString::number(m_current));
}

void frmTooltip::cmdNextTip_Click()
{
    if (m_tips.isEmpty())
        return;
    m_current = (m_current % static_cast<int32_t>(m_tips.size())) + 1;
    showCurrentTip();
}

void frmTooltip::cmdPrevTip_Click()
{
    if (m_tips.isEmpty())
        return;
    m_current = m_current < 2 ? static_cast<int32_t>(m_tips.size()) : m_current - 1;
    showCurrentTip();
}

void frmTooltip::cmdOK_Click()
{
    modShellUiHost::setShowTipsDialog(chkLoadTipsAtStartup->isChecked());
    accept();
}

void frmTooltip::keyPressEvent(QKeyEvent* event)
{
    // OK is also the cancel button: Escape stores the option like OK.
    if (event->key() == Qt::Key_Escape) {
        cmdOK_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
