#pragma once
// A test fixture: the ID-card program started headless on a fresh
// application data folder, shut down after the test.
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "app/tests/headlessProgram.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/shellTestSupport.h"

#include <gtest/gtest.h>

class HeadlessTessary : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        ASSERT_TRUE(headlessProgram::start(modMainTessarySuite::registerProgram));
    }
    void TearDown() override
    {
        headlessProgram::stop();
        FreshAppData::TearDown();
    }
};
