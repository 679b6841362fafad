// Start-up probe: Form_def's constructor alone, the part of start-up that the window's own code
// decides (its controls, and the frame asked of the window manager). Writes the monotonic
// clock in nanoseconds before and after it, and ends.
#include "application.h"
#include "main_window.h"

#include <QApplication>

#include <cstdio>
#include <ctime>

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    const long long started = monotonicNanoseconds();
    const Form_def window;
    const long long built = monotonicNanoseconds();
    std::printf("%lld %lld\n", started, built);
    return 0;
}
