#pragma once
// Editable drop-down of the installed font names. A typed name is completed
// to the first installed name that begins with it; a name that matches none
// is refused by putting back the last accepted one. fontNameChanged is
// raised for each accepted change of the user.
#include <QVariantMap>
#include <QWidget>
#include <memory>

class QComboBox;
class clsEventQueue;

class jFontName : public QWidget {
    Q_OBJECT
public:
    explicit jFontName(QWidget* parent = nullptr);
    ~jFontName() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setFontName(const QString& name);
    QString getFontName() const { return m_committed; }

    QComboBox* cboFontName = nullptr;

signals:
    void fontNameChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitTyped();
    QString m_committed;
    std::shared_ptr<clsEventQueue> m_queue;
};
