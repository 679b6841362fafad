// How work grows with its size, measured in one run rather than against a clock: a bound in
// milliseconds fails on a loaded machine, under sanitizers and under Wine, while the ratio of
// two sizes measured side by side holds there too. Both sizes should fit in the processor's
// caches (tens of kilobytes): work on data that does not slows down by as much again when other
// processes share the memory bus, which reads as growth. A hang is left to QtTest's watchdog.
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <limits>

// Work that grows linearly takes about 8 times as long on 8n as on n, quadratic work 64 times;
// a ratio below their geometric mean is taken for linear (or n log n) growth.
inline const double kLinearEightfoldBound = 8 * std::sqrt(8.0);

// The time `run` takes after prepare(8 * n), over the time after prepare(n): the best of
// `rounds` rounds of each, taken in turn, so that the machine's pauses count as little as they
// can. Only `run` is timed.
template<typename Prepare, typename Run>
double eightfoldGrowth(int n, Prepare prepare, Run run, int rounds = 15)
{
    qint64 best[2] = {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            prepare(which == 0 ? n : 8 * n);
            QElapsedTimer timer;
            timer.start();
            run();
            best[which] = std::min(best[which], std::max<qint64>(1, timer.nsecsElapsed()));
        }
    }
    return double(best[1]) / double(best[0]);
}
