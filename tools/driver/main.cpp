/*
 * Reads commands from standard input, one a line, and prints one line of JSON for each, until the
 * input ends or the game quits.
 */
#include <iostream>

#include <poll.h>
#include <unistd.h>

#include "driver/driver.h"

namespace pelora {
namespace {

bool InputWaiting() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // Lines that cin has already buffered are invisible to poll, so the buffer is asked first. The
    // end of input counts as waiting too, which lets getline find it.
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) != 0;
}

void Drive(const DriverOptions& options) {
    World world;
    Driver driver(world, options);
    std::ios::sync_with_stdio(false);
    while (!world.Quitting()) {
        // A watched game goes on between commands, so that a person can play it.
        if (options.watch && !InputWaiting()) {
            driver.RunFrame();
            continue;
        }
        std::string line;
        if (!std::getline(std::cin, line)) break;
        if (Arguments(line).Empty() || line.starts_with('#')) continue;
        // `endl` flushes, so a program waiting for this answer gets it at once.
        std::cout << driver.Execute(line).Dump() << std::endl;
    }
    world.Quit();
}

}  // namespace
}  // namespace pelora

int main(int argc, char** argv) {
    return pelora::RunProgram("halfdozen-drive", [&] {
        pelora::DriverOptions options;
        if (options.Parse({argv + 1, argv + argc})) pelora::Drive(options);
    });
}
