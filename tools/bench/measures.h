#pragma once

#include <chrono>
#include <vector>

namespace pelora::bench {

/// Wall time since it was made.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

/// The sample that `fraction` of them do not exceed.
double Percentile(std::vector<double> samples, double fraction);

/// Since the kernel started this process, so that loading the libraries counts. Good to 10 ms.
double ProcessAgeMilliseconds();

/// Of all threads.
double CpuMilliseconds();

double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace pelora::bench
