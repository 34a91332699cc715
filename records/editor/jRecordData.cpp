#include "records/editor/jRecordData.h"

#include "data/records/clsZDORecordServices.h"
#include "texts/modL10.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

jRecordData::jRecordData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jRecordData1"));
    m_form = new QFormLayout(this);
}

void jRecordData::setColumns(const QStringList& columns)
{
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    m_entries.clear();
    m_columns = columns;
    for (const QString& c : columns) {
        auto* label = new QLabel(c, this);
        label->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("txtField_") + c);
        label->setBuddy(edit);
        m_form->addRow(label, edit);
        m_entries.insert(c, edit);
    }
    setEditable(false);
}

void jRecordData::showRow(const clsKeyedTable::Row* row, const QStringList& columns)
{
    for (int i = 0; i < columns.size(); ++i) {
        QLineEdit* e = m_entries.value(columns.at(i));
        if (!e)
            continue;
        const QVariant v = row ? row->values.value(i) : QVariant();
        e->setText(v.typeId() == QMetaType::QByteArray ? QString() : modZDORecordServices::displayText(v));
        e->setModified(false);
    }
}

void jRecordData::clearEntries()
{
    for (QLineEdit* e : std::as_const(m_entries)) {
        e->clear();
        e->setModified(false);
    }
}

void jRecordData::setEditable(bool editable)
{
    for (QLineEdit* e : std::as_const(m_entries))
        e->setReadOnly(!editable);
}

QHash<QString, QVariant> jRecordData::values(bool changedOnly) const
{
    QHash<QString, QVariant> out;
    for (const QString& c : m_columns) {
        const QLineEdit* e = m_entries.value(c);
        if (!e || (changedOnly && !e->isModified()))
            continue;
        out.insert(c, e->text().isEmpty() ? QVariant() : QVariant(e->text()));
    }
    return out;
}
