// How work grows with its size, measured in one run rather than against a clock: a bound in
// milliseconds fails on a loaded machine, under sanitizers and under Wine, while the ratio of
// two sizes measured side by side holds there too. The time is the thread's own processor time,
// which does not count the time other processes had the processor, and both sizes should fit in
// the processor's caches (tens of kilobytes): work on data that does not slows down again when
// other processes share the memory bus, which reads as growth. A hang is left to QtTest's
// watchdog.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <ctime>
#endif

#include <algorithm>
#include <cmath>
#include <limits>

// The larger size is this many times the smaller. Work that grows linearly takes about 16 times
// as long on it, quadratic work 256 times; a ratio below their geometric mean, 64, is taken for
// linear (or n log n) growth.
constexpr int kGrowthFactor = 16;
inline const double kLinearGrowthBound = kGrowthFactor * std::sqrt(double(kGrowthFactor));

// The processor time of the calling thread so far: nanoseconds, or on Windows cycles, which
// serve as well for a ratio. -1 where the system does not tell.
inline qint64 threadProcessorTime()
{
#ifdef Q_OS_WIN
    ULONG64 cycles = 0;
    return QueryThreadCycleTime(GetCurrentThread(), &cycles) ? qint64(cycles) : -1;
#else
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return -1;
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
#endif
}

// Whether the thread's processor time moves while the thread works, checked once: where it does
// not (an emulation may not keep it), the wall clock stands in.
inline bool threadProcessorTimeMoves()
{
    static const bool moves = [] {
        const qint64 before = threadProcessorTime();
        QElapsedTimer timer;
        timer.start();
        volatile quint64 spin = 0;
        while (timer.nsecsElapsed() < 2000000)
            spin = spin + 1;
        return before >= 0 && threadProcessorTime() > before;
    }();
    return moves;
}

// The time `run` takes after prepare(kGrowthFactor * n), over the time after prepare(n): the
// best of `rounds` rounds of each, taken in turn, so that what the machine does besides counts
// as little as it can. Only `run` is timed.
template<typename Prepare, typename Run>
double timeGrowth(int n, Prepare prepare, Run run, int rounds = 15)
{
    const bool processorTime = threadProcessorTimeMoves();
    qint64 best[2] = {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            prepare(which == 0 ? n : kGrowthFactor * n);
            QElapsedTimer wall;
            wall.start();
            const qint64 start = processorTime ? threadProcessorTime() : 0;
            run();
            const qint64 took = processorTime ? threadProcessorTime() - start : wall.nsecsElapsed();
            best[which] = std::min(best[which], std::max<qint64>(1, took));
        }
    }
    return double(best[1]) / double(best[0]);
}
