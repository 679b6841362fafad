// Bit-exact comparison of floating-point values: QCOMPARE is fuzzy for float and double,
// and the precision of a result is what these tests are about.
#pragma once

#include <QString>
#include <QTest>

#include <cstring>

template<typename Real>
bool identicalBits(Real a, Real b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

#define COMPARE_EXACT(actual, expected)                                                         \
    do {                                                                                        \
        const auto actualValue = (actual);                                                      \
        const decltype(actualValue) expectedValue = (expected);                                 \
        QVERIFY2(identicalBits(actualValue, expectedValue),                                     \
                 qPrintable(QStringLiteral("%1 is not %2").arg(double(actualValue), 0, 'g', 17) \
                                .arg(double(expectedValue), 0, 'g', 17)));                       \
    } while (false)
