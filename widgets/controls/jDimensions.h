#pragma once
// Left, top, width and height of a rectangle in whole mils, shown in one
// measuring unit, with "Maintain width-to-height ratio". valuesChanged
// passes the control's own bounds after a user's edit.
#include "graphics/clsBoundingBox.h"

#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class QCheckBox;
class clsEventQueue;
class jMeasuringUnit;
class jTextbox;

class jDimensions : public QWidget {
    Q_OBJECT
public:
    explicit jDimensions(QWidget* parent = nullptr);
    ~jDimensions() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setLockWHVisible(bool visible);
    bool isLockWHVisible() const { return m_lockVisible; }
    void setLockWHChecked(bool checked);
    bool getLockWHChecked() const;
    void enableWidth(bool enabled);
    void enableHeight(bool enabled);
    void enableSize(bool enabled);
    // Takes the box's values (a null box keeps the bounds) and shows them in
    // the unit; raises nothing. The bounds keep what was given even where a
    // box shows a clamped value.
    void setValues(int32_t unit, const clsBoundingBox* box);
    clsBoundingBox& getBounds() { return m_bounds; }
    int32_t getMeasuringUnit() const;
    void setMeasuringUnit(int32_t unit);

    QCheckBox* chkLockWH = nullptr;
    jMeasuringUnit* jMeasuringUnit1 = nullptr;
    jTextbox* jTextBoxX = nullptr;
    jTextbox* jTextBoxY = nullptr;
    jTextbox* jTextBoxW = nullptr;
    jTextbox* jTextBoxH = nullptr;

signals:
    void valuesChanged(clsBoundingBox& bounds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeRatio();
    void sizeChanged(bool widthEdited);
    void raiseValuesChanged();

    // Nothing given yet shows as zero (a new box is one mil square).
    clsBoundingBox m_bounds{0, 0, 0, 0};
    // Height over width, taken when the user enters a size box: typing a
    // number digit by digit must not re-take it from rounded intermediates.
    double m_ratio = 0;
    bool m_lockVisible = true;
    std::shared_ptr<clsEventQueue> m_queue;
};
