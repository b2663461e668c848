// Music as the mixer plays it: the app in an off-screen run with SDL_mixer on SDL's dummy sound
// driver, which pulls every sample through the mixer as a sound card would. The app's music at
// start, and the start-up loading screen's own when none plays, must be files the mixer decoded
// and plays, their samples reaching the device (heard after the mixer's last stage): the name
// asked for is not enough, it is set before the file is even looked up.
#include <gtest/gtest.h>

#if __has_include("sdl/desktop_loop.h") && __has_include(<SDL_mixer.h>)

#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "AppRun.h"
#include "OffscreenApp.h"
#include "screens/Loding_Screen_funGame.h"

namespace {

// What reaches the sound device, told by the mixer's post-mix hook on its own thread.
class MixerEar {
public:
    explicit MixerEar() { Mix_SetPostMix(&MixerEar::listen, this); }
    ~MixerEar() { Mix_SetPostMix(nullptr, nullptr); }
    MixerEar(const MixerEar&) = delete;
    MixerEar& operator=(const MixerEar&) = delete;

    /// Forgets what was heard, once a silent buffer has gone by (the one being mixed may still
    /// hold what played before); whether one did within `seconds`.
    bool forgetAfterSilence(double seconds) {
        std::unique_lock<std::mutex> lock(mutex_);
        const int silent = silentBuffers_;
        const bool quiet = changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                                             [&] { return silentBuffers_ > silent; });
        heard_ = false;
        return quiet;
    }
    /// Whether a buffer with sound in it reaches the device within `seconds` (the dummy driver
    /// asks for one every few hundredths of a second).
    bool hearsSoundWithin(double seconds) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return heard_; });
    }

private:
    static void listen(void* self, Uint8* stream, int length) {
        auto* ear = static_cast<MixerEar*>(self);
        bool sound = false;
        for (int i = 0; i < length && !sound; ++i) sound = stream[i] != 0;  // signed samples: silence is 0
        {
            std::lock_guard<std::mutex> lock(ear->mutex_);
            if (sound) {
                ear->heard_ = true;
            } else {
                ++ear->silentBuffers_;
            }
        }
        ear->changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool heard_ = false;
    int silentBuffers_ = 0;
};

TEST(MixedMusic, TheAppsMusicAndTheLoadingScreensOwnAreDecodedAndReachTheDevice) {
    TemporaryFolder settings;
    OffscreenApp app(settings.path());
    ASSERT_TRUE(app.started());
    app.advance(0.1);  // the sound device opens after the first frame
    ASSERT_TRUE(app.audio().isOpen()) << "no mixer, not even on the dummy driver";
    MixerEar ear;

    // The app's music, started by the delegate.
    EXPECT_TRUE(app.audio().isMusicPlaying()) << "cleaninggamebgmusic.mp3 is not playing in the mixer";
    EXPECT_TRUE(ear.hearsSoundWithin(10.0)) << "no sample of the app's music reached the device";

    // With none playing, the start-up loading screen starts its own.
    app.runner().audio().stopBackgroundMusic();
    ASSERT_FALSE(app.audio().isMusicPlaying());
    ASSERT_TRUE(ear.forgetAfterSilence(10.0)) << "the mixer goes on sounding with no music";
    app.runner().replaceScene(Loding_Screen_funGame::createScene());
    app.advance(0.1);
    ASSERT_NE(app.find<Loding_Screen_funGame>(), nullptr);
    EXPECT_TRUE(app.audio().isMusicPlaying()) << "BGMusic1.mp3 is not playing in the mixer";
    EXPECT_TRUE(ear.hearsSoundWithin(10.0)) << "no sample of the loading screen's music reached the device";
}

}  // namespace

#endif  // SDL backend with SDL_mixer
