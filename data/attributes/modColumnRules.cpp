#include "data/attributes/modColumnRules.h"

#include "core/taggedtext/modBufferIO.h"

namespace modColumnRules {

std::vector<modZDOAutoUpdateField::ColumnRule> autoUpdateRulesOf(const QString& recordViewBlock)
{
    std::vector<modZDOAutoUpdateField::ColumnRule> rules;
    for (const QString& entry : modBufferIO::ReadSectionsBetween(recordViewBlock, u"ColumnAttributes")) {
        const QVariant block = modBufferIO::getElementWithTags(entry, u"ZDOAutoFieldUpdate");
        if (!block.isValid())
            continue;
        QString name = modBufferIO::readText(entry, u"ColumnName");
        if (name.isEmpty())
            name = modBufferIO::readText(entry, u"FieldName");
        name = name.section(QLatin1Char('.'), -1);
        if (name.isEmpty())
            continue;
        modZDOAutoUpdateField::ColumnRule r{name, {}};
        r.rule.readObject(block.toString());
        if (r.rule.getFormula() != clsZDOAutoFieldUpdate::None)
            rules.push_back(std::move(r));
    }
    return rules;
}

} // namespace modColumnRules
