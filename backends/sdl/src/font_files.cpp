// Font files: a fixed list of the folders Debian and other Linux systems put DejaVu in.
#include "font_files.h"

#include "engine/files.h"

namespace sdl {

const std::vector<std::string>& fallbackFontFolders() {
    static const std::vector<std::string> folders = {
        "/usr/share/fonts/truetype/dejavu",  // Debian, Ubuntu
        "/usr/share/fonts/dejavu",           // Fedora, Arch
        "/usr/share/fonts/TTF",
        "/usr/local/share/fonts",
        "/usr/share/fonts/truetype",
    };
    return folders;
}

std::string findFallbackFont(const std::string& fileName) {
    for (const std::string& folder : fallbackFontFolders()) {
        const std::string path = folder + "/" + fileName;
        if (engine::Files::isFile(path)) return path;
    }
    return std::string();
}

}  // namespace sdl
