// The designer main window at work:
// - opening a two-sided card with two 5-megapixel photographs from its file
//   into a document window, up to its first painted frame, against reading
//   the same file and painting the card once with QPainter alone;
// - starting the main window (menus, toolbars, toolbox, property bar and
//   colour palette, shown and painted once), against a QMainWindow
//   built with plain Qt as the same window (the same menus, toolbars with
//   their pictures, property bar, toolbox, palette, MDI area and banner),
//   the two checked to hold the same widgets in the same places, in a
//   window of the same size painting the same pixels.
#include "app/modAppRoot.h"
#include "bench/benchProgram.h"
#include "bench/benchAnchor.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/files/modDesignerFiles.h"
#include "designer/main/frmMain.h"
#include "designer/main/infDesignerHost.h"
#include "designer/main/modMainWindowTable.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/modDocumentFile.h"
#include "graphics/clsStdPicture.h"
#include "objects/images/clsImage.h"
#include "core/files/modFilePathsCommon.h"
#include "core/helpers/modMeasurements.h"
#include "widgets/controls/jColorCells.h"
#include "widgets/kit/modWindowKit.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionToolBar>
#include <QWidgetAction>
#include <QHash>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolBar>
#include "texts/modServices.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

namespace table = modMainWindowTable;

// Nobody logs in here: the host lets the designer open as for a designer.
class DesignerHost : public infDesignerHost {
public:
    bool isCompanyLoaded() const override { return true; }
    bool canConfigureCompany() const override { return false; }
    Rights loggedInUserRights() const override
    {
        Rights r;
        r.hasRoles = true;
        r.design = true;
        return r;
    }
    QString loggedInUserName() const override { return QStringLiteral("Designer"); }
    QStringList availableCommands() const override { return {}; }
    void runCommand(const QString&, QWidget*, frmOUDoc*) override {}
    void mainWindowClosed(const QString&) override {}
};

// 2592 x 1944 pixels (5 megapixels) of colour ramps with fine detail.
QImage photo(int seed)
{
    QImage img(2592, 1944, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qRgb((x + seed * 40) * 255 / 2700, y * 255 / 1944, ((x ^ y) & 0x3F) * 4);
    }
    return img;
}

const QRect kPhotoBoxes[] = {{150, 150, 800, 600}, {1000, 800, 800, 600}};

// A two-sided card with the two photographs on its front, saved to path.
void writeCard(const QString& path)
{
    clsDocument document;
    modDesignerFiles::makeBlankCard(document);
    auto designs = clsCollDesigns::ofDocument(document);
    auto design = designs->getCurrentDesign();
    design->setDoubleSided(true);
    auto objects = design->getFrontLayers()->getLayerItem(1)->getObjects();
    for (int i = 0; i < 2; ++i) {
        auto data = std::make_shared<clsImage>();
        data->setOriginalImage(makePicture(photo(i + 1), 300, 300));
        auto object = std::make_shared<clsObject>();
        object->setObjectData(infDesignObject::otImage, data.get());
        const QRect& box = kPhotoBoxes[i];
        object->reshape(box.x(), box.y(), box.width(), box.height());
        objects->addObject(object);
    }
    modDesignerFiles::saveDesign(document, path);
}

// The photographs of the card as the file holds them.
std::vector<QImage> photosOf(const clsDocument& document)
{
    std::vector<QImage> out;
    auto designs = clsCollDesigns::ofDocument(document);
    auto objects = designs->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects();
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
        if (auto* image = dynamic_cast<clsImage*>(objects->getObjectItem(i)->getObjectData().get()))
            if (auto picture = image->getOriginalImage())
                out.push_back(picture->image());
    return out;
}

// The anchor's pictures, made once as the program keeps its own between
// windows: each toolbar and toolbox command's picture (the icon theme's,
// else our own file), drawn at the bars' sizes, normal and disabled.
struct AnchorPictures {
    QHash<QString, QIcon> icons;
    QIcon of(const char* name) const { return icons.value(QString::fromLatin1(name)); }
};

QIcon keptIcon(const QIcon& source)
{
    QIcon kept;
    // The designer's bars' sizes and the style's own toolbar size.
    const int barSide = QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    for (const int side : {16, barSide, 32}) {
        const QPixmap normal = source.pixmap(side, side);
        if (normal.isNull())
            continue;
        kept.addPixmap(normal, QIcon::Normal);
        QStyleOption option;
        option.palette = QApplication::palette();
        kept.addPixmap(QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option), QIcon::Disabled);
    }
    return kept;
}

AnchorPictures anchorPictures()
{
    AnchorPictures out;
    // The icon theme and its folders, as the program sets them.
    modWindowKit::prepareIconTheme();
    const QString folder = modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/designer/");
    auto own = [&folder](const char* file) { return QIcon(folder + QString::fromLatin1(file) + QStringLiteral(".svg")); };
    auto theme = [](const QString& name) {
        return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon::fromTheme(name + QStringLiteral("-symbolic"));
    };
    QHash<QString, QString> ownFiles;
    for (const table::PictureRow& row : table::kOwnPictures)
        ownFiles.insert(QString::fromLatin1(row.action), QString::fromLatin1(row.file));
    auto add = [&](const auto& rows) {
        for (const table::ButtonRow& row : rows) {
            if (!*row.action)
                continue;
            const QString name = QString::fromLatin1(row.action);
            QIcon icon;
            for (const table::MenuRow& menu : table::kMenus)
                if (name == QLatin1String(menu.name) && *menu.icon)
                    icon = theme(QString::fromLatin1(menu.icon));
            if (icon.isNull() && ownFiles.contains(name))
                icon = own(ownFiles.value(name).toLatin1().constData());
            out.icons.insert(name, keptIcon(icon));
        }
    };
    add(table::kStandardToolbar);
    add(table::kArrangementToolbar);
    out.icons.insert(QStringLiteral("mnuFitToScreen"), keptIcon(theme(QStringLiteral("zoom-fit-best"))));
    for (const table::ToolRow& row : table::kToolbox)
        out.icons.insert(QString::fromLatin1(row.key), keptIcon(own(row.picture)));
    out.icons.insert(QStringLiteral("imgSwap"), keptIcon(theme(QStringLiteral("object-flip-horizontal-symbolic"))));
    out.icons.insert(QStringLiteral("imgColorPicker"), keptIcon(theme(QStringLiteral("color-select-symbolic"))));
    return out;
}

// A toolbar painted as the program's: the window colour with a one-pixel
// rule on the side facing the work area, and the handle.
class PlainBar : public QToolBar {
public:
    using QToolBar::QToolBar;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect r = rect();
        painter.fillRect(r, palette().window());
        const QColor rule = palette().mid().color();
        auto* window = qobject_cast<QMainWindow*>(parentWidget());
        switch (window ? window->toolBarArea(this) : Qt::TopToolBarArea) {
        case Qt::BottomToolBarArea:
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), rule);
            break;
        case Qt::LeftToolBarArea:
            painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), rule);
            break;
        default:
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), rule);
            break;
        }
        QStyleOptionToolBar option;
        initStyleOption(&option);
        option.rect = style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
        if (option.rect.isValid())
            style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
    }
};

// A plain combo box whose size is that of the text it shows (measured by
// the style as a combo box of that text), as the program's unit box is.
class UnitCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    QSize shownSize() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QFontMetrics metrics(font());
        const int text =
            std::max(metrics.horizontalAdvance(currentText()), metrics.horizontalAdvance(QStringLiteral("00")));
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                         QSize(text + metrics.horizontalAdvance(QLatin1Char(' ')), metrics.height()),
                                         this);
    }
};

// The colour of a swatch, edged by a thin line of the style's mid tone as
// the program's swatches are.
class SwatchFace : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A colour swatch: a label filled with its colour, as large as the swatch.
class Swatch : public QWidget {
public:
    Swatch(const QColor& colour, QWidget* parent) : QWidget(parent), m_face(new SwatchFace(this))
    {
        m_face->setAutoFillBackground(true);
        m_face->setBackgroundRole(QPalette::Window);
        QPalette colours = m_face->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setColor(group, QPalette::Window, colour);
        m_face->setPalette(colours);
        setMinimumSize(16, 16);
        resize(32, 16);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_face->setGeometry(rect());
    }

private:
    QLabel* m_face;
};

// The palette's 39 colour cells in one widget, each filled and boxed.
class CellStrip : public QWidget {
public:
    explicit CellStrip(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(static_cast<int>(jColorCells::cellCount()) * 17, 17);
        setToolTip(QStringLiteral("Color"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().windowText().color());
        for (size_t i = 0; i < jColorCells::cellCount(); ++i) {
            const QRect cell = jColorCells::cellRect(i);
            const int32_t c = jColorCells::cellColor(i);
            painter.fillRect(cell, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
};

// The designer's first frame with plain Qt: the menus with their items
// and shortcuts; the standard and arrangement toolbars with their buttons
// and pictures (and the hidden progress bar); the property bar's zoom and
// unit boxes, the four position boxes with their labels, Fit To Screen and
// the (empty until a document opens) frame of property controls; the
// toolbox of checkable tools at 32 pixels; the colour palette (two
// swatches, Swap and Chooser, the cells); and the MDI area with the banner
// page behind it.
class AnchorWindow : public QMainWindow {
public:
    explicit AnchorWindow(const AnchorPictures& pictures)
    {
        setMinimumSize(200, 333);
        QHash<QString, QMenu*> menus;
        QHash<QString, QAction*> actions;
        for (const table::MenuRow& row : table::kMenus) {
            QMenu* parent = menus.value(QString::fromLatin1(row.parent));
            const QString caption = QString::fromUtf16(row.caption);
            if (row.entry == table::Entry::Submenu) {
                QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
                menus.insert(QString::fromLatin1(row.name), menu);
            } else if (row.entry == table::Entry::Separator) {
                parent->addSeparator();
            } else {
                auto* a = new QAction(caption, parent);
                a->setCheckable(row.checkable);
                if (*row.shortcut)
                    a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
                parent->addAction(a);
                actions.insert(QString::fromLatin1(row.name), a);
            }
        }
        auto fill = [&](QToolBar* bar, const auto& rows) {
            bar->setIconSize(QSize(16, 16));
            for (const table::ButtonRow& row : rows) {
                if (!*row.action) {
                    bar->addSeparator();
                    continue;
                }
                QAction* a = actions.value(QString::fromLatin1(row.action));
                a->setIcon(pictures.of(row.action));
                a->setToolTip(QString::fromUtf16(row.tip));
                bar->addAction(a);
            }
        };
        auto* standard = new PlainBar(QStringLiteral("Standard"), this);
        fill(standard, table::kStandardToolbar);
        auto* progress = new QProgressBar(standard);
        progress->setTextVisible(false);
        progress->setMaximumWidth(160);
        standard->addWidget(progress)->setVisible(false);
        addToolBar(Qt::TopToolBarArea, standard);
        addToolBarBreak();
        auto* arrangement = new PlainBar(QStringLiteral("Arrangement"), this);
        fill(arrangement, table::kArrangementToolbar);
        addToolBar(Qt::TopToolBarArea, arrangement);
        addToolBarBreak();

        auto* properties = new PlainBar(QStringLiteral("Properties"), this);
        auto* zoom = new QComboBox(properties);
        zoom->addItems({QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("100%"),
                        QStringLiteral("200%"), QStringLiteral("400%"), QStringLiteral("800%")});
        zoom->setMinimumContentsLength(9);
        zoom->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        zoom->setEditable(true);
        zoom->setInsertPolicy(QComboBox::NoInsert);
        zoom->setEnabled(false);
        properties->addWidget(zoom);
        auto* unit = new UnitCombo(properties);
        for (int32_t u = modMeasurements::unitMils; u <= modMeasurements::unitDidots; ++u)
            unit->addItem(modMeasurements::getUnitName(u));
        unit->setCurrentIndex(modMeasurements::unitInches - modMeasurements::unitMils);
        unit->setEnabled(false);
        // As wide as the unit it shows, as the program's box is.
        unit->setFixedSize(unit->shownSize());
        properties->addWidget(unit);
        for (const char* name : {"x", "y", "w", "h"}) {
            // The letters and units stand apart from the boxes as the program's do.
            auto* letter = new QLabel(QString::fromLatin1(name), properties);
            letter->setContentsMargins(6, 0, 2, 0);
            properties->addWidget(letter);
            auto* edit = new QLineEdit(properties);
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("999.99")) + 10);
            edit->setEnabled(false);
            properties->addWidget(edit);
            auto* scale = new QLabel(QStringLiteral("in"), properties);
            scale->setContentsMargins(2, 0, 0, 0);
            properties->addWidget(scale);
        }
        properties->addSeparator();
        QAction* fit = actions.value(QStringLiteral("mnuFitToScreen"));
        fit->setIcon(pictures.of("mnuFitToScreen"));
        properties->addAction(fit);
        properties->addSeparator();
        auto* controls = new QWidget(properties);
        (new QHBoxLayout(controls))->setContentsMargins(0, 0, 0, 0);
        properties->addWidget(controls);
        addToolBar(Qt::TopToolBarArea, properties);

        auto* toolbox = new PlainBar(QStringLiteral("Toolbox"), this);
        toolbox->setIconSize(QSize(32, 32));
        auto* tools = new QActionGroup(toolbox);
        for (const table::ToolRow& row : table::kToolbox) {
            auto* a = new QAction(pictures.of(row.key), QString::fromUtf16(row.tip), toolbox);
            a->setCheckable(true);
            a->setEnabled(false);
            a->setChecked(row.tool == 1);
            tools->addAction(a);
            toolbox->addAction(a);
        }
        addToolBar(Qt::LeftToolBarArea, toolbox);

        auto* palette = new PlainBar(QStringLiteral("Color Palette"), this);
        auto* swatches = new QWidget(palette);
        auto* swatchLayout = new QHBoxLayout(swatches);
        swatchLayout->setContentsMargins(2, 0, 2, 0);
        for (const QColor& colour : {QColor(Qt::black), QColor(Qt::white)}) {
            auto* swatch = new Swatch(colour, swatches);
            swatch->setEnabled(false);
            swatchLayout->addWidget(swatch);
        }
        palette->addWidget(swatches);
        palette->addAction(pictures.of("imgSwap"), QStringLiteral("Swap Colors"))->setEnabled(false);
        palette->addAction(pictures.of("imgColorPicker"), QStringLiteral("Color Chooser"))->setEnabled(false);
        palette->addSeparator();
        palette->addWidget(new CellStrip(palette));
        addToolBar(Qt::BottomToolBarArea, palette);

        // Without a document the bars offer only New and Open, as in the
        // program's first frame.
        for (QToolBar* bar : {standard, arrangement, properties})
            for (QAction* a : bar->actions())
                if (!qobject_cast<QWidgetAction*>(a) && a != actions.value(QStringLiteral("FileNew")) && a != actions.value(QStringLiteral("FileOpen")))
                    a->setEnabled(false);

        auto* centre = new QStackedWidget(this);
        auto* mdi = new QMdiArea(centre);
        mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto* bannerPage = new QWidget(centre);
        auto* banner = new QWidget(bannerPage);
        auto* frame = new QFrame(banner);
        auto* title = new QLabel(QStringLiteral("Setup Instructions"), frame);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        new QLabel(QStringLiteral("M"), frame);
        new QPushButton(QStringLiteral("Database Setup"), frame);
        centre->addWidget(mdi);
        centre->addWidget(bannerPage);
        centre->setCurrentWidget(mdi);
        setCentralWidget(centre);
        resize(1016, 720);
    }
};

// The nearest Qt class of a widget: the kind it is drawn and laid out as.
QString qtKind(const QWidget* w)
{
    const QMetaObject* m = w->metaObject();
    while (m && !QByteArray(m->className()).startsWith('Q'))
        m = m->superClass();
    return m ? QString::fromLatin1(m->className()) : QString();
}

// How many widgets of each kind the window holds, shown or hidden.
QMap<QString, int> widgetKinds(const QWidget& window)
{
    QMap<QString, int> kinds;
    for (const QWidget* w : window.findChildren<QWidget*>())
        ++kinds[qtKind(w) + (w->isVisibleTo(&window) ? QString() : QStringLiteral(" (hidden)"))];
    return kinds;
}

// Each shown widget's kind and its place in the window.
QStringList placedWidgets(const QWidget& window)
{
    QStringList out;
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisibleTo(&window)) {
            const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
            out << QStringLiteral("%1 at %2,%3 %4x%5").arg(qtKind(w)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
    return out;
}

// How many pixels of two frames of the same size differ.
qsizetype differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return static_cast<qsizetype>(std::max(a.width() * a.height(), b.width() * b.height()));
    qsizetype n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += rowA[x] != rowB[x];
    }
    return n;
}

// What differs between the two windows, one line each; empty when they
// show the same.
QString windowDifference(const QWidget& program, const QWidget& plain)
{
    QString out;
    if (program.size() != plain.size())
        out += QStringLiteral("size %1x%2 against %3x%4\n")
                   .arg(program.width()).arg(program.height()).arg(plain.width()).arg(plain.height());
    const QMap<QString, int> ours = widgetKinds(program);
    const QMap<QString, int> theirs = widgetKinds(plain);
    QStringList kinds = ours.keys() + theirs.keys();
    kinds.removeDuplicates();
    kinds.sort();
    for (const QString& kind : kinds)
        if (ours.value(kind) != theirs.value(kind))
            out += QStringLiteral("%1: %2 against %3\n").arg(kind).arg(ours.value(kind)).arg(theirs.value(kind));
    // And each shown widget stands in the same place at the same size.
    const QStringList placed = placedWidgets(program);
    const QStringList placedPlain = placedWidgets(plain);
    for (const QString& place : placed)
        if (placed.count(place) != placedPlain.count(place))
            out += QStringLiteral("%1: %2 against %3\n").arg(place).arg(placed.count(place)).arg(placedPlain.count(place));
    for (const QString& place : placedPlain)
        if (!placed.contains(place))
            out += QStringLiteral("%1: 0 against %2\n").arg(place).arg(placedPlain.count(place));
    return out;
}

} // namespace

static void BM_OpenCardToFirstFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.kvq"));
    writeCard(path);
    frmMain main;
    main.resize(1400, 1000);
    main.show();
    QApplication::processEvents();

    auto ours = [&] {
        frmOUDoc* window = main.openFile(path);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        if (window)
            window->surface()->repaint();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window ? window->parentWidget() : nullptr))
            sub->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The anchor reads the same file and paints the card once on a picture
    // of the canvas's size: white page, the photographs scaled into place.
    const QSize canvas(1400, 1000);
    auto anchor = [&] {
        clsDocument document;
        modDocumentFile::openDocument(document, path);
        QImage frame(canvas, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&frame);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const double ppm = 96.0 / 1000.0;
        p.fillRect(QRectF(20, 20, 3375 * ppm, 2125 * ppm), Qt::white);
        const std::vector<QImage> photos = photosOf(document);
        for (size_t i = 0; i < photos.size() && i < 2; ++i) {
            const QRect& b = kPhotoBoxes[i];
            p.drawImage(QRectF(20 + b.x() * ppm, 20 + b.y() * ppm, b.width() * ppm, b.height() * ppm), photos[i]);
        }
    };
    double oursTotal = 0;
    double anchorTotal = 0;
    size_t round = 0;
    for (auto _ : state) {
        // Interleaved, so both sides share the machine's state, the side
        // that goes first swapped from one iteration to the next.
        oursTotal += benchAnchor::inTurn(
            round++, [&] { return benchAnchor::meanSeconds(ours, 3); },
            [&] { anchorTotal += benchAnchor::meanSeconds(anchor, 3); });
    }
    benchAnchor::setRatio(state, "qpainter", oursTotal, anchorTotal);
    benchAnchor::setTarget(state, "qpainter", 1.3);
    state.counters["open_ms"] = oursTotal / static_cast<double>(state.iterations()) * 1000.0;
}
BENCHMARK(BM_OpenCardToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_MainWindowStart(benchmark::State& state)
{
    auto ours = [] {
        frmMain main;
        main.show();
        QApplication::processEvents();
        main.grab();
    };
    // The anchor: the window the user sees in its first frame built with
    // plain Qt (AnchorWindow), shown and painted once.
    const AnchorPictures pictures = anchorPictures();
    auto anchor = [&pictures] {
        AnchorWindow main(pictures);
        main.show();
        QApplication::processEvents();
        main.grab();
    };
    // Both sides must show the same window: the same widgets of each kind,
    // shown or hidden alike, each shown one in the same place, in a window
    // of the same size, painting the same pixels.
    {
        frmMain program;
        program.show();
        QApplication::processEvents();
        AnchorWindow plain(pictures);
        plain.show();
        QApplication::processEvents();
        QString difference = windowDifference(program, plain);
        const QImage ourFrame = program.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage plainFrame = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (difference.isEmpty() && ourFrame != plainFrame)
            difference = QStringLiteral("%1 pixels of the painted frames differ\n").arg(differingPixels(ourFrame, plainFrame));
        if (!difference.isEmpty())
            std::fprintf(stderr, "BM_MainWindowStart: the windows differ:\n%s", qPrintable(difference));
        if (!benchAnchor::sameOutput(state, difference.isEmpty(), "the anchor's window differs from the program's"))
            return;
    }
    double oursTotal = 0;
    double anchorTotal = 0;
    size_t round = 0;
    for (auto _ : state) {
        // The side that goes first swapped from one iteration to the next.
        oursTotal += benchAnchor::inTurn(
            round++, [&] { return benchAnchor::meanSeconds(ours, 3); },
            [&] { anchorTotal += benchAnchor::meanSeconds(anchor, 3); });
    }
    benchAnchor::setRatio(state, "qmainwindow", oursTotal, anchorTotal);
    benchAnchor::setTarget(state, "qmainwindow", 1.3);
    state.counters["start_ms"] = oursTotal / static_cast<double>(state.iterations()) * 1000.0;
}
BENCHMARK(BM_MainWindowStart)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return benchProgram::runAssembled(argc, argv, [] {
        modServices::Service<infDesignerHost>::install(std::make_shared<DesignerHost>());
    });
}
