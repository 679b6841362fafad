// Start-up benchmark: runs the probe of the program, the same after an empty line laid out in
// the desktop's font (what building the text boxes in that font cost), the probe of a bare
// QWidget window (the toolkit's floor) and the probes of a window with one line of text (the
// floor of any window that shows text) and with one Persian line in alternating order, so that drift on a shared machine
// falls on all, and reports the median time from process start to the first painted frame and
// the median peak resident memory of each, with their ratios. With --instructions it instead
// counts each probe's instructions to the first frame once under callgrind, which repeats
// exactly from run to run however busy the machine is.
//
//   bench_startup [rounds] [--against DIR]
//                                 (default 20; QT_QPA_PLATFORM defaults to offscreen, on a
//                                 1280 × 1024 screen where the window is not zoomed; DIR is
//                                 another build's bench folder, whose probe_form runs in the same
//                                 rounds, to measure a change against the build before it)
//   bench_startup --instructions  (needs valgrind)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Sample
{
    double milliseconds;
    double residentMegabytes;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

Sample runProbe(const std::string &path)
{
    int output[2];
    if (pipe(output) != 0)
        std::exit(1);
    const long long started = monotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(output[1]);
    char text[64] = {};
    const ssize_t length = read(output[0], text, sizeof text - 1);
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its first frame\n", path.c_str());
        std::exit(1);
    }
    // A probe of one step writes when the step began and when it ended; the others, when their
    // first frame was painted.
    char *end = nullptr;
    const long long first = std::strtoll(text, &end, 10);
    const long long second = std::strtoll(end, nullptr, 10);
    return {(second ? second - first : first - started) / 1e6, usage.ru_maxrss / 1024.0};
}

// Instructions from process start to the first frame, as callgrind counts them.
double countInstructions(const std::string &path)
{
    const std::string command = "valgrind --tool=callgrind --callgrind-out-file=/dev/null " + path + " 2>&1 >/dev/null";
    FILE *output = popen(command.c_str(), "r");
    if (!output)
        std::exit(1);
    double instructions = 0;
    char line[512];
    while (std::fgets(line, sizeof line, output)) {
        if (const char *collected = std::strstr(line, "Collected :"))
            instructions = std::atof(collected + std::strlen("Collected :"));
    }
    if (pclose(output) != 0 || instructions == 0) {
        std::fprintf(stderr, "%s: no instruction count from callgrind\n", path.c_str());
        std::exit(1);
    }
    return instructions;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool instructions = argc > 1 && std::strcmp(argv[1], "--instructions") == 0;
    const int rounds = argc > 1 && !instructions ? std::max(1, std::atoi(argv[1])) : 20;
    const char *against = argc > 3 && std::strcmp(argv[2], "--against") == 0 ? argv[3] : nullptr;
    setenv("QT_QPA_PLATFORM", DESKTOP_SCREEN, 0);
    std::string directory = argv[0];
    directory.erase(directory.find_last_of('/') + 1);

    struct Probe
    {
        std::string name;
        const char *what;
        std::vector<double> milliseconds, megabytes;
    };
    std::vector<Probe> probes = {{directory + "probe_form", "Form_def", {}, {}},
                                 {directory + "probe_form_desktop_font", "Form_def after the desktop font", {}, {}},
                                 {directory + "probe_bare", "bare QWidget window", {}, {}},
                                 {directory + "probe_text", "QWidget with one line of text", {}, {}},
                                 {directory + "probe_construction", "Form_def's constructor alone", {}, {}},
                                 {directory + "probe_persian_text", "QWidget with one Persian line", {}, {}}};
    // A build from before the constructor's probe has none.
    const bool againstConstruction =
        against && access((std::string(against) + "/probe_construction").c_str(), X_OK) == 0;
    if (against) {
        probes.push_back({std::string(against) + "/probe_form", "Form_def of the other build", {}, {}});
        if (againstConstruction)
            probes.push_back({std::string(against) + "/probe_construction", "its constructor alone", {}, {}});
    }
    const int count = int(probes.size());
    auto shortName = [](const Probe &probe) { return probe.name.substr(probe.name.find_last_of('/') + 1); };

    if (instructions) {
        std::printf("platform %s, instructions to the first frame (callgrind)\n", std::getenv("QT_QPA_PLATFORM"));
        std::vector<double> counted(count);
        for (int probe = 0; probe < count; ++probe) {
            counted[probe] = countInstructions(probes[probe].name);
            std::printf("%-32s %8.1f million\n", probes[probe].what, counted[probe] / 1e6);
        }
        for (const auto &[a, b] : {std::pair(0, 1), std::pair(0, 2), std::pair(0, 3), std::pair(3, 2), std::pair(0, 5)})
            std::printf("ratio %-40s %8.3f\n", (shortName(probes[a]) + " / " + shortName(probes[b])).c_str(),
                        counted[a] / counted[b]);
        return 0;
    }

    for (Probe &probe : probes)
        runProbe(probe.name); // warms the file system cache
    for (int round = 0; round < rounds; ++round) {
        // Forwards in even rounds, backwards in odd ones.
        for (int turn = 0; turn < count; ++turn) {
            Probe &probe = probes[round % 2 ? count - 1 - turn : turn];
            const Sample sample = runProbe(probe.name);
            probe.milliseconds.push_back(sample.milliseconds);
            probe.megabytes.push_back(sample.residentMegabytes);
        }
    }

    std::printf("platform %s, %d alternating rounds, medians of start to first frame and of peak RSS\n",
                std::getenv("QT_QPA_PLATFORM"), rounds);
    for (const Probe &probe : probes)
        std::printf("%-32s %8.1f ms %8.1f MB\n", probe.what, median(probe.milliseconds), median(probe.megabytes));
    auto ratio = [&](const Probe &a, const Probe &b, std::string label = {}) {
        if (label.empty())
            label = shortName(a) + " / " + shortName(b);
        std::printf("ratio %-40s %8.3f    %8.3f\n", label.c_str(),
                    median(a.milliseconds) / median(b.milliseconds), median(a.megabytes) / median(b.megabytes));
    };
    ratio(probes[0], probes[1]);
    ratio(probes[0], probes[2]);
    ratio(probes[0], probes[3]);
    ratio(probes[3], probes[2]);
    ratio(probes[0], probes[5]);
    if (against) {
        ratio(probes[0], probes[6], "probe_form / the other build's");
        if (againstConstruction)
            ratio(probes[4], probes[7], "probe_construction / the other build's");
    }
    return 0;
}
