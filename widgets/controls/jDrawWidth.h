#pragma once
// Line width in points, "Hairline" for 0, typed or picked from a list of
// common widths; the host's value is in mils. A width the user did not
// edit reads back exactly as it was set.
#include <QVariantMap>
#include <QWidget>
#include <memory>

class QComboBox;
class clsEventQueue;

class jDrawWidth : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMaximumPoints = 72;

    explicit jDrawWidth(QWidget* parent = nullptr);
    ~jDrawWidth() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    // A negative width shows "Hairline"; one above 72 points keeps the
    // previous width. Raises nothing.
    void setDrawWidth(double mils);
    double getDrawWidth() const;

    static QString formatWidthText(double points);
    static double parseWidthText(const QString& text);

    QComboBox* cboDrawWidth = nullptr;

signals:
    void drawWidthChanged(double mils);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Up and Down: the next listed width above or below the one shown.
    void stepToListedWidth(bool up);
    // Normalises an accepted text; false (text kept) when out of range.
    bool validate();
    std::shared_ptr<clsEventQueue> m_queue;
    double m_setMils = 0;
    QString m_setText;
    // The width last shown or applied: Enter and the list's choice of that
    // same width (both come with one Enter) apply it once.
    double m_applied = 0;
};
