#!/usr/bin/python3
"""The completeness check proven on small fixture sources: a fixture that names
only present files passes, one that names a missing file, a missing font or an
unmatched pattern fails and lists exactly those names."""
import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import check_pack  # noqa: E402

PACK_FILES = ["BathRoomView_Bg.png", "BR_WallDirt_ (1).png", "BR_WallDirt_ (2).png",
              "Sounds/TrashSound.mp3", "Sounds/DressupSound.mp3", "bigSparkles.plist", "arial.ttf"]


class CheckPackTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        for rel in PACK_FILES:
            path = os.path.join(self.tmp.name, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            open(path, "wb").close()

    def tearDown(self):
        self.tmp.cleanup()

    def run_check(self, fixture):
        out = io.StringIO()
        with redirect_stdout(out):
            rc = check_pack.main(["--pack", self.tmp.name, "--sources", os.path.join(HERE, "fixtures", fixture),
                                  "--verbose"])
        return rc, out.getvalue()

    def test_present_names_pass(self):
        rc, out = self.run_check("present")
        self.assertEqual(rc, 0, out)
        self.assertIn("pattern 'BR_WallDirt_ (%d).png': 2 file(s)", out)
        self.assertNotIn("NotLoaded.png", out)        # names in comments are not loads
        self.assertIn("names 6 file(s); 6 passed, 0 failed", out)

    def test_missing_name_and_unmatched_pattern_fail(self):
        rc, out = self.run_check("missing")
        self.assertEqual(rc, 1, out)
        missing = [l for l in out.splitlines() if "MISSING" in l]
        self.assertEqual(len(missing), 3, out)
        self.assertTrue(any("NoSuchPicture.png" in l for l in missing))
        self.assertTrue(any("SFSpeedwaystarBold.ttf" in l for l in missing))
        self.assertTrue(any("NoSuchFrame_%02d.png (pattern" in l for l in missing))

    def test_pattern_expansion(self):
        rx = check_pack.pattern_regex("LS_Lvl_%d_%d.png")
        self.assertTrue(rx.match("LS_Lvl_3_2.png"))
        self.assertFalse(rx.match("LS_Lvl_3_x.png"))
        self.assertTrue(check_pack.pattern_regex("dressup_%s.png").match("dressup_a b.png"))


if __name__ == "__main__":
    unittest.main()
