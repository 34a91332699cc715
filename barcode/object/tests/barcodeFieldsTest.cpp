// The barcode objects (linear and 2D) answer the document's questions about
// variable data from the fields of their data: serial numbers, database
// columns and fill-in fields; the update after a printed label reaches the
// fields; live data puts the fields' values in place of the tags; the
// fields are kept when the object is stored, read and copied.
#include "barcode/modBarcodeRegistration.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "barcode/twod/clsBarcode2d.h"
#include "core/taggedtext/modClasses.h"
#include "document/clsObject.h"
#include "graphics/clsDrawContext.h"
#include "objects/modObjectsRegistration.h"
#include "objects/text/clsVFDatabase.h"

namespace {

// A field of one kind whose value counts the updates it was given.
class CountingField : public infVariableField {
public:
    // The type decides which question the field answers with yes: 1 for the database, 2 for
    // serialization and updates, 5 for prompting. The default 0 says no to all of them.
    explicit CountingField(int32_t type = 0) : m_type(type) {}
    QString className() const override { return QStringLiteral("CountingField"); }
    QString getSaveTag() const override { return QStringLiteral("CountingField"); }
    // Nothing of the field is written and reading accepts any text, so type and count can travel
    // only through assignObject. A test of stored text needs a real field class instead.
    QString writeObject() const override { return {}; }
    bool readObject(const QString&) override { return true; }
    bool assignObject(const infPersistent& other) override
    {
        // An object of another class is refused before anything is changed, so a failed assignment
        // leaves this field as it was.
        const auto* o = dynamic_cast<const CountingField*>(&other);
        if (!o)
            return false;
        m_type = o->m_type;
        updates = o->updates;
        return true;
    }
    int32_t getFieldType() const override { return m_type; }
    // The count is part of the value, so drawn data shows how many updates arrived: V0 at first,
    // V1 after one.
    QString getFieldValue(clsDrawContext&) override { return QStringLiteral("V%1").arg(updates); }
    bool isSerialized() const override { return m_type == 2; }
    bool isLinkedWithDB(const clsZDOSession*) const override { return m_type == 1; }
    bool containsDBField(const QString& name) const override { return m_type == 1 && name == QLatin1String("ID"); }
    bool containsAnyDBField() const override { return m_type == 1; }
    bool requiresPrompting() const override { return m_type == 5; }
    bool isPropertyEditable(int32_t id) const override { return id == 10; }
    // Counts each call whatever the context holds and reports success, so a caller gets true as
    // soon as one such field exists.
    bool afterJobPrinted(const clsDrawContext&) override
    {
        ++updates;
        return true;
    }
    bool needsUpdate(clsDrawContext&) const override { return m_type == 2; }
    int updates = 0;

private:
    int32_t m_type;
};

// One barcode object of each kind, reached as the document reaches it.
struct Held {
    const char* name;
    std::shared_ptr<infDesignObject> object;
    // A plain pointer obtained from the object; the shared pointer beside it keeps that object
    // alive while the tests use the field.
    clsCompositeField* field;
    // Given to the wrapper together with the object, and used to choose the concrete class to cast
    // to.
    int32_t type;
};

// The linear object comes first and the 2D object second; the copy test picks its target by that
// index.
std::vector<Held> bothKinds(const QString& text)
{
    auto linear = std::make_shared<clsBarcode>();
    // The symbology has to be set before the data, because choosing one replaces the data with its
    // default.
    linear->setSymbology(modBarcodeAttributes::Code128);
    linear->setStaticData(text);
    auto twoD = std::make_shared<clsBarcode2d>();
    twoD->setCodeType(1);
    twoD->setStaticData(text);
    return {{"Code 128", linear, linear->getCompositeField(), infDesignObject::otBarcode},
            {"Data Matrix", twoD, twoD->getCompositeField(), infDesignObject::otBarcode2d}};
}

} // namespace

class BarcodeFields : public BarcodeTest {
protected:
    void SetUp() override
    {
        BarcodeTest::SetUp();
        modObjectsRegistration::registerClasses();
        modBarcodeRegistration::registerClasses();
        // The factory hands out a field of type 0 with no updates, so a copy built through it gets
        // its real type and count from assignObject.
        modClasses::registerClass(QStringLiteral("CountingField"),
                                  [] { return KvqObjectPtr(std::make_shared<CountingField>()); });
    }
    void TearDown() override
    {
        // The registration does not belong to the fixture object, so it is taken back here before
        // the base class cleans up.
        modClasses::unregisterClass(QStringLiteral("CountingField"));
        BarcodeTest::TearDown();
    }
};

TEST_F(BarcodeFields, VariableDataQuestionsAreAnsweredByTheFields)
{
    // Each field type turns on at most one of the three flags, so an answer that leaks from one
    // question into another is noticed. Type 1, for example, must be linked but neither serialized
    // nor prompted.
    struct Case {
        int32_t fieldType;
        bool serialized, linked, prompted;
    } cases[] = {{0, false, false, false}, {1, false, true, false}, {2, true, false, false}, {5, false, false, true}};
    for (const Case& c : cases) {
        for (const Held& h : bothKinds(QStringLiteral("N<<F>>"))) {
            SCOPED_TRACE(testing::Message() << h.name << " field type " << c.fieldType);
            auto field = std::make_shared<CountingField>(c.fieldType);
            // For type 0 no field is added: the tag <<F>> stays in the text with nothing behind
            // it, and every question must then be answered with no.
            if (c.fieldType) {
                ASSERT_TRUE(h.field->getVFList()->addVariableField(QStringLiteral("F"), field));
            }
            // Through the object wrapper, as documents, layers and the print
            // engine ask.
            auto object = std::make_shared<clsObject>();
            object->setObjectData(h.type, h.object.get());
            const infDesignObject& data = *object->getObjectData();
            clsDrawContext context;
            // The same questions go to the original and to the wrapper's data, so a field lost on
            // the way into the wrapper shows up as a difference.
            for (const infDesignObject* o : {static_cast<const infDesignObject*>(h.object.get()), &data}) {
                EXPECT_EQ(o->isSerialized(), c.serialized);
                EXPECT_EQ(o->isLinkedWithDB(nullptr), c.linked);
                EXPECT_EQ(o->containsAnyDBField(), c.linked);
                EXPECT_EQ(o->containsDBField(QStringLiteral("ID")), c.linked);
                // The column name must match: the type 1 field knows only ID, so even a linked
                // object has to deny any other column.
                EXPECT_FALSE(o->containsDBField(QStringLiteral("Other")));
                EXPECT_EQ(o->requiresPrompting(), c.prompted);
                // The list is used without a null check, so an object with no prompted field must
                // still return an empty list.
                EXPECT_EQ(o->getObjectsOfType(infDesignObject::otPromptedFields)->getNumberOfItems(), c.prompted ? 1 : 0);
            }
            EXPECT_EQ(object->isSerialized(), c.serialized);
            EXPECT_EQ(object->needsSerialUpdate(context), c.serialized);
            EXPECT_EQ(object->isLinkedWithDB(nullptr), c.linked);
            EXPECT_EQ(object->requiresPrompting(), c.prompted);
            EXPECT_EQ(object->getObjectsOfType(infDesignObject::otPromptedFields)->getNumberOfItems(), c.prompted ? 1 : 0);

            // The update after a printed label reaches the wrapped object's
            // fields (the copy the wrapper holds), with the job's context.
            auto* wrapped = dynamic_cast<const CountingField*>(
                (h.type == infDesignObject::otBarcode
                     ? std::dynamic_pointer_cast<clsBarcode>(object->getObjectData())->getCompositeField()
                     : std::dynamic_pointer_cast<clsBarcode2d>(object->getObjectData())->getCompositeField())
                    ->getVFList()
                    ->getVariableFieldByName(QStringLiteral("F"))
                    .get());
            // With no field there is nothing to update and the answer is false. The pointer to the
            // wrapped field was taken before this call and is read after it, so the update must
            // change the field in place, not replace it.
            EXPECT_EQ(object->afterJobPrinted(context), c.fieldType != 0);
            EXPECT_EQ(object->isPropertyEditable(infDesignObject::pidVariableField), true);
            if (c.fieldType) {
                ASSERT_TRUE(wrapped);
                // The copy started at 0 and the job was reported once. A count of 2 would mean
                // that the wrapper passes the same job on twice.
                EXPECT_EQ(wrapped->updates, 1);
            }
            EXPECT_EQ(object->getProperty(infDesignObject::pidVariableField), QVariant(false));
        }
    }
}

TEST_F(BarcodeFields, LiveDataTakesTheFieldsValuesAndDesignViewTheTags)
{
    for (const Held& h : bothKinds(QStringLiteral("N<<F>>"))) {
        SCOPED_TRACE(h.name);
        auto field = std::make_shared<CountingField>(2);
        ASSERT_TRUE(h.field->getVFList()->addVariableField(QStringLiteral("F"), field));
        clsDrawContext context;
        // The drawing data is asked of the concrete classes, hence the casts. The context is
        // captured by reference, so a later change of draw mode affects the next call.
        const auto data = [&] {
            if (auto* b = dynamic_cast<clsBarcode*>(h.object.get()))
                return b->getDataForDrawing(context);
            return dynamic_cast<clsBarcode2d*>(h.object.get())->getDataForDrawing(context);
        };
        context.setDrawMode(clsDrawContext::dmDesign);
        EXPECT_EQ(data(), QStringLiteral("N<<F>>"));
        context.setDrawMode(clsDrawContext::dmLiveData);
        // Only the tag is replaced: N stays, <<F>> becomes V0, and the result is NV0.
        EXPECT_EQ(data(), QStringLiteral("NV0"));
        // The field is the object's own: its state lasts from label to label.
        h.object->afterJobPrinted(context);
        EXPECT_EQ(data(), QStringLiteral("NV1"));
    }
}

TEST_F(BarcodeFields, FieldsAreStoredReadAndCopied)
{
    for (const Held& h : bothKinds(QStringLiteral("<<ID>>-1"))) {
        SCOPED_TRACE(h.name);
        // A real database field is used because CountingField writes nothing, so its loss in the
        // stored text could not be seen.
        auto column = std::make_shared<clsVFDatabase>();
        // The column has the same name as the tag in the data and the entry in the field list.
        column->setFieldName(QStringLiteral("ID"));
        ASSERT_TRUE(h.field->getVFList()->addVariableField(QStringLiteral("ID"), column));
        const QString text = h.object->writeObject();
        EXPECT_TRUE(text.contains(QStringLiteral("<FieldName>ID</FieldName>"))) << text.toStdString();
        for (const bool copied : {false, true}) {
            SCOPED_TRACE(copied ? "copied" : "read");
            // The targets start with the data x and no fields, so whatever is found in them
            // afterwards came from reading or copying.
            const std::vector<Held> other = bothKinds(QStringLiteral("x"));
            const DesignObjectPtr made = h.type == infDesignObject::otBarcode ? other[0].object : other[1].object;
            if (copied) {
                ASSERT_TRUE(made->assignObject(*h.object));
            }
            else
                ASSERT_TRUE(made->readObject(text));
            // Comparing the whole text covers the data, the field and the remaining settings in
            // one step, for the read object and the copied one alike.
            EXPECT_EQ(made->writeObject().toStdString(), text.toStdString());
            EXPECT_TRUE(made->containsDBField(QStringLiteral("ID")));
            // No session is given, so either answer is accepted as proof of the database link.
            EXPECT_TRUE(made->isLinkedWithDB(nullptr) || made->containsAnyDBField());
        }
    }
}

// A barcode of an earlier release bound to the database held its data as
// "VariableData": it opens with a database field for every tag.
TEST_F(BarcodeFields, AnOlderBlocksDatabaseTagsBecomeDatabaseFields)
{
    // The block carries both a database text and a fixed value. With DataSource 1 the database
    // text is taken, so 123 must not appear as the data.
    const QString older = QStringLiteral("<Symbology>8</Symbology>\r\n<DataSource>1</DataSource>\r\n"
                                         "<VariableData><DBText><<Last>>/<<ID>></DBText>\r\n"
                                         "<FixedInputData>123</FixedInputData>\r\n</VariableData>\r\n");
    clsBarcode linear;
    linear.readObject(older);
    EXPECT_EQ(linear.getStaticData(), QStringLiteral("<<Last>>/<<ID>>"));
    EXPECT_TRUE(linear.containsDBField(QStringLiteral("Last")));
    EXPECT_TRUE(linear.containsDBField(QStringLiteral("ID")));
    clsBarcode2d twoD;
    // With DataSource 0 the fixed value is the data, and no database field may be made from it.
    twoD.readObject(QStringLiteral("<CodeType>1</CodeType>\r\n<DataSource>0</DataSource>\r\n"
                                   "<VariableData><FixedInputData>123</FixedInputData>\r\n</VariableData>\r\n"));
    EXPECT_EQ(twoD.getStaticData(), QStringLiteral("123"));
    EXPECT_FALSE(twoD.containsAnyDBField());
    // The oldest layout: the data item alone.
    clsBarcode2d oldest;
    // Here neither VariableData nor DataSource is present, so the reader has to find the data item
    // directly after the code type.
    oldest.readObject(QStringLiteral("<CodeType>1</CodeType>\r\n<FixedInputData>4711</FixedInputData>\r\n"));
    EXPECT_EQ(oldest.getStaticData(), QStringLiteral("4711"));
}
