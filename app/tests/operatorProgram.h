/*
 * Puts together a running operator window over a small known company, so that a test can start
 * from a live frmOperator. startOperator runs the real program first, then fills an SQLite table,
 * adds the location and the group to the company's stores, and has the window read them. The
 * group's badge is a document built in memory, saved and handed over as bytes; it carries the path
 * of the same SQLite file, which ties the design to the cardholders. The fixture's fields are
 * filled along the way, so they mean something only after startOperator has returned a window.
 */
#pragma once
// The ID-card program started with its operator option on a company with a
// location (this terminal's) and a cardholder group whose badge shows the
// record's last name and a Code 128 of its card ID, over twenty cardholders
// in an SQLite file.
#include "app/modMainTessarySuite.h"
#include "app/tests/halvernTestSupport.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/rtf/rtfWriter.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modVisitorStores.h"
#include "windows/operator/frmOperator.h"

#include <QTemporaryDir>

class OperatorProgram : public HalvernProgram {
protected:
    static constexpr int kCardholders = 20;

    // Cardholder 1 gets C1001 and cardholder 20 gets C1020, so a card ID cannot be mistaken for
    // the row's ID.
    static QString cardID(int id) { return QStringLiteral("C%1").arg(1000 + id); }

    static std::shared_ptr<clsVFDatabase> column(const QString& name)
    {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(name);
        return field;
    }

    // The type has to match the concrete class behind data, which is seen here only through its
    // base.
    static void addObject(clsDesign& design, int32_t type, const infDesignObject& data)
    {
        auto object = std::make_shared<clsObject>();
        object->setObjectData(type, &data);
        design.getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);
    }

    // A CR80 card: the last name at the top, a Code 128 of the card ID below.
    static QByteArray badge(const QString& file)
    {
        clsDocument document;
        auto tpl = std::make_shared<clsTemplateInfo>();
        // Sizes are in thousandths of an inch: 3375 by 2125 is 3.375 by 2.125 inches. With one
        // row, one column and a label as large as the page, each page holds a single card.
        tpl->setPageWidth(3375);
        tpl->setPageHeight(2125);
        tpl->setRows(1);
        tpl->setColumns(1);
        tpl->getOutlineObject()->setLabelWidth(3375);
        tpl->getOutlineObject()->setLabelHeight(2125);
        document.getPageSettings()->setTemplateInfo(tpl);
        const auto session = document.getZDOSession();
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void; a failure is
        // recorded and the building goes on.
        EXPECT_TRUE(session->readObject(
            QStringLiteral("<ZDOSession><Address><DBType>10</DBType>\r\n<ConnectionSettings>Provider=SQLite;Data "
                           "Source=%1</ConnectionSettings>\r\n</Address>\r\n<Command><CommandType>0</CommandType>\r\n"
                           "<CommandString>Cardholders</CommandString>\r\n</Command>\r\n</ZDOSession>\r\n")
                .arg(file)));
        session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
        clsDesign& d = *clsCollDesigns::ofDocument(document)->getCurrentDesign();
        clsTextField text;
        rtf::CharFormat font;
        font.fontName = QStringLiteral("Arial");
        font.points = 12;
        text.getTextProperties().setTextRTF(rtf::write(rtf::Document::fromPlainText(QStringLiteral("<<Last>>"), font,
                                                                                   rtf::alignLeft)));
        text.getTextProperties().getTextBoxProperties().setFitToBox(false);
        text.getTextProperties().getTextBoxProperties().setBoxWidth(2800);
        text.getTextProperties().getTextBoxProperties().setBoxHeight(400);
        text.getTextProperties().setCoordinates(200, 200, 2800, 400);
        // The first name is the one between << and >> in the text, the second the table column
        // that supplies its value.
        text.getCompositeField().getVFList()->addVariableField(QStringLiteral("Last"), column(QStringLiteral("Last")));
        addObject(d, infDesignObject::otTextField, text);
        clsCompositeField composite;
        composite.setCompositeText(QStringLiteral("<<CardID>>"));
        composite.getVFList()->addVariableField(QStringLiteral("CardID"), column(QStringLiteral("CardID")));
        clsBarcode barcode;
        barcode.setSymbology(modBarcodeAttributes::Code128);
        barcode.setCompositeField(&composite);
        // The bars end at 400 + 2500 = 2900 across and 1000 + 600 = 1600 down, inside the card and
        // 400 below the text box, which ends at 600.
        barcode.setLeft(400);
        barcode.setTop(1000);
        barcode.setWidth(2500);
        barcode.setHeight(600);
        addObject(d, infDesignObject::otBarcode, barcode);
        // Saving needs a real file. The directory is removed on return, after the bytes have been
        // read and the file closed.
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("badge.kvq"));
        EXPECT_TRUE(modDocumentFile::saveDocument(document, path));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    void TearDown() override
    {
        // The command line outlives the fixture, so it is emptied lest the next test start with
        // /operator.
        modMainTessarySuite::setCommandLine({});
        HalvernProgram::TearDown();
    }

    // Tessary started as "tessary /operator" on a company with the Front
    // Desk location (this terminal's) and the Staff group open to everyone.
    frmOperator* startOperator()
    {
        modMainTessarySuite::registerProgram();
        // Has to be set before Main, which starts the program by it.
        modMainTessarySuite::setCommandLine({QStringLiteral("/operator")});
        modMainCommon::ShellServices services;
        services.showSplashScreen = [] {};
        modMainCommon::setShellServices(std::move(services));
        EXPECT_TRUE(modMainCommon::Main());
        auto* w = qobject_cast<frmOperator*>(modMainCommon::mainWindow());
        // On this early return the table, the group and the stores are not set up, so callers
        // check the window before using them.
        if (!w)
            return nullptr;
        database = appData() + QStringLiteral("/staff.db");
        QStringList rows;
        for (int id = 1; id <= kCardholders; ++id)
            rows << QStringLiteral("(%1, '%2', 'Ann', 'Lee%1')").arg(id).arg(cardID(id));
        runSql(database, {QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, CardID TEXT, First TEXT, "
                                         "Last TEXT)"),
                          QStringLiteral("INSERT INTO Cardholders VALUES ") + rows.join(QLatin1Char(','))});
        res = modVisitorStores::resources();
        acc = modVisitorStores::accounts();
        int32_t location = 0;
        EXPECT_TRUE(res && res->addLocation(QStringLiteral("Front Desk"), QString(), location));
        EXPECT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(location));
        const QString contents = clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QString());
        EXPECT_TRUE(res->addCardSource(QStringLiteral("Staff"), contents.toUtf8(), badge(database), {-1}, group));
        // The window opened before the location and the group existed; only this reload makes it
        // show them.
        w->reloadForm();
        return w;
    }

    // The operator window showing its records as a list: the user chose the
    // spreadsheet view (the window opens in the single record view).
    frmOperator* startOperatorOnItsList()
    {
        frmOperator* w = startOperator();
        if (w) {
            // A disabled action ignores trigger(), which would leave the window in the single
            // record view without a word.
            EXPECT_TRUE(w->mnuSpreadsheetView->isEnabled());
            w->mnuSpreadsheetView->trigger();
        }
        return w;
    }

    QString database;
    // The ID the store gave the Staff group, 0 until it is added.
    int32_t group = 0;
    std::shared_ptr<clsAdminDBIRes> res;
    std::shared_ptr<clsAdminDBIAcc> acc;
};
