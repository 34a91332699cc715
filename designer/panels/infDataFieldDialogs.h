#pragma once
// The data-source dialogs the database field chooser opens. They belong to
// the data windows above the designer; the dialog launcher answers.
#include <QString>
#include <memory>

class QWidget;
class clsDocument;

class infDataFieldDialogs {
public:
    static constexpr const char* serviceName = "infDataFieldDialogs";
    virtual ~infDataFieldDialogs() = default;
    // Insert DB Field: the chosen column's tag "<<name>>", or empty on
    // Cancel. pictureFields lists the picture columns instead of the text
    // ones; showDataSourceLink offers the Database Source dialog inside,
    // and dataSourceChanged tells, even after Cancel, whether it was used.
    virtual QString showInsertDBFieldDialog(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                            bool showDataSourceLink, bool& dataSourceChanged, QWidget* owner) = 0;
    // Database Source: true when the document's data source changed.
    virtual bool showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) = 0;
};
