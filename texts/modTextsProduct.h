#pragma once
// What the catalogues need to know of the running build, answered by the
// installed infProgramIdentity service.
#include <QString>
#include <cstdint>

namespace modTextsProduct {

// Build kinds: 0 the ID-card program, 1 the label build, 2 the visitor program.
enum BuildKind : int32_t { IDCardBuild = 0, LabelBuild = 1, VisitorBuild = 2 };

int32_t buildKind();
bool isLabelBuild();
QString cardProgramName();
QString downloadsPageAddress();

} // namespace modTextsProduct
