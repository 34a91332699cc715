#pragma once
// Waits for a condition while the event loop runs, and fails the GoogleTest
// test when it does not come true in time. QtTest's QTRY_ macros report to
// QtTest's own log, which GoogleTest never reads, so a timed-out wait there
// passes silently. The default limit is generous: it only bounds how long a
// failing test waits, and a machine running many tests at once may take a
// few seconds for what is usually instant.
#include <QTest>
#include <gtest/gtest.h>

inline constexpr int kWaitForDefaultMs = 60000;

#define WAIT_FOR_TRUE_WITH_TIMEOUT(condition, timeoutMs)                                               \
    ASSERT_TRUE(QTest::qWaitFor([&]() -> bool { return static_cast<bool>(condition); }, (timeoutMs))) \
        << "still false after " << (timeoutMs) << " ms: " #condition

#define WAIT_FOR_TRUE(condition) WAIT_FOR_TRUE_WITH_TIMEOUT(condition, kWaitForDefaultMs)

#define WAIT_FOR_EQ_WITH_TIMEOUT(actual, expected, timeoutMs)                                          \
    do {                                                                                               \
        (void)QTest::qWaitFor([&]() -> bool { return (actual) == (expected); }, (timeoutMs));              \
        ASSERT_EQ(actual, expected) << "after waiting " << (timeoutMs) << " ms";                       \
    } while (false)

#define WAIT_FOR_EQ(actual, expected) WAIT_FOR_EQ_WITH_TIMEOUT(actual, expected, kWaitForDefaultMs)
