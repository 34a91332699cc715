#include "designer/files/frmSaveDPI.h"

#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmSaveDPI::frmSaveDPI(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSaveDPI"));
    setWindowTitle(QStringLiteral("Save Options"));
    auto* label = new QLabel(QStringLiteral("&Resolution (dots per inch):"), this);
    label->setObjectName(QStringLiteral("lblResolution"));
    spnResolution = new QSpinBox(this);
    spnResolution->setObjectName(QStringLiteral("spnResolution"));
    spnResolution->setRange(36, 2400);
    spnResolution->setValue(300);
    label->setBuddy(spnResolution);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(spnResolution);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    modL10::localizeForm(this);
}

int frmSaveDPI::resolution() const { return spnResolution->value(); }
void frmSaveDPI::setResolution(int dpi) { spnResolution->setValue(dpi); }

