#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

// Processes events until the condition holds or the time is up; use as
// EXPECT_TRUE(waitUntil([&] { return ...; })). (Qt Test's QTRY_ macros report nothing to
// GoogleTest.)
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(5);
    }
    return true;
}
