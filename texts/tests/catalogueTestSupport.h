#pragma once
// What the catalogue tests share: a clean text layer per test (English, no
// providers, nothing recorded), switching to a language of the built
// language database, and checks of shown boxes and returned texts.
#include "texts/clsRecordingMessageBox.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modTextsDialogs.h"
#include "texts/modTextsHost.h"
#include "texts/modTextsProduct.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

inline const QString kBuiltLanguageDatabase = QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE);

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetTextLayer();
        testfakes::identity().name = QStringLiteral("Halvern");
        modMessageBox::recorder().clear();
    }
    void TearDown() override
    {
        modL10::releaseLanguageDatabase();
        resetTextLayer();
    }
    static void useLanguage(int32_t code)
    {
        testfakes::session().ready = true;
        modL10::openLanguageDatabaseAt(kBuiltLanguageDatabase, code);
    }

private:
    static void resetTextLayer()
    {
        modL10::clearStrings();
        testfakes::installTextsFakes();
        modTextsDialogs::setInputBox({});
    }
};

// One procedure that shows one box, and the box it must show.
struct BoxCase {
    const char* name;
    std::function<void()> call;
    const char* text;
    int32_t style;
    const char* title;
};

inline void expectBoxes(const BoxCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const BoxCase& c = cases[i];
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        c.call();
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        const auto& box = modMessageBox::recorder().last();
        EXPECT_EQ(box.text, QString::fromUtf8(c.text));
        EXPECT_EQ(box.style, c.style);
        EXPECT_EQ(box.title, QString::fromUtf8(c.title));
    }
}

// A returned text and the text it must be.
struct TextCase {
    QString got;
    const char* expected;
};

inline void expectTexts(const std::vector<TextCase>& cases)
{
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].got, QString::fromUtf8(cases[i].expected)) << "case " << i;
}
