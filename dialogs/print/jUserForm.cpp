/*
 * Lays out one row per fill-in field on a scrolling panel, as a text box or as a thumbnail with a
 * browse button, and carries the answers back. Loading lists the fields of the stripe and the
 * layers, copies them, and shows the copies in reverse order. Refreshing asks the copies which
 * rows are due and enables only those. Reading back lists the fields again and pairs them with the
 * rows by position, so the layers and the stripe must list the same fields in the same order as at
 * loading. Panel offsets and scroll values are kept in twips and become pixels only where a widget
 * is placed.
 */
#include "dialogs/print/jUserForm.h"

#include "print/stripe/clsMagStripe.h"

#include "core/collections/clsArrayList.h"
#include "dialogs/launcher/modDialogs.h"
#include "document/infDesignObject.h"
#include "fields/kinds/clsVFFillIn.h"
#include "objects/images/clsFieldValue.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int32_t kDataFormatImage = 1;
constexpr int32_t kKeyDelete = Qt::Key_Delete;
// Twips kept between a row that is scrolled into view and the edge of the container it was hidden
// behind.
constexpr int32_t kScrollMargin = 50;

int px(int32_t twips)
{
    // Integer division drops any part of a pixel, so a measure converted to pixels and back can
    // come out slightly smaller.
    return twips / jUserForm::kTwipsPerPixel;
}

QRect rectTwips(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// The layers' fill-in fields, first listed first; empty without layers.
void appendFillInFields(const ArrayListPtr& list, std::vector<FillInFieldPtr>& fields)
{
    // The list counts from 1. A null list ends the loop at once, and items that are not fill-in
    // fields are passed over.
    for (int32_t i = 1; list && i <= list->getNumberOfItems(); ++i) {
        if (auto field = std::dynamic_pointer_cast<infFillInField>(list->getItem(i)))
            fields.push_back(std::move(field));
    }
}

// The stripe's fields, then the layers'; without layers there is nothing
// to print and so nothing to ask.
std::vector<FillInFieldPtr> fillInFieldsOf(const CollLayersPtr& layers, const clsMagStripe* stripe)
{
    // loadFields and readUserResponse both take their list from here. Their pairing of fields with
    // rows depends on this order, so a change to it must reach both of them alike.
    std::vector<FillInFieldPtr> fields;
    if (!layers)
        return fields;
    if (stripe)
        appendFillInFields(stripe->getObjectsOfType(infDesignObject::otPromptedFields), fields);
    appendFillInFields(layers->getObjectsOfType(infDesignObject::otPromptedFields), fields);
    return fields;
}

} // namespace

jUserForm::jUserForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jUserForm"));
    lblTitle = new QLabel(QStringLiteral("Enter data for the following field(s)"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(rectTwips(0, 75, 2385, 195));
    lblTitle->setWordWrap(true);
    cmdClear = new QPushButton(QStringLiteral("C&lear"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setToolTip(QStringLiteral("Clear Form"));
    cmdClear->setGeometry(rectTwips(2505, 15, 1195, 345));
    picUserDataContainer = new QWidget(this);
    picUserDataContainer->setObjectName(QStringLiteral("picUserDataContainer"));
    picUserDataContainer->setGeometry(rectTwips(0, 405, 3720, 2685));
    picUserData = new QWidget(picUserDataContainer);
    picUserData->setObjectName(QStringLiteral("picUserData"));
    picUserData->setGeometry(rectTwips(0, 0, 3405, 2550));
    vsbUserData = new QScrollBar(Qt::Vertical, picUserDataContainer);
    vsbUserData->setObjectName(QStringLiteral("vsbUserData"));
    vsbUserData->setGeometry(rectTwips(3495, 0, 210, 2685));
    vsbUserData->hide();
    connect(cmdClear, &QPushButton::clicked, this, &jUserForm::cmdClear_Click);
    // The bar's value is the number of twips scrolled down, so the panel's top is its negative.
    connect(vsbUserData, &QScrollBar::valueChanged, this, [this](int v) { setPanelTop(-v); });
    initializeObjects();
}

void jUserForm::initializeObjects()
{
    // Only the field copies and pictures go. The row widgets stay and are used again by the next
    // load.
    m_fields.clear();
    m_images.clear();
}

QList<QWidget*> jUserForm::getControls() const
{
    QList<QWidget*> controls{lblTitle, cmdClear, picUserDataContainer, picUserData, vsbUserData};
    for (size_t i = 0; i < lblFieldName.size(); ++i)
        controls << lblFieldName[i] << txtFieldValues[i] << imgThumbnail[i] << cmdBrowse[i];
    return controls;
}

void jUserForm::ensureRow(int32_t row)
{
    // The pool of row widgets only grows: asking for row 2 of an empty pool builds rows 0, 1 and
    // 2, and a later, shorter list leaves the extra ones hidden. The four vectors grow together,
    // so one index serves them all. The widgets are children of picUserData, which deletes them.
    while (static_cast<int32_t>(lblFieldName.size()) <= row) {
        const QString index = QString::number(lblFieldName.size());
        auto* name = new QLabel(picUserData);
        name->setObjectName(QStringLiteral("lblFieldName_") + index);
        modL10::setDoNotTranslate(name);
        auto* text = new QLineEdit(picUserData);
        text->setObjectName(QStringLiteral("txtFieldValues_") + index);
        modL10::setDoNotTranslate(text);
        // The filter sees focus arriving at the row, and for the browse button also the Delete
        // key.
        text->installEventFilter(this);
        auto* thumb = new QLabel(picUserData);
        thumb->setObjectName(QStringLiteral("imgThumbnail_") + index);
        thumb->setScaledContents(false);
        thumb->setAlignment(Qt::AlignCenter);
        auto* browse = new QPushButton(QStringLiteral("..."), picUserData);
        browse->setObjectName(QStringLiteral("cmdBrowse_") + index);
        modL10::setDoNotTranslate(browse);
        browse->installEventFilter(this);
        // Taken before the push_back calls below, so it is the index of the row being built. It is
        // captured by value because each button must keep its own number.
        const int32_t r = static_cast<int32_t>(lblFieldName.size());
        connect(browse, &QPushButton::clicked, this, [this, r] { cmdBrowse_Click(r); });
        for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(text), static_cast<QWidget*>(thumb),
                           static_cast<QWidget*>(browse)})
            w->hide();
        lblFieldName.push_back(name);
        txtFieldValues.push_back(text);
        imgThumbnail.push_back(thumb);
        cmdBrowse.push_back(browse);
    }
}

void jUserForm::loadFields(CollLayersPtr& layers)
{
    try {
        initializeObjects();
        // The rows list the fields from the last to the first; copies serve
        // the display and the due-test, the answers go back into the layers'
        // own fields.
        const std::vector<FillInFieldPtr> fields = fillInFieldsOf(layers, m_stripe.get());
        // With the fields listed as S, A, B the rows show B, A, S, so the stripe's fields end up
        // at the bottom.
        for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
            auto copy = std::make_shared<clsVFFillIn>();
            copy->assignFillIn(**it);
            m_fields.push_back(std::move(copy));
        }
        // layoutRows and the picture handlers index m_images by row, so it needs one entry for
        // each copy before the layout starts.
        m_images.assign(m_fields.size(), QVariant());
        layoutRows();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jUserForm.loadFields"), &e);
    }
}

void jUserForm::layoutRows()
{
    const int32_t n = rowCount();
    if (n > 0)
        ensureRow(n - 1);
    // Rows left from an earlier, longer list are hidden, and every row is
    // reset, so a text row never keeps the thumbnail of an earlier picture row.
    for (size_t i = 0; i < lblFieldName.size(); ++i) {
        imgThumbnail[i]->clear();
        imgThumbnail[i]->hide();
        cmdBrowse[i]->hide();
        if (static_cast<int32_t>(i) >= n) {
            lblFieldName[i]->hide();
            txtFieldValues[i]->hide();
        }
    }
    // The name column is 1200 twips wide; a name that does not fit widens it,
    // taking from the value boxes down to their least width, and a name
    // longer still is shortened with an ellipsis, its whole name in its tip.
    int32_t nameWidth = kNameWidth;
    for (int32_t i = 0; i < n; ++i) {
        const QFontMetrics metrics(lblFieldName[static_cast<size_t>(i)]->font());
        const int32_t needs = (metrics.horizontalAdvance(m_fields[static_cast<size_t>(i)]->getFieldName()) + 4) *
                kTwipsPerPixel;
        // The lower bound is the width reached so far, so the column only grows from name to name.
        // std::clamp needs that bound to stay at or below the upper one, which holds as long as
        // kNameWidth itself does.
        nameWidth = std::clamp(needs, nameWidth, kValueRight - kNameGap - kValueLeastWidth);
    }
    const int32_t valueLeft = nameWidth + kNameGap;
    const int32_t valueWidth = std::min(kValueWidth, kValueRight - valueLeft);
    QWidget* previous = cmdClear;
    for (int32_t i = 0; i < n; ++i) {
        const auto& field = m_fields[static_cast<size_t>(i)];
        const int32_t top = rowTopTwips(i);
        QLabel* name = lblFieldName[static_cast<size_t>(i)];
        name->setGeometry(rectTwips(0, top, nameWidth, 285));
        const QString fieldName = field->getFieldName();
        // The 4 pixels taken off here are the 4 added when the width was measured. A name 96
        // pixels wide asks for a column of 100 and gets its 96 back, so it is not shortened unless
        // the column reached its limit.
        const QString shown = name->fontMetrics().elidedText(fieldName, Qt::ElideRight, name->width() - 4);
        name->setText(shown);
        name->setToolTip(shown == fieldName ? QString() : fieldName);
        name->show();
        QLineEdit* text = txtFieldValues[static_cast<size_t>(i)];
        text->setGeometry(rectTwips(valueLeft, top, valueWidth, 285));
        // The box may have served a picture row in an earlier list, which left it read-only.
        text->setReadOnly(false);
        // Tab order is chained from Clear through the rows from top to bottom, with a picture
        // row's browse button following its hidden text box.
        setTabOrder(previous, text);
        previous = text;
        if (field->getDataFormat() == kDataFormatImage) {
            text->setReadOnly(true);
            m_images[static_cast<size_t>(i)] = field->getFilledInValue();
            QLabel* thumb = imgThumbnail[static_cast<size_t>(i)];
            thumb->setGeometry(rectTwips(valueLeft, top, 285, 285));
            // The thumbnail is drawn to the label's size, so the geometry has to be set first.
            showThumbnail(i);
            thumb->raise();
            thumb->show();
            QPushButton* browse = cmdBrowse[static_cast<size_t>(i)];
            browse->setGeometry(rectTwips(valueLeft + 285, top, 390, 285));
            browse->raise();
            setTabOrder(previous, browse);
            previous = browse;
            browse->show();
            // The box is hidden but still used: its enabled state tells focusFirstEnabledRow
            // whether the picture row is due.
            text->hide();
        } else {
            const QVariant value = field->getFilledInValue();
            // Raw bytes are no readable text, so a byte array in a text row shows as an empty box.
            text->setText(value.typeId() == QMetaType::QByteArray ? QString() : value.toString());
            text->show();
        }
    }
    m_panelHeight = n * kRowHeight + 100;
    picUserData->resize(px(3405), px(m_panelHeight));
    updateScrollBar();
}

void jUserForm::showThumbnail(int32_t row)
{
    QLabel* thumb = imgThumbnail[static_cast<size_t>(row)];
    clsFieldValue value;
    value.setValue(m_images[static_cast<size_t>(row)]);
    // A blank value, or one that gives no picture, leaves the thumbnail empty.
    const PicturePtr picture = value.isBlank() ? nullptr : value.generatePicture();
    if (!picture || picture->image().isNull()) {
        thumb->clear();
        return;
    }
    const QSize box = thumb->size().isEmpty() ? QSize(px(285), px(285)) : thumb->size();
    QImage back(box, QImage::Format_ARGB32);
    back.fill(palette().color(backgroundRole()));
    const QImage scaled = picture->image().scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&back);
    // Centres the picture, which was scaled to fit with its proportions kept. One of 200 by 100 in
    // a box of 20 by 20 becomes 20 by 10 and is drawn at 0, 5, with the form's background above
    // and below.
    painter.drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled);
    painter.end();
    thumb->setPixmap(QPixmap::fromImage(back));
}

void jUserForm::readUserResponse(CollLayersPtr& layers)
{
    try {
        const std::vector<FillInFieldPtr> fields = fillInFieldsOf(layers, m_stripe.get());
        const auto n = static_cast<int32_t>(fields.size());
        // With three fields, k = 1 writes row 0 into fields[2] and k = 3 writes row 2 into
        // fields[0]. Rows that are disabled because they are not due are written back too, with
        // the value they show.
        for (int32_t k = 1; k <= n; ++k) {
            // Row k - 1 shows the field listed at n - k + 1.
            const FillInFieldPtr& field = fields[static_cast<size_t>(n - k)];
            const auto row = static_cast<size_t>(k - 1);
            // Fields beyond the rows that were loaded have no answer on the form and keep their
            // value.
            if (row >= txtFieldValues.size() || static_cast<int32_t>(row) >= rowCount())
                continue;
            // Read back as the row was laid out: a picture row gives its
            // picture, every other row (any other format) its text.
            if (field->getDataFormat() == kDataFormatImage)
                field->setFilledInValue(m_images[row]);
            else
                field->setFilledInValue(txtFieldValues[row]->text());
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jUserForm.readUserResponse"), &e);
    }
}

bool jUserForm::needsToBePrompted(clsDrawContext& context) const
{
    // The copies made by loadFields are asked, not the layers' own fields. Without rows the answer
    // is false.
    return std::any_of(m_fields.begin(), m_fields.end(),
                       [&context](const FillInFieldPtr& f) { return f->needsUpdate(context); });
}

void jUserForm::disableUserForm()
{
    // Disables the panel and its scroll bar. The title and Clear lie outside the container and are
    // not affected.
    picUserDataContainer->setEnabled(false);
}

void jUserForm::enableUserForm()
{
    // Qt does not re-enable children that were disabled one by one, so rows that refreshUserForm
    // found not due stay disabled.
    picUserDataContainer->setEnabled(true);
}

void jUserForm::clearUserForm()
{
    // Empties every row, including those that are not due. The layers' fields change only when
    // readUserResponse runs.
    for (int32_t i = 0; i < rowCount(); ++i) {
        txtFieldValues[static_cast<size_t>(i)]->clear();
        m_images[static_cast<size_t>(i)] = QString();
        imgThumbnail[static_cast<size_t>(i)]->clear();
    }
    focusFirstEnabledRow();
}

void jUserForm::cmdClear_Click()
{
    clearUserForm();
}

void jUserForm::refreshUserForm(clsDrawContext& context)
{
    for (int32_t i = 0; i < rowCount(); ++i) {
        // A row that is not due is disabled but keeps showing its value.
        const bool due = m_fields[static_cast<size_t>(i)]->needsUpdate(context);
        lblFieldName[static_cast<size_t>(i)]->setEnabled(due);
        txtFieldValues[static_cast<size_t>(i)]->setEnabled(due);
        cmdBrowse[static_cast<size_t>(i)]->setEnabled(due);
    }
    focusFirstEnabledRow();
}

void jUserForm::focusFirstEnabledRow()
{
    for (int32_t i = 0; i < rowCount(); ++i) {
        QLineEdit* text = txtFieldValues[static_cast<size_t>(i)];
        // isEnabled is also false while the container is disabled. The form must therefore be
        // enabled before this runs, or no row is found and the focus stays where it was.
        if (!text->isEnabled())
            continue;
        if (m_fields[static_cast<size_t>(i)]->getDataFormat() == kDataFormatImage) {
            QPushButton* browse = cmdBrowse[static_cast<size_t>(i)];
            if (!browse->isHidden())
                browse->setFocus();
        } else {
            text->setFocus();
            text->selectAll();
        }
        // Called directly because setFocus sends no FocusIn when the box already has the focus or
        // the window is not active.
        scrollRowIntoView(i);
        return;
    }
}

void jUserForm::cmdBrowse_Click(int32_t row)
{
    try {
        if (row < 0 || row >= rowCount())
            return;
        clsFieldValue chosen;
        chosen.setValue(modDialogs::showImagePreviewDialog(m_images[static_cast<size_t>(row)], this));
        // The dialog answers an empty value when the user did not accept a changed picture, so the
        // present one stays. A picture is removed with the Delete key on the browse button
        // instead.
        if (chosen.isBlank())
            return;
        m_images[static_cast<size_t>(row)] = chosen.getValue();
        showThumbnail(row);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("PromptedForm:Browse"), &e);
    }
}

int32_t jUserForm::rowOf(const QObject* control) const
{
    for (size_t i = 0; i < txtFieldValues.size(); ++i) {
        if (control == txtFieldValues[i] || control == cmdBrowse[i])
            return static_cast<int32_t>(i);
    }
    // Tells eventFilter that the watched object is neither a text box nor a browse button of a
    // row.
    return -1;
}

bool jUserForm::eventFilter(QObject* watched, QEvent* event)
{
    const int32_t row = rowOf(watched);
    // Row widgets left over from a longer list have no field or picture behind them, so their
    // events are passed over here.
    if (row >= 0 && row < rowCount()) {
        if (event->type() == QEvent::FocusIn) {
            // Tabbing can reach a row outside the visible part of the panel, so the panel follows
            // the focus.
            scrollRowIntoView(row);
            if (auto* text = qobject_cast<QLineEdit*>(watched))
                text->selectAll();
        } else if (event->type() == QEvent::KeyRelease && watched == cmdBrowse[static_cast<size_t>(row)]
                   && static_cast<QKeyEvent*>(event)->key() == kKeyDelete) {
            // Delete released on the browse button removes the row's picture, and readUserResponse
            // then stores the emptied value.
            m_images[static_cast<size_t>(row)] = QString();
            imgThumbnail[static_cast<size_t>(row)]->clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}

int32_t jUserForm::containerHeightTwips() const
{
    return picUserDataContainer->height() * kTwipsPerPixel;
}

void jUserForm::updateScrollBar()
{
    // Twips by which the rows overflow the container; zero or less means that they all fit and no
    // bar is needed.
    const int32_t d = m_panelHeight - containerHeightTwips();
    if (d > 0) {
        const bool hadFocus = vsbUserData->hasFocus();
        vsbUserData->setGeometry(vsbUserData->x(), 0, vsbUserData->width(), picUserDataContainer->height() - 1);
        vsbUserData->setMinimum(0);
        // A panel of 3000 twips in a container of 2685 gives d = 315, so the maximum is 365, the
        // page step 32 and the single step 7. The 50 extra twips let the last row clear the lower
        // edge, and the + 1 keeps the steps above zero. If the maximum falls below the current
        // value, the bar lowers the value and its signal moves the panel.
        vsbUserData->setMaximum(d + 50);
        vsbUserData->setPageStep(d / 10 + 1);
        vsbUserData->setSingleStep(d / 50 + 1);
        vsbUserData->show();
        if (hadFocus)
            vsbUserData->setFocus();
    } else {
        vsbUserData->setValue(0);
        vsbUserData->hide();
        // Set directly because valueChanged is not emitted when the bar already stood at 0.
        setPanelTop(0);
    }
}

void jUserForm::setPanelTop(int32_t twips)
{
    // Zero or negative. The unrounded twips are kept because scrollRowIntoView compares row
    // positions with them.
    m_panelTop = twips;
    picUserData->move(0, px(twips));
}

void jUserForm::scrollRowIntoView(int32_t row)
{
    // Without a bar every row fits and the panel stands at the top.
    if (vsbUserData->isHidden())
        return;
    const int32_t top = rowTopTwips(row);
    const int32_t height = 285;
    const int32_t viewport = containerHeightTwips();
    int32_t value = vsbUserData->value();
    // A row at 3000 twips in a viewport of 2685, with the panel at 0, ends at 3285 and is cut off,
    // so the value becomes 50 + 285 + 3000 - 2685 = 650. With the panel at -650 a row at 400 lies
    // above the edge and gives 400 - 50 = 350. A row already in full view leaves the value as it
    // is.
    if (top + height + m_panelTop > viewport)
        value = kScrollMargin + height + top - viewport;
    else if (top + m_panelTop < 0)
        value = top - kScrollMargin;
    // The margin can push the value out of range: row top 0 gives -50, which becomes 0.
    vsbUserData->setValue(std::clamp(value, vsbUserData->minimum(), vsbUserData->maximum()));
}

void jUserForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutFrame();
}

void jUserForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The title may have been translated since the last layout.
    layoutFrame();
}

void jUserForm::layoutFrame()
{
    // The title takes the room left of Clear, on as many lines as its text
    // needs there; the rows start below it and below Clear.
    const int titleWidth = std::max(1, cmdClear->x() - px(120) - lblTitle->x());
    const int titleHeight = std::max(px(195), lblTitle->heightForWidth(titleWidth));
    lblTitle->resize(titleWidth, titleHeight);
    // QRect::bottom is the last pixel row inside the rectangle, so 1 is added to get the first
    // free one below.
    const int below = std::max(lblTitle->geometry().bottom(), cmdClear->geometry().bottom()) + 1;
    // The container moves down for a title of several lines but never above its first position at
    // 405 twips.
    picUserDataContainer->move(picUserDataContainer->x(), std::max(px(405), below + px(45)));
    const int containerTop = picUserDataContainer->y();
    // A form shorter than the container's top would give a negative height, so it stops at 0.
    picUserDataContainer->resize(picUserDataContainer->width(), std::max(0, height() - containerTop));
    vsbUserData->resize(vsbUserData->width(), picUserDataContainer->height());
    // Comes last because the overflow is worked out from the container's new height.
    updateScrollBar();
}
