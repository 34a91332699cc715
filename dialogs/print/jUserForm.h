#pragma once
// The print-time prompt: one row per fill-in field of the design side
// being printed, asked while the job runs. A text field shows its name and
// a text box; a picture field its name, a thumbnail and a "..." button that
// opens the Image Preview dialog. Rows of fields the current label does not
// ask for are greyed out. The rows show the fields' present answers, and
// readUserResponse writes the rows back into the fields of the layers; the
// control itself keeps nothing between labels.
//
// Row 0 is the last fill-in field the layers list, row n - 1 the first.
// The fill-in fields of the card's magnetic stripe, when it is given (the
// front of a card is printed, with the stripe), come before the layers'
// and so stand at the bottom of the form.
// Rows are laid out in twips (400 a row) in 32-bit arithmetic, so any
// number of rows keeps its place.
#include "document/clsCollLayers.h"
#include "objects/text/infFillInField.h"

#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class clsDrawContext;
class clsMagStripe;

class jUserForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kRowHeight = 400;
    static constexpr int32_t kTwipsPerPixel = 15;
    // Row layout in twips: the name column, the gap after it and the value
    // box, which ends at kValueRight and keeps at least kValueLeastWidth.
    static constexpr int32_t kNameWidth = 1200;
    static constexpr int32_t kNameGap = 200;
    static constexpr int32_t kValueWidth = 2000;
    static constexpr int32_t kValueRight = 3400;
    static constexpr int32_t kValueLeastWidth = 1200;

    explicit jUserForm(QWidget* parent = nullptr);

    // The stripe whose enabled tracks' fill-in fields are asked with the
    // layers' (none: the side encodes no stripe).
    void setStripe(std::shared_ptr<clsMagStripe> stripe) { m_stripe = std::move(stripe); }
    // Rebuilds the rows from the fill-in fields of the layers.
    void loadFields(CollLayersPtr& layers);
    // Writes the rows' values into the fill-in fields of the layers.
    void readUserResponse(CollLayersPtr& layers);
    // No rows.
    void initializeObjects();
    QList<QWidget*> getControls() const;
    // True when a listed field must be asked for the label being drawn.
    bool needsToBePrompted(clsDrawContext& context) const;
    void disableUserForm();
    void enableUserForm();
    void clearUserForm();
    // Greys out the rows the label does not ask for; focus to the first due row.
    void refreshUserForm(clsDrawContext& context);

    // Read by the tests and the progress window.
    int32_t rowCount() const { return static_cast<int32_t>(m_fields.size()); }
    QLineEdit* textBox(int32_t row) const { return txtFieldValues.at(static_cast<size_t>(row)); }
    QLabel* nameLabel(int32_t row) const { return lblFieldName.at(static_cast<size_t>(row)); }
    QLabel* thumbnail(int32_t row) const { return imgThumbnail.at(static_cast<size_t>(row)); }
    QPushButton* browseButton(int32_t row) const { return cmdBrowse.at(static_cast<size_t>(row)); }
    QScrollBar* scrollBar() const { return vsbUserData; }
    QVariant imageValue(int32_t row) const { return m_images.at(static_cast<size_t>(row)); }
    // Twips of the rows' panel: its top (negative when scrolled) and height.
    int32_t panelTopTwips() const { return m_panelTop; }
    int32_t panelHeightTwips() const { return m_panelHeight; }
    static int32_t rowTopTwips(int32_t row) { return row * kRowHeight + 50; }

public slots:
    void cmdClear_Click();
    void cmdBrowse_Click(int32_t row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutFrame();
    void ensureRow(int32_t row);
    void layoutRows();
    void showThumbnail(int32_t row);
    void updateScrollBar();
    void scrollRowIntoView(int32_t row);
    void setPanelTop(int32_t twips);
    void focusFirstEnabledRow();
    int32_t rowOf(const QObject* control) const;
    int32_t containerHeightTwips() const;

    QLabel* lblTitle = nullptr;
    QPushButton* cmdClear = nullptr;
    QWidget* picUserDataContainer = nullptr;
    QWidget* picUserData = nullptr;
    QScrollBar* vsbUserData = nullptr;
    std::vector<QLabel*> lblFieldName;
    std::vector<QLineEdit*> txtFieldValues;
    std::vector<QLabel*> imgThumbnail;
    std::vector<QPushButton*> cmdBrowse;

    // Copies of the layers' fill-in fields, row by row; the due-test reads them.
    std::vector<FillInFieldPtr> m_fields;
    std::shared_ptr<clsMagStripe> m_stripe;
    // The picture of each picture row; empty for text rows.
    std::vector<QVariant> m_images;
    int32_t m_panelTop = 0;
    int32_t m_panelHeight = 2550;
};
