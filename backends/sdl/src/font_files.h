// Font files: where the fallback fonts (Debian's DejaVu, package fonts-dejavu-core) are found at
// run time. The game names fonts that are absent on purpose; every label then uses these.
#pragma once

#include <string>
#include <vector>

namespace sdl {

/// The folders searched for the fallback fonts, in order.
const std::vector<std::string>& fallbackFontFolders();
/// The full path of `fileName` (for example "DejaVuSans.ttf") in the first folder that has it,
/// or "" when none does.
std::string findFallbackFont(const std::string& fileName);

}  // namespace sdl
