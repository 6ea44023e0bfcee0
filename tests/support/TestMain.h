#pragma once

#include "support/IsolatedEnvironment.h"

#include <QApplication>
#include <QTest>

// The environment is isolated before Qt reads any of it.
#define TONQUILL_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        tonquill::test::IsolatedEnvironment environment;                                                     \
        QApplication app(argc, argv);                                                                        \
        TestObject test;                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
