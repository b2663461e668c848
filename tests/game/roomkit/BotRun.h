// The player bot's run of one room from the level selection, on fresh settings and with no
// interstitial, as the room bot tests read it: the exit status and what the bot printed.
#pragma once

#include <string>

namespace roomkit {

struct BotRun {
    int status = -1;
    std::string printed;  ///< one line per stage and the summary
    std::string errors;   ///< findings and notices
    /// Whether the bot printed a line that begins with `start` ("room 4 stage 8: ").
    bool hasLine(const std::string& start) const;
};

BotRun playWithBot(int room);

}  // namespace roomkit
