#pragma once
// What the input-control tests share: a variable-field dialog whose answer
// the test scripts, a fresh field clipboard and the recording message box.
#include "core/collections/clsItemDesc.h"
#include "objects/text/clsVFDatabase.h"
#include "objects/text/clsVFDescClipboard.h"
#include "objects/text/infVFDialog.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modServices.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

class ScriptedVFDialog : public infVFDialog {
public:
    // The name a new or edited field gets; empty answers Cancel.
    QString answer;
    int32_t calls = 0;
    int32_t lastKind = 0;

    bool showVFDialog(int32_t kind, const clsItemDescList&, ItemDescPtr& descriptor,
                      const std::shared_ptr<clsDocument>&) override
    {
        ++calls;
        lastKind = kind;
        if (answer.isEmpty())
            return false;
        if (!descriptor) {
            descriptor = std::make_shared<clsItemDesc>();
            auto field = std::make_shared<clsVFDatabase>();
            field->setFieldName(answer);
            descriptor->setItem(field);
        }
        descriptor->setName(answer);
        return true;
    }
};

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog = std::make_shared<ScriptedVFDialog>();
        modServices::Service<infVFDialog>::install(dialog);
        clipboard->clear();
        modMessageBox::recorder().clear();
        QApplication::clipboard()->clear();
    }

    std::shared_ptr<ScriptedVFDialog> dialog;
    clsVFDescClipboard* clipboard = &clsVFDescClipboard::programClipboard();
};

// Runs an action on the next modal dialog once its event loop runs.
inline void whenDialogShows(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}
