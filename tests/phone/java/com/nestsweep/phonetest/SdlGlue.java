// SdlGlue: what SDL's phone glue does to start a game, done by a small test library
// (glue/sdl_glue.cpp) because SDL's own glue needs the phone: open the game's library by its
// path, look up its entry by name and call it with the arguments, on the calling thread.
package com.nestsweep.phonetest;

final class SdlGlue {
    private SdlGlue() {}

    /** Loads the glue itself. */
    static void load(String gluePath) {
        System.load(gluePath);
    }

    /** Calls `function` (int function(int, char**)) of the library at `libraryPath`; its result. */
    static native int runMain(String libraryPath, String function, String[] arguments);
}
