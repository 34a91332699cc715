/*
 * Builds named buttons and the usual button row for a window. The window owns the buttons, while
 * the row has no parent until the caller adds it to a layout; the caller also connects the clicks,
 * as nothing is connected here.
 */
#include "records/source/modSourceWindowParts.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace modSourceWindowParts {

QPushButton* button(QWidget* window, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, window);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QHBoxLayout* okCancelHelp(QWidget* window, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help)
{
    ok = button(window, "cmdOK", QStringLiteral("Ok"));
    ok->setDefault(true);
    cancel = button(window, "cmdCancel", QStringLiteral("Cancel"));
    help = button(window, "cmdHelp", QStringLiteral("Help"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    return row;
}

} // namespace modSourceWindowParts
