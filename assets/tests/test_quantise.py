#!/usr/bin/python3
"""The quantisation bound on small pictures made to show each kind of visible change, and the
encoder's choice on flat art, on a soft gradient and on noise."""
import os
import sys
import unittest

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "generator"))

import quantise  # noqa: E402


def flat(colour=(120, 160, 200, 255), size=(40, 40)):
    return np.tile(np.array(colour, np.uint8), (size[1], size[0], 1))


def noise(seed=1, size=(40, 40), spread=40):
    rng = np.random.default_rng(seed)
    x = flat(size=size).astype(np.int32)
    x[..., :3] += rng.integers(-spread, spread + 1, (size[1], size[0], 3))
    return np.clip(x, 0, 255).astype(np.uint8)


def changed(picture, how):
    out = picture.astype(np.int32)
    how(out)
    return np.clip(out, 0, 255).astype(np.uint8)


def gradient(width=256, height=24):
    x = np.zeros((height, width, 4), np.uint8)
    x[..., 0] = np.linspace(60, 200, width).astype(np.uint8)[None, :]
    x[..., 1], x[..., 2], x[..., 3] = 150, 180, 255
    return x


class BoundTest(unittest.TestCase):
    def test_each_kind_of_change(self):
        def block(amount):
            def shift(x):
                x[10:20, 10:20, 1] += amount
            return shift

        def pixel(amount):
            def poke(x):
                x[5, 5, 0] -= amount
            return poke

        def band(x):
            x[..., 0] = x[..., 0] // 16 * 16   # 16-level steps across a soft gradient

        def recolour(x):
            x[..., :3] = 200

        def everywhere(x):
            x[..., :3] += 3

        transparent = flat((0, 0, 0, 0))
        cases = [
            # name, render, candidate, within the bound
            ("unchanged", flat(), flat(), True),
            ("a fill moved by 2 levels in a patch", flat(), changed(flat(), block(2)), True),
            ("a fill moved by 5 levels in a patch", flat(), changed(flat(), block(5)), False),
            ("the same move hidden in noise", noise(), changed(noise(), block(5)), True),
            ("one pixel off by 40 (an edge pixel)", flat(), changed(flat(), pixel(40)), True),
            ("one pixel off by 60 (a speck)", flat(), changed(flat(), pixel(60)), False),
            ("a gradient banded", gradient(), changed(gradient(), band), False),
            ("colour under transparent pixels", transparent, changed(transparent, recolour), True),
            ("every pixel moved by 3 (PSNR 40 dB)", flat(), changed(flat(), everywhere), False),
        ]
        for name, render, candidate, within in cases:
            with self.subTest(name):
                diff = quantise.difference(render, candidate)
                self.assertEqual(diff.within_bound(), within, diff.describe())

    def test_pictures_smaller_than_a_patch(self):
        tiny = flat(size=(3, 2))
        self.assertTrue(quantise.difference(tiny, tiny).within_bound())
        moved = tiny.copy()
        moved[..., 1] -= 9
        self.assertFalse(quantise.difference(tiny, moved).within_bound())


class EncoderTest(unittest.TestCase):
    def test_choice_stays_within_the_bound(self):
        two_fills = flat()
        two_fills[:, 20:] = (240, 90, 80, 255)
        cases = [
            # name, render, forms it may take
            ("flat art takes a palette", two_fills, {"palette"}),
            ("noise is written in full or with fewer levels", noise(spread=120), {"rounded", "rgba"}),
            ("a wide soft gradient", gradient(width=1024, height=64), {"palette", "rounded", "rgba"}),
        ]
        for name, render, forms in cases:
            with self.subTest(name):
                encoded = quantise.encode_png(render)
                self.assertIn(encoded.form, forms)
                self.assertTrue(quantise.difference(render, quantise.decode_png(encoded.data)).within_bound())
                self.assertLessEqual(len(encoded.data), len(quantise.rgba_png(render)))


if __name__ == "__main__":
    unittest.main()
