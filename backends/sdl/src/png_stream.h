// PngStream: one PNG decoded as its bytes are handed over, with libpng's progressive reader,
// straight into a 32-bit ARGB8888 surface (straight alpha), so that a big picture can be
// decoded over several frames instead of in one (a 1366 x 768 picture takes about 15 ms). Every
// colour type and depth comes out as ARGB8888: palettes and grey expanded, a transparency chunk
// made alpha, 16-bit channels cut to 8 (as SDL_image gives them). Pictures larger than the side
// limit are refused at their header, before anything is allocated.
// Does not read files, does not check the chunk layout (the image source does), does not
// decode JPEG. Main thread or not: it shares nothing.
#pragma once

#include <cstddef>
#include <string>

struct SDL_Surface;

namespace sdl {

class PngStream {
public:
    /// A decoder for one picture of at most `maxSide` pixels a side.
    explicit PngStream(int maxSide);
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;
    ~PngStream();

    /// Decodes the next `size` bytes of the file (pieces of any size, in order). False once the
    /// picture is found broken (error() says why); it stays broken and takes nothing more.
    bool feed(const unsigned char* bytes, std::size_t size);
    /// Whether the end of the picture was reached (every row decoded).
    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    /// The picture, once finished (the caller frees it with SDL_FreeSurface); null before, or
    /// after it was taken.
    SDL_Surface* takeSurface();

    struct Callbacks;  // libpng's calls into the decoder (png_stream.cpp)

private:
    void fail(const char* why);
    void destroyReader();

    int maxSide_;
    void* png_ = nullptr;   // png_structp
    void* info_ = nullptr;  // png_infop
    SDL_Surface* surface_ = nullptr;
    bool finished_ = false;
    std::string error_;
    char libpngError_[160] = {};  // what libpng said before it gave up
};

}  // namespace sdl
