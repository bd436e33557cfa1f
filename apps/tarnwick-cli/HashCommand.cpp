/*
 * Prints the hash of exactly one argument as a signed decimal number and answers any other
 * argument count with exit code 2.
 */
#include "HashCommand.h"

#include "framework/text/TextHash.h"

#include <cstdio>

namespace Tarnwick::Cli {

int RunHash(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1) {
        std::fputs("usage: tarnwick-cli hash TEXT\n", stderr);
        return 2;
    }
    std::printf("%d\n", static_cast<int>(Framework::TextHash::Of(arguments.front())));
    return 0;
}

} // namespace Tarnwick::Cli
