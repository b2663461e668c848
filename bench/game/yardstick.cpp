// Yardstick (see yardstick.h).
#include "yardstick.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame_figures.h"
#include "raw_sdl_frame.h"
#include "sdl/sdl_render_device.h"

namespace bench {

namespace {

// Waits until what was drawn is in the pixels: reading one back makes any renderer finish.
void finish(SDL_Renderer* renderer) {
    // The flush sends SDL's queued calls on; the read then has to wait for their result. The last
    // argument, 4, is the row length in bytes of a single ARGB pixel.
    SDL_RenderFlush(renderer);
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

// Stays 0 when SDL cannot tell the size, which saveFrame takes as nothing to write.
int outputWidth(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

// Rows are packed without padding (w * 4 bytes each), so the width alone is enough to find a
// pixel. An empty vector means that the output had no size or the read failed.
std::vector<std::uint32_t> readFrame(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (pixels.empty() || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
        pixels.clear();
    }
    return pixels;
}

// Writes a frame as a BMP (SDL's own writer: no picture library needed).
void saveFrame(const std::vector<std::uint32_t>& pixels, int width, const std::string& path) {
    if (pixels.empty() || width <= 0) return;
    const int height = static_cast<int>(pixels.size() / static_cast<std::size_t>(width));
    // The surface borrows the vector's memory instead of copying it, so the pixels must outlive
    // it; freeing the surface leaves them alone. The const_cast is needed for SDL's signature, and
    // saving only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
}

}  // namespace

// Draws each version once untimed to compare the pictures, then times both in alternating turns.
YardstickResult measureYardstick(const engine::DrawList& list, sdl::SdlRenderDevice& device, SDL_Renderer* renderer,
                                 int turns) {
    YardstickResult result;
    device.drawFrame(list);
    finish(renderer);
    result.engineOwnQuads = device.stats().softwareQuads;
    // Has to be read before raw.draw(), which clears the same target.
    const std::vector<std::uint32_t> engineFrame = readFrame(renderer);
    // Built after drawFrame, since it looks up the textures the device holds, and outside the
    // timed loop, so that splitting the list costs the raw side nothing.
    const RawSdlFrame raw(list, device, renderer);
    result.rawCopies = raw.copies();
    result.rawTurned = raw.turnedCopies();
    result.rawTriangles = raw.geometryTriangles();
    raw.draw();
    finish(renderer);
    const std::vector<std::uint32_t> rawFrame = readFrame(renderer);
    result.difference = compareFrames(engineFrame, rawFrame, outputWidth(renderer));
    // To see where two frames disagree: NESTSWEEP_YARDSTICK_DUMP=DIR keeps both of each moment
    // that does not match.
    if (const char* dump = std::getenv("NESTSWEEP_YARDSTICK_DUMP"); dump && !result.difference.matches()) {
        // Counts across calls, and only the moments that were dumped: moment2 is the second
        // mismatch of the process, not the second row of the table.
        static int dumped = 0;
        const std::string stem = std::string(dump) + "/moment" + std::to_string(++dumped);
        saveFrame(engineFrame, outputWidth(renderer), stem + "-engine.bmp");
        saveFrame(rawFrame, outputWidth(renderer), stem + "-raw.bmp");
    }

    std::vector<double> engineMs;
    std::vector<double> rawMs;
    // Taking turns lets a slow spell of the machine fall on both sides. finish() stands inside
    // both timings, so each carries the same cost of reading back, and the raw frame is drawn
    // last.
    for (int i = 0; i < turns; ++i) {
        double t0 = now();
        device.drawFrame(list);
        finish(renderer);
        engineMs.push_back((now() - t0) * 1e3);
        t0 = now();
        raw.draw();
        finish(renderer);
        rawMs.push_back((now() - t0) * 1e3);
    }
    // The median keeps one interrupted turn from shifting the result.
    result.engineMs = spreadOf(engineMs).p50;
    result.rawMs = spreadOf(rawMs).p50;
    return result;
}

void printMoments(const std::vector<Moment>& moments, const char* renderer, const char* prefix) {
    std::printf("\nyardstick (%s): the same frame drawn by the engine and by plain SDL calls (medians; pixels "
                "compared: a pixel agrees when the other frame has one within %d levels a channel at its place or "
                "one pixel away; a frame matches with at most %.2f %% of its pixels disagreeing)\n",
                renderer, kChannelTolerance, kDisagreeingShareTolerance * 100);
    std::printf("| place | frame | vertices | engine (ms) | raw SDL (ms) | engine / raw | engine's own quads | raw copies "
                "(turned) | raw triangles | pixels differing | of them disagreeing | largest difference |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    double engineSum = 0;
    double rawSum = 0;
    double worst = 0;
    // Starts false for an empty list, so that a run which measured nothing does not report a
    // match.
    bool allMatch = !moments.empty();
    double worstShare = 0;
    for (const Moment& m : moments) {
        const YardstickResult& r = m.result;
        // A raw time of zero gives ratio 0 instead of a division by zero, and so cannot become the
        // worst moment.
        const double ratio = r.rawMs > 0 ? r.engineMs / r.rawMs : 0;
        // Share of pixels that differ at all, in percent; the column after it shows the stricter
        // share(), which decides nothing here but feeds worstShare.
        const double differing = r.difference.pixels ? 100.0 * static_cast<double>(r.difference.differing) /
                                                           static_cast<double>(r.difference.pixels)
                                                     : 0.0;
        std::printf("| %s | %ld | %zu | %.2f | %.2f | %.2f | %zu | %zu (%zu) | %zu | %.3f %% | %.4f %% | %d |\n",
                    m.place.c_str(), m.frame, m.vertices, r.engineMs, r.rawMs, ratio, r.engineOwnQuads, r.rawCopies,
                    r.rawTurned, r.rawTriangles, differing, r.difference.share() * 100, r.difference.largest);
        engineSum += r.engineMs;
        rawSum += r.rawMs;
        worst = std::max(worst, ratio);
        worstShare = std::max(worstShare, r.difference.share());
        allMatch = allMatch && r.difference.matches();
    }
    // Dividing the sums weights each moment by its time: 10 ms against 5 and 1 ms against 1 give
    // 11 / 6 = 1.83, where the mean of the two ratios would be 1.5.
    const double ratio = rawSum > 0 ? engineSum / rawSum : 0;
    std::printf("over %zu moments: engine %.1f ms, raw SDL %.1f ms in all: ratio %.3f (worst moment %.2f); most "
                "pixels disagreeing in one moment: %.3f %%; every moment matches: %s\n",
                moments.size(), engineSum, rawSum, ratio, worst, worstShare * 100, allMatch ? "yes" : "NO");
    // The name is put together from prefix and renderer: an empty prefix with "software" gives
    // raw_sdl_ratio_software. A reader looks figures up by these names, so changing one here means
    // changing it there.
    std::printf("FIGURE %sraw_sdl_ratio_%s %.3f\n", prefix, renderer, ratio);
    std::printf("FIGURE %sraw_sdl_worst_moment_%s %.3f\n", prefix, renderer, worst);
    std::printf("FIGURE %spixels_match_%s %s\n", prefix, renderer, allMatch ? "true" : "false");
    // Printed as a fraction, unlike the percentages above: 0.5 % appears as 0.00500.
    std::printf("FIGURE %spixels_disagreeing_worst_share_%s %.5f\n", prefix, renderer, worstShare);
}

}  // namespace bench
