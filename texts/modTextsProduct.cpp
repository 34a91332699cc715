#include "texts/modTextsProduct.h"

namespace modTextsProduct {
namespace {

struct Product {
    std::function<int32_t()> buildKind;
    std::function<QString()> cardProgramName;
    std::function<QString()> downloadsPage;
};

Product& product()
{
    static Product p;
    return p;
}

} // namespace

void setBuildKindProvider(std::function<int32_t()> p) { product().buildKind = std::move(p); }
void setCardProgramNameProvider(std::function<QString()> p) { product().cardProgramName = std::move(p); }
void setDownloadsPageAddressProvider(std::function<QString()> p) { product().downloadsPage = std::move(p); }

int32_t buildKind()
{
    try {
        return product().buildKind ? product().buildKind() : VisitorBuild;
    } catch (...) {
        return VisitorBuild;
    }
}

bool isLabelBuild() { return buildKind() == LabelBuild; }

QString cardProgramName()
{
    try {
        return product().cardProgramName ? product().cardProgramName() : QStringLiteral("Tessary");
    } catch (...) {
        return QStringLiteral("Tessary");
    }
}

QString downloadsPageAddress()
{
    try {
        return product().downloadsPage ? product().downloadsPage() : QString();
    } catch (...) {
        return QString();
    }
}

void reset() { product() = Product{}; }

} // namespace modTextsProduct
