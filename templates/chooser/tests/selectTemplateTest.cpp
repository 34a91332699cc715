// The template chooser's size summary on the seed catalogue.
#include "designer/surface/tests/surfaceTestSupport.h"
#include "shell/tests/shellTestSupport.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/catalogue/tests/templateTestSupport.h"
#include "templates/chooser/jSelectTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Opens a new seed catalogue for each test and puts the default locale back afterwards, since the
// test changes it for the whole process.
class SelectTemplate : public FreshAppData {
protected:
    static void SetUpTestSuite() { surfaceTest::installServices(); }
    void SetUp() override
    {
        FreshAppData::SetUp();
        ASSERT_TRUE(templateTest::openSeedCatalogue(*catalogue, m_dir.path()));
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion has ended the test early, so a failure under the
        // German locale does not reach later tests.
        QLocale::setDefault(m_locale);
        FreshAppData::TearDown();
    }

    QTemporaryDir m_dir;
    // Default-constructed with the fixture, before the test body runs, and so a copy of the
    // default locale to return to.
    const QLocale m_locale;
    std::shared_ptr<clsTemplateDB> catalogue = std::make_shared<clsTemplateDB>();
};

// Sizes of a thousand units or more are written without a thousands
// separator, in the locale's decimal notation.
TEST_F(SelectTemplate, TheSizeSummaryWritesLargeNumbersWithoutAGroupSeparator)
{
    struct Case {
        QLocale locale;
        const char* label;
    };
    // The two locales group digits differently, 3,375 in US English and 3.375 in German, yet both
    // must give the same text.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "Label: 3375 "},
        {QLocale(QLocale::German, QLocale::Germany), "Label: 3375 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Set before the chooser is created, so that everything it formats is written under this
        // locale.
        QLocale::setDefault(c.locale);
        jSelectTemplate chooser;
        chooser.initializeUI(catalogue, QStringLiteral("ID Cards"), QStringLiteral("CR80 - Credit Card Size"));
        ASSERT_EQ(chooser.cboProduct->currentText(), QStringLiteral("CR80 - Credit Card Size"));
        chooser.setMeasuringUnit(0);
        const QString label = chooser.lblLabelSizeAll->text();
        // The space after the digits belongs to the check: "3375 " matches neither a grouped
        // number nor one with decimals added.
        EXPECT_TRUE(label.startsWith(QLatin1String(c.label))) << label.toStdString();
        EXPECT_TRUE(label.contains(QStringLiteral(" x 2125 "))) << label.toStdString();
    }
}

} // namespace
