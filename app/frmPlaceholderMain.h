#pragma once
// The main window a program opens until its real one exists: titled with
// the program's name. Closing it ends the program through the shut-down,
// keeping itself (it is already closing).
#include <QMainWindow>

class frmPlaceholderMain : public QMainWindow {
    Q_OBJECT
public:
    frmPlaceholderMain(const QString& formName, const QString& title, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
