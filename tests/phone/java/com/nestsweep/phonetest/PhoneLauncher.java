// PhoneLauncher: the game's library run as the phone runs it, in this JVM. It does what the
// app's activity does when it is created (the activity stand-in loads the library with
// System.loadLibrary, in the app's own class loader, and calls the start hook), then what SDL's
// activity does (starts SDL_main on a thread of its own, "SDLThread"). The Java stand-ins of the
// activity and of the ad SDK record every call the game makes and answer its queries; the SDK
// stand-in sends the rewarded-ad callbacks from a thread of its own. When SDL_main returns it
// prints the calls, one a line ("java: bannerAdTop"), and exits with SDL_main's status.
//
//   java -Djava.library.path=DIR -cp HARNESS:LAUNCHER com.nestsweep.phonetest.PhoneLauncher
//        APP_CLASSES GLUE_LIBRARY GAME_LIBRARY [--answer METHOD=TEXT]...
//        [--reward CALLBACKS[@TRIGGER]] [--storm THREADS] -- SDL_MAIN_ARGUMENTS...
// --answer: what a query of the ad SDK answers ("isLoadinterstitialAd=YES").
// --reward: what the SDK sends when a rewarded video is asked for ("loaded,earned"), at once or
//           when the game next calls TRIGGER.
// --storm:  THREADS Java threads send the three callbacks over and over while the game runs.
package com.nestsweep.phonetest;

import com.nestsweep.jvmtest.CallLog;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicLong;

public final class PhoneLauncher {
    private PhoneLauncher() {}

    public static void main(String[] args) throws Exception {
        if (args.length < 4) {
            System.err.println("usage: PhoneLauncher APP_CLASSES GLUE_LIBRARY GAME_LIBRARY [options] -- ARGS...");
            System.exit(2);
        }
        final String appClasses = args[0];
        final String glue = args[1];
        final String game = args[2];
        int stormThreads = 0;
        int i = 3;
        for (; i < args.length && !args[i].equals("--"); ++i) {
            if (args[i].equals("--answer") && i + 1 < args.length) {
                String[] pair = args[++i].split("=", 2);
                CallLog.setAnswer(pair[0], pair.length > 1 ? pair[1] : null);
            } else if (args[i].equals("--reward") && i + 1 < args.length) {
                String[] plan = args[++i].split("@", 2);
                CallLog.setRewardPlan(plan[0], plan.length > 1 ? plan[1] : "");
            } else if (args[i].equals("--storm") && i + 1 < args.length) {
                stormThreads = Integer.parseInt(args[++i]);
            } else {
                System.err.println("PhoneLauncher: unknown option " + args[i]);
                System.exit(2);
            }
        }
        final String[] mainArguments = i < args.length ? Arrays.copyOfRange(args, i + 1, args.length) : new String[0];

        // The activity is created: the library is loaded (JNI_OnLoad runs) and started.
        CallLog.createApp(appClasses, "nestsweep");
        SdlGlue.load(glue);

        final AtomicBoolean running = new AtomicBoolean(true);
        final AtomicLong stormCalls = new AtomicLong();
        List<Thread> storm = new ArrayList<>();
        for (int t = 0; t < stormThreads; ++t) {
            final String[] order = {"loaded", "failed", "earned"};
            final int first = t;
            Thread thread = new Thread(() -> {
                int n = first;
                while (running.get()) {
                    callback(order[n++ % order.length]);
                    stormCalls.incrementAndGet();
                    // Bursts of eight, a millisecond apart: far more than any SDK sends, and the
                    // game's own thread still gets the machine.
                    if (n % 8 == 0) pause();
                }
            }, "ad-sdk-storm-" + t);
            thread.setDaemon(true);
            storm.add(thread);
        }
        for (Thread thread : storm) thread.start();

        // SDL's activity: SDL_main on a thread of its own.
        final AtomicInteger status = new AtomicInteger(1);
        Thread sdl = new Thread(() -> {
            List<String> argv = new ArrayList<>();
            argv.add("app_process");
            argv.addAll(Arrays.asList(mainArguments));
            status.set(SdlGlue.runMain(game, "SDL_main", argv.toArray(new String[0])));
        }, "SDLThread");
        sdl.start();
        sdl.join();

        running.set(false);
        for (Thread thread : storm) thread.join();
        if (stormThreads > 0) System.out.println("storm: " + stormCalls.get() + " callbacks from " + stormThreads + " threads");
        for (String call : CallLog.takeCalls().split("\n")) {
            if (!call.isEmpty()) System.out.println("java: " + call);
        }
        System.out.println("SDL_main returned " + status.get());
        System.out.flush();
        System.exit(status.get());
    }

    private static void pause() {
        try {
            Thread.sleep(1);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static void callback(String name) {
        try {
            Class.forName("com.sdk.adharbor.AdHarborRewardedAdmob", true, CallLog.appLoader())
                    .getMethod("callInOrder", String.class)
                    .invoke(null, name);
        } catch (ReflectiveOperationException e) {
            throw new IllegalStateException(e);
        }
    }
}
