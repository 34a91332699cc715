#pragma once
// The widths a user gave the columns of the History window (block
// "OptionsHistory"), one pair per column caption as shown (so per language),
// width in twips. Held by the user's preference record; every history list
// applies the widths of the captions it shows.
#include "core/collections/clsTokenValuePairList.h"
#include "core/taggedtext/infPersistent.h"

#include <memory>

class clsOptionsHistory : public infPersistent {
public:
    // The logged-in user's column widths (the object the user's record
    // holds); nullptr without a record, or while the record keeps them as
    // their stored block.
    static std::shared_ptr<clsOptionsHistory> ofLoggedInUser();

    QString className() const override { return QStringLiteral("clsOptionsHistory"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsHistory"); }
    QString writeObject() const override;
    // An empty buffer leaves the record as it is.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // A copy of the list; none gives an empty list.
    void setColumnWidths(const clsTokenValuePairList* widths);
    clsTokenValuePairList* getColumnWidths() const { return m_widths.get(); }
    // Replaces the caption's width or appends a pair.
    void setColumnWidth(const QString& caption, int32_t twips);
    // -1 when nothing is stored for the caption.
    int32_t getColumnWidth(const QString& caption) const;

private:
    std::shared_ptr<clsTokenValuePairList> m_widths = std::make_shared<clsTokenValuePairList>();
};
