#pragma once
// The program's texts in one language of the built language database for
// as long as the object lives; English again afterwards, however the test
// ends. For tests of the folders above the texts layer (their test program
// knows where the built database is).
#include "testsupport/fakeTextsServices.h"
#include "texts/modL10.h"

#include <QString>
#include <cstdint>

namespace testfakes {

class BuiltLanguage {
public:
    explicit BuiltLanguage(int32_t code)
    {
        session().ready = true;
        modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), code);
    }
    ~BuiltLanguage()
    {
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
        session().ready = false;
    }
    BuiltLanguage(const BuiltLanguage&) = delete;
    BuiltLanguage& operator=(const BuiltLanguage&) = delete;
};

} // namespace testfakes
