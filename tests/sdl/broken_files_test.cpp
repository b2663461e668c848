// Missing and broken files: a missing, truncated, empty or non-picture file gives an empty
// sprite (and an empty progress display) that draws nothing; a broken font falls back to the
// default font. None of it may crash or stop the frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sdl/sdl_font_renderer.h"
#include "sdl/sdl_image_source.h"
#include "sdl_test_support.h"

namespace {

using engine::Vec2;
using sdltest::colorNear;
using namespace testscene;

// Each test launches its own BrokenFilesApp, which first writes the damaged files into the shared
// pictures folder and then builds one scene from them. The folder is also the run's asset root, so
// the engine finds these files by bare name like the good pictures. After a few frames the tests
// read node state through the app's pointers and sample drawn pixels at the nodes' positions.
void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(sdltest::picturesFolder() + "/" + name, std::ios::binary);
    out << bytes;
}

// Binary mode keeps the PNG bytes exact. A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& name) {
    std::ifstream in(sdltest::picturesFolder() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct BrokenPicture {
    const char* name;
    Vec2 at;
};

// The app and the first test both walk this list, so its order ties sprites[i] to case i. The
// points lie 250 apart, so each pixel checked belongs to one case.
const std::vector<BrokenPicture>& brokenPictures() {
    static const std::vector<BrokenPicture> cases = {
        {"no_such_picture.png", Vec2(200, 600)},
        {"broken_truncated.png", Vec2(450, 600)},  // a valid header and half the pixels
        {"broken_empty.png", Vec2(700, 600)},
        {"broken_not_a_picture.png", Vec2(950, 600)},
        {"broken_chunk_past_the_end.png", Vec2(1200, 600)},  // libpng would read on for ever
    };
    return cases;
}

// A background and, on it, sprites and a bar made from the broken pictures, and labels in a
// missing and in a broken font.
class BrokenFilesApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        // The files must be on disk before the create calls below ask for them. Cutting an intact
        // picture at half its bytes keeps its start valid, so loading fails only part way through.
        const std::string red = readFile("ts_red.png");
        writeFile("broken_truncated.png", red.substr(0, red.size() / 2));
        writeFile("broken_empty.png", "");
        writeFile("broken_not_a_picture.png", "this is text, not a PNG\n");
        // A 4 x 3 header, then a transparency chunk that claims 99 bytes where 16 are left.
        writeFile("broken_chunk_past_the_end.png",
                  std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x03\x08\x06\0\0\0\xb4\xf4\xae"
                              "\xc6\0\0\x63xtRNS\xe0\xf0\x1f\x19\x30\x10\x14\0\0\x48\xfc\x20\xe9\x14\x79\xed\x5a"
                              "\0\0\0\0IEND\xae\x42\x60\x82",
                              70));
        // This file exists and can be opened but holds no font data, unlike no_such_font.ttf,
        // which is not there at all.
        writeFile("broken_font.ttf", std::string(4096, 'x'));

        engine::Runner* runner = engine::Runner::instance();
        runner->setView(runner->createView("broken files"));
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* background = engine::Sprite::create("ts_background.png");
        background->setPosition(683, 384);
        scene->addChild(background);
        for (const BrokenPicture& c : brokenPictures()) {
            // The result is used without a null check, so a picture that fails to load must still
            // yield a sprite object.
            engine::Sprite* sprite = engine::Sprite::create(c.name);
            sprite->setPosition(c.at);
            scene->addChild(sprite);
            sprites.push_back(sprite);
        }
        bar = engine::ProgressBar::create("broken_truncated.png");
        bar->setPercentage(50);
        bar->setPosition(683, 250);
        scene->addChild(bar);
        for (const char* font : {"no_such_font.ttf", "broken_font.ttf"}) {
            engine::Label* label = engine::Label::createWithTTF("Hello", font, 40);
            // The first letter picks the row: no_such_font.ttf goes to y 450 and broken_font.ttf
            // to 380, which keeps the two 40 point labels apart.
            label->setPosition(683, font[0] == 'n' ? 450.0f : 380.0f);
            scene->addChild(label);
            labels.push_back(label);
        }
        runner->runWithScene(scene);
        return true;
    }
    // Plain pointers to nodes in the running scene; the app neither retains nor deletes them.
    std::vector<engine::Sprite*> sprites;
    std::vector<engine::Label*> labels;
    engine::ProgressBar* bar = nullptr;
};

TEST(BrokenFiles, BrokenOrMissingPicturesGiveEmptySpritesThatDrawNothing) {
    sdltest::OffscreenRun<BrokenFilesApp> run;
    ASSERT_TRUE(run.started) << run.loop->error();
    run.frames(3);
    // An assertion, since the loop below indexes sprites by case number.
    ASSERT_EQ(run.app.sprites.size(), brokenPictures().size());
    for (std::size_t i = 0; i < brokenPictures().size(); ++i) {
        const BrokenPicture& c = brokenPictures()[i];
        engine::Sprite* sprite = run.app.sprites[i];
        EXPECT_EQ(sprite->texture(), nullptr) << c.name;
        EXPECT_EQ(sprite->contentSize(), engine::Size(0, 0)) << c.name;
        // The background sprite lies under the point, so its colour coming through shows that
        // neither picture nor placeholder was drawn there.
        EXPECT_TRUE(colorNear(run.at(c.at), kBackgroundColor)) << c.name;
    }
    EXPECT_EQ(run.app.bar->contentSize(), engine::Size(0, 0));
    EXPECT_TRUE(colorNear(run.at(Vec2(683, 250)), kBackgroundColor));
}

TEST(BrokenFiles, MissingOrBrokenFontFallsBackToTheDefaultFont) {
    sdltest::OffscreenRun<BrokenFilesApp> run;
    ASSERT_TRUE(run.started) << run.loop->error();
    // With no fallback font on the machine there is nothing to fall back to, so the test is
    // skipped, not failed.
    if (run.loop->fonts().fallbackFontPath().empty()) GTEST_SKIP() << "DejaVuSans.ttf is not installed (fonts-dejavu-core)";
    run.frames(2);
    for (engine::Label* label : run.app.labels) {
        const engine::Rect box = label->boundingBox();
        EXPECT_GT(box.size.width, 60.0f) << label->fontFileName();
        int glyph = 0;
        for (float x = box.minX(); x < box.maxX(); x += 1) {
            for (float y = box.minY(); y < box.maxY(); y += 1) {
                const engine::Color4B c = run.at(Vec2(x, y));
                // The condition adds 1 for a pixel bright in all three channels, which counts
                // white text and leaves out the background.
                glyph += c.r > 200 && c.g > 200 && c.b > 200;
            }
        }
        EXPECT_GT(glyph, 100) << label->fontFileName() << " is drawn in the default font";
    }
}

// A header that asks for more pixels than any picture of the game could have (a damaged file
// of the pack, or a fuzzer's) is refused from its header, before a decoder allocates for it:
// a 5000 x 5000 PNG is 95 MiB of pixels, an 8000 x 8000 JPEG 244 MiB.
TEST(BrokenFiles, APictureWhoseHeaderAsksForTooManyPixelsIsRefusedBeforeItIsDecoded) {
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x13\x88\0\0\x13\x88\x08\x06\0\0\0", 29) +
                            std::string("\0\0\0\0", 4) + std::string("\0\0\0\0IDAT\0\0\0\0\0\0\0\0IEND\xae\x42\x60\x82", 24);
    // Start of image, then a baseline frame header: 8 bits, 8000 rows of 8000, three components.
    const std::string jpeg("\xff\xd8\xff\xc0\0\x11\x08\x1f\x40\x1f\x40\x03\x01\x22\0\x02\x11\x01\x03\x11\x01"
                           "\xff\xd9", 23);
    writeFile("broken_too_many_pixels.png", png);
    writeFile("broken_too_many_pixels.jpg", jpeg);
    sdl::SdlImageSource images;
    for (const char* name : {"broken_too_many_pixels.png", "broken_too_many_pixels.jpg"}) {
        SCOPED_TRACE(name);
        int width = 0;
        int height = 0;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(images.readImageSize(sdltest::picturesFolder() + "/" + name, width, height));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("has an unusable size"), std::string::npos) << log;
    }
}

}  // namespace
