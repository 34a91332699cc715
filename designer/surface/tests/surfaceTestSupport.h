#pragma once
// What the surface tests share: the layers below registered as the program
// registers them (real shapes, images, texts and barcodes), a document
// window shown on the offscreen screen at a zoom where one pixel is four
// mils, and mouse and key scripts that speak in document mils.
#include "barcode/modBarcodeRegistration.h"
#include "designer/dialogs/frmPropertyDialog.h"
#include "designer/dialogs/frmTextField.h"
#include "designer/panels/jRTF.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocumentSettings.h"
#include "document/clsLayer.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "fields/modFieldsRegistration.h"
#include "graphics/modColor.h"
#include "objects/modObjectsRegistration.h"
#include "testsupport/fakeDocumentServices.h"
#include "texts/clsRecordingMessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace surfaceTest {

inline void installServices()
{
    static const bool done = [] {
        testfakes::installDocumentFakes();
        modServices::Service<infTokenText>::install(std::make_shared<clsRichTokenText>());
        modServices::Service<infFillInFieldMaker>::install(std::make_shared<clsFillInFieldMaker>());
        modColor::initializeReservedColors();
        modDocumentRootClasses::registerClasses();
        modDocumentClasses::registerClasses();
        modObjectsRegistration::registerClasses();
        modFieldsRegistration::registerClasses();
        modBarcodeRegistration::registerClasses();
        return true;
    }();
    (void)done;
}

// One pixel of the canvas is four mils at this zoom.
inline constexpr double kFourMilsZoom = 100000.0 / jDesignSurface::kScreenDpi / 4.0;

inline ObjectPtr makeObject(int32_t type, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(type, nullptr);
    if (type == infDesignObject::otLine)
        object->modify(x - object->getX1(), y - object->getY1(), x + w - object->getX2(), y + h - object->getY2());
    else
        object->reshape(x, y, w, h);
    return object;
}

inline int32_t boxOf(const ObjectPtr& object, int what)
{
    auto box = object->getBoundingBox();
    switch (what) {
    case 0:
        return box->getXMin();
    case 1:
        return box->getYMin();
    case 2:
        return box->getWidth();
    default:
        return box->getHeight();
    }
}

// Answers every object property dialog shown while it lives, from inside
// the dialog's own modal loop: the script edits and closes it (a dialog the
// script leaves open is cancelled). Counts the dialogs answered.
class PropertyDialogAnswerer {
public:
    using Script = std::function<void(frmPropertyDialog&)>;

    explicit PropertyDialogAnswerer(Script script) : m_script(std::move(script))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<frmPropertyDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool())
                return;
            dialog->setProperty("answered", true);
            ++m_shown;
            m_script(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        m_timer.start();
    }

    int32_t shown() const { return m_shown; }
    void reset() { m_shown = 0; }

private:
    Script m_script;
    QTimer m_timer;
    int32_t m_shown = 0;
};

// The script of a user who takes every dialog as it comes (typing a word
// into a new text, which is never handed back blank).
inline void clickOk(frmPropertyDialog& dialog)
{
    if (auto* text = qobject_cast<frmTextField*>(&dialog)) {
        auto* editor = text->jRTF1->findChild<QTextEdit*>();
        if (editor && editor->toPlainText().trimmed().isEmpty())
            QTest::keyClicks(editor, QStringLiteral("Text"));
    }
    dialog.cmdOK->click();
}

// Types into the line edit of a control (the control itself or the one it holds).
inline void typeInto(QWidget* control, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit)
        edit = control->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A shown document window with an empty page; objects go into its
// current layer, the first one added at the back.
class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installServices();
        modMessageBox::recorder().clear();
        window = std::make_unique<frmOUDoc>();
        window->resize(1200, 900);
        window->show();
        surface()->setZoom(kFourMilsZoom);
        window->setToolSelected(DesignTool::Pointer);
        QApplication::processEvents();
    }
    void TearDown() override { window.reset(); }

    jDesignSurface* surface() const { return window->surface(); }
    CollObjPtr objects() const { return surface()->currentObjects(); }

    ObjectPtr add(int32_t type, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        ObjectPtr object = makeObject(type, x, y, w, h);
        objects()->addObjectToBottom(object);
        surface()->update();
        return object;
    }

    QPoint px(int32_t x, int32_t y) const { return surface()->milsToPixels(x, y).toPoint(); }

    void press(int32_t x, int32_t y, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(surface(), button, keys, px(x, y));
        m_buttons = button;
    }
    // A move with the button held and the modifier keys down.
    void drag(int32_t x, int32_t y, Qt::KeyboardModifiers keys = {})
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(px(x, y)), surface()->mapToGlobal(QPointF(px(x, y))),
                         Qt::NoButton, m_buttons, keys);
        QApplication::sendEvent(surface(), &move);
    }
    void release(int32_t x, int32_t y, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(surface(), button, keys, px(x, y));
        m_buttons = Qt::NoButton;
    }
    // Press, one move and release.
    void dragFromTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Qt::KeyboardModifiers keys = {})
    {
        press(x1, y1, keys);
        drag((x1 + x2) / 2, (y1 + y2) / 2, keys);
        drag(x2, y2, keys);
        release(x2, y2, keys);
    }
    void click(int32_t x, int32_t y, Qt::KeyboardModifiers keys = {})
    {
        press(x, y, keys);
        release(x, y, keys);
    }

    QString documentText() const { return window->documentData()->writeObject(); }

    std::unique_ptr<frmOUDoc> window;

private:
    Qt::MouseButtons m_buttons;
};

} // namespace surfaceTest
