/*
 * Reads this process's age, processor time and memory from the Linux clocks and /proc/self, and
 * picks percentiles out of samples.
 */
#include "bench/measures.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace pelora::bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double StatusMegabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kB, so 204800 becomes 200 MB; stod skips the blanks and stops at the
        // unit.
        if (line.starts_with(name)) return std::stod(line.substr(name.size())) / 1024;
    }
    return 0;
}

}  // namespace

double Percentile(std::vector<double> samples, double fraction) {
    // Needs at least one sample. With 200 samples and 0.99 the index is 197, rounded down.
    const auto nth = samples.begin() + static_cast<int>(fraction * (samples.size() - 1));
    std::ranges::nth_element(samples, nth);
    return *nth;
}

double ProcessAgeMilliseconds() {
    // The start time is the twentieth field after the program's name, which stands in brackets.
    constexpr int kStartField = 20;
    std::string text;
    std::getline(std::ifstream("/proc/self/stat"), text);
    // The name may itself hold blanks or brackets, hence the last closing one.
    std::istringstream fields(text.substr(text.rfind(')') + 1));
    for (int i = 0; i < kStartField; ++i) fields >> text;
    // The start is in clock ticks since boot: at 100 a second, 250 ticks are 2500 ms.
    return Milliseconds(CLOCK_BOOTTIME) - std::stod(text) * 1e3 / sysconf(_SC_CLK_TCK);
}

double CpuMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}
double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}
double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace pelora::bench
