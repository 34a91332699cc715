#pragma once
// Waits for a condition while the event loop runs, and fails the GoogleTest
// test when it does not come true in time. QtTest's QTRY_ macros report to
// QtTest's own log, which GoogleTest never reads, so a timed-out wait there
// passes silently.
#include <QTest>
#include <gtest/gtest.h>

#define WAIT_FOR_TRUE_WITH_TIMEOUT(condition, timeoutMs)                                               \
    ASSERT_TRUE(QTest::qWaitFor([&]() -> bool { return static_cast<bool>(condition); }, (timeoutMs))) \
        << "still false after " << (timeoutMs) << " ms: " #condition

#define WAIT_FOR_TRUE(condition) WAIT_FOR_TRUE_WITH_TIMEOUT(condition, 5000)

#define WAIT_FOR_EQ_WITH_TIMEOUT(actual, expected, timeoutMs)                                          \
    do {                                                                                               \
        (void)QTest::qWaitFor([&]() -> bool { return (actual) == (expected); }, (timeoutMs));              \
        ASSERT_EQ(actual, expected) << "after waiting " << (timeoutMs) << " ms";                       \
    } while (false)

#define WAIT_FOR_EQ(actual, expected) WAIT_FOR_EQ_WITH_TIMEOUT(actual, expected, 5000)
