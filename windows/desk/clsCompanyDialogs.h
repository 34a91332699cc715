/*
 * Declares the implementation of infCompanyDialogs that opens real windows, so that the code
 * behind the company commands can ask its questions through the interface without depending on any
 * window.
 */
#pragma once
// The company commands' dialogs, on the program's main window.
#include "visitor/company/infCompanyDialogs.h"

class clsCompanyDialogs : public infCompanyDialogs {
public:
    bool login() override;
    bool companySetup() override;
    bool localSettings() override;
    void userAccounts(int32_t userID) override;
    bool changePassword() override;
    bool cardSourceList(int32_t cardSourceID) override;
    bool offerAccountSetup(std::function<void(bool changed)> done) override;
    bool askCompanyServer(modCompanyServerFile::CompanyServer& server) override;
};
