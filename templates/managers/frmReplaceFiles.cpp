#include "templates/managers/frmReplaceFiles.h"

#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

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
    lblMessage->setText(message.trimmed());
    lblQuestion->setText(question.trimmed());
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
