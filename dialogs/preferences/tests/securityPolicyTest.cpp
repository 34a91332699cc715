/*
 * Checks the stored form of a security policy and the editor that changes it. The first tests work
 * on the policy alone: they write it to text, read that text into a second policy and compare, or
 * assign one policy to another. The editor tests hand a shared policy to the control, operate its
 * widgets directly, and call getSecurityPolicy() to bring the widget state back into that same
 * object. Until that call the policy keeps its old values. The image browser and key provider are
 * static hooks shared by editors, so tests that set them depend on the fixture to reset them.
 */
#include "shell/preferences/clsSecurityPolicy.h"
#include "designer/panels/jMaskProperties.h"
#include "dialogs/preferences/jSecurityPolicy.h"
#include "texts/clsRecordingMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// Wraps the given items in a policy element ending in CRLF; an empty string gives a policy with no
// fields, which is how an absent field is tested.
QString block(const QString& items)
{
    return QStringLiteral("<SecurityPolicy>") + items + QStringLiteral("</SecurityPolicy>\r\n");
}

// The shared pointer lets tests tell the same picture from an equal copy. The 32-bit format keeps
// the colour exactly, so a pixel can be compared with the qRgb value that filled it.
modPictureFile::Picture smallPicture(QRgb colour)
{
    auto image = std::make_shared<QImage>(4, 3, QImage::Format_RGB32);
    image->fill(colour);
    return image;
}

// Restores the default image choice and key after each test.
class SecurityPolicyEditor : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The hooks are static and outlive the editor. One browser lambda captures a test's local
        // by reference, so it must not stay installed for a later test.
        jSecurityPolicy::setImageBrowser(nullptr);
        jSecurityPolicy::setInstallationKeyProvider(nullptr);
    }
};

} // namespace

TEST(SecurityPolicy, RoundTripsEveryFieldAndEscapesTheKey)
{
    clsSecurityPolicy fresh;
    clsSecurityPolicy freshBack;
    // Values differing from the defaults go in first, so the read has to overwrite them: true must
    // become false and 55 must become 10.
    freshBack.setSignWithServerKey(true);
    freshBack.setServerMarkOpacity(55);
    freshBack.readObject(fresh.writeObject());
    EXPECT_EQ(freshBack.writeObject(), fresh.writeObject());
    EXPECT_FALSE(freshBack.getSignWithServerKey());
    EXPECT_EQ(freshBack.getServerMarkOpacity(), 10);

    clsSecurityPolicy p;
    p.setSignWithServerKey(true);
    p.setServerKeySource(1);
    p.setServerKey(QStringLiteral("a<b>c"));
    p.setOverlayServerMark(true);
    p.setServerMark(smallPicture(qRgb(10, 20, 30)));
    p.setServerMarkOpacity(40);
    p.getServerMarkMaskProperties()->setMaskTolerance(12);
    const QString text = p.writeObject();
    EXPECT_TRUE(text.contains(QStringLiteral("<ServerKey>a&LT;b&GT;c</ServerKey>")));

    clsSecurityPolicy back;
    back.readObject(text);
    EXPECT_EQ(back.getServerKey(), QStringLiteral("a<b>c"));
    ASSERT_TRUE(back.getServerMark());
    EXPECT_EQ(back.getServerMark()->pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(back.getServerMarkMaskProperties()->getMaskTolerance(), 12);
    // Comparing the whole text also covers fields without an expectation of their own here, such
    // as the key source and the opacity of 40.
    EXPECT_EQ(back.writeObject(), text);
}

TEST(SecurityPolicy, OpacityIsClampedAndAnImpossibleByteIsRefused)
{
    struct Case {
        const char* stored;
        // A number that fits a byte is clamped to 100, so 150 and 255 both give 100. 256 and -1 do
        // not fit and leave the 33 set beforehand. A missing element resets to the default 10, and
        // text that is no number reads as 0.
        int32_t held;
    } cases[] = {{"150", 100}, {"255", 100}, {"256", 33}, {"-1", 33}, {"", 10}, {"abc", 0}};
    for (const Case& c : cases) {
        clsSecurityPolicy p;
        p.setServerMarkOpacity(33);
        // An empty entry leaves the element out altogether rather than writing it with no content.
        const QString item = *c.stored ? QStringLiteral("<ServerMarkOpacity>%1</ServerMarkOpacity>")
                                             .arg(QString::fromLatin1(c.stored))
                                       : QString();
        p.readObject(block(item));
        EXPECT_EQ(p.getServerMarkOpacity(), c.held) << c.stored;
    }
    clsSecurityPolicy p;
    p.setServerMarkOpacity(150);
    EXPECT_EQ(p.getServerMarkOpacity(), 100);
}

TEST(SecurityPolicy, AssignSharesThePictureAndCopiesTheMask)
{
    clsSecurityPolicy source;
    source.setServerMark(smallPicture(qRgb(1, 2, 3)));
    source.getServerMarkMaskProperties()->setApplyMaskColor(true);
    clsSecurityPolicy target;
    target.setServerKey(QStringLiteral("kept"));
    // A null source must leave the target unchanged, key included.
    target.assignObject(static_cast<const clsSecurityPolicy*>(nullptr));
    EXPECT_EQ(target.getServerKey(), QStringLiteral("kept"));

    // Held from before the assignment, to show that the mask's values are copied into the existing
    // record and the record is not swapped.
    const MaskPropertiesPtr targetMask = target.getServerMarkMaskProperties();
    target.assignObject(&source);
    EXPECT_EQ(target.getServerMark(), source.getServerMark());
    EXPECT_EQ(target.getServerMarkMaskProperties(), targetMask) << "the policy keeps its own mask record";
    EXPECT_TRUE(targetMask->getApplyMaskColor());
    // A later change to the source must not reach the target, which a shared mask record would let
    // through.
    source.getServerMarkMaskProperties()->setApplyMaskColor(false);
    EXPECT_TRUE(targetMask->getApplyMaskColor());
}

TEST_F(SecurityPolicyEditor, TheInstallationKeyIsNeverShownAndSurvivesReadingBack)
{
    jSecurityPolicy editor;
    // A child of an unshown window reports itself invisible, so without this the visibility check
    // below would pass whatever the editor did.
    editor.show();
    auto policy = std::make_shared<clsSecurityPolicy>();
    policy->setSignWithServerKey(true);
    policy->setServerKeySource(0);
    policy->setServerKey(QStringLiteral("SIGNED-WITH-THIS"));
    editor.setSecurityPolicy(policy);
    EXPECT_TRUE(editor.txtServerKey->text().isEmpty());
    EXPECT_FALSE(editor.txtServerKey->isVisible());

    // Reading back returns the very object that was set, and the empty key box must not overwrite
    // the stored key.
    EXPECT_EQ(editor.getSecurityPolicy(), policy);
    EXPECT_EQ(policy->getServerKey(), QStringLiteral("SIGNED-WITH-THIS"));

    // A policy without a key gets one, and the same one on every read.
    auto blank = std::make_shared<clsSecurityPolicy>();
    editor.setSecurityPolicy(blank);
    editor.getSecurityPolicy();
    const QString made = blank->getServerKey();
    EXPECT_EQ(made.size(), 32);
    editor.getSecurityPolicy();
    EXPECT_EQ(blank->getServerKey(), made);

    jSecurityPolicy::setInstallationKeyProvider([](const QString&) { return QStringLiteral("SITE"); });
    // With a provider installed, the next read replaces the key made earlier by the provider's.
    editor.getSecurityPolicy();
    EXPECT_EQ(blank->getServerKey(), QStringLiteral("SITE"));
}

TEST_F(SecurityPolicyEditor, KeyBoxFollowsSigningAndKeySource)
{
    jSecurityPolicy editor;
    editor.show();
    auto policy = std::make_shared<clsSecurityPolicy>();
    policy->setServerKeySource(1);
    policy->setServerKey(QStringLiteral("phrase"));
    editor.setSecurityPolicy(policy);
    // Signing off: the source and key are disabled and the key box hidden.
    EXPECT_FALSE(editor.cboServerKeySource->isEnabled());
    EXPECT_FALSE(editor.lblServerKeySource->isEnabled());
    EXPECT_FALSE(editor.txtServerKey->isVisible());
    // The phrase is loaded even while its box is hidden, so it is there once signing is switched
    // on.
    EXPECT_EQ(editor.txtServerKey->text(), QStringLiteral("phrase"));

    editor.chkSignWithServerKey->setChecked(true);
    EXPECT_TRUE(editor.cboServerKeySource->isEnabled());
    EXPECT_TRUE(editor.txtServerKey->isVisible());
    editor.cboServerKeySource->setCurrentIndex(0);
    EXPECT_EQ(editor.cboServerKeySource->currentText(), QStringLiteral("Obtain automatically"));
    EXPECT_FALSE(editor.txtServerKey->isVisible());
    editor.cboServerKeySource->setCurrentIndex(1);
    EXPECT_EQ(editor.cboServerKeySource->currentText(), QStringLiteral("Custom phrase"));
    EXPECT_TRUE(editor.txtServerKey->isVisible());
    EXPECT_TRUE(editor.txtServerKey->isEnabled());

    editor.txtServerKey->setText(QStringLiteral("new phrase"));
    editor.getSecurityPolicy();
    EXPECT_TRUE(policy->getSignWithServerKey());
    EXPECT_EQ(policy->getServerKeySource(), 1);
    EXPECT_EQ(policy->getServerKey(), QStringLiteral("new phrase"));
}

TEST_F(SecurityPolicyEditor, WatermarkControlsAndTheWholeControlEnable)
{
    jSecurityPolicy editor;
    editor.show();
    auto policy = std::make_shared<clsSecurityPolicy>();
    editor.setSecurityPolicy(policy);
    EXPECT_EQ(editor.jSpinText_ServerMarkOpacity->value(), 10);
    const QList<QWidget*> watermark = {editor.lblServerMark, editor.imgServerMark,
                                       editor.cmdBrowse, editor.lblServerMarkOpacity,
                                       editor.jSpinText_ServerMarkOpacity, editor.lblPercentSign,
                                       editor.jMaskProperties1};
    for (QWidget* w : watermark)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    editor.chkOverlayServerMark->setChecked(true);
    // Signing is switched on as well because the key source is enabled only with it, and the
    // checks on it below need that.
    editor.chkSignWithServerKey->setChecked(true);
    for (QWidget* w : watermark)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    // Disabling the control must reach its inner widgets, down to the mask panel's check box;
    // enabling it again must bring the key source back.
    editor.setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(editor.chkSignWithServerKey),
                       static_cast<QWidget*>(editor.chkOverlayServerMark),
                       static_cast<QWidget*>(editor.cboServerKeySource),
                       static_cast<QWidget*>(editor.jMaskProperties1->chkApplyMaskColor)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    editor.setEnabled(true);
    EXPECT_TRUE(editor.cboServerKeySource->isEnabled());

    editor.jSpinText_ServerMarkOpacity->setValue(65);
    editor.jMaskProperties1->chkApplyMaskColor->setChecked(true);
    // Taken before the read, to show that the editor writes into the policy's existing mask
    // record.
    const MaskPropertiesPtr mask = policy->getServerMarkMaskProperties();
    editor.getSecurityPolicy();
    EXPECT_TRUE(policy->getOverlayServerMark());
    EXPECT_EQ(policy->getServerMarkOpacity(), 65);
    EXPECT_EQ(policy->getServerMarkMaskProperties(), mask);
    EXPECT_TRUE(mask->getApplyMaskColor());
}

TEST_F(SecurityPolicyEditor, BrowsingReplacesThePictureOnlyWhenAnImageWasChosen)
{
    jSecurityPolicy editor;
    auto policy = std::make_shared<clsSecurityPolicy>();
    const auto original = smallPicture(qRgb(9, 9, 9));
    policy->setServerMark(original);
    // The overlay must be on: the browse button is otherwise disabled, and click() does nothing on
    // a disabled button.
    policy->setOverlayServerMark(true);
    editor.setSecurityPolicy(policy);

    QImage handedIn;
    jSecurityPolicy::setImageBrowser([&](const QImage& current, QWidget*, QString& path) {
        handedIn = current;
        // An empty path means nothing was chosen, even though an image is returned; the editor
        // must then keep the original pointer, not an equal copy.
        path.clear();
        return current;
    });
    editor.cmdBrowse->click();
    EXPECT_EQ(handedIn.pixel(0, 0), qRgb(9, 9, 9));
    EXPECT_EQ(editor.shownServerMark(), original);

    jSecurityPolicy::setImageBrowser([](const QImage&, QWidget*, QString& path) {
        path = QStringLiteral("/pictures/mark.png");
        return *smallPicture(qRgb(200, 0, 0));
    });
    editor.cmdBrowse->click();
    EXPECT_EQ(policy->getServerMark(), original) << "the policy changes only when read back";
    editor.getSecurityPolicy();
    ASSERT_TRUE(policy->getServerMark());
    EXPECT_EQ(policy->getServerMark()->pixel(0, 0), qRgb(200, 0, 0));

    // The editor accepts a null policy, and reading back then gives null.
    editor.setSecurityPolicy(nullptr);
    EXPECT_EQ(editor.getSecurityPolicy(), nullptr);
}
