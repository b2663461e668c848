// PngStream: libpng's progressive reader set up for ARGB8888 rows, its three callbacks, and its
// errors (libpng leaves through longjmp: only C frames and plain data lie between).
#include "png_stream.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace sdl {

struct PngStream::Callbacks {
    static PngStream& of(png_structp png) { return *static_cast<PngStream*>(png_get_progressive_ptr(png)); }

    static void error(png_structp png, png_const_charp message) {
        auto* self = static_cast<PngStream*>(png_get_error_ptr(png));
        std::snprintf(self->libpngError_, sizeof self->libpngError_, "%s", message ? message : "libpng error");
        std::longjmp(png_jmpbuf(png), 1);
    }

    static void warning(png_structp, png_const_charp) {}  // (an sRGB profile libpng finds odd)

    static void info(png_structp png, png_infop info) {
        PngStream& self = of(png);
        png_uint_32 width = 0;
        png_uint_32 height = 0;
        int depth = 0;
        int colour = 0;
        png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
        if (width == 0 || height == 0 || width > static_cast<png_uint_32>(self.maxSide_) ||
            height > static_cast<png_uint_32>(self.maxSide_)) {
            png_error(png, "unusable picture size");
        }
        if (depth == 16) png_set_strip_16(png);
        if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
        if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        const bool transparencyChunk = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        if (transparencyChunk) png_set_tRNS_to_alpha(png);
        if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
        const bool hasAlpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || transparencyChunk;
        // ARGB8888 is one 32-bit word a pixel: bytes B, G, R, A in memory on a little-endian
        // machine, A, R, G, B on a big-endian one.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        png_set_bgr(png);
        if (!hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
        png_set_swap_alpha(png);
        if (!hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
#endif
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "unexpected row layout");
        self.surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
        if (!self.surface_) png_error(png, "no memory for the picture");
    }

    static void row(png_structp png, png_bytep newRow, png_uint_32 rowNumber, int) {
        PngStream& self = of(png);
        if (!newRow || !self.surface_ || rowNumber >= static_cast<png_uint_32>(self.surface_->h)) return;
        auto* at = static_cast<png_bytep>(self.surface_->pixels) + static_cast<std::ptrdiff_t>(rowNumber) * self.surface_->pitch;
        // Interlaced pictures come in seven passes; each adds its pixels to the row so far.
        png_progressive_combine_row(png, at, newRow);
    }

    static void end(png_structp png, png_infop) { of(png).finished_ = true; }

    // The only frame that setjmp guards: nothing in it needs unwinding.
    static bool process(png_structp png, png_infop info, png_bytep data, png_size_t size) {
        if (setjmp(png_jmpbuf(png))) return false;
        png_process_data(png, info, data, size);
        return true;
    }
};

PngStream::PngStream(int maxSide) : maxSide_(maxSide) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Callbacks::error, &Callbacks::warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_read_struct(&png, nullptr, nullptr);
        error_ = "no memory for a PNG reader";
        return;
    }
    png_set_progressive_read_fn(png, this, &Callbacks::info, &Callbacks::row, &Callbacks::end);
    png_ = png;
    info_ = info;
}

PngStream::~PngStream() {
    destroyReader();
    if (surface_) SDL_FreeSurface(surface_);
}

void PngStream::destroyReader() {
    if (!png_) return;
    auto png = static_cast<png_structp>(png_);
    auto info = static_cast<png_infop>(info_);
    png_destroy_read_struct(&png, &info, nullptr);
    png_ = nullptr;
    info_ = nullptr;
}

void PngStream::fail(const char* why) {
    error_ = why;
    destroyReader();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool PngStream::feed(const unsigned char* bytes, std::size_t size) {
    if (failed()) return false;
    if (finished_ || size == 0) return true;
    // libpng takes a non-const pointer but only reads through it.
    if (!Callbacks::process(static_cast<png_structp>(png_), static_cast<png_infop>(info_), const_cast<png_bytep>(bytes), size)) {
        fail(libpngError_[0] ? libpngError_ : "libpng gave up");
        return false;
    }
    if (finished_) destroyReader();
    return true;
}

SDL_Surface* PngStream::takeSurface() {
    if (!finished_) return nullptr;
    SDL_Surface* surface = surface_;
    surface_ = nullptr;
    return surface;
}

}  // namespace sdl
