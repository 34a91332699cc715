#pragma once
// Add Image: the first step of adding a picture to a design, where the user
// chooses whether it comes from a file, from a database field or from the
// operator at print time. The choice is remembered in the user's
// preferences and preselected next time.
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

class frmAddImageOptions : public QDialog {
    Q_OBJECT
public:
    // The source codes the add-object code and the preference share.
    static constexpr int32_t kFromFile = 0;
    static constexpr int32_t kFromDatabase = 4;
    static constexpr int32_t kFromUser = 5;

    explicit frmAddImageOptions(QWidget* parent = nullptr);

    // True after Next.
    bool getExitStatus() const { return m_exitStatus; }
    // The selected source: 0, 4 or 5.
    int32_t getImageSourceChoice() const;

    QRadioButton* optImageFromFile = nullptr;
    QRadioButton* optImageFromDB = nullptr;
    QRadioButton* optImageFromUser = nullptr;
    QLabel* imgFromFile = nullptr;
    QLabel* imgFromDB = nullptr;
    QLabel* imgFromUser = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdNext_Click();
    void cmdCancel_Click();
    bool m_exitStatus = false;
};

namespace modDialogs {

// The source of a new image (frmAddImageOptions::kFromFile, kFromDatabase,
// kFromUser): true when one was chosen, then written to source only; false
// on Cancel or a (silent) failure.
bool showAddImageOptionsDialog(int32_t& source, QWidget* owner);

} // namespace modDialogs
