#pragma once
// Choosing any number of entries: a caption over a one-column list whose
// rows carry check boxes, with a select-all box over the column header that
// checks or unchecks every row and always shows whether all are checked.
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class clsEventQueue;
class clsItemDescList;

class jListSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kMinimumWidthTwips = 1770;
    static constexpr int32_t kMinimumHeightTwips = 1275;
    static constexpr int32_t kHeaderIndent = 5;

    explicit jListSelector(QWidget* parent = nullptr);
    ~jListSelector() override;

    void setKvqListCaption(const QString& text);
    void setKvqListColumnHeader(const QString& text);
    QString getKvqListColumnHeader() const;
    void setKvqListTooltipText(const QString& text);
    void initializeListWithNamesCollection(const QStringList& names, const QVariantList* ids);
    void initializeListWithItemDescList(const clsItemDescList* list, bool setTags);
    void setSelectedItemDescListToList(const clsItemDescList* list);
    void setSelectedNamesCollectionToList(const QStringList& names);
    void setSelectedIDsCollectionToList(const QVariantList& ids);
    std::optional<QStringList> getSelectedNamesCollection() const;
    std::optional<QVariantList> getSelectedIDsCollection() const;
    void selectAllInList();
    void clearSelection();
    bool areAllSelected() const;

    // "kvqListCaption", "kvqListColumnHeader", "kvqListTooltipText".
    void readProperties(const QVariantMap& bag);
    bool isPropertyChanged() const { return m_changed; }

    QLabel* lblListCaption = nullptr;
    QTreeWidget* lsvList = nullptr;
    QCheckBox* chkSelectAll = nullptr;

public slots:
    void chkSelectAll_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateSelectAllBox();
    void arrangeControls();
    void lsvList_ItemCheck(QTreeWidgetItem* item, int column);

    std::shared_ptr<clsEventQueue> m_eventQueue;
    QString m_header;
    bool m_changed = false;
};
