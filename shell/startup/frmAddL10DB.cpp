#include "shell/startup/frmAddL10DB.h"

#include "texts/modL10.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmAddL10DB::frmAddL10DB(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddL10DB"));
    setWindowTitle(QStringLiteral("Translate..."));

    lblTranslateMessage = new QLabel(this);
    lblTranslateMessage->setObjectName(QStringLiteral("lblTranslateMessage"));
    txtTranslate = new QLineEdit(this);
    txtTranslate->setObjectName(QStringLiteral("txtTranslate"));
    txtTranslate->setReadOnly(true);
    lblTranslateTo = new QLabel(this);
    lblTranslateTo->setObjectName(QStringLiteral("lblTranslateTo"));
    txtTranslatedText = new QLineEdit(this);
    txtTranslatedText->setObjectName(QStringLiteral("txtTranslatedText"));
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblTranslateMessage, 0, 0);
    layout->addWidget(txtTranslate, 1, 0);
    layout->addWidget(lblTranslateTo, 2, 0);
    layout->addWidget(txtTranslatedText, 3, 0);
    layout->addLayout(buttons, 4, 0);
    setMinimumWidth(400);

    connect(cmdOK, &QPushButton::clicked, this, &frmAddL10DB::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddL10DB::cmdCancel_Click);
    // The two prompts name the language in English whatever language is
    // in use: the user may not read the language being entered yet.
    modL10::setDoNotTranslate(lblTranslateMessage);
    modL10::setDoNotTranslate(lblTranslateTo);
    modL10::localizeForm(this);
}

void frmAddL10DB::initializeUI(const QString& englishText, int languageCode)
{
    // Built from English texts on purpose: the user may not read the
    // language being entered yet.
    const QString language = modL10::getLanguageName(languageCode);
    m_english = englishText;
    lblTranslateMessage->setText(QStringLiteral("Please translate the following to ") + language + QStringLiteral(":"));
    lblTranslateTo->setText(QStringLiteral("Enter here ") + language + QStringLiteral(" text ") + QStringLiteral(":"));
    txtTranslate->setText(englishText);
    txtTranslatedText->setText(englishText);
}

void frmAddL10DB::cmdOK_Click()
{
    const QString translation = txtTranslatedText->text();
    if (!modL10::updateAnExistingRowWithNewValueForForeignLanguageColumn(m_english, translation))
        return;
    m_translated = translation;
    m_exitStatus = true;
    accept();
}

void frmAddL10DB::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}
