#include "records/editor/jDBNavigator.h"

#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace {

QToolButton* navButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

} // namespace

jDBNavigator::jDBNavigator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDBNavigator1"));
    cmdFirst = navButton(this, "cmdFirst", QStyle::SP_MediaSkipBackward, modCaptionsCommon::getCaptionFirstPage());
    cmdPrevious = navButton(this, "cmdPrevious", QStyle::SP_MediaSeekBackward, modCaptionsCommon::getCaptionPreviousPage());
    cmdNext = navButton(this, "cmdNext", QStyle::SP_MediaSeekForward, modCaptionsCommon::getCaptionNextPage());
    cmdLast = navButton(this, "cmdLast", QStyle::SP_MediaSkipForward, modCaptionsCommon::getCaptionLastPage());
    lblPosition = new QLabel(this);
    lblPosition->setObjectName(QStringLiteral("lblPosition"));
    // Filled from the translated "Page {%s} of {%s}".
    lblPosition->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    lblPosition->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(cmdFirst);
    row->addWidget(cmdPrevious);
    row->addWidget(lblPosition, 1);
    row->addWidget(cmdNext);
    row->addWidget(cmdLast);
    connect(cmdFirst, &QToolButton::clicked, this, &jDBNavigator::moveToFirst);
    connect(cmdPrevious, &QToolButton::clicked, this, &jDBNavigator::moveToPrevious);
    connect(cmdNext, &QToolButton::clicked, this, &jDBNavigator::moveToNext);
    connect(cmdLast, &QToolButton::clicked, this, &jDBNavigator::moveToLast);
    refresh();
}

void jDBNavigator::setValues(int32_t total, int32_t current)
{
    m_total = std::max(0, total);
    m_current = m_total == 0 ? 0 : std::clamp(current, 1, m_total);
    refresh();
}

void jDBNavigator::moveTo(int32_t item)
{
    if (m_total == 0)
        return;
    item = std::clamp(item, 1, m_total);
    if (item == m_current)
        return;
    m_current = item;
    refresh();
    emit currentItemChanged(m_current, m_total);
}

void jDBNavigator::setRecordMode(bool records)
{
    m_records = records;
    cmdFirst->setToolTip(records ? modCaptionsCommon::getCaptionFirstRecord() : modCaptionsCommon::getCaptionFirstPage());
    cmdPrevious->setToolTip(records ? modCaptionsCommon::getCaptionPreviousRecord()
                                    : modCaptionsCommon::getCaptionPreviousPage());
    cmdNext->setToolTip(records ? modCaptionsCommon::getCaptionNextRecord() : modCaptionsCommon::getCaptionNextPage());
    cmdLast->setToolTip(records ? modCaptionsCommon::getCaptionLastRecord() : modCaptionsCommon::getCaptionLastPage());
    refresh();
}

void jDBNavigator::refresh()
{
    lblPosition->setText(m_records ? modL10::tr(QStringLiteral("Record {%s} of {%s}"), m_current, m_total)
                                   : modCaptionsCommon::getCaptionPageOfPages(m_current, m_total));
    cmdFirst->setEnabled(m_current > 1);
    cmdPrevious->setEnabled(m_current > 1);
    cmdNext->setEnabled(m_current < m_total);
    cmdLast->setEnabled(m_current < m_total);
    emit valuesChanged(m_current, m_total);
}
