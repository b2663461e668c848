// CallLog: the JVM test's side of the Java stand-ins. On the JVM's class path; the stand-ins
// of the app's classes live in a class loader of their own (as an app's classes do on the
// phone) and report here: each call they receive, with its arguments and thread. The test
// scripts their answers and exceptions here too.
package com.nestsweep.jvmtest;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

public final class CallLog {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();
    private static String lastThread = "";
    private static ClassLoader appLoader;
    // The SDK's answer to a rewarded video: the callbacks it sends from a thread of its own
    // ("loaded,earned"), once the game next calls `rewardTrigger` ("" = at once).
    private static String rewardCallbacks = "";
    private static String rewardTrigger = "";
    private static boolean rewardArmed = false;

    private CallLog() {}

    /** Notes a call ("showIconAd 1 2 3 4") and the thread it came on; throws if scripted to. */
    public static void record(String method, int... args) {
        boolean fireReward = false;
        synchronized (CallLog.class) {
            recordLocked(method, args);
            if (rewardArmed && method.equals(rewardTrigger)) {
                rewardArmed = false;
                fireReward = true;
            }
        }
        if (fireReward) fireRewardCallbacksLater(rewardCallbacks);
    }

    private static void recordLocked(String method, int... args) {
        StringBuilder call = new StringBuilder(method);
        for (int arg : args) {
            call.append(' ').append(arg);
        }
        calls.add(call.toString());
        Thread thread = Thread.currentThread();
        lastThread = thread.getName() + (thread.isDaemon() ? " daemon" : " not-daemon");
        if (throwing.contains(method)) {
            throw new IllegalStateException("scripted failure of " + method);
        }
    }

    /** The calls since the last take, one a line, and forgets them. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** "name daemon" or "name not-daemon" of the thread of the last call. */
    public static synchronized String lastThread() {
        return lastThread;
    }

    /** What the query `method` answers from now on (null: it returns null). */
    public static synchronized void setAnswer(String method, String answer) {
        answers.put(method, answer);
    }

    public static synchronized String answer(String method) {
        return answers.get(method);
    }

    /** Whether `method` throws from now on (after recording its call). */
    public static synchronized void setThrowing(String method, boolean fails) {
        if (fails) {
            throwing.add(method);
        } else {
            throwing.remove(method);
        }
    }

    /**
     * Loads the app stand-ins from `classesDir` in a class loader of their own and has one of
     * them load the native library, as the app does: JNI_OnLoad then runs with that loader.
     */
    public static void loadApp(String classesDir, String libraryPath) throws Exception {
        URL[] path = {new File(classesDir).toURI().toURL()};
        appLoader = new URLClassLoader(path, CallLog.class.getClassLoader());
        Class.forName("com.nestsweep.app.NativeLibraryLoader", true, appLoader)
                .getMethod("load", String.class)
                .invoke(null, libraryPath);
    }

    /** Has the SDK stand-in call the named native callbacks from a Java thread; waits for it. */
    public static void fireRewardCallbacks(String names) throws Exception {
        Class.forName("com.sdk.adharbor.AdHarborRewardedAdmob", true, appLoader)
                .getMethod("fireFromJavaThread", String.class)
                .invoke(null, names);
    }

    /**
     * How the SDK answers a rewarded video from now on: `callbacks` ("loaded,earned"; "" = it
     * sends nothing) from a thread of its own, when the game next calls `trigger` ("" = at once).
     */
    public static synchronized void setRewardPlan(String callbacks, String trigger) {
        rewardCallbacks = callbacks;
        rewardTrigger = trigger;
        rewardArmed = false;
    }

    /** The SDK stand-in was asked for a rewarded video. */
    public static void armRewardedVideo() {
        String fireNow = null;
        synchronized (CallLog.class) {
            if (rewardCallbacks.isEmpty()) return;
            if (rewardTrigger.isEmpty()) {
                fireNow = rewardCallbacks;
            } else {
                rewardArmed = true;
            }
        }
        if (fireNow != null) fireRewardCallbacksLater(fireNow);
    }

    /** The app's class loader (after loadApp or createApp). */
    public static ClassLoader appLoader() {
        return appLoader;
    }

    /**
     * Loads the app stand-ins from `classesDir` in a class loader of their own and has the
     * activity stand-in do what the app's activity does when it is created: System.loadLibrary
     * of the game's library, then its start hook.
     */
    public static void createApp(String classesDir, String libraryName) throws Exception {
        URL[] path = {new File(classesDir).toURI().toURL()};
        appLoader = new URLClassLoader(path, CallLog.class.getClassLoader());
        Class.forName("com.nestsweep.app.NestSweepActivity", true, appLoader)
                .getMethod("createApp", String.class)
                .invoke(null, libraryName);
    }

    // The SDK's thread: does not wait for it (the game's frames go on meanwhile).
    private static void fireRewardCallbacksLater(String names) {
        Thread sdk = new Thread(() -> {
            try {
                Class.forName("com.sdk.adharbor.AdHarborRewardedAdmob", true, appLoader)
                        .getMethod("callInOrder", String.class)
                        .invoke(null, names);
                System.out.println("sdk: sent " + names);
            } catch (ReflectiveOperationException e) {
                throw new IllegalStateException(e);
            }
        }, "ad-sdk-rewarded-video");
        sdk.setDaemon(true);
        sdk.start();
    }
}
