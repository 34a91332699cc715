#pragma once
// The Tip of the Day: steps through the tips file of the workstation's
// language, remembering per user the tip seen last, and stores whether the
// dialog opens at start-up.
#include <QDialog>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

class frmTooltip : public QDialog {
    Q_OBJECT
public:
    // Loads the tips file of the workstation (modHelpPaths).
    explicit frmTooltip(QWidget* parent = nullptr);
    // Loads the given tips file instead.
    frmTooltip(const QString& tipsFile, QWidget* parent);

    // Reads the tips file and shows the tip after the one seen last. False
    // when the file does not exist, or (reported) when it cannot be read.
    bool loadTips(const QString& path);

    // The per-user "tip count" (the tip shown last), as stored text.
    static QString storedTipCount();
    static void storeTipCount(const QString& value);

    int32_t currentTip() const { return m_current; }
    const QStringList& tips() const { return m_tips; }

    QLabel* lblDidYouKnow = nullptr;
    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* cmdPrevTip = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void cmdNextTip_Click();
    void cmdPrevTip_Click();
    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void keepOneSize();
    void showCurrentTip();

    QStringList m_tips;
    int32_t m_current = 0;
};
