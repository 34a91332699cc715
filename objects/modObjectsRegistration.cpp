#include "objects/modObjectsRegistration.h"

#include "core/taggedtext/modClasses.h"
#include "core/helpers/modMeasurements.h"
#include "document/modObjectKinds.h"
#include "graphics/modGraphics.h"
#include "objects/images/clsDBImage.h"
#include "objects/images/clsFieldValue.h"
#include "objects/images/clsImageAttributes.h"
#include "objects/images/clsUserImage.h"
#include "objects/shapes/clsEllipse.h"
#include "objects/shapes/clsLine.h"
#include "objects/shapes/clsRectangle.h"
#include "objects/richtext/clsCircularTextProperties.h"
#include "objects/richtext/clsRTFCtrlPts.h"
#include "objects/richtext/clsStraightTextProperties.h"
#include "objects/richtext/clsTextBoxProperties.h"
#include "objects/richtext/modFontRendering.h"
#include "objects/text/modTextRegistration.h"

#include <QFont>

namespace modObjectsRegistration {

namespace {

// Both members point at string literals, which live as long as the program; they are read as
// Latin-1, so a new entry must stay within that set.
struct FaceSubstitution {
    const char* windowsFace;
    const char* localFace;
};

// Windows faces and the Liberation faces that share their metrics.
constexpr FaceSubstitution kFaceSubstitutions[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

// Drawing and measuring both build their document here, so a format set for one holds for the
// other. Fields of the format not set here keep their defaults.
rtf::Document tokenDocument(const modGraphics::TokenText& token)
{
    rtf::CharFormat f;
    f.fontName = token.fontName;
    f.points = token.points;
    f.bold = token.bold;
    f.color = static_cast<rtf::Color>(token.colour);
    return rtf::Document::fromPlainText(token.text, f);
}

} // namespace

void registerDesignObjects()
{
    // The maker holds its own copy of `make`, so it stays valid after this function returns. Each
    // call builds a new object, and the conversion to DesignObjectPtr lets makers of different
    // classes share one signature.
    const auto kind = [](int32_t type, auto make) {
        modObjectKinds::registerMaker(type, [make] { return DesignObjectPtr(make()); });
    };
    kind(infDesignObject::otLine, [] { return std::make_shared<clsLine>(); });
    kind(infDesignObject::otRectangle, [] { return std::make_shared<clsRectangle>(); });
    // Both rectangle kinds yield the same class, so code that must tell them apart cannot go by
    // the C++ type.
    kind(infDesignObject::otOldRectangle, [] { return std::make_shared<clsRectangle>(); });
    kind(infDesignObject::otEllipse, [] { return std::make_shared<clsEllipse>(); });
    modClasses::registerClass<clsLine>(QStringLiteral("clsLine"));
    modClasses::registerClass<clsRectangle>(QStringLiteral("clsRectangle"));
    modClasses::registerClass<clsEllipse>(QStringLiteral("clsEllipse"));
    kind(infDesignObject::otImage, [] { return std::make_shared<clsImage>(); });
    kind(infDesignObject::otDBImage, [] { return std::make_shared<clsDBImage>(); });
    kind(infDesignObject::otUserImage, [] { return std::make_shared<clsUserImage>(); });
    modClasses::registerClass<clsImage>(QStringLiteral("clsImage"));
    modClasses::registerClass<clsDBImage>(QStringLiteral("clsDBImage"));
    // A second stored name for the same class: a lookup of either name gives a clsDBImage.
    // Dropping it would leave that name unregistered here.
    modClasses::registerClass<clsDBImage>(QStringLiteral("clsDBPicture"));
    modClasses::registerClass<clsUserImage>(QStringLiteral("clsUserImage"));
    modClasses::registerClass<clsUserImage>(QStringLiteral("clsPromptedImage"));
    // This class and clsFieldValue get a name but no kind in this function, as neither is
    // registered as a design object.
    modClasses::registerClass<clsImageAttributes>(QStringLiteral("clsImageAttributes"));
    modClasses::registerClass<clsFieldValue>(QStringLiteral("clsFieldValue"));
}

void registerFontSubstitutions()
{
    for (const FaceSubstitution& s : kFaceSubstitutions) {
        const QString face = QString::fromLatin1(s.windowsFace);
        const QString local = QString::fromLatin1(s.localFace);
        // The local face is added to the substitutes of the Windows face and replaces none, so
        // entries already there keep their place.
        if (!QFont::substitutes(face).contains(local))
            QFont::insertSubstitution(face, local);
    }
}

void registerClasses()
{
    registerFontSubstitutions();
    modClasses::registerClass<clsStraightTextProperties>(QStringLiteral("clsStraightTextProperties"));
    modClasses::registerClass<clsCircularTextProperties>(QStringLiteral("clsCircularTextProperties"));
    modClasses::registerClass<clsTextBoxProperties>(QStringLiteral("clsTextBoxProperties"));
    modClasses::registerClass<clsRTFCtrlPts>(QStringLiteral("clsRTFCtrlPts"));
    modTextRegistration::registerClasses();
    registerDesignObjects();
}

} // namespace modObjectsRegistration

bool clsRichTokenText::drawToken(clsDrawTarget* target, int32_t x, int32_t y, const modGraphics::TokenText& token,
                                 int32_t angle) const
{
    return modFontRendering::drawRichText(target, x, y, modObjectsRegistration::tokenDocument(token), angle, 0.0, 1.0);
}

// The trailing 0.0 and 1.0 must stay equal to those in drawToken, or the measured size stops
// matching the drawn text. No angle is passed, so the size cannot reflect a turn given to
// drawToken.
bool clsRichTokenText::measureToken(clsDrawTarget* target, const modGraphics::TokenText& token, int32_t& width,
                                    int32_t& height) const
{
    return modFontRendering::measureRichText(target, modObjectsRegistration::tokenDocument(token), 0.0, 1.0, width, height);
}
