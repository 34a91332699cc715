#pragma once
// The parameters of a command or stored query, in order; names unique
// without regard to case. Block "ParameterList" around an "ArrayList" of
// "Parameter" blocks.
#include "core/collections/clsArrayList.h"
#include "data/catalog/clsZDOParameter.h"

class clsZDOParameterList : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsZDOParameterList"); }
    QString getSaveTag() const override { return QStringLiteral("ParameterList"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    void assignObject(const clsZDOParameterList* other);

    // Adds a copy, unless no parameter is given or its name is taken.
    bool addParameter(const clsZDOParameter* parameter);
    bool removeParameter(const QString& name);
    bool removeParameterAtIndex(int32_t index);
    clsZDOParameter* getParameter(const QString& name) const;
    clsZDOParameter* getParameterAtIndex(int32_t index) const;
    bool doesParameterExist(const QString& name) const { return getParameterIndex(name) > 0; }
    int32_t getNumberOfParameters() const { return m_list.getNumberOfItems(); }
    bool clearParameters();
    bool appendParameters(const clsZDOParameterList* other);
    bool setParameterValue(const QString& name, const QVariant& value);

    bool isSameAs(const clsZDOParameterList* other) const;
    // Becomes the other list's parameters carrying this list's values of
    // the same names.
    bool synchronize(const clsZDOParameterList* other);
    bool applyAttributesToADOCommand(ado::Command* command) const;
    // Placeholders (0 or ";") for the parameters without a value.
    void setDummyValues();
    // The values in order, a placeholder for each parameter without one;
    // the list keeps its own.
    QVariantList getValuesWithDummies() const;

    int32_t getParameterIndex(const QString& name) const;

private:
    clsArrayList m_list;
};

using ZDOParameterListPtr = std::shared_ptr<clsZDOParameterList>;
