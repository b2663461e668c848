// The web page's program: the page's app (page_app.h) in the browser loop, with the asset pack
// that the page preloads at /assets. The settings folder is the engine's default one, kept in
// the browser's storage by the loop.
#include <cstdio>
#include <memory>
#include <string>

#include "page_app.h"
#include "sdl/desktop.h"
#include "sdl/web_loop.h"

namespace {

constexpr const char* kPackFolder = "/assets";

}  // namespace

int main() {
    std::unique_ptr<webapp::PageApp> page = webapp::makePageApp();
    sdl::DesktopOptions options;
    std::string error;
    if (!page->prepare(kPackFolder, options, error)) {
        std::fprintf(stderr, "nestsweep: the page cannot start: %s\n", error.c_str());
        return 1;
    }
    // Does not return: `page` lives on with the page.
    sdl::runInBrowser(
        page->application(), options, [&page](sdl::DesktopLoop& loop) { page->started(loop); },
        [&page] { page->stopping(); });
    return 0;
}
