/*
 * Lets the user pick one database column from a list, or compose a text that mixes field tags with
 * other characters. setControlData stores the document and category, refreshes the page and shows
 * the given text; getDBText returns the result from whichever of the two pages is active.
 * refreshUI checks the data source and shows either the fields or an error message. m_queue is
 * locked while code moves options or selections, so that the signal handlers do not answer changes
 * made by the panel itself.
 */
#include "designer/panels/jSelectDBField.h"

#include "core/collections/clsEventLock.h"
#include "core/taggedtext/modTaggedField.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/session/modZDOMisc.h"
#include "designer/panels/infDataFieldDialogs.h"
#include "designer/panels/jDBErrorMessage.h"
#include "document/clsDocument.h"
#include "objects/images/modDBRTF.h"
#include "objects/text/modRTB.h"
#include "widgets/textinput/frmInsertSpecialChar.h"
#include "widgets/textinput/jRichTextBox.h"
#include "shell/filedialogs/modBrowse.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modServices.h"
#include "widgets/controls/modPropertyBag.h"
#include "widgets/textinput/jLinkLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

std::shared_ptr<clsZDOSession> sessionOf(const std::shared_ptr<clsDocument>& document)
{
    return document ? document->getZDOSession() : nullptr;
}

QPushButton* link(QStringView caption, const char* name, QWidget* parent)
{
    // Drawn as a link, so that the line of text shows it can be clicked.
    auto* button = new jLinkLabel(text(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

jSelectDBField::jSelectDBField(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    using namespace modPanels::key;
    setObjectName(QStringLiteral("jSelectDBField"));
    fraUI = new QWidget(this);
    fraUI->setObjectName(QStringLiteral("fraUI"));
    optSingle = new QRadioButton(fraUI);
    optSingle->setObjectName(QStringLiteral("optFieldSource0"));
    optMultiple = new QRadioButton(fraUI);
    optMultiple->setObjectName(QStringLiteral("optFieldSource1"));
    // Set from the translated option texts and the host's data word.
    modL10::setDoNotTranslate(optSingle);
    modL10::setDoNotTranslate(optMultiple);
    fraFieldSource = new QStackedWidget(fraUI);
    fraFieldSource->setObjectName(QStringLiteral("fraFieldSource"));

    auto* single = new QWidget;
    lblFields = new QLabel(single);
    lblFields->setObjectName(QStringLiteral("lblFields"));
    modL10::setDoNotTranslate(lblFields); // set from the looked-up captions
    lstFields = new QListWidget(single);
    lstFields->setObjectName(QStringLiteral("lstFields"));
    lblFields->setBuddy(lstFields);
    jDataSourceLabel = link(databaseSourceLink, "jDataSourceLabel", single);
    auto* singleLayout = new QVBoxLayout(single);
    singleLayout->addWidget(lblFields);
    singleLayout->addWidget(lstFields);
    singleLayout->addWidget(jDataSourceLabel, 0, Qt::AlignLeft);

    auto* multiple = new QWidget;
    rtbDBText = new jRichTextBox(multiple);
    rtbDBText->setObjectName(QStringLiteral("rtbDBText"));
    // Pasted rich text arrives as plain characters, and Tab leaves the box instead of entering a
    // tab character.
    rtbDBText->setAcceptRichText(false);
    rtbDBText->setTabChangesFocus(true);
    cmdInsertField = link(insertDatabaseField, "jHyperLabel_DF", multiple);
    cmdSpecialCharacter = link(insertSpecialCharacter, "jHyperLabel_SC", multiple);
    cmdFolderPath = link(insertFolderPath, "jHyperLabel_FP", multiple);
    auto* links = new QHBoxLayout;
    links->addWidget(cmdInsertField);
    links->addWidget(cmdSpecialCharacter);
    links->addWidget(cmdFolderPath);
    links->addStretch(1);
    auto* multipleLayout = new QVBoxLayout(multiple);
    multipleLayout->addWidget(rtbDBText);
    multipleLayout->addLayout(links);
    fraFieldSource->addWidget(single);
    fraFieldSource->addWidget(multiple);

    auto* options = new QVBoxLayout;
    options->addWidget(optSingle);
    options->addWidget(optMultiple);
    auto* uiLayout = new QVBoxLayout(fraUI);
    uiLayout->setContentsMargins(0, 0, 0, 0);
    uiLayout->addLayout(options);
    uiLayout->addWidget(fraFieldSource, 1);

    jDBErrorMessage1 = new jDBErrorMessage(this);
    jDBErrorMessage1->setObjectName(QStringLiteral("jDBErrorMessage1"));
    jDBErrorMessage1->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraUI);
    layout->addWidget(jDBErrorMessage1);
    connect(jDBErrorMessage1, &jDBErrorMessage::dbSourceChanged, this, [this] {
        refreshUI();
        emit dbSourceChanged();
    });

    // The two options exclude each other, so this one signal reports both choices: on selects
    // source 0, off selects 1.
    connect(optSingle, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_queue->areEventsLocked())
            setFieldSource(on ? 0 : 1);
    });
    connect(cmdInsertField, &QPushButton::clicked, this, &jSelectDBField::insertField);
    connect(jDataSourceLabel, &QPushButton::clicked, this, &jSelectDBField::changeDataSource);
    connect(cmdSpecialCharacter, &QPushButton::clicked, this, [this] {
        const QString tag = modSpecialCharDialog::showInsertSpecialCharDialog(this);
        if (!tag.isEmpty())
            insertText(tag);
    });
    connect(cmdFolderPath, &QPushButton::clicked, this, [this] {
        // Opens on the workstation's working directory, which the choice becomes.
        QString folder = modBrowse::browseForFolder(QString(), this, text(modPanels::key::selectFolderPath));
        if (folder.isEmpty())
            return;
        // The folder gets a trailing separator so that a file name can follow it directly:
        // /srv/pics is inserted as /srv/pics/.
        if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
            folder += QLatin1Char('/');
        insertText(folder);
        modShellUiHost::setWorkingDirectory(folder);
    });
    // Both signals are needed: a caret moved without a selection raises cursorPositionChanged but
    // not selectionChanged.
    connect(rtbDBText, &QTextEdit::selectionChanged, this, &jSelectDBField::widenSelectionOverTags);
    connect(rtbDBText, &QTextEdit::cursorPositionChanged, this, &jSelectDBField::widenSelectionOverTags);
    connect(rtbDBText, &jRichTextBox::keyDownReport, this, &jSelectDBField::onKeyDown);
    connect(rtbDBText, &jRichTextBox::pasteRefused, this,
            [](const QString& kind) { modCaptionsCommon::showOLEPasteNotSupportedMessage(kind); });
    setSingleFieldCaption(QString());
    setMultipleFieldsCaption(QString());
    setSpecialCharactersAllowed(false);
    setFolderPathAllowed(false);
    setFieldSource(0);
}

jSelectDBField::~jSelectDBField() = default;

void jSelectDBField::setSpecialCharactersAllowed(bool allowed)
{
    m_specialCharacters = allowed;
    cmdSpecialCharacter->setVisible(allowed);
}

void jSelectDBField::setFolderPathAllowed(bool allowed)
{
    m_folderPath = allowed;
    cmdFolderPath->setVisible(allowed);
}

void jSelectDBField::setSingleFieldCaption(const QString& caption)
{
    m_singleCaption = caption;
    // A blank caption is replaced by a general word in the display only; the member keeps what the
    // host gave. The translated option text has to contain %1, or the word has no place to go.
    const QString word = caption.trimmed().isEmpty() ? text(modPanels::key::dataWord) : caption;
    optSingle->setText(text(modPanels::key::singleFieldOption).arg(word));
}

void jSelectDBField::setMultipleFieldsCaption(const QString& caption)
{
    m_multipleCaption = caption;
    const QString word = caption.trimmed().isEmpty() ? text(modPanels::key::dataWord) : caption;
    optMultiple->setText(text(modPanels::key::multipleFieldsOption).arg(word));
}

int32_t jSelectDBField::getFieldSource() const
{
    return optSingle->isChecked() ? 0 : 1;
}

void jSelectDBField::setFieldSource(int32_t source)
{
    // setChecked can raise toggled on optSingle, whose handler would call this method again if the
    // lock were not held.
    clsEventLock lock(m_queue);
    (source == 0 ? optSingle : optMultiple)->setChecked(true);
    fraFieldSource->setCurrentIndex(source == 0 ? 0 : 1);
}

void jSelectDBField::setControlData(const std::shared_ptr<clsDocument>& document, int32_t category,
                                    const QString& dbText)
{
    // An empty document stands in for a null one, so m_document is set for the dialogs and the
    // error panel.
    m_document = document ? document : std::make_shared<clsDocument>();
    m_category = category;
    // Has to come before the selection below, which can only find a name already in the list.
    refreshUI();
    clsEventLock lock(m_queue);
    // When m_showOptions is false or the text is empty, the source stays as it was. Otherwise a
    // text that is a single field tag opens the list, and one with other text around the tag opens
    // the box.
    if (!dbText.isEmpty() && m_showOptions) {
        setFieldSource(modDBRTF::isSingleDBFieldTag(dbText) ? 0 : 1);
    }
    if (getFieldSource() == 0)
        selectName(modTaggedField::getFieldTagName(modDBRTF::plainText(dbText)));
    else
        rtbDBText->setText(dbText);
}

QString jSelectDBField::selectedName() const
{
    const QListWidgetItem* item = lstFields->currentItem();
    return item ? item->text() : QString();
}

void jSelectDBField::selectName(const QString& name)
{
    // An unknown name leaves the present selection alone, and only without one is the first row
    // taken. When a refilled list lacks the remembered column, the first column is thus selected;
    // an empty list stays without a selection.
    const auto found = lstFields->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        lstFields->setCurrentItem(found.first());
    else if (!lstFields->currentItem() && lstFields->count() > 0)
        lstFields->setCurrentRow(0);
}

QString jSelectDBField::getDBText() const
{
    // The box's text is returned as it stands, tags included; the list gives a bare column name,
    // which is turned into a tag here.
    if (getFieldSource() == 1)
        return rtbDBText->text();
    return modTaggedField::getFieldTag(selectedName());
}

void jSelectDBField::refreshUI()
{
    const auto session = sessionOf(m_document);
    // A design just opened has not connected to its table yet (Database
    // Setup or a print would): its columns are read before they are offered.
    if (session && !session->getCommand()->getLinkedTable().isEmpty() && !session->getConnection()->isConnectionOpen())
        session->synchronize(true);
    // Without a session the reason is empty, so the fields stay visible with an empty list.
    const QString reason = session ? modZDOMisc::getDBFieldSourceError(session.get(), m_category) : QString();
    jDBErrorMessage1->initializeDBErrorMessage(m_document);
    jDBErrorMessage1->setDBErrorMessage(reason);
    jDBErrorMessage1->setVisible(!reason.isEmpty());
    fraUI->setVisible(reason.isEmpty());
    // Sent at every refresh, with false when no error was found. The list is refilled only
    // afterwards, so a slot connected directly still sees the old names.
    emit databaseError(!reason.isEmpty());
    fillFieldList();
}

void jSelectDBField::fillFieldList()
{
    clsEventLock lock(m_queue);
    // The name is noted before clear, which drops the items and with them the selection.
    const QString remembered = selectedName();
    lstFields->clear();
    lstFields->addItems(columnNames(m_document, m_category));
    selectName(remembered);
    lstFields->setEnabled(lstFields->count() > 0);
    lblFields->setText(lstFields->count() > 0 ? modCaptionsCommon::getCaptionSelectDatabaseField()
                                              : modCaptionsCommon::getCaptionNoFieldsPresent(m_category != 0));
}

QStringList jSelectDBField::columnNames(const std::shared_ptr<clsDocument>& document, int32_t category)
{
    QStringList names;
    const auto session = sessionOf(document);
    if (!session || !session->getRecordset())
        return names;
    if (const auto all = session->getRecordset()->getZDOXColumnList()) {
        auto columns = category == 0 ? all->getTextColumnList() : all->getPictureColumnList();
        // Offered in the order the record form shows the columns.
        if (const auto* view = dynamic_cast<const clsZDORecordView*>(session->getRecordView()); view && columns)
            if (auto ordered = view->getOrderedColumnList(columns.get()))
                columns = ordered;
        // The column list counts from 1, so the last index equals the number of columns. The null
        // test in the condition makes a missing list give no names.
        for (int32_t i = 1; columns && i <= columns->getNumberOfColumns(); ++i)
            names << columns->getColumnAtIndex(i)->getColumnName();
    }
    return names;
}

void jSelectDBField::insertText(const QString& inserted)
{
    rtbDBText->setSelText(inserted);
    // Whatever setSelText leaves selected is reduced to a caret, so the next insertion or key does
    // not overwrite the text just inserted.
    rtbDBText->setSelection(rtbDBText->selStart(), 0);
}

void jSelectDBField::insertField()
{
    bool changed = false;
    const QString tag = modServices::Service<infDataFieldDialogs>::get("jSelectDBField.insertField")
                            ->showInsertDBFieldDialog(m_document, m_category != 0, true, changed, this);
    // The two results are tested separately: a changed data source is followed up even when the
    // dialog returns no tag.
    if (!tag.isEmpty())
        insertText(tag);
    if (changed) {
        refreshUI();
        emit dbSourceChanged();
    }
}

void jSelectDBField::changeDataSource()
{
    // False leaves the page and the host untouched; otherwise the list is rebuilt before
    // dbSourceChanged, so listeners find the new columns.
    if (!modServices::Service<infDataFieldDialogs>::get("jSelectDBField.changeDataSource")
             ->showDatabaseSourceDialog(m_document, this))
        return;
    refreshUI();
    emit dbSourceChanged();
}

void jSelectDBField::widenSelectionOverTags()
{
    if (m_queue->areEventsLocked())
        return;
    // Expanding the selection raises the same signals that lead here, and the lock stops that
    // second round.
    clsEventLock lock(m_queue);
    if (!modTaggedField::expandSelectionToFieldTag(rtbDBText))
        modTaggedField::expandSelectionToSCTag(rtbDBText);
}

void jSelectDBField::onKeyDown(int16_t& keyCode, int16_t& shift)
{
    if (shift != 0 || (keyCode != 8 && keyCode != 46) || rtbDBText->selLength() != 0)
        return;
    // The caret steps into the neighbouring character; when that lies in a
    // tag the whole tag is selected, so the key removes it whole.
    clsEventLock lock(m_queue);
    const int32_t start = rtbDBText->selStart();
    // Code 8 looks one character back and 46 one ahead: from 5 the caret goes to 4 or 6. At
    // position 0 the result is -1, and at the end of a text of 10 it is 11, so there is nothing to
    // remove and the method returns.
    const int32_t moved = keyCode == 8 ? start - 1 : start + 1;
    if (moved < 0 || moved > rtbDBText->text().size())
        return;
    rtbDBText->setSelection(moved, 0);
    // On success the tag stays selected and the key, whose code is left unchanged, then acts on
    // it.
    if (modTaggedField::isSelectionInTag(rtbDBText) &&
        (modTaggedField::expandSelectionToFieldTag(rtbDBText) || modTaggedField::expandSelectionToSCTag(rtbDBText)))
        return;
    // No tag was selected, so the trial move is undone and the key works from the original caret
    // position.
    rtbDBText->setSelection(start, 0);
}
