#!/usr/bin/env python3
"""The app project for the phone (android/) and the game's native side name the same Java.

The activity class extends SDL's activity, which needs the phone's SDK, so it cannot be compiled
here: its source is read instead. It must be the class the native side calls (the build's
activity class setting), declare the start hook the library exports, offer the two static
methods AdSponsor calls with the signatures it calls them by, and load the game's library
(the phone library's file name) last; the manifest must start that class.

    android_sources_test.py REPOSITORY
"""
import re
import sys

# What the native side calls on the activity: AdSponsor's method names with their signature.
ACTIVITY_CALLS = {"Review_Popup": "()V", "AppOpenMethod": "()V"}


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def java_signature(parameters, result):
    types = {"": "", "int": "I", "String": "Ljava/lang/String;"}
    params = "".join(types[p.split()[0]] for p in parameters.split(",")) if parameters.strip() else ""
    return f"({params}){'V' if result == 'void' else types[result]}"


def main():
    top = sys.argv[1]
    failures = []
    cmake = read(f"{top}/game/bridge/CMakeLists.txt")
    activity_class = re.search(r'set\(NESTSWEEP_JAVA_ACTIVITY_CLASS "([^"]+)"', cmake).group(1)
    package, _, class_name = activity_class.rpartition("/")
    source_path = f"{top}/android/app/src/main/java/{activity_class}.java"
    source = read(source_path)

    if f"package {package.replace('/', '.')};" not in source:
        failures.append(f"{source_path} is not in package {package.replace('/', '.')}")
    if not re.search(rf"public class {class_name} extends SDLActivity", source):
        failures.append(f"{class_name} does not extend SDL's activity")

    # The methods the native side calls, with their JNI signatures.
    sponsor = read(f"{top}/game/bridge/AdSponsor.cpp")
    signature = re.search(r'callStaticVoid\(\{bridge::activityClassName\(\), name, "([^"]+)"\}', sponsor)
    called = {name: signature.group(1) if signature else "?"
              for name in re.findall(r'callActivity\("(\w+)"\)', sponsor)}
    if called != ACTIVITY_CALLS:
        failures.append(f"the native side calls {called}, this check knows {ACTIVITY_CALLS}")
    for name, signature in called.items():
        found = re.search(rf"public static (\w+) {name}\(([^)]*)\)", source)
        if not found:
            failures.append(f"{class_name} has no public static {name}")
        elif java_signature(found.group(2), found.group(1)) != signature:
            failures.append(f"{class_name}.{name} is {java_signature(found.group(2), found.group(1))}, "
                            f"the native side calls {signature}")

    # The start hook: declared native here, exported by the library under the JNI name.
    hook = f"Java_{activity_class.replace('_', '_1').replace('/', '_')}_nativeStartApp"
    if not re.search(r"private static native void nativeStartApp\(\);", source):
        failures.append(f"{class_name} does not declare the start hook nativeStartApp()")
    if "nativeStartApp();" not in source.split("super.onCreate(savedInstanceState);", 1)[-1]:
        failures.append(f"{class_name} does not call the start hook after SDL's activity loaded the libraries")
    if hook not in read(f"{top}/game/app/phone/exports.map"):
        failures.append(f"the library does not export {hook}")
    if hook not in read(f"{top}/game/app/phone/PhoneStartHook.cpp"):
        failures.append(f"the start hook is not defined as {hook}")

    # SDL's activity loads the libraries in order and starts SDL_main in the last one.
    libraries = re.search(r"return new String\[\] \{([^}]*)\};", source)
    names = [n.strip().strip('"') for n in libraries.group(1).split(",")] if libraries else []
    output = re.search(r"OUTPUT_NAME (\w+)", read(f"{top}/game/app/phone/CMakeLists.txt")).group(1)
    if not names or names[-1] != output:
        failures.append(f"getLibraries() gives {names}: the game's library ({output}) must come last")
    if names[:1] != ["SDL2"]:
        failures.append(f"getLibraries() gives {names}: SDL2 must come first")

    manifest = read(f"{top}/android/app/src/main/AndroidManifest.xml")
    if f'android:name="{activity_class.replace("/", ".")}"' not in manifest:
        failures.append(f"the manifest does not start {activity_class.replace('/', '.')}")

    for failure in failures:
        print("FAILED:", failure, file=sys.stderr)
    if not failures:
        print(f"passed: {activity_class} in android/ matches the native side")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
