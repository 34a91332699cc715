#pragma once
// What both programs do between creating the application and its event
// loop: register the layers' classes and hooks, register the program's
// build, then either start and show the main window, or with "--check"
// run the start-up and the shut-down headless (boxes recorded, no login
// dialog) and end; --check fails when the start-up does.
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "document/modSnapshot.h"
#include "graphics/modColor.h"
#include "graphics/modGraphicsClasses.h"
#include "shell/frmAddL10DB.h"
#include "shell/modImagePreview.h"
#include "shell/modMainCommon.h"
#include "shell/modOptionsCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"

#include <QApplication>
#include <functional>

inline int runProgram(QApplication& app, const QString& name, const std::function<void()>& registerProgram)
{
    QApplication::setApplicationName(name);
    QApplication::setOrganizationName(QStringLiteral("Quillory"));
    modGraphicsClasses::registerClasses();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    // Colours entering option records never take the reserved transparency colour.
    modOptionsCommon::setUnreservedColorHook([](int32_t color) {
        return static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(color)));
    });
    // Design documents show their snapshot in the Open dialog's preview.
    modImagePreview::setSnapshotReader([](const QString& path) {
        const auto picture = modSnapshot::getSnapshotFromFile(path);
        return picture ? *picture : QImage();
    });
    frmAddL10DB::setTranslationStore(&modL10::updateAnExistingRowWithNewValueForForeignLanguageColumn);
    registerProgram();

    if (QCoreApplication::arguments().contains(QStringLiteral("--check"))) {
        modMainCommon::ShellServices services;
        services.showLoginDialog = [] { return false; };
        services.showSplashScreen = [] {};
        modMainCommon::setShellServices(std::move(services));
        if (!modMainCommon::startup())
            return 1;
        modMainCommon::shutdown(QString());
        return 0;
    }

    modMessageBox::useInteractiveBoxes();
    if (!modMainCommon::Main())
        return 1;
    return app.exec();
}
