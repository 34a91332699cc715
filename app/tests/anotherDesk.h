#pragma once
// The company the program has open, changed as another desk (or a user
// with other rights there) changes it: stores on the program's own company
// session that ask no right of the user signed in here, for a test to set
// the company up or change it behind the program's back.
#include "shell/startup/modApp.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/rules/clsAdminDBIRes.h"

#include <memory>

namespace anotherDesk {

template <class Store>
std::shared_ptr<Store> store()
{
    auto made = std::make_shared<Store>();
    made->setOwnerQuery([] { return modApp::getAdminDB().get(); });
    made->setWriteCheck(clsCompanyStore::WriteCheck::Unchecked);
    return made;
}

inline std::shared_ptr<clsAdminDBIRes> resources() { return store<clsAdminDBIRes>(); }
inline std::shared_ptr<clsAdminDBIAcc> accounts() { return store<clsAdminDBIAcc>(); }

} // namespace anotherDesk
