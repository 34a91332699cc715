/*
 * Keeps a short list of recent files, several plain settings and ten nested records, and copies,
 * writes and reads them as one block. The nested records are created in the constructor; setters,
 * assignObject and readObject change their contents, not the pointers. nested() lists them once
 * for both writing and reading, so the two cannot drift apart. assignObject names each record
 * itself, so a new nested record has to be added there as well as to the constructor and nested().
 */
#include "shell/preferences/clsAdminPrdUser.h"

#include "platform/runtime/rtResumeNext.h"
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtError.h"
#include "shell/preferences/modOptionsCommon.h"
#include "shell/preferences/modPrdNested.h"

clsAdminPrdUser::clsAdminPrdUser()
    : m_optionsBarcode(std::make_shared<clsOptionsBarcode>())
    , m_optionsWizard(std::make_shared<clsOptionsWizard>())
    , m_favoriteSymbols(modPrdNested::create(QStringLiteral("clsFavoriteSymbols"), QStringLiteral("FavoriteSymbols")))
    , m_fontSymbol(std::make_shared<clsFontSymbol>())
    , m_optionsGrid(std::make_shared<clsOptionsGrid>())
    , m_optionsDrawing(std::make_shared<clsOptionsDesign>())
    , m_optionsTemplates(std::make_shared<clsOptionsTemplates>())
    , m_optionsDatabase(std::make_shared<clsOptionsDatabase>())
    , m_optionsPrinter(std::make_shared<clsOptionsPrinter>())
    , m_optionsHistory(modPrdNested::create(QStringLiteral("clsOptionsHistory"), QStringLiteral("OptionsHistory")))
{
}

// The pointers are borrowed; the shared pointers keep ownership. They are not const although the
// method is, because get() on a const shared_ptr still gives a changeable object, and readObject
// relies on this to fill the records. The list order is the order of writing.
QList<infPersistent*> clsAdminPrdUser::nested() const
{
    return {m_optionsBarcode.get(), m_optionsWizard.get(),    m_favoriteSymbols.get(),  m_fontSymbol.get(),
            m_optionsGrid.get(),    m_optionsDrawing.get(),   m_optionsTemplates.get(), m_optionsDatabase.get(),
            m_optionsPrinter.get(), m_optionsHistory.get()};
}

void clsAdminPrdUser::setRecentFiles(const QStringList* files)
{
    // nullptr leaves the list alone; a pointer to an empty list clears it.
    if (files)
        m_recentFiles = *files;
}

void clsAdminPrdUser::addFileToRecentFiles(const QString& path)
{
    // Case is ignored: Badge.KVQ is taken, badge.kvq.bak is not, and a refused path changes and
    // reports nothing.
    if (path.size() < 4 || path.right(4).compare(QLatin1String(".kvq"), Qt::CaseInsensitive) != 0)
        return;
    // An older entry for the path goes first, whatever its case; done after the prepend, this
    // would remove the new entry too.
    m_recentFiles.removeIf([&](const QString& f) { return f.compare(path, Qt::CaseInsensitive) == 0; });
    m_recentFiles.prepend(path);
    // With A, B, C held, adding D gives D, A, B, C, and C at index 3 is dropped; adding B instead
    // gives B, A, C, which is below four and stays.
    if (m_recentFiles.size() >= 4)
        m_recentFiles.removeAt(3);
}

void clsAdminPrdUser::removeFileFromRecentFiles(const QString& path)
{
    m_recentFiles.removeIf([&](const QString& f) { return f.compare(path, Qt::CaseInsensitive) == 0; });
}

void clsAdminPrdUser::setOptionsBarcode(const clsOptionsBarcode* v) { modPrdNested::copyTyped(*m_optionsBarcode, v); }
void clsAdminPrdUser::setOptionsWizard(const clsOptionsWizard* v) { modPrdNested::copyTyped(*m_optionsWizard, v); }
// copyInto serves the members held as infPersistent, copyTyped those whose concrete class is known
// here.
void clsAdminPrdUser::setFavoriteSymbols(const infPersistent* v) { modPrdNested::copyInto(*m_favoriteSymbols, v); }
void clsAdminPrdUser::setFontSymbol(const clsFontSymbol* v) { modPrdNested::copyTyped(*m_fontSymbol, v); }
void clsAdminPrdUser::setOptionsGrid(const clsOptionsGrid* v) { modPrdNested::copyTyped(*m_optionsGrid, v); }
void clsAdminPrdUser::setOptionsDrawing(const clsOptionsDesign* v) { modPrdNested::copyTyped(*m_optionsDrawing, v); }
void clsAdminPrdUser::setOptionsTemplates(const clsOptionsTemplates* v)
{
    modPrdNested::copyTyped(*m_optionsTemplates, v);
}
void clsAdminPrdUser::setOptionsDatabase(const clsOptionsDatabase* v)
{
    modPrdNested::copyTyped(*m_optionsDatabase, v);
}
void clsAdminPrdUser::setOptionsPrinter(const clsOptionsPrinter* v) { modPrdNested::copyTyped(*m_optionsPrinter, v); }
void clsAdminPrdUser::setOptionsHistory(const infPersistent* v) { modPrdNested::copyInto(*m_optionsHistory, v); }

void clsAdminPrdUser::assignObject(const clsAdminPrdUser* other)
{
    if (!other || other == this)
        return;
    rt::resumeNext([&] { setRecentFiles(&other->m_recentFiles); });
    rt::resumeNext([&] { setOptionsBarcode(other->m_optionsBarcode.get()); });
    rt::resumeNext([&] { setOptionsWizard(other->m_optionsWizard.get()); });
    rt::resumeNext([&] { setUseWYSIWYG(other->getUseWYSIWYG()); });
    rt::resumeNext([&] { setDrawMode(other->getDrawMode()); });
    rt::resumeNext([&] { setImageSourceChoice(other->getImageSourceChoice()); });
    rt::resumeNext([&] { setDataSourceChoice(other->getDataSourceChoice()); });
    rt::resumeNext([&] { setTextStyle(other->getTextStyle()); });
    rt::resumeNext([&] { setFitToBox(other->getFitToBox()); });
    rt::resumeNext([&] { setFavoriteSymbols(other->m_favoriteSymbols.get()); });
    rt::resumeNext([&] { setFontSymbol(other->m_fontSymbol.get()); });
    rt::resumeNext([&] { setOptionsGrid(other->m_optionsGrid.get()); });
    rt::resumeNext([&] { setOptionsDrawing(other->m_optionsDrawing.get()); });
    rt::resumeNext([&] { setOptionsTemplates(other->m_optionsTemplates.get()); });
    rt::resumeNext([&] { setOptionsDatabase(other->m_optionsDatabase.get()); });
    rt::resumeNext([&] { setOptionsPrinter(other->m_optionsPrinter.get()); });
    rt::resumeNext([&] { setOptionsHistory(other->m_optionsHistory.get()); });
}

bool clsAdminPrdUser::assignObject(const infPersistent& other)
{
    const auto* record = dynamic_cast<const clsAdminPrdUser*>(&other);
    if (!record)
        return false;
    assignObject(record);
    return true;
}

QString clsAdminPrdUser::writeObject() const
{
    QString content;
    rt::resumeNext([&] {
        // writeCollection is given a clsCollection, not a QStringList, so the names are copied
        // over in list order, the latest added first.
        rt::clsCollection<QString> files;
        for (const QString& f : m_recentFiles)
            files.add(f);
        content += modBufferIO::writeCollection(u"RecentFiles", &files) + QStringLiteral("\r\n");
        content += modBufferIO::writeBoolean(u"UseWYSIWYG", m_useWYSIWYG);
        content += modBufferIO::writeValue(u"DrawMode", m_drawMode);
        content += modBufferIO::writeValue(u"ImageSourceChoice", m_imageSourceChoice);
        content += modBufferIO::writeValue(u"DataSourceChoice", m_dataSourceChoice);
        content += modBufferIO::writeValue(u"TextStyle", m_textStyle);
        content += modBufferIO::writeBoolean(u"FitToBox", m_fitToBox);
    });
    // Each record has its own step, and the text is appended only after writeObject has returned,
    // so a record that throws adds no partial text.
    for (const infPersistent* record : nested())
        rt::resumeNext([&] { content += record->writeObject() + QStringLiteral("\r\n"); });
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsAdminPrdUser::readObject(const QString& buffer)
{
    rt::resumeNext([&] {
        const rt::clsCollection<QString> files = modBufferIO::readCollection(buffer, u"RecentFiles");
        // The list is built aside and handed over last, so a failure on the way leaves the old
        // recent files in place. Collection items count from 1, hence the loop bounds.
        QStringList list;
        for (int32_t i = 1; i <= files.count(); ++i)
            list.append(files.item(i));
        setRecentFiles(&list);
    });
    rt::resumeNext([&] { setUseWYSIWYG(modBufferIO::readBoolean(buffer, u"UseWYSIWYG", true)); });
    // No value from readLong means no call to the setter, so the field keeps what it held.
    const auto readLong = [&](const char16_t* key, const QVariant& def, auto&& set) {
        rt::resumeNext([&] {
            if (const auto v = modOptionsCommon::readLong(buffer, QStringView(key), def))
                set(*v);
        });
    };
    readLong(u"DrawMode", QVariant(), [this](int32_t v) { setDrawMode(v); });
    readLong(u"ImageSourceChoice", QVariant(), [this](int32_t v) { setImageSourceChoice(v); });
    readLong(u"DataSourceChoice", QVariant(), [this](int32_t v) { setDataSourceChoice(v); });
    readLong(u"TextStyle", 2, [this](int32_t v) { setTextStyle(v); });
    rt::resumeNext([&] { setFitToBox(modBufferIO::readBoolean(buffer, u"FitToBox", true)); });
    // Each record gets the whole buffer, not a part cut out for it, and is filled in place.
    for (infPersistent* record : nested())
        modPrdNested::readNested(*record, buffer);
    return true;
}
