"""Sound synthesis: every effect and the music, made from noise and tones.

Owns the sound recipes (click, swish, water, chime, music, ...), their
envelopes and the level rules: peak about -3 dBFS for effects, music lower,
no clipping, seamless loops for entries marked loop=1. Knows nothing of
file formats (encode does that).
"""
import hashlib
import math

import numpy as np

RATE = 22050
EFFECT_PEAK = 10 ** (-3.2 / 20)      # a hair under -3 dBFS, so encoding cannot push it over
MUSIC_PEAK = 10 ** (-8.0 / 20)       # music sits well below the effects
LOOP_EDGE = 0.012                    # seconds of fade at loop ends (mp3 padding then cannot click)

RECIPES = {}


def sound(name):
    def register(fn):
        RECIPES[name] = fn
        return fn
    return register


def rng_for(name, params):
    seed = int.from_bytes(hashlib.sha256(f"{name}|{params.get('seed', '')}".encode()).digest()[:8], "little")
    return np.random.default_rng(seed)


# --------------------------------------------------------------- helpers

def t_axis(n):
    return np.arange(n, dtype=np.float64) / RATE


def band(x, lo, hi, soft=0.3):
    """Band-pass by spectrum mask with soft edges (lo/hi in Hz)."""
    spec = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1.0 / RATE)
    lo_m = 1.0 / (1.0 + np.exp(-(f - lo) / max(lo * soft, 1.0))) if lo > 0 else 1.0
    hi_m = 1.0 / (1.0 + np.exp((f - hi) / max(hi * soft, 1.0)))
    return np.fft.irfft(spec * lo_m * hi_m, len(x))


def noise(n, rng):
    return rng.standard_normal(n)


def env_ad(n, attack, decay_tau):
    t = t_axis(n)
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    return a * np.exp(-np.maximum(t - attack, 0) / decay_tau)


def hann_bump(n, start, length):
    """A smooth bump starting at sample start, length samples long."""
    e = np.zeros(n)
    s, l = int(start), max(int(length), 2)
    idx = np.arange(l)
    bump = 0.5 - 0.5 * np.cos(2 * np.pi * idx / (l - 1))
    end = min(n, s + l)
    if s < n:
        e[s:end] = bump[:end - s]
    return e


def tone(n, freq, decay=0.4, harmonics=((1, 1.0), (2, 0.3), (3, 0.1)), attack=0.004):
    t = t_axis(n)
    out = np.zeros(n)
    for k, amp in harmonics:
        out += amp * np.sin(2 * np.pi * freq * k * t) * np.exp(-t * k / decay)
    return out * np.clip(t / attack, 0, 1)


def fade_edges(x, seconds=0.004):
    n = min(len(x) // 2, int(seconds * RATE))
    if n > 0:
        r = np.linspace(0, 1, n)
        x[:n] *= r
        x[-n:] *= r[::-1]
    return x


def make_loop(x, n, cross):
    """Cyclic loop of n samples from x (len >= n + cross)."""
    y = x[:n].copy()
    ramp = np.linspace(0, 1, cross)
    y[:cross] = x[:cross] * ramp + x[n:n + cross] * (1 - ramp)
    return y


def normalise(x, peak):
    m = np.max(np.abs(x)) or 1.0
    return x * (peak / m)


# ---------------------------------------------------------------- effects

@sound("click")
def click(n, p, rng):
    """A soft button tap: a short rounded pop with a tiny noise tick."""
    f = float(p.get("pitch", 900))
    body = tone(n, f, decay=0.018, harmonics=((1, 1.0), (2, 0.25)), attack=0.0015)
    tick = band(noise(n, rng), 1500, 6000) * env_ad(n, 0.0005, 0.006) * 0.3
    return body + tick


@sound("pop")
def pop(n, p, rng):
    """Popup opening: a bubbly rising blip."""
    t = t_axis(n)
    f0, f1 = float(p.get("from", 300)), float(p.get("to", 900))
    freq = f0 + (f1 - f0) * np.clip(t / (len(t) / RATE * 0.5), 0, 1) ** 0.6
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    return np.sin(phase) * env_ad(n, 0.01, n / RATE * 0.3)


@sound("whoosh")
def whoosh(n, p, rng):
    """Air moving past: band noise under one smooth swell (panels, blower)."""
    x = band(noise(n, rng), float(p.get("lo", 300)), float(p.get("hi", 2500)))
    return x * hann_bump(n, 0, n)


def strokes(n, rng, count, lo, hi, gap=0.15):
    """count rubbing strokes of filtered noise across the sound."""
    x = band(noise(n, rng), lo, hi)
    e = np.zeros(n)
    step = n / count
    for i in range(count):
        e += hann_bump(n, i * step + rng.uniform(0, gap) * step, step * (1 - gap))
    return x * e


@sound("swish")
def swish(n, p, rng):
    """Broom: bright short swishes of filtered noise."""
    return strokes(n, rng, int(p.get("strokes", 2)), 1800, 7000)


@sound("wipe")
def wipe(n, p, rng):
    """Towel or cloth rub: muffled back-and-forth noise."""
    return strokes(n, rng, int(p.get("strokes", 2)), 250, 1800)


@sound("wetswipe")
def wetswipe(n, p, rng):
    """Mop: wet low swipes with a little slosh, no squeak."""
    x = strokes(n, rng, int(p.get("strokes", 4)), 150, 1200, gap=0.1)
    slosh = band(noise(n, rng), 80, 400) * (0.5 + 0.5 * np.sin(2 * np.pi * 6 * t_axis(n))) * 0.4
    return x + slosh * 0.3


@sound("dust")
def dust(n, p, rng):
    """Soft brushing or dusting, gentle and even (cobweb brush, scrubbing)."""
    count = int(p.get("strokes", 6))
    return strokes(n, rng, count, 600, 4000, gap=0.05) * 0.8 + band(noise(n, rng), 400, 2000) * 0.15


@sound("spray")
def spray(n, p, rng):
    """Pump spray: one or more soft hisses."""
    count = int(p.get("puffs", 1))
    x = band(noise(n, rng), 2500, 9000)
    e = np.zeros(n)
    step = n / count
    for i in range(count):
        s = int(i * step)
        seg = env_ad(int(step), 0.02, step / RATE * 0.35)
        e[s:s + len(seg)] += seg[:n - s]
    return x * e


@sound("water")
def water(n, p, rng):
    """Running water: low bubbling noise with random bubble chirps."""
    x = band(noise(n, rng), 200, 3000) * 0.35
    t = t_axis(n)
    bubbles = int(n / RATE * float(p.get("bubbles", 18)))
    for _ in range(bubbles):
        s = int(rng.uniform(0, n))
        l = int(RATE * rng.uniform(0.02, 0.06))
        if s + l >= n:
            continue
        f0 = rng.uniform(400, 1200)
        tt = t[:l]
        chirp = np.sin(2 * np.pi * (f0 * tt + f0 * 2.5 * tt * tt)) * np.exp(-tt / (l / RATE * 0.4))
        x[s:s + l] += chirp * rng.uniform(0.2, 0.5)
    return x


@sound("drop")
def drop(n, p, rng):
    """A single plump drop: a quick rising 'bloop'."""
    t = t_axis(n)
    f = 500 + 900 * np.clip(t / 0.06, 0, 1)
    return np.sin(2 * np.pi * np.cumsum(f) / RATE) * env_ad(n, 0.003, 0.05)


@sound("glug")
def glug(n, p, rng):
    """Pouring liquid from a bottle: a train of soft low bloops."""
    out = np.zeros(n)
    rate = float(p.get("rate", 6))
    count = int(n / RATE * rate)
    for i in range(count):
        s = int(i * RATE / rate + rng.uniform(0, 0.03) * RATE)
        l = int(0.12 * RATE)
        if s + l > n:
            break
        tt = t_axis(l)
        f = rng.uniform(180, 260) * (1 + 1.5 * tt / 0.12)
        out[s:s + l] += np.sin(2 * np.pi * np.cumsum(f) / RATE) * env_ad(l, 0.005, 0.04)
    return out + band(noise(n, rng), 200, 1500) * 0.1


@sound("chime")
def chime(n, p, rng):
    """Success: a rising three-note chime with a sparkle on top."""
    notes = [float(f) for f in p.get("notes", "784,988,1319").split(",")]
    out = np.zeros(n)
    gap = float(p.get("gap", 0.11))
    for i, f in enumerate(notes):
        s = int(i * gap * RATE)
        seg = tone(n - s, f, decay=0.35, harmonics=((1, 1.0), (2, 0.2), (4.2, 0.06)))
        out[s:] += seg * (0.8 + 0.1 * i)
    tw = band(noise(n, rng), 6000, 10000) * env_ad(n, 0.2, 0.25) * 0.05
    return out + tw


@sound("put")
def put(n, p, rng):
    """Putting an object down: a soft wooden knock and a little 'tink'."""
    knock = tone(n, float(p.get("pitch", 220)), decay=0.05, harmonics=((1, 1.0), (2.7, 0.3)))
    tink = tone(n, 1320, decay=0.08, harmonics=((1, 1.0),)) * 0.25
    return knock + tink


@sound("trash")
def trash(n, p, rng):
    """Into the bin: a short rustle and a soft thump."""
    rustle = band(noise(n, rng), 1500, 6000) * env_ad(n, 0.01, 0.08) * 0.6
    s = int(0.12 * RATE)
    thump = np.zeros(n)
    thump[s:] = tone(n - s, 120, decay=0.08, harmonics=((1, 1.0), (2, 0.4)))
    return rustle + thump


@sound("knock")
def knock(n, p, rng):
    """Hammer on wood: a round low knock, never a crack."""
    x = tone(n, float(p.get("pitch", 180)), decay=0.06, harmonics=((1, 1.0), (2.3, 0.5), (3.9, 0.2)))
    return x + band(noise(n, rng), 300, 2000) * env_ad(n, 0.001, 0.02) * 0.4


@sound("ratchet")
def ratchet(n, p, rng):
    """Screwdriver: a row of small soft clicks."""
    out = np.zeros(n)
    count = int(p.get("clicks", 8))
    for i in range(count):
        s = int(i * n / count)
        l = int(0.03 * RATE)
        if s + l <= n:
            out[s:s + l] += tone(l, 1800 + 200 * (i % 2), decay=0.006, harmonics=((1, 1.0),))
    return out


@sound("snip")
def snip(n, p, rng):
    """Scissors: two small snips."""
    out = np.zeros(n)
    for s in (0.02, 0.2):
        k = int(s * RATE)
        l = min(int(0.08 * RATE), n - k)
        out[k:k + l] += band(noise(l, rng), 2500, 8000) * env_ad(l, 0.001, 0.015)
        out[k:k + l] += tone(l, 2600, decay=0.02, harmonics=((1, 1.0),)) * 0.3
    return out


@sound("steam")
def steam(n, p, rng):
    """Iron steam: a breathy hiss that swells and fades."""
    return band(noise(n, rng), 2000, 8000) * hann_bump(n, 0, n) * 0.8


@sound("buzz")
def buzz(n, p, rng):
    """Electric wire: a soft warm hum with a faint crackle (not harsh)."""
    t = t_axis(n)
    hum = np.sin(2 * np.pi * 110 * t) + 0.3 * np.sin(2 * np.pi * 220 * t) + 0.1 * np.sin(2 * np.pi * 330 * t)
    crackle = band(noise(n, rng), 2000, 6000) * (rng.random(n) > 0.997) * 3
    return (hum * 0.6 + crackle * 0.2) * hann_bump(n, 0, n)


@sound("torch")
def torch(n, p, rng):
    """Welding torch: a soft roar with a gentle flicker."""
    t = t_axis(n)
    roar = band(noise(n, rng), 150, 1500)
    flicker = 0.8 + 0.2 * np.sin(2 * np.pi * 9 * t + rng.uniform(0, 6))
    return roar * flicker * hann_bump(n, 0, n)


@sound("dig")
def dig(n, p, rng):
    """Shovel in soil: crunchy low scrapes."""
    return strokes(n, rng, int(p.get("strokes", 3)), 200, 2500, gap=0.3) * (0.7 + 0.3 * (rng.random(n) > 0.5))


@sound("sewing")
def sewing(n, p, rng):
    """Needle and thread: soft regular ticks with a thread swish."""
    out = np.zeros(n)
    rate = float(p.get("rate", 5))
    count = int(n / RATE * rate)
    for i in range(count):
        s = int(i * RATE / rate)
        l = min(int(0.05 * RATE), n - s)
        out[s:s + l] += tone(l, 1400, decay=0.01, harmonics=((1, 1.0),)) * 0.6
    return out + strokes(n, rng, max(count, 1), 1500, 5000) * 0.3


# ------------------------------------------------------------------ music

def marimba(n, f):
    return tone(n, f, decay=0.5, harmonics=((1, 1.0), (4.0, 0.12), (10, 0.02)), attack=0.003)


@sound("music")
def music(n, p, rng):
    """A gentle loop: a few bars of soft marimba melody over a warm bass and pad."""
    bpm = float(p.get("bpm", 100))
    beat = 60.0 / bpm
    chords = [[int(x) for x in c.split("-")] for c in p.get("chords", "0-4-7,9-12-16,5-9-12,7-11-14").split(",")]
    root = float(p.get("root", 261.63))
    scale = [0, 2, 4, 7, 9, 12, 14, 16]
    bars = len(chords) * int(p.get("repeat", 2))
    total = n
    out = np.zeros(total)
    def hz(semi):
        return root * 2 ** (semi / 12.0)
    def add(start_s, seg):
        s = int(start_s * RATE) % total
        end = s + len(seg)
        if end <= total:
            out[s:end] += seg
        else:  # wrap the tail to the start: the loop rings on seamlessly
            cut = total - s
            out[s:] += seg[:cut]
            out[:end - total] += seg[cut:]
    melody_rng = np.random.default_rng(int(p.get("tune", 7)))
    phrase = [melody_rng.choice(scale) for _ in range(8)]
    for bar in range(bars):
        chord = chords[bar % len(chords)]
        t0 = bar * 4 * beat
        # bass on beats 1 and 3
        for b in (0, 2):
            add(t0 + b * beat, 0.55 * tone(int(1.2 * RATE), hz(chord[0] - 12), decay=0.45,
                                           harmonics=((1, 1.0), (2, 0.25))))
        # soft pad: the chord, slow attack
        pad_len = int(4 * beat * RATE)
        for semi in chord:
            seg = tone(pad_len, hz(semi), decay=3.0, harmonics=((1, 1.0), (2, 0.1)), attack=0.4)
            add(t0, 0.12 * seg * np.linspace(1, 0.6, pad_len))
        # melody: eighth notes from the phrase, bent to the chord now and then
        for i in range(8):
            if (bar + i) % 3 == 2 and i % 2 == 1:
                continue  # rests keep it airy
            semi = phrase[(i + bar * 3) % 8]
            if i % 4 == 0:
                semi = chord[(i // 4) % len(chord)] + 12
            add(t0 + i * beat / 2, 0.35 * marimba(int(1.0 * RATE), hz(semi + 12)))
    return out


# ------------------------------------------------------------------- main

def render(recipe, seconds, params, name):
    """-> (float samples in -1..1, sample rate) for one manifest entry."""
    if recipe not in RECIPES:
        raise KeyError(f"unknown sound recipe {recipe!r}")
    rng = rng_for(name, params)
    n = int(round(seconds * RATE))
    loop = params.get("loop") in ("1", "yes", "true")
    if loop and recipe != "music":
        cross = int(min(0.25, seconds / 4) * RATE)
        x = RECIPES[recipe](n + cross, params, rng)
        x = make_loop(x, n, cross)
    else:
        x = RECIPES[recipe](n, params, rng)
    x = np.nan_to_num(x[:n])
    peak = MUSIC_PEAK if recipe == "music" else EFFECT_PEAK
    x = normalise(x, peak)
    x = fade_edges(x, LOOP_EDGE if loop or recipe == "music" else 0.003)
    return x, RATE
