// Regression runner: feeds every file under the folders (or files) named on the command line,
// once each in name order, through a fuzzer's LLVMFuzzerTestOneInput, without libFuzzer. Built
// with the normal presets' compiler, so the sanitizer test run checks the seed corpus and every
// crash input that was found and fixed. A folder that does not exist is skipped (an empty
// regression folder is not kept in git); finding no input at all is a failure, never a pass.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path, bool& ok) {
    std::vector<std::uint8_t> bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ok = file != nullptr;
    if (!file) return bytes;
    std::uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    ok = !std::ferror(file);
    std::fclose(file);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path place(argv[i]);
        std::error_code error;
        if (std::filesystem::is_regular_file(place, error)) {
            inputs.push_back(place);
        } else if (std::filesystem::is_directory(place, error)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(place)) {
                if (entry.is_regular_file()) inputs.push_back(entry.path());
            }
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "regression: no input found in the folders given\n");
        return 1;
    }
    for (const std::filesystem::path& input : inputs) {
        bool ok = false;
        const std::vector<std::uint8_t> bytes = readBytes(input, ok);
        if (!ok) {
            std::fprintf(stderr, "regression: cannot read %s\n", input.c_str());
            return 1;
        }
        // A copy of exactly the input's size, so a read past its end is seen by the sanitizer;
        // never a null pointer, as libFuzzer never passes one.
        static const std::uint8_t noBytes = 0;
        std::vector<std::uint8_t> exact(bytes);
        exact.shrink_to_fit();
        LLVMFuzzerTestOneInput(exact.empty() ? &noBytes : exact.data(), exact.size());
    }
    std::printf("regression: %zu inputs ran\n", inputs.size());
    return 0;
}
