#pragma once
// One symbol of a font, as the Insert Symbol dialog remembers it. Block
// "FontSymbol": FontName, FontChar (both texts). A new symbol is "A" of
// Arial; reading an empty element leaves both texts empty.
#include "core/taggedtext/infPersistent.h"

#include <QString>

class clsFontSymbol : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsFontSymbol"); }
    QString getSaveTag() const override { return QStringLiteral("FontSymbol"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setFontName(const QString& v) { m_fontName = v; }
    QString getFontName() const { return m_fontName; }
    void setFontChar(const QString& v) { m_fontChar = v; }
    QString getFontChar() const { return m_fontChar; }

private:
    QString m_fontName = QStringLiteral("Arial");
    QString m_fontChar = QStringLiteral("A");
};
