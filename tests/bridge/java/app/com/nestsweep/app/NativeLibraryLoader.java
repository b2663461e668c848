// Loads the game's native library from the app's class loader, as the app's activity does.
package com.nestsweep.app;

public final class NativeLibraryLoader {
    private NativeLibraryLoader() {}

    public static void load(String path) {
        System.load(path);
    }
}
