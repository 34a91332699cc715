/*
 * Shows a template's page as a pixmap, drawing it on the first request for a layout and taking it
 * from the cache for as long as it is kept there.
 */
#include "templates/chooser/jTemplatePreview.h"

#include "document/clsTemplateInfo.h"
#include "templates/chooser/modTemplatePreview.h"

jTemplatePreview::jTemplatePreview(QWidget* parent) : QLabel(parent)
{
    setFixedSize(kSize, kSize);
    setAlignment(Qt::AlignCenter);
}

void jTemplatePreview::previewLabelLayout(const clsTemplateInfo* info)
{
    clsTemplateInfo layout;
    if (info)
        layout.assignObject(*info);
    // The key is the layout without its name, which the drawing never shows.
    const QString name = layout.getProductName();
    layout.setProductName(QString());
    const QString key = layout.writeObject();
    layout.setProductName(name);
    QPixmap* picture = m_pictures.object(key);
    if (!picture) {
        picture = new QPixmap(QPixmap::fromImage(modTemplatePreview::previewOfTemplate(layout, size())));
        // The cache owns the pixmap from here on. A layout that cannot be drawn is kept as a null
        // picture, so the next call does not try it again.
        m_pictures.insert(key, picture);
    }
    if (picture->isNull())
        clear();
    else
        setPixmap(*picture);
}
