// A document's parts handed out as their own classes: the document's member
// itself while its class is registered; for a document made while it is not
// (the document then keeps the part as its stored block), nullptr.
#include "core/taggedtext/modClasses.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "print/engine/clsPrintOptions.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/stripe/clsMagStripe.h"
#include "print/tests/printTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

// Runs one table of four document parts through the same two checks, reading each part by two
// routes: the part class's own ofDocument and the document's getter. Each row builds one document
// with the class registered and another just after unregistering it, so the order of registration
// calls and document construction decides what is tested.
TEST(DocumentParts, AreTheMembersThemselvesAndNoneWhileTheirClassIsUnregistered)
{
    using Part = std::function<PersistentPtr(const clsDocument&)>;
    struct Case {
        const char* className;
        Part typed;
        Part member;
    };
    const Case cases[] = {
        {"clsPrinterSettings", [](const clsDocument& d) -> PersistentPtr { return clsPrinterSettings::ofDocument(d); },
         [](const clsDocument& d) { return d.getPrinterSettings(); }},
        {"clsPrintOptions", [](const clsDocument& d) -> PersistentPtr { return clsPrintOptions::ofDocument(d); },
         [](const clsDocument& d) { return d.getPrintOptions(); }},
        {"clsCollDesigns", [](const clsDocument& d) -> PersistentPtr { return clsCollDesigns::ofDocument(d); },
         [](const clsDocument& d) -> PersistentPtr { return d.getDesigns(); }},
        {"clsMagStripe", [](const clsDocument& d) -> PersistentPtr { return clsMagStripe::ofDocument(d); },
         [](const clsDocument& d) -> PersistentPtr { return d.getIDModules()->getMagStripe(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        printTest::installServices();
        const clsDocument registered;
        // Without this check two null pointers would pass the equality below.
        ASSERT_NE(c.typed(registered), nullptr);
        EXPECT_EQ(c.typed(registered), c.member(registered));

        // Must come before the next document is constructed, since the part takes its form then.
        modClasses::unregisterClass(QString::fromLatin1(c.className));
        const clsDocument unregistered;
        // Installed again ahead of the checks, because a failing ASSERT_NE leaves the test at once
        // and would skip it.
        printTest::installServices();
        // The part is still present in the document, so the nullptr below means its class was not
        // recognised, not that the part is missing.
        ASSERT_NE(c.member(unregistered), nullptr);
        EXPECT_EQ(c.typed(unregistered), nullptr);
    }
}
