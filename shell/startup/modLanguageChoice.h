#pragma once
// The language of this workstation's texts, as the user chooses it (in
// Options, or in the Select Language dialog): kept in the local preference
// record and read at the next start.
#include <cstdint>

namespace modLanguageChoice {

// Stores the language in the local preference record and writes the
// preferences at once, so a program ended without its clean exit keeps the
// choice. A language other than the stored one is told to take effect
// after a restart. Without a local record nothing is stored.
void storeWorkstationLanguage(int32_t language);

} // namespace modLanguageChoice
