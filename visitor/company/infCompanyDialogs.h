#pragma once
// The dialogs the company commands open (modCompanyForm, modFileCompany):
// the windows above this layer answer them. Without them installed the
// commands that need one are not offered.
#include "visitor/store/modCompanyServerFile.h"

#include <cstdint>
#include <functional>

class infCompanyDialogs {
public:
    static constexpr const char* serviceName = "infCompanyDialogs";
    virtual ~infCompanyDialogs() = default;

    // The login dialog: true when a user logged in.
    virtual bool login() = 0;
    // Company Setup and Local Settings: whether they were confirmed.
    virtual bool companySetup() = 0;
    virtual bool localSettings() = 0;
    // User Accounts with the account given selected first.
    virtual void userAccounts(int32_t userID) = 0;
    // Change Password of the logged-in user: whether it was changed.
    virtual bool changePassword() = 0;
    // Manage Cardholder Groups with the group to select first; true when a
    // group was added, changed or deleted.
    virtual bool cardSourceList(int32_t cardSourceID) = 0;
    // Invites to set up user accounts while the company has none, without
    // waiting; runs done(changed) when it was shown and closed. False when
    // not shown.
    virtual bool offerAccountSetup(std::function<void(bool changed)> done) = 0;
    // "Company on a Server": the server and database of a new company on a
    // server; false when cancelled.
    virtual bool askCompanyServer(modCompanyServerFile::CompanyServer& server) = 0;
};
