#pragma once
// What the thermal barcode tests share: the symbology tables built in a
// fresh application data folder, the identifier table written from the compiled table,
// and barcode objects set up the way a test names them.
#include "barcode/encoders/modBarcode.h"
#include "barcode/identifiers/clsUccAIDB.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/twod/clsBarcode2d.h"
#include "barcode/twod/clsBarcode2dSymbology.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/tests/shellTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

class ThermalBarcodeTest : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modBarcode::initializeBarcodeTables();
    }

    std::shared_ptr<clsUccAIDB> seedTable()
    {
        if (m_table)
            return m_table;
        QDir().mkpath(appData());
        const QString path = appData() + QStringLiteral("/ai.dat");
        if (!QFileInfo(path).isFile()) {
            EXPECT_TRUE(clsUccAIDB::createDatabaseFile(path));
        }
        m_table = std::make_shared<clsUccAIDB>();
        EXPECT_TRUE(m_table->openFile(path));
        return m_table;
    }

    struct Spec {
        int32_t symbology;
        const char* data;
        int32_t left = 500;
        int32_t top = 1200;
        int32_t width = 1400;
        int32_t height = 600;
        double angle = 0;
        bool readable = true;
        int32_t placement = 1; // 0 above the bars, 1 below
        bool check = false;
        int32_t codeSet = 0;
        int32_t addOn = 0;
        double ratio = 2.0;
    };

    std::unique_ptr<clsBarcode> barcode(const Spec& s)
    {
        auto b = std::make_unique<clsBarcode>();
        b->setSymbology(s.symbology);
        b->setStaticData(QString::fromUtf8(s.data));
        b->includeCheckDigit(s.check);
        clsBarcodeProperties* p = b->getBarcodeProperties();
        p->setBarRatio(s.ratio);
        p->setEan13Ext(s.addOn);
        p->setAngle(s.angle);
        clsHRTextProperties* t = p->getHRTextProperties();
        t->setTextDisplayed(s.readable);
        t->setTextPlacement(s.placement);
        t->setShowCheckdigit(false);
        if (auto* code128 = dynamic_cast<clsBarcodeCode128*>(b->getBarcodeObject()))
            code128->setCode128CodeSet(s.codeSet);
        if (auto* ucc = dynamic_cast<clsBarcodeUcc128*>(b->getBarcodeObject())) {
            ucc->setCode128CodeSet(s.codeSet);
            ucc->setAITable(seedTable());
        }
        b->setLeft(s.left);
        b->setTop(s.top);
        b->setWidth(s.width);
        b->setHeight(s.height);
        return b;
    }

    // A 2D barcode at (250, 250) mils, angle 0, data 12345 unless changed.
    std::unique_ptr<clsBarcode2d> barcode2d(int32_t codeType, double moduleWidth)
    {
        auto b = std::make_unique<clsBarcode2d>();
        b->setCodeType(codeType);
        b->setModuleWidth(moduleWidth);
        b->setStaticData(QStringLiteral("12345"));
        b->setLeft(250);
        b->setTop(250);
        return b;
    }

private:
    std::shared_ptr<clsUccAIDB> m_table;
};
