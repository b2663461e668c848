// BotRun (see BotRun.h).
#include "roomkit/BotRun.h"

#include <cstdio>

#include "automation/Autoplay.h"
#include "testkit/temporary_folder.h"

namespace roomkit {

namespace {

std::string readAll(std::FILE* file) {
    std::string text;
    if (!file) return text;
    // The bot's writes left the position at the end of the file, so reading has to start over from
    // the beginning.
    std::rewind(file);
    char buffer[4096];
    // Appends only the n bytes read, as the last block is usually shorter than the buffer; a read
    // of 0 ends the loop.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    return text;
}

}  // namespace

bool BotRun::hasLine(const std::string& start) const {
    // The first test matches only at position 0; later lines are found by the newline before them.
    return printed.rfind(start, 0) == 0 || printed.find("\n" + start) != std::string::npos;
}

BotRun playWithBot(int room) {
    testkit::TemporaryFolder settings;
    automation::SessionOptions options;
    options.assetFolder = NESTSWEEP_ASSET_DIR;
    options.settingsFolder = settings.path();
    options.adNetwork.interstitialAfterSeconds = 0.0;
    automation::AutoplayRequest request;
    request.rooms = {room};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    BotRun run;
    // Without both files the bot does not run and status stays -1.
    if (out && err) run.status = automation::runAutoplay(options, request, out, err);
    run.printed = readAll(out);
    run.errors = readAll(err);
    if (!out || !err) run.errors += "no temporary file for the bot's output";
    return run;
}

}  // namespace roomkit
