"""Sound encoding: float samples -> the file format the name asks for.

.wav is written directly (16-bit PCM), .mp3 through lame, .ogg through sox.
Mono at 22.05 kHz: a phone speaker gives little above the 11 kHz that keeps.
Effects are 48 kbit/s MP3, at which lame keeps that whole band (at 32 it cuts
at 8.3 kHz, the hiss of a swish or a spray; at 40 its coding noise lifts some
peaks past the pack's -2.5 dBFS limit); the music names its own rate (64).
Also decodes files back to samples, for the pack's validity check.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np


def write_wav(path, samples, rate):
    pcm = (np.clip(samples, -1, 1) * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        rate, ch, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        data = w.readframes(w.getnframes())
    if width != 2:
        raise ValueError(f"{path}: expected 16-bit samples")
    x = np.frombuffer(data, "<i2").astype(np.float64) / 32768.0
    if ch > 1:
        x = x.reshape(-1, ch).mean(axis=1)
    return x, rate


def run(cmd):
    res = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if res.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed: {res.stderr.decode(errors='replace').strip()}")


def write(path, samples, rate, params):
    """Write samples to path; the extension of path picks the format."""
    ext = os.path.splitext(path)[1].lower()
    if ext == ".wav":
        write_wav(path, samples, rate)
        return
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.wav")
        write_wav(src, samples, rate)
        if ext == ".mp3":
            kbps = str(params.get("kbps", "48"))
            run(["lame", "--quiet", "-m", "m", "-b", kbps, "--resample", str(rate // 1000 if rate % 1000 == 0 else rate / 1000),
                 src, path])
        elif ext == ".ogg":
            run(["sox", src, "-C", str(params.get("quality", "3")), path])
        else:
            raise ValueError(f"no encoder for {ext}")


def decode(path):
    """-> (samples, rate) of any pack sound; raises if it does not decode."""
    ext = os.path.splitext(path)[1].lower()
    if ext == ".wav":
        return read_wav(path)
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.wav")
        if ext == ".mp3":
            run(["lame", "--quiet", "--decode", path, out])
        elif ext == ".ogg":
            run(["sox", path, "-b", "16", out])
        else:
            raise ValueError(f"no decoder for {ext}")
        return read_wav(out)
