#pragma once
// "Contents of [path]": the text of one file, shown as it stands (markup
// is not interpreted), read-only. Nothing shown here is written back.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class frmViewContents : public QDialog {
    Q_OBJECT
public:
    explicit frmViewContents(QWidget* parent = nullptr);

    // Shows the file under its path; a file that cannot be read leaves the
    // text empty.
    void initializeUI(const QString& path);

    QPlainTextEdit* rtfContents = nullptr;
    QPushButton* cmdClose = nullptr;
};

namespace modDialogs {

// The viewer of the file's text: false when there is no such file.
bool showContentsForFileDialog(const QString& path, QWidget* owner);

} // namespace modDialogs
