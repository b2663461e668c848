#!/usr/bin/python3
"""The fidelity bound and the quantiser on small made-up pictures: what the bound lets
through and what it stops (a banded area that PSNR and pixel errors both pass), and that
the quantiser's palette forms keep it, or that it gives a picture up."""
import io
import os
import sys
import unittest

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "generator"))

import fidelity  # noqa: E402
import quantise  # noqa: E402

SIZE = 128


def flat(rgba=(120, 160, 200, 255)):
    return np.tile(np.array(rgba, np.uint8), (SIZE, SIZE, 1))


def texture(spread=48):
    rng = np.random.default_rng(7)
    picture = flat()
    picture[..., :3] = np.clip(120 + rng.normal(0, spread, (SIZE, SIZE, 3)), 0, 255)
    return picture


def shifted(picture, by, square=32, at=40):
    """The picture with the colour of one square area moved by `by` levels."""
    out = picture.astype(np.int16)
    out[at:at + square, at:at + square, :3] += by
    return np.clip(out, 0, 255).astype(np.uint8)


def one_pixel(picture, by):
    out = picture.astype(np.int16)
    out[10, 10, 0] += by
    return np.clip(out, 0, 255).astype(np.uint8)


def recoloured_transparent():
    picture = flat((90, 40, 40, 0))
    other = picture.copy()
    other[..., :3] = (10, 250, 10)
    return picture, other


def half_transparent(alpha_by):
    picture = flat((200, 200, 200, 128))
    other = picture.copy()
    other[..., 3] = 128 + alpha_by
    return picture, other


def gradient():
    """A soft highlight on a flat fill, antialiased disc edge: what the room art is made of."""
    yy, xx = np.mgrid[0:SIZE, 0:SIZE].astype(np.float32)
    r = np.hypot(xx - 64, yy - 64)
    light = np.clip(1 - r / 60, 0, 1) ** 2
    picture = np.zeros((SIZE, SIZE, 4), np.uint8)
    for c, (lo, hi) in enumerate(((80, 230), (90, 235), (120, 240))):
        picture[..., c] = (lo + (hi - lo) * light).round()
    picture[..., 3] = (np.clip(60.5 - r, 0, 1) * 255).round()
    return picture


class BoundTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            # name, reference, candidate, within the bound
            ("identical", flat(), flat(), True),
            ("an area shifted by 2 (at the edge of what the eye tells apart)", flat(), shifted(flat(), 2), True),
            ("an area shifted by 3: banding", flat(), shifted(flat(), 3), False),
            ("the same shift in a texture hides in its contrast", texture(), shifted(texture(), 3), True),
            ("but no shift above the peak, texture or not", texture(), shifted(texture(), 5), False),
            ("one pixel off by 16", flat(), one_pixel(flat(), 16), True),
            ("one pixel off by 17", flat(), one_pixel(flat(), 17), False),
            ("noise everywhere: every pixel within 16, PSNR too low", flat(),
             np.clip(flat().astype(np.int16) + np.random.default_rng(1).integers(-8, 9, (SIZE, SIZE, 4)),
                     0, 255).astype(np.uint8), False),
            ("the colour of transparent pixels", *recoloured_transparent(), True),
            ("alpha 128 -> 148 shows over black and white", *half_transparent(20), False),
        ]
        for name, reference, candidate, expected in cases:
            with self.subTest(name):
                f = fidelity.measure(reference, candidate)
                self.assertEqual(fidelity.within(f), expected, fidelity.describe(f))

    def test_banding_passes_psnr_and_pixel_errors_but_not_the_area_bound(self):
        f = fidelity.measure(flat(), shifted(flat(), 3))
        self.assertGreaterEqual(f.psnr, fidelity.PSNR_MIN)
        self.assertLessEqual(f.largest, fidelity.LARGEST_MAX)
        self.assertAlmostEqual(f.area, 3.0)

    def test_edge_blocks_average_only_what_lies_inside(self):
        # The last block of a 20 x 20 picture is cut to 12 x 12 pixels: all of them moved by 3
        # is a mean of 3 (not 144 * 3 / 256, as if the block went on past the edge).
        small = np.tile(np.array((50, 50, 50, 255), np.uint8), (20, 20, 1))
        moved = small.copy()
        moved[8:, 8:, :3] += 3
        self.assertAlmostEqual(fidelity.measure(small, moved).area_peak, 3.0)

    def test_opaque_rgb_pictures(self):
        rgb = flat()[..., :3]
        self.assertEqual(fidelity.measure(rgb, rgb).psnr, float("inf"))
        self.assertEqual(fidelity.measure(rgb, one_pixel(flat(), 17)[..., :3]).largest, 17)


class QuantiserTest(unittest.TestCase):
    def decode(self, png):
        return np.asarray(Image.open(io.BytesIO(png)).convert("RGBA"))

    def test_flat_art_gets_a_small_palette_within_the_bound(self):
        picture = gradient()
        form = quantise.palette_form(picture)
        self.assertIsNotNone(form)
        indices, palette, f, _ = form
        self.assertLess(len(palette), 256)
        decoded = self.decode(quantise.palette_png(indices, palette))
        self.assertTrue(np.array_equal(decoded, palette[indices]))     # PLTE and tRNS as meant
        self.assertTrue(fidelity.within(fidelity.measure(picture, decoded)), fidelity.describe(f))

    def test_noise_no_palette_can_keep_stays_as_it_is(self):
        noise = np.random.default_rng(3).integers(0, 256, (64, 64, 4), dtype=np.uint8)
        self.assertIsNone(quantise.palette_form(noise))

    def test_rare_single_pixels_get_their_own_colours(self):
        picture = gradient()
        for i, colour in enumerate(((255, 0, 255, 255), (0, 255, 0, 255), (255, 0, 255, 255))):
            picture[60 + i * 3, 60] = colour          # a few pixels the palette search would average away
        indices, palette, f, _ = quantise.palette_form(picture)
        self.assertLessEqual(f.largest, fidelity.LARGEST_MAX)
        self.assertTrue(np.array_equal(palette[indices][60, 60], (255, 0, 255, 255)))

    def test_outlier_colours_stop_when_the_palette_is_full(self):
        picture = gradient()
        shown = fidelity.shown(picture)
        grey = np.array([[128, 128, 128, 255]], np.uint8)
        full = np.repeat(grey, 256, axis=0)
        zeros = np.zeros(picture.shape[:2], np.uint8)
        _, palette, ok = quantise.add_outlier_colours(shown, picture, zeros, full, fidelity.LARGEST_MAX)
        self.assertFalse(ok)
        self.assertEqual(len(palette), 256)
        indices, palette, ok = quantise.add_outlier_colours(shown, picture, zeros, grey, 255)
        self.assertTrue(ok)
        self.assertEqual(len(palette), 1)                 # nothing beyond the limit: nothing added


if __name__ == "__main__":
    unittest.main()
