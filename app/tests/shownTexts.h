#pragma once
// What a window shown in a language is checked for: its texts left in
// English where the language has its own, and captions its controls cut
// off; and the rows a list shows, to be read as its user reads them.
#include "texts/languageSeedRows.h"
#include "texts/modL10.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

// Every shipped text, by its English, in the five languages.
inline const QHash<QString, QStringList>& translations()
{
    static const QHash<QString, QStringList> all = [] {
        QHash<QString, QStringList> out;
        for (const auto& row : languageSeed::kRows) {
            QStringList texts;
            for (const char16_t* t : row.texts)
                texts << modL10::decodeLineBreaks(QString::fromUtf16(t));
            out.insert(texts[0], texts);
        }
        return out;
    }();
    return all;
}

// The shipped text in the language.
inline QString inLanguage(const QString& english, int32_t code)
{
    const auto row = translations().find(english);
    return row == translations().end() || row->value(code).isEmpty() ? english : row->value(code);
}

// What a shown window does wrong in the language: texts left in English
// where the language has its own, and texts cut off by their control.
inline QStringList textFaults(QWidget* window, int32_t code)
{
    QStringList faults;
    const auto english = [&](const QObject* o, const QString& text) {
        if (code == 0 || text.isEmpty() || o->property(modL10::kTagProperty).toString() == modL10::kTagDoNotTranslate)
            return;
        if (inLanguage(text, code) != text)
            faults << QStringLiteral("%1 %2 shows \"%3\" in English")
                          .arg(window->objectName(), o->objectName(), text);
    };
    english(window, window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull()) {
            english(l, l->text());
            const bool rich = l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text());
            if (!l->wordWrap() && !rich && l->sizeHint().width() > l->width() + 1)
                faults << QStringLiteral("%1 %2 \"%3\" is cut off").arg(window->objectName(), l->objectName(), l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            english(b, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            english(g, g->title());
        }
    }
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuBar())
        for (QAction* a : main->menuBar()->actions())
            english(a, a->text());
    return faults;
}

// Each row of a list as it shows, its cells' texts joined by "|".
inline QStringList rowsOf(const QAbstractItemModel* model)
{
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}
