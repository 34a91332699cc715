/*
 * Holds a user's favourite symbols in one array list and saves, loads and copies that list.
 * Positions count from 1 throughout. Loading and copying fill a separate list first and swap it in
 * at the end, so no half-filled list is ever held. Adding compares font and character with what is
 * held, then makes room before it inserts.
 */
#include "designer/panels/clsFavoriteSymbols.h"

#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/modApp.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

std::shared_ptr<clsFavoriteSymbols> clsFavoriteSymbols::ofLoggedInUser()
{
    const auto user = modApp::getPrdUser();
    return user ? std::dynamic_pointer_cast<clsFavoriteSymbols>(user->getFavoriteSymbols()) : nullptr;
}

clsFavoriteSymbols::clsFavoriteSymbols() : m_list(std::make_shared<clsArrayList>()) {}

QString clsFavoriteSymbols::writeObject() const
{
    return QStringLiteral("<FavoriteSymbols>") + m_list->writeObject() + kCrLf + QStringLiteral("</FavoriteSymbols>") +
        kCrLf;
}

bool clsFavoriteSymbols::readObject(const QString& buffer)
{
    auto list = std::make_shared<clsArrayList>();
    list->setItemCheck([](const infKvqObject& item) { return dynamic_cast<const clsFontSymbol*>(&item) != nullptr; });
    // A blank buffer is a valid empty list. Text that can't be read empties the favourites as well
    // as returning false, so the earlier ones don't survive.
    if (!buffer.trimmed().isEmpty() && !list->readObject(buffer)) {
        m_list = std::make_shared<clsArrayList>();
        return false;
    }
    // Only symbols count: an entry refused by the check leaves nothing behind.
    auto kept = std::make_shared<clsArrayList>();
    // The limit is tested on the symbols kept, not on the position, so refused entries use up none
    // of the 255 places.
    for (int32_t i = 1; i <= list->getNumberOfItems() && kept->getNumberOfItems() < kMaximumSymbols; ++i) {
        if (auto symbol = list->getItemAs<clsFontSymbol>(i))
            kept->add(symbol);
    }
    m_list = kept;
    return true;
}

bool clsFavoriteSymbols::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsFavoriteSymbols*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    auto list = std::make_shared<clsArrayList>();
    for (int32_t i = 1; i <= source->getNumberOfSymbols(); ++i) {
        // Symbols are copied one by one, so the two lists share no symbol objects and a later edit
        // in one doesn't show in the other.
        auto copy = std::make_shared<clsFontSymbol>();
        copy->assignObject(*source->getSymbol(i));
        list->add(copy);
    }
    m_list = list;
    return true;
}

void clsFavoriteSymbols::addToFavorites(std::shared_ptr<clsFontSymbol> symbol)
{
    if (!symbol)
        return;
    for (int32_t i = 1; i <= getNumberOfSymbols(); ++i) {
        const auto held = getSymbol(i);
        if (held->getFontName() == symbol->getFontName() && held->getFontChar() == symbol->getFontChar())
            return;
    }
    // The last position holds the oldest symbol: at 255 it goes first, and the push brings the
    // count back to 255.
    if (getNumberOfSymbols() >= kMaximumSymbols)
        m_list->remove(getNumberOfSymbols());
    m_list->push(std::move(symbol));
}

void clsFavoriteSymbols::removeFromFavorites(int32_t position)
{
    if (position >= 1 && position <= getNumberOfSymbols())
        m_list->remove(position);
}

std::shared_ptr<clsFontSymbol> clsFavoriteSymbols::getSymbol(int32_t position) const
{
    if (position < 1 || position > getNumberOfSymbols())
        return nullptr;
    return m_list->getItemAs<clsFontSymbol>(position);
}
