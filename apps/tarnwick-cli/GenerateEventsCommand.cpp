/*
 * Takes at most one argument, the content folder, runs the event generator over it and logs each
 * outcome. Bad arguments or a missing folder give exit code 2, and a failed or unreadable outcome
 * gives 1.
 */
#include "GenerateEventsCommand.h"

#include "framework/events/GenericEventGenerator.h"

#include <cstdio>
#include <filesystem>

namespace Tarnwick::Cli {

int RunGenerateEvents(const std::vector<std::string>& arguments)
{
    // The emptiness tests come first because front() must not be called on an empty list or
    // string.
    if (arguments.size() > 1 || (!arguments.empty() && (arguments.front().empty() || arguments.front().front() == '-'))) {
        std::fputs("usage: tarnwick-cli generate-events [content-folder]\n", stderr);
        return 2;
    }
    const std::filesystem::path root = arguments.empty() ? std::filesystem::path("content") : std::filesystem::path(arguments.front());
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        std::fprintf(stderr, "generate-events: the content folder \"%s\" does not exist\n", root.string().c_str());
        return 2;
    }
    using Generator = Framework::GenericEventGenerator;
    bool failed = false;
    // The flag is never cleared again, so one failure decides the exit code while the later
    // outcomes are still logged.
    for (const Generator::Outcome& outcome : Generator::GenerateAll(root, true)) {
        Generator::Log(outcome);
        failed = failed || outcome.status == Generator::Status::Failed || outcome.status == Generator::Status::Unreadable;
    }
    return failed ? 1 : 0;
}

} // namespace Tarnwick::Cli
