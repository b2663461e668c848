// WebStorage: IDBFS over the settings folder, one save in flight at a time.
#include "web_storage.h"

#include <emscripten.h>

namespace {

// Written by the page's script when loading ends: 0 loading, 1 ready, 2 unavailable.
int storageState = 0;

// clang-format off
EM_JS(void, nestsweep_storage_begin, (const char* folderText, int* statePointer), {
    var folder = UTF8ToString(folderText);
    var store = { folder: folder, ready: false, saving: false, again: false, failed: false, lastStamp: 0, saves: 0 };
    Module['nestsweepStorage'] = store;
    var setState = function (state) { HEAP32[statePointer >> 2] = state; };
    // A person can act on these: the page shows them (web/shell.html; null takes the last one
    // away) and the console keeps them.
    var notice = function (text) {
        if (text) console.error(text);
        if (typeof Module['nestsweepNotice'] === 'function') Module['nestsweepNotice'](text);
    };
    var failed = function (error) {
        if (!store.failed) {
            notice('settings: could not save to the browser storage (' + error + '): the game ' +
                   'keeps its values for this visit and saves again at the next change');
        }
        store.failed = true;
    };
    store.save = function () {
        if (!store.ready) return;
        if (store.saving) { store.again = true; return; }
        store.saving = true;
        // IDBFS calls back once, except when IndexedDB aborts the transaction without an error
        // it passes on (a full disk): then a watchdog ends the save as failed.
        var finished = false;
        var finish = function (error) {
            if (finished) return;
            finished = true;
            clearTimeout(watchdog);
            store.saving = false;
            if (error) {
                failed(error);
            } else {
                if (store.failed) notice(null);  // saved again: the warning no longer holds
                store.failed = false;
                store.saves += 1;
            }
            if (store.again) { store.again = false; store.save(); }
        };
        var watchdog = setTimeout(function () { finish('no answer from IndexedDB'); }, 10000);
        FS.syncfs(false, finish);
    };
    // IDBFS saves a file whose time differs from the stored one: two writes within one
    // millisecond would look alike, so every written file gets a time later than the last.
    store.touch = function (path) {
        var stamp = Math.max(Date.now(), store.lastStamp + 1);
        store.lastStamp = stamp;
        try { FS.utime(path, stamp, stamp); } catch (e) { /* gone again: nothing to save */ }
    };
    document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'hidden' && store.failed) store.save();
    });
    try {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (e) {
        notice('settings: this browser gives the page no lasting storage (' + e + '): progress lasts ' +
               'only for this visit');
        setState(2);
        return;
    }
    FS.syncfs(true, function (error) {
        if (error) {
            // What the browser holds may be more than this visit will have: never save over it.
            notice('settings: the browser storage could not be read (' + error + '): started from ' +
                   'defaults; progress lasts only for this visit and the stored one is left as it is');
            setState(2);
            return;
        }
        store.ready = true;
        setState(1);
    });
});

EM_JS(void, nestsweep_storage_save, (const char* pathText), {
    var store = Module['nestsweepStorage'];
    if (!store) return;
    store.touch(UTF8ToString(pathText));
    store.save();
});
// clang-format on

}  // namespace

namespace sdl {

void beginWebStorage(const std::string& folder) { nestsweep_storage_begin(folder.c_str(), &storageState); }

WebStorageState webStorageState() {
    switch (storageState) {
        case 0: return WebStorageState::Loading;
        case 1: return WebStorageState::Ready;
        default: return WebStorageState::Unavailable;
    }
}

void saveWebStorage(const std::string& filePath) {
    if (webStorageState() == WebStorageState::Ready) nestsweep_storage_save(filePath.c_str());
}

}  // namespace sdl
