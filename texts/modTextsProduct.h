#pragma once
// What the catalogues need to know of the running build: its kind, the
// ID-card program's name and the downloads page. The shell registers its
// product modules here at start-up; until then the visitor program's values
// answer (kind 2, "Tessary" for the ID-card program, no downloads address).
#include <QString>
#include <cstdint>
#include <functional>

namespace modTextsProduct {

// Build kinds: 0 the ID-card program, 1 the label build, 2 the visitor program.
enum BuildKind : int32_t { IDCardBuild = 0, LabelBuild = 1, VisitorBuild = 2 };

void setBuildKindProvider(std::function<int32_t()> provider);
void setCardProgramNameProvider(std::function<QString()> provider);
void setDownloadsPageAddressProvider(std::function<QString()> provider);

int32_t buildKind();
bool isLabelBuild();
QString cardProgramName();
QString downloadsPageAddress();

// Puts every provider back to its default (used by tests).
void reset();

} // namespace modTextsProduct
