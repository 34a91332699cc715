// Writes the sample designs of File > Open Sample into the folder named on
// the command line: plain CR80 cards of shapes, texts and a barcode,
// unsigned and without a password, so that they open on every workstation.
// The visitor badge is bound to the Visitors table of the sample database
// (the user's own copy, wherever it is), its name, company, photo and
// barcode read from the visitor's record.
#include "app/modAppRoot.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "app/modProgramMain.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "designer/files/modDesignerFiles.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/session/modZDOMisc.h"
#include "data/sources/clsZDOAddress.h"
#include "objects/images/clsDBImage.h"
#include "objects/shapes/clsEllipse.h"
#include "objects/shapes/clsRectangle.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "objects/text/clsVFList.h"
#include "platform/rtf/rtfWriter.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Colours are 0x00BBGGRR.
constexpr int32_t kNavy = 0x803000;
constexpr int32_t kOrange = 0x1E82F0;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kGrey = 0xE0E0E0;

class Card {
public:
    Card()
    {
        modDesignerFiles::makeBlankCard(m_document);
        // A credit-card size card (3.375 x 2.125 in, landscape), as the
        // catalogue's CR80 stock gives a new design.
        auto stock = std::make_shared<clsTemplateInfo>();
        stock->setProductName(QStringLiteral("CR80 - Credit Card Size"));
        stock->setPageType(0);
        stock->setPageOrientation(2);
        stock->setPageWidth(3375);
        stock->setPageHeight(2125);
        stock->getOutlineObject()->setLabelWidth(3375);
        stock->getOutlineObject()->setLabelHeight(2125);
        m_document.getPageSettings()->setTemplateInfo(stock);
        m_objects = clsCollDesigns::ofDocument(m_document)
                        ->getCurrentDesign()
                        ->getLayers(DesignSide::front)
                        ->getLayerItem(1)
                        ->getObjects();
    }

    void box(QRect at, int32_t color, bool ellipse = false)
    {
        if (ellipse) {
            clsEllipse shape;
            shape.getFillProperties().setFillColor(color);
            shape.reshape(at.x(), at.y(), at.width(), at.height());
            add(infDesignObject::otEllipse, shape);
            return;
        }
        clsRectangle shape;
        shape.getFillProperties().setFillColor(color);
        shape.reshape(at.x(), at.y(), at.width(), at.height());
        add(infDesignObject::otRectangle, shape);
    }

    void text(QRect at, const QString& words, double points, bool bold, int32_t color = 0)
    {
        rtf::CharFormat format;
        format.fontName = QStringLiteral("Arial");
        format.points = points;
        format.bold = bold;
        format.color = color;
        clsTextField field;
        bindColumns(field.getCompositeField(), words);
        field.getTextProperties().setTextRTF(
            rtf::write(rtf::Document::fromPlainText(words, format, rtf::alignLeft)));
        // Auto Reduce Font Size stays on, as for a text field the designer
        // inserts: a visitor's long name comes down to the box's width
        // instead of wrapping onto a line the box hides.
        field.getTextProperties().getTextBoxProperties().setBoxWidth(at.width());
        field.getTextProperties().getTextBoxProperties().setBoxHeight(at.height());
        field.getTextProperties().setCoordinates(at.x(), at.y(), at.width(), at.height());
        add(infDesignObject::otTextField, field);
    }

    void code128(QRect at, const QString& data)
    {
        clsBarcode code;
        code.setSymbology(modBarcodeAttributes::Code128);
        code.setStaticData(data);
        bindColumns(*code.getCompositeField(), data);
        code.setLeft(at.x());
        code.setTop(at.y());
        code.setWidth(at.width());
        code.setHeight(at.height());
        add(infDesignObject::otBarcode, code);
    }

    // The record's photo from a column, drawn in the box.
    void photo(QRect at, const QString& column)
    {
        clsDBImage image;
        image.setDBText(QStringLiteral("<<") + column + QStringLiteral(">>"));
        image.reshape(at.x(), at.y(), at.width(), at.height());
        add(infDesignObject::otDBImage, image);
    }

    // The design reads the table of the sample database.
    void bindToSampleTable(const QString& table)
    {
        const auto session = m_document.getZDOSession();
        session->setAddress(modZDOMisc::getSampleDatabaseAddress().get());
        session->getCommand()->setLinkedTable(table);
    }

    bool save(const QString& path, const QString& caption)
    {
        m_document.setCaption(caption);
        return modDesignerFiles::saveDesign(m_document, path);
    }

private:
    // Every <<column>> of the text is a database field of the design's
    // table, as the Database Field dialog inserts one.
    static void bindColumns(clsCompositeField& composite, const QString& text)
    {
        static const QRegularExpression tag(QStringLiteral("<<([^<>]+)>>"));
        if (!text.contains(tag))
            return;
        composite.setCompositeText(text);
        for (auto it = tag.globalMatch(text); it.hasNext();) {
            const QString name = it.next().captured(1);
            auto column = std::make_shared<clsVFDatabase>();
            column->setFieldName(name);
            composite.getVFList()->addVariableField(name, column);
        }
    }

    void add(int32_t type, const infDesignObject& data)
    {
        auto object = std::make_shared<clsObject>();
        object->setObjectData(type, &data);
        m_objects->addObject(object);
    }

    clsDocument m_document;
    std::shared_ptr<clsCollObj> m_objects;
};

bool writeVisitorBadge(const QString& path)
{
    Card card;
    card.box({0, 0, 3375, 500}, kOrange);
    card.text({150, 80, 3000, 380}, QStringLiteral("VISITOR"), 20, true, kWhite);
    card.box({150, 650, 900, 1100}, kGrey);
    card.photo({150, 650, 900, 1100}, QStringLiteral("Photo"));
    card.text({1200, 700, 2000, 300}, QStringLiteral("<<FirstName>> <<LastName>>"), 12, true);
    card.text({1200, 1000, 2000, 300}, QStringLiteral("<<Company>>"), 10, false);
    card.text({1200, 1250, 2000, 250}, QStringLiteral("Valid today only"), 8, false);
    card.code128({1200, 1550, 2000, 350}, QStringLiteral("<<CardNumber>>"));
    card.bindToSampleTable(QStringLiteral("Visitors"));
    return card.save(path, QStringLiteral("Visitor Badge"));
}

bool writeEmployeeCard(const QString& path)
{
    Card card;
    card.box({0, 0, 3375, 350}, kNavy);
    card.box({2700, 450, 500, 500}, kNavy, true);
    card.text({150, 50, 2500, 280}, QStringLiteral("EMPLOYEE"), 14, true, kWhite);
    card.box({150, 500, 900, 1150}, kGrey);
    card.photo({150, 500, 900, 1150}, QStringLiteral("Photo"));
    card.text({1200, 1000, 2000, 300}, QStringLiteral("<<FirstName>> <<LastName>>"), 12, true);
    card.text({1200, 1300, 2000, 300}, QStringLiteral("<<Department>>"), 9, false);
    card.code128({1200, 1600, 2000, 350}, QStringLiteral("<<EmployeeNumber>>"));
    card.bindToSampleTable(QStringLiteral("Employees"));
    return card.save(path, QStringLiteral("Employee ID Card"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillory-make-samples <folder>\n");
        return 2;
    }
    // The program's layers as Tessary assembles them, on private data.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir appData;
    qputenv("QUILLORY_APPDATA", appData.path().toUtf8());
    QApplication app(argc, argv);
    modMainTessarySuite::registerProgram();
    modAppRoot::assemble(modMainCommon::mainWindow);
    modProgramMain::startHeadless();
    if (!modMainCommon::startup()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool written = folder.mkpath(QStringLiteral(".")) &&
                         writeVisitorBadge(folder.filePath(QStringLiteral("Visitor Badge.kvq"))) &&
                         writeEmployeeCard(folder.filePath(QStringLiteral("Employee ID Card.kvq")));
    modMainCommon::shutdown(QString());
    if (!written) {
        std::fprintf(stderr, "the samples were not written\n");
        return 1;
    }
    return 0;
}
