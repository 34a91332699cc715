/*
 * Checks the factory that makes objects from class names: exact names, older names, failing
 * makers, typed creation and the report that gathers unknown names. The table of registered
 * classes, the installed services and the message recorder are shared by the whole program, so
 * what a test registers has to be taken out again. Most tests call kvqCreateObject and then look
 * at both the object and the recorded messages, because a null result comes with a message in some
 * cases and without one in others.
 */
#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modClasses.h"
#include "texts/modServices.h"

#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Stands for a class that the core does not register. It reports the name it was given, so a test
// can tell which maker ran.
class FakeImage : public infKvqObject {
public:
    explicit FakeImage(QString name) : m_name(std::move(name)) {}
    QString className() const override { return m_name; }

private:
    QString m_name;
};

struct ObjectFactory : ::testing::Test {
    void SetUp() override
    {
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    // Takes out the names the tests register, whether or not this test used them, and puts the
    // core classes back so that the next test finds the usual table.
    void TearDown() override
    {
        for (const char* name : {"clsDBImage", "clsUserImage", "clsThrows", "clsNull"})
            modClasses::unregisterClass(QString::fromLatin1(name));
        modClasses::registerCoreClasses();
        modMessageBox::recorder().clear();
    }
    static const std::vector<clsRecordingMessageBox::Shown>& shown() { return modMessageBox::recorder().shown(); }
};

} // namespace

// The class name an object reports must be the name it is registered under, since that name is
// what gets stored and later used to make it again.
TEST_F(ObjectFactory, CoreClassesAreMadeByTheirExactName)
{
    for (const char* name : {"clsEventLock", "clsEventQueue"}) {
        const KvqObjectPtr object = modClasses::kvqCreateObject(QString::fromLatin1(name));
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->className(), QString::fromLatin1(name));
    }
    // className is just text; the cast proves that the object really has the type.
    EXPECT_NE(std::dynamic_pointer_cast<clsEventQueue>(modClasses::kvqCreateObject(QStringLiteral("clsEventQueue"))),
              nullptr);
    EXPECT_TRUE(shown().empty());
}

// Names are matched as they stand, with case and spaces counting. A caller that reads a name from
// text has to deliver it without surrounding blanks.
TEST_F(ObjectFactory, UnknownNamesShowTheCriticalMessageAndGiveNothing)
{
    const QString names[] = {QStringLiteral("clseventqueue"), QStringLiteral(" clsEventQueue"),
                             QStringLiteral("clsEventQueue "), QString(), QStringLiteral("clsNoSuchClass")};
    for (const QString& name : names) {
        modMessageBox::recorder().clear();
        EXPECT_EQ(modClasses::kvqCreateObject(name), nullptr) << name.toStdString();
        ASSERT_EQ(shown().size(), 1u);
        // The name appears in the message unchanged, even when it is empty or has a blank at its
        // end.
        EXPECT_EQ(shown()[0].text,
                  QStringLiteral("kvqCreateObject: Does not know how to instantiate %1.").arg(name));
        EXPECT_EQ(shown()[0].style, 16);
    }
}

// An older name is translated to the current one and then looked up, so it works just when the
// current class is registered.
TEST_F(ObjectFactory, OlderNamesMakeTheCurrentClassOnceItIsRegistered)
{
    // Runs before the registrations below, while clsDBImage has no maker yet; the older name alone
    // is not enough.
    EXPECT_EQ(modClasses::kvqCreateObject(QStringLiteral("clsDBPicture")), nullptr);
    EXPECT_EQ(shown().size(), 1u);

    modClasses::registerClass(QStringLiteral("clsDBImage"),
                              [] { return std::make_shared<FakeImage>(QStringLiteral("clsDBImage")); });
    modClasses::registerClass(QStringLiteral("clsUserImage"),
                              [] { return std::make_shared<FakeImage>(QStringLiteral("clsUserImage")); });
    struct Case {
        // The name asked for, and next to it the class name the object must report.
        const char* name;
        const char* made;
    };
    const Case cases[] = {
        {"clsDBPicture", "clsDBImage"},
        {"clsDBImage", "clsDBImage"},
        {"clsPromptedImage", "clsUserImage"},
        {"clsUserImage", "clsUserImage"},
    };
    for (const Case& c : cases) {
        const KvqObjectPtr object = modClasses::kvqCreateObject(QString::fromLatin1(c.name));
        ASSERT_NE(object, nullptr) << c.name;
        EXPECT_EQ(object->className(), QString::fromLatin1(c.made));
    }
    // Older names are case-sensitive too. The recorder was not cleared in between, so the count of
    // 2 is the first failure plus this one, and the four successful rows added nothing.
    EXPECT_EQ(modClasses::kvqCreateObject(QStringLiteral("clsdbpicture")), nullptr);
    EXPECT_EQ(shown().size(), 2u);
}

// A registered maker that throws or returns null gives null quietly; the message is kept for names
// the factory does not know. Callers must check the result, since silence does not mean success.
TEST_F(ObjectFactory, FailingConstructorsGiveNothingWithoutAMessage)
{
    modClasses::registerClass(QStringLiteral("clsThrows"), []() -> KvqObjectPtr { throw std::runtime_error("x"); });
    modClasses::registerClass(QStringLiteral("clsNull"), [] { return KvqObjectPtr(); });
    EXPECT_EQ(modClasses::kvqCreateObject(QStringLiteral("clsThrows")), nullptr);
    EXPECT_EQ(modClasses::kvqCreateObject(QStringLiteral("clsNull")), nullptr);
    EXPECT_TRUE(shown().empty());
    // An empty name or a missing maker is refused at registration, not later when an object is
    // wanted.
    EXPECT_FALSE(modClasses::registerClass(QString(), [] { return KvqObjectPtr(); }));
    EXPECT_FALSE(modClasses::registerClass(QStringLiteral("clsNone"), nullptr));
}

// A wrong type is reported by the typed call and an unknown name by the factory beneath it, so
// either way there is one message.
TEST_F(ObjectFactory, TypedCreationRefusesAClassOfAnotherKind)
{
    EXPECT_NE(modClasses::kvqCreateObjectAs<clsEventQueue>(QStringLiteral("clsEventQueue")), nullptr);
    EXPECT_TRUE(shown().empty());

    // A stored list naming a class that is not persistent must not get it.
    EXPECT_EQ(modClasses::kvqCreateObjectAs<infPersistent>(QStringLiteral("clsEventLock")), nullptr);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("modClasses.kvqCreateObjectAs")));
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("clsEventLock")));
    // The refusal is reported and finished; no error stays pending for the caller.
    EXPECT_FALSE(rt::hasError());

    // An unknown name is reported once, by the factory itself.
    modMessageBox::recorder().clear();
    EXPECT_EQ(modClasses::kvqCreateObjectAs<clsEventQueue>(QStringLiteral("clsNoSuchClass")), nullptr);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("Does not know how to instantiate")));
}

// The core knows the document layer's objects through an installed service alone and passes the
// type number on.
TEST_F(ObjectFactory, ObjectWithDataGoesThroughTheRegisteredMaker)
{
    // Without the document layer's maker installed, the call is reported.
    modServices::Service<infObjectWithDataMaker>::uninstall();
    // Clears names noted earlier, so that the list compared below holds this call's entry and
    // nothing else.
    modServices::clearMissingReported();
    EXPECT_EQ(modClasses::createObjectWithData(25), nullptr);
    EXPECT_EQ(modServices::missingReported(), QStringList{QStringLiteral("infObjectWithDataMaker")});

    struct Maker : infObjectWithDataMaker {
        // Mutable because makeObjectWithData is const but has to note the type it was asked for.
        mutable int32_t askedType = -1;
        KvqObjectPtr makeObjectWithData(int32_t type) const override
        {
            askedType = type;
            return KvqObjectPtr(std::make_shared<FakeImage>(QStringLiteral("clsObject")));
        }
    };
    auto maker = std::make_shared<Maker>();
    modServices::Service<infObjectWithDataMaker>::install(maker);
    const KvqObjectPtr made = modClasses::createObjectWithData(6);
    ASSERT_NE(made, nullptr);
    // The type arrives unchanged, without being checked or mapped on the way.
    EXPECT_EQ(maker->askedType, 6);
    // The service is global; left installed, this maker would answer in later tests.
    modServices::Service<infObjectWithDataMaker>::uninstall();
}

// Reports nest by scope. While one is open, an unknown name still gives null at once, but the
// message waits until the outermost report is destroyed.
TEST_F(ObjectFactory, AnOpenReportGathersUnknownNamesUntilTheOutermostEnds)
{
    {
        // Needs a name: an unnamed temporary would be destroyed at the end of the statement and
        // gather nothing.
        const modClasses::clsUnknownClassReport outer;
        EXPECT_EQ(modClasses::kvqCreateObject(QStringLiteral("clsOne")), nullptr);
        {
            const modClasses::clsUnknownClassReport inner;
            EXPECT_EQ(modClasses::kvqCreateObject(QStringLiteral("clsTwo")), nullptr);
            EXPECT_EQ(modClasses::kvqCreateObject(QStringLiteral("clsOne")), nullptr);
        }
        // The inner report has ended by now, yet it must not show its names while the outer one is
        // open.
        EXPECT_TRUE(shown().empty());
        // clsOne was asked for twice, once in each report, and is listed once at its first place.
        EXPECT_EQ(modClasses::clsUnknownClassReport::pendingNames(),
                  QStringList({QStringLiteral("clsOne"), QStringLiteral("clsTwo")}));
        // Known classes are made as ever while a report is open.
        EXPECT_NE(modClasses::kvqCreateObject(QStringLiteral("clsEventQueue")), nullptr);
    }
    // The closing brace above destroyed the outer report, and that is what showed the box.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("kvqCreateObject: Does not know how to instantiate clsOne, clsTwo."));

    // A reading that met no unknown class shows nothing.
    modMessageBox::recorder().clear();
    {
        const modClasses::clsUnknownClassReport quiet;
        modClasses::kvqCreateObject(QStringLiteral("clsEventLock"));
    }
    EXPECT_TRUE(shown().empty());
}
