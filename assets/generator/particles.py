"""Particle definitions: XML property lists in the particle editors' format.

Owns the styles (burst, flow, spray, shower, mist, blower) and their values:
sparkle bursts that burst briefly and fade, water that falls in blue drops.
The texture each names is a small picture of the pack (see common.txt).
Knows nothing of the engine that plays them.
"""
from xml.sax.saxutils import escape

from palette import rgb

GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 770, 771

BASE = {
    "configName": "", "maxParticles": 50, "duration": -1.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.2,
    "angle": 90.0, "angleVariance": 10.0, "speed": 100.0, "speedVariance": 20.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "startParticleSize": 20.0, "startParticleSizeVariance": 5.0,
    "finishParticleSize": 10.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "emitterType": 0, "maxRadius": 0.0, "maxRadiusVariance": 0.0,
    "minRadius": 0.0, "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "blendFuncSource": GL_SRC_ALPHA, "blendFuncDestination": GL_ONE_MINUS_SRC_ALPHA,
    "textureFileName": "particle_soft.png",
}

COLOUR_KEYS = ("Red", "Green", "Blue", "Alpha")


def colours(start, start_alpha, finish, finish_alpha, var=0.0):
    out = {}
    for prefix, col, alpha in (("startColor", start, start_alpha), ("finishColor", finish, finish_alpha)):
        r, g, b = rgb(col)
        for key, v in zip(COLOUR_KEYS, (r, g, b, alpha)):
            out[prefix + key] = round(v, 3)
            out[prefix + "Variance" + key] = var if key != "Alpha" else 0.0
    return out


STYLES = {
    # Success sparkles: a quick radial pop of white and yellow stars that fade.
    "burst": dict(maxParticles=60, duration=0.3, particleLifespan=0.8, particleLifespanVariance=0.3,
                  angle=90, angleVariance=180, speed=260, speedVariance=90, gravityy=-120,
                  startParticleSize=46, startParticleSizeVariance=18, finishParticleSize=6,
                  rotationEnd=180, rotationEndVariance=90, sourcePositionVariancex=20,
                  sourcePositionVariancey=20, blendFuncDestination=GL_ONE,
                  textureFileName="particle_star.png",
                  **colours("white", 1.0, "sparkle", 0.0, var=0.05)),
    # Tap water: a narrow falling stream of blue drops.
    "flow": dict(maxParticles=140, particleLifespan=0.7, particleLifespanVariance=0.1,
                 angle=270, angleVariance=3, speed=220, speedVariance=25, gravityy=-500,
                 sourcePositionVariancex=7, startParticleSize=30, startParticleSizeVariance=6,
                 finishParticleSize=16, textureFileName="particle_drop.png",
                 **colours("water", 0.95, "water", 0.35)),
    # Trigger spray: a short cone of fine mist to the upper left.
    "spray": dict(maxParticles=70, particleLifespan=0.45, particleLifespanVariance=0.15,
                  angle=150, angleVariance=14, speed=240, speedVariance=60, gravityy=-60,
                  startParticleSize=14, startParticleSizeVariance=5, finishParticleSize=40,
                  finishParticleSizeVariance=10, textureFileName="particle_soft.png",
                  **colours("E8F7FF", 0.9, "water", 0.0)),
    # Hand shower: an arc of many drops leaving the head to the upper left and falling.
    "shower": dict(maxParticles=160, particleLifespan=0.75, particleLifespanVariance=0.15,
                   angle=135, angleVariance=18, speed=260, speedVariance=50, gravityy=-700,
                   sourcePositionVariancex=10, sourcePositionVariancey=10,
                   startParticleSize=22, startParticleSizeVariance=6, finishParticleSize=12,
                   textureFileName="particle_drop.png", **colours("water", 0.95, "white", 0.2)),
    # Watering can rose: a fan of drops falling down and to the left.
    "sideshower": dict(maxParticles=110, particleLifespan=0.8, particleLifespanVariance=0.15,
                       angle=225, angleVariance=16, speed=150, speedVariance=40, gravityy=-420,
                       sourcePositionVariancex=12, sourcePositionVariancey=6,
                       startParticleSize=20, startParticleSizeVariance=5, finishParticleSize=12,
                       textureFileName="particle_drop.png", **colours("water", 0.95, "water", 0.3)),
    # Paint or smoke puff from a spray can: soft round clouds that swell and fade.
    "mist": dict(maxParticles=60, particleLifespan=0.9, particleLifespanVariance=0.3,
                 angle=90, angleVariance=25, speed=90, speedVariance=30, gravityy=20,
                 startParticleSize=24, startParticleSizeVariance=8, finishParticleSize=70,
                 finishParticleSizeVariance=15, textureFileName="particle_soft.png",
                 **colours("white", 0.7, "white", 0.0)),
    # Leaf blower: quick streaks of air to the left.
    "blower": dict(maxParticles=80, particleLifespan=0.5, particleLifespanVariance=0.15,
                   angle=180, angleVariance=10, speed=420, speedVariance=80,
                   sourcePositionVariancey=10, startParticleSize=18, startParticleSizeVariance=6,
                   finishParticleSize=46, textureFileName="particle_soft.png",
                   **colours("E6F4FF", 0.8, "white", 0.0)),
}


def _value(v):
    if isinstance(v, bool):
        return "<true/>" if v else "<false/>"
    if isinstance(v, int):
        return f"<integer>{v}</integer>"
    if isinstance(v, float):
        return f"<real>{v:g}</real>"
    return f"<string>{escape(str(v))}</string>"


def definition(style, params):
    if style not in STYLES:
        raise KeyError(f"unknown particle style {style!r}")
    d = dict(BASE)
    d.update(STYLES[style])
    for key, text in params.items():
        if key in ("tint", "tint_finish"):
            prefix = "startColor" if key == "tint" else "finishColor"
            for k, v in zip(COLOUR_KEYS[:3], rgb(text)):
                d[prefix + k] = round(v, 3)
        elif key in d:
            d[key] = type(d[key])(float(text)) if not isinstance(d[key], str) else text
        else:
            raise KeyError(f"unknown particle key {key!r}")
    d["configName"] = d["configName"] or style
    return d


def render(style, params):
    d = definition(style, params)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key in sorted(d):
        lines.append(f"\t<key>{escape(key)}</key>")
        lines.append(f"\t{_value(d[key])}")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)
