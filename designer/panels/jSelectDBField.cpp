#include "designer/panels/jSelectDBField.h"

#include "core/collections/clsEventLock.h"
#include "core/taggedtext/modTaggedField.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/session/clsZDOSession.h"
#include "data/session/modZDOMisc.h"
#include "document/clsDocument.h"
#include "objects/textinput/frmInsertSpecialChar.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

} // namespace

jSelectDBField::jSelectDBField(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    using namespace modPanels::key;
    setObjectName(QStringLiteral("jSelectDBField"));
    fraUI = new QWidget(this);
    fraUI->setObjectName(QStringLiteral("fraUI"));
    optSingle = new QRadioButton(text(singleField), fraUI);
    optSingle->setObjectName(QStringLiteral("optFieldSource0"));
    optMultiple = new QRadioButton(text(multipleFields), fraUI);
    optMultiple->setObjectName(QStringLiteral("optFieldSource1"));
    fraFieldSource = new QStackedWidget(fraUI);
    fraFieldSource->setObjectName(QStringLiteral("fraFieldSource"));

    auto* single = new QWidget;
    lblFields = new QLabel(single);
    lblFields->setObjectName(QStringLiteral("lblFields"));
    modL10::setDoNotTranslate(lblFields); // set from the looked-up captions
    lstFields = new QListWidget(single);
    lstFields->setObjectName(QStringLiteral("lstFields"));
    lblFields->setBuddy(lstFields);
    auto* singleLayout = new QVBoxLayout(single);
    singleLayout->addWidget(lblFields);
    singleLayout->addWidget(lstFields);

    auto* multiple = new QWidget;
    rtbDBText = new QPlainTextEdit(multiple);
    rtbDBText->setObjectName(QStringLiteral("rtbDBText"));
    cmdSpecialCharacter = new QPushButton(text(insertSpecialCharacter), multiple);
    cmdSpecialCharacter->setObjectName(QStringLiteral("jHyperLabel_SC"));
    cmdFolderPath = new QPushButton(text(insertFolderPath), multiple);
    cmdFolderPath->setObjectName(QStringLiteral("jHyperLabel_FP"));
    auto* links = new QHBoxLayout;
    links->addWidget(cmdSpecialCharacter);
    links->addWidget(cmdFolderPath);
    links->addStretch(1);
    auto* multipleLayout = new QVBoxLayout(multiple);
    multipleLayout->addWidget(rtbDBText);
    multipleLayout->addLayout(links);
    fraFieldSource->addWidget(single);
    fraFieldSource->addWidget(multiple);

    auto* options = new QHBoxLayout;
    options->addWidget(optSingle);
    options->addWidget(optMultiple);
    options->addStretch(1);
    auto* uiLayout = new QVBoxLayout(fraUI);
    uiLayout->setContentsMargins(0, 0, 0, 0);
    uiLayout->addLayout(options);
    uiLayout->addWidget(fraFieldSource, 1);

    lblDBError = new QLabel(this);
    lblDBError->setObjectName(QStringLiteral("jDBErrorMessage1"));
    modL10::setDoNotTranslate(lblDBError); // the reason comes translated
    lblDBError->setWordWrap(true);
    lblDBError->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraUI);
    layout->addWidget(lblDBError);

    connect(optSingle, &QRadioButton::toggled, this, [this](bool on) { fraFieldSource->setCurrentIndex(on ? 0 : 1); });
    connect(cmdSpecialCharacter, &QPushButton::clicked, this, [this] {
        const QString tag = modSpecialCharDialog::showInsertSpecialCharDialog(this);
        if (!tag.isEmpty())
            insertText(tag);
    });
    connect(cmdFolderPath, &QPushButton::clicked, this, [this] {
        QString folder = QFileDialog::getExistingDirectory(this, text(modPanels::key::selectFolderPath));
        if (folder.isEmpty())
            return;
        if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
            folder += QLatin1Char('/');
        insertText(folder);
    });
    setSpecialCharactersAllowed(false);
    setFolderPathAllowed(false);
    setFieldSource(0);
}

jSelectDBField::~jSelectDBField() = default;

void jSelectDBField::setSpecialCharactersAllowed(bool allowed)
{
    cmdSpecialCharacter->setVisible(allowed);
}

void jSelectDBField::setFolderPathAllowed(bool allowed)
{
    cmdFolderPath->setVisible(allowed);
}

int32_t jSelectDBField::getFieldSource() const
{
    return optSingle->isChecked() ? 0 : 1;
}

void jSelectDBField::setFieldSource(int32_t source)
{
    clsEventLock lock(m_queue);
    (source == 0 ? optSingle : optMultiple)->setChecked(true);
    fraFieldSource->setCurrentIndex(source == 0 ? 0 : 1);
}

void jSelectDBField::setControlData(const std::shared_ptr<clsDocument>& document, int32_t category,
                                    const QString& dbText)
{
    m_document = document ? document : std::make_shared<clsDocument>();
    m_category = category;
    refreshUI();
    clsEventLock lock(m_queue);
    if (!dbText.isEmpty()) {
        const bool oneTag = dbText.startsWith(QStringLiteral("<<")) && dbText.endsWith(QStringLiteral(">>")) &&
            dbText.indexOf(QStringLiteral("<<"), 2) < 0;
        setFieldSource(oneTag ? 0 : 1);
    }
    if (getFieldSource() == 0) {
        const auto found = lstFields->findItems(modTaggedField::getFieldTagName(dbText), Qt::MatchExactly);
        if (!found.isEmpty())
            lstFields->setCurrentItem(found.first());
        else if (!lstFields->currentItem() && lstFields->count() > 0)
            lstFields->setCurrentRow(0);
    } else {
        rtbDBText->setPlainText(dbText);
    }
}

QString jSelectDBField::selectedName() const
{
    const QListWidgetItem* item = lstFields->currentItem();
    return item ? item->text() : QString();
}

QString jSelectDBField::getDBText() const
{
    if (getFieldSource() == 1)
        return rtbDBText->toPlainText();
    return modTaggedField::getFieldTag(selectedName());
}

void jSelectDBField::refreshUI()
{
    const auto session = m_document ? std::dynamic_pointer_cast<clsZDOSession>(m_document->getZDOSession()) : nullptr;
    const QString reason = session ? modZDOMisc::getDBFieldSourceError(session.get(), m_category) : QString();
    lblDBError->setText(reason);
    lblDBError->setVisible(!reason.isEmpty());
    fraUI->setVisible(reason.isEmpty());
    emit databaseError(!reason.isEmpty());
    fillFieldList();
}

void jSelectDBField::fillFieldList()
{
    clsEventLock lock(m_queue);
    const QString remembered = selectedName();
    lstFields->clear();
    const auto session = m_document ? std::dynamic_pointer_cast<clsZDOSession>(m_document->getZDOSession()) : nullptr;
    if (session && session->getRecordset()) {
        if (const auto all = session->getRecordset()->getZDOXColumnList()) {
            const auto columns = m_category == 0 ? all->getTextColumnList() : all->getPictureColumnList();
            for (int32_t i = 1; columns && i <= columns->getNumberOfColumns(); ++i)
                lstFields->addItem(columns->getColumnAtIndex(i)->getColumnName());
        }
    }
    const auto found = lstFields->findItems(remembered, Qt::MatchExactly);
    if (!found.isEmpty())
        lstFields->setCurrentItem(found.first());
    else if (lstFields->count() > 0)
        lstFields->setCurrentRow(0);
    lstFields->setEnabled(lstFields->count() > 0);
    lblFields->setText(lstFields->count() > 0 ? modCaptionsCommon::getCaptionSelectDatabaseField()
                                              : modCaptionsCommon::getCaptionNoFieldsPresent(m_category != 0));
}

void jSelectDBField::insertText(const QString& inserted)
{
    rtbDBText->insertPlainText(inserted);
}
