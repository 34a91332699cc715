#include "records/editor/jRecordData.h"

#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/modZDOValueFormat.h"
#include "records/editor/jPictureEntry.h"
#include "texts/modL10.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

jRecordData::jRecordData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jRecordData1"));
    m_form = new QFormLayout(this);
}

void jRecordData::setColumns(const QStringList& columns, const std::vector<clsZDOColumnAttributes>& attributes,
                             const QStringList& pictureColumns)
{
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    m_entries.clear();
    m_pictures.clear();
    m_attributes.clear();
    m_columns = columns;
    for (const clsZDOColumnAttributes& a : attributes) {
        const QString name = a.getColumnName().section(QLatin1Char('.'), -1).toLower();
        if (!m_attributes.contains(name))
            m_attributes.insert(name, a);
    }
    for (const QString& c : columns) {
        const clsZDOColumnAttributes a = m_attributes.value(c.toLower());
        auto* label = new QLabel(a.getColumnName().isEmpty() ? c : a.getDisplayCaption(), this);
        label->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
        if (pictureColumns.contains(c)) {
            auto* picture = new jPictureEntry(this);
            picture->setObjectName(QStringLiteral("picField_") + c);
            // The column's capture device, and whether the editor follows.
            if (const auto* format = dynamic_cast<const clsDBColumnFormatBinary*>(a.getColumnFormatObject()))
                picture->setDevice(format->getDeviceName(), format->getShowDeviceSelection(),
                                   format->getActionAfterCapture() == 1);
            label->setBuddy(picture->cmdBrowse);
            m_form->addRow(label, picture);
            m_form->setRowVisible(picture, a.getIsVisible());
            m_pictures.insert(c, picture);
            continue;
        }
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("txtField_") + c);
        if (a.getMaxInputLength() > 0)
            edit->setMaxLength(a.getMaxInputLength());
        label->setBuddy(edit);
        m_form->addRow(label, edit);
        m_form->setRowVisible(edit, a.getIsVisible());
        m_entries.insert(c, edit);
    }
    setEditable(false);
}

QStringList jRecordData::missingRequired() const
{
    QStringList missing;
    for (const QString& c : m_columns) {
        const auto it = m_attributes.constFind(c.toLower());
        const QLineEdit* e = m_entries.value(c);
        const jPictureEntry* p = m_pictures.value(c);
        const bool blank = (e && e->text().trimmed().isEmpty()) || (p && p->bytes().isEmpty());
        if (it != m_attributes.constEnd() && it->getIsRequired() && blank)
            missing << it->getDisplayCaption();
    }
    return missing;
}

void jRecordData::showRow(const clsKeyedTable::Row* row, const QStringList& columns)
{
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant v = row ? row->values.value(i) : QVariant();
        if (jPictureEntry* p = m_pictures.value(columns.at(i))) {
            p->setBytes(v.toByteArray());
            continue;
        }
        QLineEdit* e = m_entries.value(columns.at(i));
        if (!e)
            continue;
        e->setText(v.typeId() == QMetaType::QByteArray ? QString() : modZDOValueFormat::displayText(v));
        e->setModified(false);
    }
}

void jRecordData::clearEntries(bool withDefaults)
{
    for (jPictureEntry* p : std::as_const(m_pictures))
        p->setBytes(QByteArray());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const QString value = withDefaults ? m_attributes.value(it.key().toLower()).getDefaultValue() : QString();
        it.value()->setText(value);
        // A default is saved with the new record as if typed.
        it.value()->setModified(!value.isEmpty());
    }
}

void jRecordData::setEditable(bool editable)
{
    for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it)
        it.value()->setEditable(editable && !m_attributes.value(it.key().toLower()).getIsReadOnly());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        it.value()->setReadOnly(!editable || m_attributes.value(it.key().toLower()).getIsReadOnly());
}

QHash<QString, QVariant> jRecordData::values(bool changedOnly) const
{
    QHash<QString, QVariant> out;
    for (const QString& c : m_columns) {
        if (const jPictureEntry* p = m_pictures.value(c)) {
            if (!changedOnly || p->isModified())
                out.insert(c, p->bytes().isEmpty() ? QVariant() : QVariant(p->bytes()));
            continue;
        }
        const QLineEdit* e = m_entries.value(c);
        if (!e || (changedOnly && !e->isModified()))
            continue;
        out.insert(c, e->text().isEmpty() ? QVariant() : QVariant(e->text()));
    }
    return out;
}
