#include "templates/pagesetup/jPageSetup.h"
#include "templates/pagesetup/frmContinuousFeed.h"

#include "document/clsCollObj.h"
#include "document/clsObject.h"
#include "document/clsTemplateInfo.h"
#include "graphics/clsStdPicture.h"
#include "templates/pagesetup/modPageLayout.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr double kMaxMils = 50000;
// Value fields show five digits and a fraction.
constexpr int kFieldWidth = 110;
// The preview's largest size in screen pixels.
constexpr int kPreviewSize = 200;

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QComboBox* dropDown(QWidget* parent, const char* name, std::initializer_list<const char*> items)
{
    auto* box = named(new QComboBox(parent), name);
    for (const char* item : items)
        box->addItem(QString::fromUtf8(item));
    return box;
}

// A caption with its buddy field in the next column of the grid.
QLabel* row(QGridLayout* grid, int r, int c, const char* caption, QWidget* field)
{
    auto* l = new QLabel(QString::fromUtf8(caption), field->parentWidget());
    l->setBuddy(field);
    grid->addWidget(l, r, c);
    grid->addWidget(field, r, c + 1);
    return l;
}

} // namespace

jPageSetup::jPageSetup(QWidget* parent) : QWidget(parent), m_template(std::make_shared<clsTemplateInfo>())
{
    setObjectName(QStringLiteral("jPageSetup"));
    jMeasuringUnit1 = named(new jMeasuringUnit(this), "jMeasuringUnit1");
    auto* lblUnit = new QLabel(QStringLiteral("&Units"), this);
    lblUnit->setBuddy(jMeasuringUnit1->cboUnits);
    jTemplatePreview1 = named(new QLabel(this), "jTemplatePreview1");
    jTemplatePreview1->setFixedSize(kPreviewSize, kPreviewSize);
    jTemplatePreview1->setAlignment(Qt::AlignCenter);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    SSTab1->addTab(buildPageTab(), QStringLiteral("&Page"));
    SSTab1->addTab(buildLabelTab(), QStringLiteral("&Label"));
    SSTab1->addTab(buildCutoutTab(), QStringLiteral("&Cutout(s)"));

    auto* side = new QVBoxLayout;
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(lblUnit);
    unitRow->addWidget(jMeasuringUnit1, 1);
    side->addLayout(unitRow);
    side->addWidget(jTemplatePreview1);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(side);
    layout->addWidget(SSTab1, 1);

    connect(jMeasuringUnit1, &jMeasuringUnit::measuringUnitChanged, this, [this](int32_t unit) {
        if (unit == m_unit || m_loading)
            return;
        m_unit = unit;
        resetUI();
    });
}

jPageSetup::~jPageSetup() = default;

jTextbox* jPageSetup::valueField(QWidget* parent, const char* name, double minimum)
{
    auto* field = named(new jTextbox(parent), name);
    field->setValues(minimum, kMaxMils, 1, m_unit, true);
    field->setMinimumWidth(kFieldWidth);
    return field;
}

QWidget* jPageSetup::buildPageTab()
{
    auto* tab = named(new QWidget, "fraTab0");
    auto* grid = new QGridLayout(tab);
    cboPageOrientation = dropDown(tab, "cboPageOrientation", {"Portrait", "Landscape"});
    txt_pagewidth = valueField(tab, "txt_pagewidth", 0);
    txt_pageheight = valueField(tab, "txt_pageheight", 0);
    txt_leftmargin = valueField(tab, "txt_leftmargin", 0);
    txt_topmargin = valueField(tab, "txt_topmargin", 0);
    jstRows = named(new jSpinText(tab), "jstRows");
    jstCols = named(new jSpinText(tab), "jstCols");
    txt_rowSeparation = valueField(tab, "txt_rowSeparation", 0);
    txt_colSeparation = valueField(tab, "txt_colSeparation", 0);
    for (jSpinText* s : {jstRows, jstCols})
        s->initializeValues(1, 999, 1, false);
    row(grid, 0, 0, "Page &Orientation", cboPageOrientation);
    row(grid, 1, 0, "Page &Width", txt_pagewidth);
    row(grid, 1, 2, "Page &Height", txt_pageheight);
    row(grid, 2, 0, "Le&ft Margin", txt_leftmargin);
    row(grid, 2, 2, "&Top Margin", txt_topmargin);
    row(grid, 3, 0, "Labels &Down", jstRows);
    row(grid, 3, 2, "Labels &Across", jstCols);
    row(grid, 4, 0, "&Vertical Separation", txt_rowSeparation);
    row(grid, 4, 2, "Hor&izontal Separation", txt_colSeparation);
    jHyperLabel_ContinuousFeed = named(new jHyperLabel(tab), "jHyperLabel_ContinuousFeed");
    jHyperLabel_ContinuousFeed->setKvqText(QStringLiteral("To setup continuous feed labels click here"));
    grid->addWidget(jHyperLabel_ContinuousFeed, 5, 0, 1, 4);
    grid->setRowStretch(6, 1);
    connect(jHyperLabel_ContinuousFeed, &jHyperLabel::labelClicked, this,
            &jPageSetup::jHyperLabel_ContinuousFeed_Clicked);

    connect(cboPageOrientation, &QComboBox::currentIndexChanged, this, &jPageSetup::orientationChanged);
    const struct {
        jTextbox* field;
        void (clsTemplateInfo::*set)(double);
    } values[] = {
        {txt_pagewidth, &clsTemplateInfo::setPageWidth},       {txt_pageheight, &clsTemplateInfo::setPageHeight},
        {txt_leftmargin, &clsTemplateInfo::setLeftMargin},     {txt_topmargin, &clsTemplateInfo::setTopMargin},
        {txt_rowSeparation, &clsTemplateInfo::setRowSeparation}, {txt_colSeparation, &clsTemplateInfo::setColumnSeparation},
    };
    for (const auto& v : values)
        connect(v.field, &jTextbox::change, this, [this, field = v.field, set = v.set] {
            if (m_loading)
                return;
            (m_template.get()->*set)(field->getValue());
            refreshPreview();
        });
    connect(jstRows, &jSpinText::valueChanged, this, [this] {
        if (m_loading)
            return;
        m_template->setRows(jstRows->getCurrentValue());
        refreshPreview();
    });
    connect(jstCols, &jSpinText::valueChanged, this, [this] {
        if (m_loading)
            return;
        m_template->setColumns(jstCols->getCurrentValue());
        refreshPreview();
    });
    return tab;
}

QWidget* jPageSetup::buildLabelTab()
{
    auto* tab = named(new QWidget, "fraTab1");
    auto* grid = new QGridLayout(tab);
    cboLabelShape = dropDown(tab, "cboLabelShape", {"Rectangle", "Ellipse"});
    txt_labelwidth = valueField(tab, "txt_labelwidth", 0);
    txt_labelheight = valueField(tab, "txt_labelheight", 0);
    txt_LabelRDW = valueField(tab, "txt_LabelRDW", 0);
    txt_LabelRDH = valueField(tab, "txt_LabelRDH", 0);
    row(grid, 0, 0, "Label &Shape", cboLabelShape);
    row(grid, 1, 0, "Label &Width", txt_labelwidth);
    row(grid, 1, 2, "Label &Height", txt_labelheight);
    lblLabelRDW = row(grid, 2, 0, "Corner W&idth", txt_LabelRDW);
    lblLabelRDH = row(grid, 2, 2, "Corner H&eight", txt_LabelRDH);
    grid->setRowStretch(3, 1);

    connect(cboLabelShape, &QComboBox::currentIndexChanged, this, &jPageSetup::labelShapeChanged);
    const struct {
        jTextbox* field;
        int which;
    } values[] = {{txt_labelwidth, 0}, {txt_labelheight, 1}, {txt_LabelRDW, 2}, {txt_LabelRDH, 3}};
    for (const auto& v : values)
        connect(v.field, &jTextbox::change, this, [this, field = v.field, which = v.which] {
            const auto outline = m_template->getOutlineObject();
            if (m_loading || !outline)
                return;
            const double mils = field->getValue();
            switch (which) {
            case 0: outline->setLabelWidth(mils); break;
            case 1: outline->setLabelHeight(mils); break;
            case 2: outline->setLabelRDW(modPageLayout::toWholeMils(mils)); break;
            default: outline->setLabelRDH(modPageLayout::toWholeMils(mils)); break;
            }
            refreshPreview();
        });
    return tab;
}

void jPageSetup::setTemplateInfo(const clsTemplateInfo* templateInfo)
{
    if (templateInfo)
        m_template->assignObject(*templateInfo);
}

void jPageSetup::resetUI()
{
    {
        QScopedValueRollback<int> lock(m_loading, m_loading + 1);
        jMeasuringUnit1->setMeasuringUnit(m_unit);
        for (jTextbox* field :
             {txt_pagewidth, txt_pageheight, txt_leftmargin, txt_topmargin, txt_rowSeparation, txt_colSeparation,
              txt_labelwidth, txt_labelheight, txt_LabelRDW, txt_LabelRDH, txt_cutoutXpos, txt_cutoutYpos,
              txt_cutoutwidth, txt_cutoutheight, txt_CutoutRDW, txt_CutoutRDH})
            field->setDisplayUnit(m_unit);
        const clsTemplateInfo& t = *m_template;
        txt_pagewidth->setValue(t.getPageWidth());
        txt_pageheight->setValue(t.getPageHeight());
        txt_leftmargin->setValue(t.getLeftMargin());
        txt_topmargin->setValue(t.getTopMargin());
        cboPageOrientation->setCurrentIndex(t.getPageOrientation() == 2 ? 1 : 0);
        for (jSpinText* s : {jstRows, jstCols})
            s->initializeValues(1, 999, 1, false);
        jstRows->setCurrentValue(t.getRows());
        jstCols->setCurrentValue(t.getColumns());
        txt_rowSeparation->setValue(t.getRowSeparation());
        txt_colSeparation->setValue(t.getColumnSeparation());
        if (const auto outline = t.getOutlineObject()) {
            const bool ellipse = outline->getLabelShapeType() == 2;
            cboLabelShape->setCurrentIndex(ellipse ? 1 : 0);
            for (QWidget* w : {static_cast<QWidget*>(txt_LabelRDW), static_cast<QWidget*>(txt_LabelRDH),
                               static_cast<QWidget*>(lblLabelRDW), static_cast<QWidget*>(lblLabelRDH)})
                w->setVisible(!ellipse);
            txt_labelwidth->setValue(outline->getLabelWidth());
            txt_labelheight->setValue(outline->getLabelHeight());
            txt_LabelRDW->setValue(outline->getLabelRDW());
            txt_LabelRDH->setValue(outline->getLabelRDH());
        }
        writeCutoutValuesToUI();
    }
    refreshPreview();
}

void jPageSetup::refreshPreview()
{
    // The preview's largest size is given in twips, 15 to a screen pixel.
    const PicturePtr picture =
        m_template->generatePagePreview(false, 0, 0, false, false, kPreviewSize * 15, kPreviewSize * 15);
    if (!picture) {
        jTemplatePreview1->clear();
        return;
    }
    // The page is drawn at the screen's resolution, which may make it larger
    // than the preview: it is shown whole, made smaller to fit.
    QImage page = picture->image();
    if (page.width() > kPreviewSize || page.height() > kPreviewSize)
        page = page.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    jTemplatePreview1->setPixmap(QPixmap::fromImage(page));
}

void jPageSetup::orientationChanged()
{
    if (m_loading || cboPageOrientation->currentIndex() < 0)
        return;
    const int32_t orientation = cboPageOrientation->currentIndex() + 1;
    if (orientation == m_template->getPageOrientation())
        return;
    modPageLayout::swapPageLayout(*m_template, orientation);
    resetUI();
}

void jPageSetup::labelShapeChanged()
{
    const auto outline = m_template->getOutlineObject();
    if (m_loading || !outline)
        return;
    const bool ellipse = cboLabelShape->currentIndex() == 1;
    outline->setLabelShapeType(ellipse ? 2 : 1);
    if (!ellipse) {
        outline->setLabelRDW(modPageLayout::toWholeMils(txt_LabelRDW->getValue()));
        outline->setLabelRDH(modPageLayout::toWholeMils(txt_LabelRDH->getValue()));
    }
    for (QWidget* w : {static_cast<QWidget*>(txt_LabelRDW), static_cast<QWidget*>(txt_LabelRDH),
                       static_cast<QWidget*>(lblLabelRDW), static_cast<QWidget*>(lblLabelRDH)})
        w->setVisible(!ellipse);
    refreshPreview();
}

void jPageSetup::jHyperLabel_ContinuousFeed_Clicked()
{
    if (!modDialogs::showContinuousFeedDialog(m_template, m_unit, m_printer, this))
        return;
    resetUI();
}
