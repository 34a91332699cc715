// Libraries opened on first use: by soname or as a module of the program,
// their functions resolved all together or not at all.
#include "platform/runtime/modLoadableModules.h"

#include <QLibrary>
#include <gtest/gtest.h>

TEST(LoadableModules, ASystemLibraryOpensOnceAndItsFunctionsResolveAllOrNone)
{
    QString error;
    QLibrary* z = modLoadableModules::open({QStringLiteral("libnot-a-library.so.9"), QStringLiteral("libz.so.1")}, &error);
    ASSERT_NE(z, nullptr) << error.toStdString();
    EXPECT_EQ(modLoadableModules::open({QStringLiteral("libz.so.1")}), z);

    using Version = const char* (*)();
    Version version = nullptr;
    Version other = nullptr;
    ASSERT_TRUE(modLoadableModules::resolveAll(z, &error, std::pair{&version, "zlibVersion"}));
    EXPECT_STRNE(version(), "");
    // One missing function: none is kept, and the reason names it.
    EXPECT_FALSE(modLoadableModules::resolveAll(z, &error, std::pair{&version, "zlibVersion"},
                                                std::pair{&other, "noSuchFunction"}));
    EXPECT_EQ(version, nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("noSuchFunction")));
}

TEST(LoadableModules, WhatCannotBeOpenedIsReportedWithEveryName)
{
    QString error;
    EXPECT_EQ(modLoadableModules::open({QStringLiteral("libnot-a-library.so.9"), QStringLiteral("quillory-none.so")},
                                       &error),
              nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("libnot-a-library.so.9")));
    EXPECT_TRUE(error.contains(QStringLiteral("quillory-none.so: not found")));
    EXPECT_TRUE(modLoadableModules::modulePath(QStringLiteral("quillory-none.so")).isEmpty());
}
