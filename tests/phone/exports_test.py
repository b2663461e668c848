#!/usr/bin/env python3
"""The phone's library shows exactly what the JVM and SDL's glue look up in it, nothing else.

    exports_test.py LIBRARY [NM]

Lists the library's defined dynamic symbols (nm -D --defined-only) and compares them with the
six names: JNI_OnLoad, SDL_main, the start hook and the three rewarded-ad callbacks.
"""
import subprocess
import sys

EXPECTED = {
    "JNI_OnLoad",
    "SDL_main",
    "Java_com_nestsweep_app_NestSweepActivity_nativeStartApp",
    "Java_com_sdk_adharbor_AdHarborRewardedAdmob_AdHarborOnRewardADLoaded",
    "Java_com_sdk_adharbor_AdHarborRewardedAdmob_AdHarborOnRewardAdFailedToLoad",
    "Java_com_sdk_adharbor_AdHarborRewardedAdmob_AdHarborOnUserEarnedReward",
}


def main():
    library = sys.argv[1]
    nm = sys.argv[2] if len(sys.argv) > 2 else "nm"
    listing = subprocess.run([nm, "-D", "--defined-only", library], capture_output=True, text=True, check=True).stdout
    names = {line.split()[-1] for line in listing.splitlines() if line.strip()}
    missing, extra = EXPECTED - names, names - EXPECTED
    print(listing, end="")
    if missing or extra:
        print(f"FAILED: missing {sorted(missing)}, not meant to be shown {sorted(extra)}", file=sys.stderr)
        return 1
    print(f"passed: the {len(EXPECTED)} symbols the phone looks up, and nothing else")
    return 0


if __name__ == "__main__":
    sys.exit(main())
