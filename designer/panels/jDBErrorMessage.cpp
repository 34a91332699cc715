/*
 * Wraps a jMessage under a fixed title and turns its button into a call to the data-source dialog
 * service for the stored document. Listeners hear dbSourceChanged only when that dialog returns
 * true.
 */
#include "designer/panels/jDBErrorMessage.h"

#include "designer/panels/infDataFieldDialogs.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modServices.h"
#include "widgets/controls/jMessage.h"

#include <QVBoxLayout>

jDBErrorMessage::jDBErrorMessage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDBErrorMessage"));
    jMessage1 = new jMessage(this);
    jMessage1->setObjectName(QStringLiteral("jMessage1"));
    jMessage1->setKvqShowButton(true);
    jMessage1->setButtonCaption(modL10::tr(QStringLiteral("&Database Source...")));
    jMessage1->setMessage(modMSGDB::getCaptionDatabaseError(), QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(jMessage1);
    connect(jMessage1, &jMessage::buttonClicked, this, &jDBErrorMessage::jMessage1_buttonClicked);
}

void jDBErrorMessage::setDBErrorMessage(const QString& message)
{
    // setMessage takes title and text together, so the title is passed again with each new text.
    jMessage1->setMessage(modMSGDB::getCaptionDatabaseError(), message);
}

void jDBErrorMessage::enableDBSetupButton(bool enable) { jMessage1->enableButton(enable); }

void jDBErrorMessage::initializeDBErrorMessage(std::shared_ptr<clsDocument> document)
{
    if (document)
        m_document = std::move(document);
}

void jDBErrorMessage::jMessage1_buttonClicked()
{
    // The service is looked up at each click. Without it, or before a document has been given, the
    // click has no effect and no signal follows.
    auto* dialogs = modServices::Service<infDataFieldDialogs>::get("jDBErrorMessage.buttonClicked");
    if (dialogs && m_document && dialogs->showDatabaseSourceDialog(m_document, this))
        emit dbSourceChanged();
}
