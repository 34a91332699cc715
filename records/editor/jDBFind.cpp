#include "records/editor/jDBFind.h"

#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

jDBFind::jDBFind(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDBFind1"));
    lblFind = new QLabel(QStringLiteral("F&ind:"), this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    lblFind->setBuddy(txtFind);
    cboLookIn = new QComboBox(this);
    cboLookIn->setObjectName(QStringLiteral("cboLookIn"));
    // Column names are shown as they are.
    cboLookIn->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cmdFindPrevious = new QPushButton(QStringLiteral("Find Previo&us"), this);
    cmdFindPrevious->setObjectName(QStringLiteral("cmdFindPrevious"));
    cmdFindNext = new QPushButton(QStringLiteral("Find Ne&xt"), this);
    cmdFindNext->setObjectName(QStringLiteral("cmdFindNext"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(lblFind);
    row->addWidget(txtFind, 1);
    row->addWidget(cboLookIn);
    row->addWidget(cmdFindPrevious);
    row->addWidget(cmdFindNext);
    connect(cmdFindNext, &QPushButton::clicked, this, [this] { emit findRequested(0); });
    connect(cmdFindPrevious, &QPushButton::clicked, this, [this] { emit findRequested(1); });
    connect(txtFind, &QLineEdit::returnPressed, this, [this] { emit findRequested(0); });
}

void jDBFind::setColumns(const QStringList& columns)
{
    cboLookIn->clear();
    cboLookIn->addItem(modCaptionsCommon::getCaptionAllFields());
    cboLookIn->addItems(columns);
}

QString jDBFind::lookIn() const
{
    return cboLookIn->currentIndex() <= 0 ? QString() : cboLookIn->currentText();
}

QString jDBFind::findText() const
{
    return txtFind->text();
}

void jDBFind::setFocusToFindBox()
{
    txtFind->setFocus();
    txtFind->selectAll();
}
