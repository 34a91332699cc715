#include "templates/managers/frmReplaceFiles.h"

#include "texts/modL10.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kNo = 2;
constexpr int32_t kCancel = 4;
const char* const kCaptions[] = {"&Yes", "Y&es to all", "&No", "N&o to all", "&Cancel"};

} // namespace

frmReplaceFiles::frmReplaceFiles(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReplaceFiles"));
    setWindowTitle(QStringLiteral("Confirm replace"));
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblQuestion = new QLabel(this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    for (QLabel* label : {lblMessage, lblQuestion}) {
        label->setWordWrap(true);
        // File and product names stand in these texts as they are.
        modL10::setDoNotTranslate(label);
    }
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblMessage);
    texts->addWidget(lblQuestion);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int32_t i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(kCaptions[i]), this);
        b->setObjectName(QStringLiteral("cmdMsgButtons_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdMsgButtons_Click(i); });
        buttons->addWidget(b);
        cmdMsgButtons[i] = b;
    }
    cmdMsgButtons[kNo]->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    modL10::localizeForm(this);
}

void frmReplaceFiles::initializeUI(const QString& message, const QString& question, const QString& title)
{
    setWindowTitle(title.trimmed());
    // A label wraps only where a line may break, so a long file name (or a
    // path without such places) would widen the window past the screen:
    // the window keeps to three quarters of the screen's width, such a
    // piece is shortened in its middle and the whole text stands in the
    // label's tip.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() * 3 / 4 : 900;
    setMaximumWidth(std::max(widest, minimumSizeHint().width()));
    // The texts' room: the window less its margins, the picture and the
    // gaps beside it.
    const QMargins margins = layout()->contentsMargins();
    const int gap = std::max(layout()->spacing(), style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    const int textWidth = maximumWidth() - margins.left() - margins.right() - 32 - 2 * std::max(gap, 6);
    for (const auto& [label, text] : {std::pair{lblMessage, message.trimmed()}, std::pair{lblQuestion, question.trimmed()}}) {
        const QFontMetrics metrics(label->font());
        // The pieces the label may break the text between, such as a path's
        // folders; only a piece wider than the room is shortened.
        QString shown;
        bool shortened = false;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype at = 0;
        for (qsizetype next = breaks.toNextBoundary(); next > 0; next = breaks.toNextBoundary()) {
            QString piece = text.mid(at, next - at);
            if (metrics.horizontalAdvance(piece.trimmed()) > textWidth) {
                piece = metrics.elidedText(piece, Qt::ElideMiddle, std::max(textWidth, 40));
                shortened = true;
            }
            shown += piece;
            at = next;
        }
        label->setText(shown);
        label->setToolTip(shortened ? text : QString());
    }
    adjustSize();
}

void frmReplaceFiles::cmdMsgButtons_Click(int32_t index)
{
    m_answer = index;
    // Hidden with the answer; Esc and the close box leave it at Cancel.
    if (index == kCancel)
        reject();
    else
        accept();
}
