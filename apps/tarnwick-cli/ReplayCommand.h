#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Cli {

// `tarnwick-cli replay FILE.json [--scene NAME] [--content DIR] [--data-dir DIR] [--out DIR]`: plays a touch
// recording (made with `tarnwick --record`) headless through Framework::HeadlessTouchReplay, from
// the level number and random seed the recording holds, and prints the level number stored at
// the end and the analytics event log (each report without its wall-clock time, so two replays
// print the same text). --scene replays in another scene than the recorded one; --content names
// the content folder (default "content"); --data-dir starts the replay from the values a player's
// data folder stores, reading its progress.json without changing anything in the folder; --out
// keeps the replay's stored progress (progress.json) and analytics log (analytics.jsonl) in DIR,
// which must hold neither yet. A missing or faulty recording or content fails with exit 1 naming the file;
// wrong arguments are a usage error (exit 2).
int RunReplay(const std::vector<std::string>& arguments);

} // namespace Tarnwick::Cli
