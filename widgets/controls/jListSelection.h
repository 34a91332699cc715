#pragma once
// Choosing a subset by moving items between the selected list (left) and
// the available list (right) with four arrow buttons or a double-click.
// Items keep their item data when they move; both lists are sorted.
#include <QVariantMap>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

class jListSelection : public QWidget {
    Q_OBJECT
public:
    explicit jListSelection(QWidget* parent = nullptr);
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setSelectedListCaption(const QString& caption);
    void setAvailableListCaption(const QString& caption);
    // Moves the highlighted items; the moved items are highlighted in the target.
    static void moveListItems(QListWidget* source, QListWidget* target);
    static void moveAllListItems(QListWidget* source, QListWidget* target);

    QLabel* lblSelectedList = nullptr;
    QListWidget* lstSelectedList = nullptr;
    QLabel* lblAvailableList = nullptr;
    QListWidget* lstAvailableList = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdAddAll = nullptr;
    QPushButton* cmdRemoveAll = nullptr;
};
