/*
 * Puts font, layout and position pages of a text object behind a list and edits a private copy of
 * that text. setTextObject copies the text in and fills the pages; getTextObject writes the pages
 * back into the copy and returns it. Position and size are written back only if the dimensions
 * page reported a change since the last fill. The layout page's style also decides whether the
 * size can be edited.
 */
#include "designer/panels/jTextProperties.h"

#include "designer/panels/jFontProperties.h"
#include "designer/panels/jTextTransformation.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "widgets/controls/jDimensions.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>

jTextProperties::jTextProperties(QWidget* parent) : QWidget(parent)
{
    using namespace modPanels::key;
    setObjectName(QStringLiteral("jTextProperties"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    for (QStringView page : {pageFont, pageOptions, pageDimensions})
        List1->addItem(modL10::getLocalizedString(page.toString()));
    // The width is measured from the entries, so they have to be in the list first.
    List1->setMaximumWidth(List1->sizeHintForColumn(0) + 24);
    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("fraProperties"));
    jFontProperties1 = new jFontProperties(pages);
    jTextTransformation1 = new jTextTransformation(pages);
    jDimensions1 = new jDimensions(pages);
    jDimensions1->setObjectName(QStringLiteral("jDimensions1"));
    jDimensions1->setLockWHVisible(false);
    // The list row is used directly as the page index, so pages must be added in the order of the
    // captions above.
    pages->addWidget(jFontProperties1);
    pages->addWidget(jTextTransformation1);
    pages->addWidget(jDimensions1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(List1);
    layout->addWidget(pages, 1);
    connect(List1, &QListWidget::currentRowChanged, pages, &QStackedWidget::setCurrentIndex);
    connect(jTextTransformation1, &jTextTransformation::textStyleChanged, this, &jTextProperties::enableSize);
    connect(jDimensions1, &jDimensions::valuesChanged, this, [this] { m_boundsEdited = true; });
    List1->setCurrentRow(0);
    writeValuesToUI(m_text, 1);
}

void jTextProperties::setTextObject(const clsText& text, int32_t unit)
{
    m_text.assignObject(text);
    writeValuesToUI(m_text, unit);
}

// Returns a reference to the panel's own copy: a later setTextObject changes what the caller
// holds.
clsText& jTextProperties::getTextObject()
{
    readValuesFromUI(m_text);
    return m_text;
}

// Style 0, flexible text, has no editable size; the other styles do.
void jTextProperties::enableSize(int32_t style)
{
    jDimensions1->enableSize(style != 0);
}

void jTextProperties::writeValuesToUI(clsText& text, int32_t unit)
{
    jFontProperties1->writeValuesToUI(text);
    jTextTransformation1->writeValuesToUI(text);
    const BoundingBoxPtr bounds = text.getBoundingBox();
    jDimensions1->setValues(unit, bounds.get());
    // Filling the layout page does not emit textStyleChanged, so the size fields are set here
    // directly.
    enableSize(text.getTextStyle());
    // Cleared last, because filling the dimensions page may itself report changed values.
    m_boundsEdited = false;
}

void jTextProperties::readValuesFromUI(clsText& text)
{
    jFontProperties1->readValuesFromUI(text);
    // Must run before the style is tested below, so that a newly chosen style decides how the
    // bounds are applied.
    jTextTransformation1->readValuesFromUI(text);
    if (!m_boundsEdited)
        return;
    const clsBoundingBox& bounds = jDimensions1->getBounds();
    if (text.getTextStyle() != 0)
        text.setCoordinates(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    else
        text.setCoordinates(bounds.getX(), bounds.getY(), text.getWidth(), text.getHeight());
}

void jTextProperties::savePreferences() const
{
    jFontProperties1->savePreferences();
    jTextTransformation1->savePreferences();
}
