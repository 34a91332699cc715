#pragma once
// The drop-down of pictures (with optional captions) that the fill, line and
// gradient pattern pickers share. Each entry stands for one stored number;
// a number with no entry is refused (the selection stays), and what is
// selected is what is read back. patternChanged is raised only for the
// user's picks.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPainter;
class clsEventQueue;

class jPatternPicker : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        const char* caption;
        int32_t number;
        std::function<void(QPainter&, const QSize&)> draw;
    };

    jPatternPicker(std::vector<Entry> entries, QSize picture, const QString& comboName, QWidget* parent);
    ~jPatternPicker() override;

    void setShowText(bool show);
    bool getShowText() const { return m_showText; }
    // False, selection unchanged, for a number no entry stands for.
    bool selectNumber(int32_t number);
    // The selected entry's number; with none selected the fallback is
    // selected first, so the shown entry and the result agree.
    int32_t selectedNumber(int32_t fallback);

    QComboBox* combo = nullptr;

signals:
    void patternChanged(int32_t number);

protected:
    // The stored properties the pickers share: "Enabled", the shown
    // captions (pickers that have them), the number under the picker's
    // key and "kvqAccessKeys".
    void readPickerProperties(const QVariantMap& bag, const QString& numberKey, int32_t fallback, bool withShowText);
    void writePickerProperties(QVariantMap& bag, const QString& numberKey, int32_t fallback, bool withShowText);

    // The entry that stands for a number, -1 for none; the line picker
    // overrides it for the numbers that share an entry.
    virtual int32_t entryFor(int32_t number) const;
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    void loadPatternList();

    std::vector<Entry> m_entries;
    QSize m_picture;
    bool m_showText = false;
    std::shared_ptr<clsEventQueue> m_queue;
};
