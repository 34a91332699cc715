#pragma once
// The dialog launcher as the template windows reach it: one method per
// modal dialog they open. Each launch is a fresh dialog, handed its data,
// read back only when accepted and destroyed before the call returns; a
// failure is reported under the launcher's name and the caller gets the
// neutral result given here.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;
class clsDocumentSettings;
class clsPageSettings;
class clsTemplateDB;
class clsTemplateInfo;

class infTemplateDialogs {
public:
    static constexpr const char* serviceName = "infTemplateDialogs";
    virtual ~infTemplateDialogs() = default;

    // "Copy Data From..." over the catalogue's label products: true when
    // one was chosen, its name then in productName.
    virtual bool showTemplateListDialog(const std::shared_ptr<clsTemplateDB>& catalogue, QString& productName,
                                        QWidget* owner) = 0;
    // Select A Template of the group: accepted, the page settings take the
    // chosen product and the document settings the unit chosen with it.
    virtual bool showSelectTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                                          clsPageSettings& pageSettings, clsDocumentSettings& documentSettings,
                                          QWidget* owner) = 0;
    // Export Templates of the named products: the destination files, one
    // per product kept, whose names then replace the names given; nothing
    // when not accepted.
    virtual std::optional<QStringList> showExportTemplatesDialog(QStringList& productNames, QWidget* owner) = 0;
    // Find Template in the catalogue (the group's categories; with
    // listUnassigned also the products in none): true when a product was
    // chosen, its category and name then in the two arguments.
    virtual bool showSearchTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                                          QString& productName, QString& categoryName, bool listUnassigned,
                                          QWidget* owner) = 0;
    // Continuous Feed Wizard on the template (a new one when none is
    // given, kept also on Cancel): finished, the template takes the product
    // the wizard made and the unit and printer its choices.
    virtual bool showContinuousFeedDialog(std::shared_ptr<clsTemplateInfo>& templateInfo, int32_t& displayUnit,
                                          QString& printerName, QWidget* owner) = 0;
};
