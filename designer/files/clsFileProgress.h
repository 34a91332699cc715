#pragma once
// The file progress bar of the designer's toolbar while one design or
// template is opened or saved. Made at the start of the operation it shows
// the bar at 0, split into the operation's number of steps; it hides the
// bar again when it goes, on every way out of the operation. The work runs
// on the UI thread, so the bar is painted at each change of its value.
#include <QPointer>
#include <cstdint>

class QAction;
class QProgressBar;

class clsFileProgress {
public:
    // The bar and the toolbar action that holds it (which shows and hides
    // it); either may be missing, and the steps are then counted unseen.
    clsFileProgress(QProgressBar* bar, QAction* holder, int32_t steps);
    ~clsFileProgress();
    clsFileProgress(const clsFileProgress&) = delete;
    clsFileProgress& operator=(const clsFileProgress&) = delete;

    // One step; a step that would leave no more than one step to go (as
    // single precision counts) fills the bar.
    void advance();
    // An amount above 1 is added as its fraction, then unit by unit, each a
    // change the bar shows; 1 or less at once. Never past the maximum.
    void increment(float amount);
    float value() const { return m_value; }
    static constexpr float kMaximum = 100.0F;

    // The rule of advance: the value after one step of the given size.
    static float advanced(float value, float step, float maximum);

private:
    void show(float value);
    void showBar(bool shown);

    QPointer<QProgressBar> m_bar;
    QPointer<QAction> m_holder;
    float m_value = 0;
    float m_step = 0;
};
