"""libimagequant (Debian's libimagequant0, the library behind pngquant) through ctypes.

Owns the C calls only: one RGBA array in, palette indices and an RGBA palette out.
Which settings to try, and whether the result is good enough, is quantise.py's.
"""
import ctypes
import os

import numpy as np

LIBRARY = "libimagequant.so.0"
# The library runs its loops on OpenMP threads; the pack builder already keeps every core
# busy with one picture a process, so more threads would only fight over them (and spin
# while they wait). PIL may have started the OpenMP runtime before us, so the variable
# alone is not enough: the thread count is also set through the runtime itself.
OPENMP_RUNTIME = "libgomp.so.1"
os.environ.setdefault("OMP_NUM_THREADS", "1")
MAX_COLOURS = 256


class QuantiserMissing(RuntimeError):
    pass


class _Colour(ctypes.Structure):
    _fields_ = [("r", ctypes.c_ubyte), ("g", ctypes.c_ubyte), ("b", ctypes.c_ubyte), ("a", ctypes.c_ubyte)]


class _Palette(ctypes.Structure):
    _fields_ = [("count", ctypes.c_uint), ("entries", _Colour * MAX_COLOURS)]


_lib = None


def _library():
    global _lib
    if _lib is not None:
        return _lib
    try:
        lib = ctypes.CDLL(LIBRARY)
    except OSError as exc:
        raise QuantiserMissing(f"cannot load {LIBRARY} ({exc}): install Debian's libimagequant0 "
                               "(scripts/setup.sh does)") from None
    p = ctypes.c_void_p
    signatures = {
        "liq_attr_create": (p, []),
        "liq_attr_destroy": (None, [p]),
        "liq_set_max_colors": (ctypes.c_int, [p, ctypes.c_int]),
        "liq_set_speed": (ctypes.c_int, [p, ctypes.c_int]),
        "liq_set_quality": (ctypes.c_int, [p, ctypes.c_int, ctypes.c_int]),
        "liq_image_create_rgba": (p, [p, p, ctypes.c_int, ctypes.c_int, ctypes.c_double]),
        "liq_image_destroy": (None, [p]),
        "liq_image_quantize": (ctypes.c_int, [p, p, ctypes.POINTER(p)]),
        "liq_set_dithering_level": (ctypes.c_int, [p, ctypes.c_float]),
        "liq_write_remapped_image": (ctypes.c_int, [p, p, p, ctypes.c_size_t]),
        "liq_get_palette": (ctypes.POINTER(_Palette), [p]),
        "liq_result_destroy": (None, [p]),
    }
    for name, (restype, argtypes) in signatures.items():
        fn = getattr(lib, name)
        fn.restype, fn.argtypes = restype, argtypes
    try:
        ctypes.CDLL(OPENMP_RUNTIME).omp_set_num_threads(1)
    except (OSError, AttributeError):
        pass                        # a library built without OpenMP runs on one thread anyway
    _lib = lib
    return lib


def quantise(rgba, max_colours=MAX_COLOURS, quality=100, dithering=0.0, speed=4):
    """-> (indices uint8 (h, w), palette uint8 (n, 4) straight RGBA). The library uses the
    fewest colours (at most `max_colours`) that reach `quality` (0-100, its own scale) and
    the most it may when it cannot; `dithering` 0 maps each pixel to its nearest colour, 1 is
    full Floyd-Steinberg error diffusion. `speed` 1-10 trades palette search for time."""
    lib = _library()
    rgba = np.ascontiguousarray(rgba, dtype=np.uint8)
    h, w = rgba.shape[:2]
    attr = lib.liq_attr_create()
    if not attr:
        raise MemoryError("liq_attr_create")
    image = result = None
    try:
        lib.liq_set_max_colors(attr, int(max_colours))
        lib.liq_set_speed(attr, int(speed))
        lib.liq_set_quality(attr, 0, int(quality))
        image = lib.liq_image_create_rgba(attr, rgba.ctypes.data, w, h, 0.0)
        if not image:
            raise ValueError(f"libimagequant refused a {w}x{h} picture")
        handle = ctypes.c_void_p()
        err = lib.liq_image_quantize(image, attr, ctypes.byref(handle))
        if err != 0:
            raise RuntimeError(f"liq_image_quantize failed ({err})")
        result = handle
        lib.liq_set_dithering_level(result, float(dithering))
        indices = np.empty((h, w), np.uint8)
        err = lib.liq_write_remapped_image(result, image, indices.ctypes.data, indices.size)
        if err != 0:
            raise RuntimeError(f"liq_write_remapped_image failed ({err})")
        pal = lib.liq_get_palette(result).contents
        palette = np.frombuffer(bytes(pal.entries)[:4 * pal.count], np.uint8).reshape(-1, 4).copy()
        return indices, palette
    finally:
        if result:
            lib.liq_result_destroy(result)
        if image:
            lib.liq_image_destroy(image)
        lib.liq_attr_destroy(attr)
