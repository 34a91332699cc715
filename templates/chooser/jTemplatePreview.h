#pragma once
// The picture of a template's page with its grid of labels and their
// cut-outs, drawn to fit the control. Without a template it shows the
// default one (a CR80 card).
#include <QCache>
#include <QLabel>
#include <QPixmap>

class clsTemplateInfo;

class jTemplatePreview : public QLabel {
    Q_OBJECT
public:
    static constexpr int kSize = 180;

    explicit jTemplatePreview(QWidget* parent = nullptr);

    void previewLabelLayout(const clsTemplateInfo* info);

private:
    // Pictures by layout: many products are one layout under several part
    // numbers, and a search shows the same few again and again.
    QCache<QString, QPixmap> m_pictures{64};
};
