#pragma once
// The user's favourite symbols of the Insert Symbol dialog, newest first:
// at most 255 (the dialog's 16 by 16 grid keeps its last cell free), no two
// with the same font name and character. Block "FavoriteSymbols" holding
// an array list of FontSymbol blocks.
#include "core/collections/clsArrayList.h"
#include "shell/preferences/clsFontSymbol.h"

#include <memory>

class clsFavoriteSymbols : public infPersistent {
public:
    static constexpr int32_t kMaximumSymbols = 255;

    clsFavoriteSymbols();

    // The logged-in user's favourites (the object the user's record holds);
    // nullptr without a record, or while the record keeps them as their
    // stored block.
    static std::shared_ptr<clsFavoriteSymbols> ofLoggedInUser();

    QString className() const override { return QStringLiteral("clsFavoriteSymbols"); }
    QString getSaveTag() const override { return QStringLiteral("FavoriteSymbols"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Ignored when the same font and character are there already; the
    // oldest is dropped when the list is full.
    void addToFavorites(std::shared_ptr<clsFontSymbol> symbol);
    void removeFromFavorites(int32_t position);
    // 1-based; nullptr outside the list.
    std::shared_ptr<clsFontSymbol> getSymbol(int32_t position) const;
    int32_t getNumberOfSymbols() const { return m_list->getNumberOfItems(); }

private:
    std::shared_ptr<clsArrayList> m_list;
};
