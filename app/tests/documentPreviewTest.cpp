// The document preview control on a new design of the designer: the side
// link only for a double-sided design, the label kept at its size or filling
// the room, and fit to content taking the picture's size once.
#include "app/tests/designerWindowFixture.h"
#include "document/clsCollDesigns.h"
#include "templates/preview/jDocumentPreview.h"
#include "texts/modL10.h"
#include "texts/modLanguageDatabase.h"
#include "widgets/controls/jHyperLabel.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class DocumentPreview : public DesignerWindowFixture {
protected:
    DocumentPtr newDocument()
    {
        main->show();
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        return w ? w->documentData() : nullptr;
    }
    static DesignPtr design(const DocumentPtr& document)
    {
        return clsCollDesigns::ofDocument(*document)->getCurrentDesign();
    }
};

TEST_F(DocumentPreview, TheSideLinkShowsOnlyForADoubleSidedDesignAndSwitchesSides)
{
    const DocumentPtr document = newDocument();
    ASSERT_TRUE(document);
    jDocumentPreview preview;
    preview.resize(300, 300);
    // The stored properties may be read and set before there is a document.
    preview.readProperties({{QStringLiteral("kvqFitToContent"), true}});
    EXPECT_FALSE(preview.getAllowExpansion());
    EXPECT_TRUE(preview.getFitToContent());
    EXPECT_FALSE(preview.isPropertyChanged());
    preview.setAllowExpansion(true);
    preview.setFitToContent(false);
    EXPECT_TRUE(preview.isPropertyChanged());
    EXPECT_TRUE(preview.picPreview->pixmap().isNull());
    QVariantMap bag;
    preview.writeProperties(bag);
    EXPECT_EQ(bag, (QVariantMap{{QStringLiteral("kvqAllowExpansion"), true}, {QStringLiteral("kvqFitToContent"), false}}));

    design(document)->setDoubleSided(false);
    preview.initializeData(document);
    EXPECT_FALSE(preview.jHyperLabel_DesignSide->isVisibleTo(&preview));
    EXPECT_FALSE(preview.picPreview->pixmap().isNull());

    design(document)->setDoubleSided(true);
    preview.initializeData(document);
    ASSERT_TRUE(preview.jHyperLabel_DesignSide->isVisibleTo(&preview));
    EXPECT_EQ(preview.jHyperLabel_DesignSide->getKvqText(), QStringLiteral("Show Back Side"));
    preview.jHyperLabel_DesignSide->cmdAccessor->click();
    EXPECT_EQ(preview.getDesignSide(), DesignSide::back);
    EXPECT_EQ(preview.jHyperLabel_DesignSide->getKvqText(), QStringLiteral("Show Front Side"));
    EXPECT_EQ(design(document)->getDesignSide(), DesignSide::front) << "the document's own side is left alone";
}

// A preview drawn for a one-sided design and then given a two-sided one
// without drawing (as a record form does) keeps its side link inside
// itself, where the user sees it, not under a picture filling the control.
TEST_F(DocumentPreview, TheSideLinkStaysInSightWhenADesignBecomesTwoSided)
{
    const DocumentPtr document = newDocument();
    ASSERT_TRUE(document);
    jDocumentPreview preview;
    preview.setAllowExpansion(true);
    preview.resize(349, 214);
    preview.show();
    design(document)->setDoubleSided(false);
    preview.initializeData(document);
    ASSERT_FALSE(preview.picPreview->pixmap().isNull());
    design(document)->setDoubleSided(true);
    preview.initializeData(document, false);
    ASSERT_TRUE(preview.jHyperLabel_DesignSide->isVisibleTo(&preview));
    EXPECT_TRUE(preview.rect().contains(preview.jHyperLabel_DesignSide->geometry()))
        << preview.jHyperLabel_DesignSide->geometry().y() << " in " << preview.height();
    EXPECT_LE(preview.picPreview->geometry().bottom(), preview.jHyperLabel_DesignSide->geometry().top());
}

TEST_F(DocumentPreview, TheSideLinkSpeaksTheUsersLanguage)
{
    const DocumentPtr document = newDocument();
    ASSERT_TRUE(document);
    design(document)->setDoubleSided(true);
    struct Case {
        int32_t language;
        const char* back;
        const char* front;
    };
    const Case cases[] = {
        {1, "Afficher le verso", "Afficher le recto"},
        {4, "पिछला भाग दिखाएँ", "अग्र भाग दिखाएँ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        modL10::clearStrings();
        modL10::openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), c.language);
        jDocumentPreview preview;
        preview.resize(300, 300);
        preview.initializeData(document);
        EXPECT_EQ(preview.jHyperLabel_DesignSide->getKvqText(), QString::fromUtf8(c.back));
        preview.jHyperLabel_DesignSide->cmdAccessor->click();
        EXPECT_EQ(preview.jHyperLabel_DesignSide->getKvqText(), QString::fromUtf8(c.front));
    }
    modL10::clearStrings();
    modL10::openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), 0);
}

TEST_F(DocumentPreview, ExpansionFillsTheRoomAndFitToContentResizesOnce)
{
    const DocumentPtr document = newDocument();
    ASSERT_TRUE(document);
    design(document)->setDoubleSided(false);
    jDocumentPreview preview;
    preview.resize(400, 400);
    preview.setAllowExpansion(true);
    preview.initializeData(document);
    const QSize filled = preview.picPreview->pixmap().size();
    EXPECT_TRUE(filled.width() == 400 || filled.height() == 400) << filled.width() << "x" << filled.height();
    // Centred in the control.
    EXPECT_EQ(preview.picPreview->x(), (400 - filled.width()) / 2);

    QSignalSpy resized(&preview, &jDocumentPreview::eveResized);
    preview.setFitToContent(true);
    preview.refreshDocumentPreview(true, false);
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(preview.width(), preview.picPreview->pixmap().width());
    preview.refreshDocumentPreview(true, false);
    EXPECT_EQ(resized.count(), 1);
}

} // namespace
