"""Palette: the named colours of the NestSweep look (sRGB).

Owns colour names and small colour arithmetic (lighter, darker, mix).
Recipes name colours through here so one change recolours the whole pack.
"""

OUTLINE = "#23305A"

NAMED = {
    # outline and neutrals
    "navy": OUTLINE,
    "white": "#FFFFFF",
    "black": "#000000",
    "grey": "#9AA3B5",
    "lightgrey": "#D5DAE3",
    "darkgrey": "#5E6677",
    "silver": "#C3CAD6",
    "cream": "#FFF6E0",
    # tools
    "red": "#F25C54",
    "orange": "#F7A541",
    "yellow": "#FFD23F",
    "green": "#4CC27A",
    "blue": "#3FA7F5",
    "purple": "#9B6BE0",
    "pink": "#F58CC0",
    "teal": "#3CC6B8",
    "brown": "#A8713F",
    "wood": "#C98E55",
    "darkwood": "#8A5A34",
    "skin": "#F6C9A0",
    # room walls (pastel)
    "wall_bath": "#CFEFF5",
    "wall_bedroom": "#F9D9E6",
    "wall_office": "#E4E8F4",
    "wall_kitchen": "#FFF1C9",
    "wall_pool": "#D9F2E6",
    "wall_playroom": "#E9DDF9",
    "wall_garden": "#BFE8FF",
    "wall_garage": "#E6E1D8",
    # dirt and water
    "dirt_dark": "#7A5230",
    "dirt_light": "#A67C52",
    "oil": "#3B3436",
    "slime": "#7FA65A",
    "water": "#58C4F0",
    "foam": "#F4FBFF",
    "sparkle": "#FFE66D",
    "hint": "#FFE14D",
    "glass": "#BFE6F7",
}


def rgb(value):
    """Colour name, '#RRGGBB' or 'RRGGBB' -> (r, g, b) floats 0..1."""
    if isinstance(value, tuple):
        return value[:3]
    text = NAMED.get(value, value)
    text = text.lstrip("#")
    if len(text) != 6:
        raise ValueError(f"not a colour: {value!r}")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    """Linear mix of two colours, t = 0 gives a, 1 gives b."""
    ca, cb = rgb(a), rgb(b)
    return tuple(ca[i] + (cb[i] - ca[i]) * t for i in range(3))


def lighter(c, t=0.35):
    return mix(c, "#FFFFFF", t)


def darker(c, t=0.25):
    return mix(c, OUTLINE, t)


def floor_of(wall):
    """One step darker and warmer than a wall colour."""
    r, g, b = mix(wall, "#C9A27A", 0.32)
    return (r * 0.95, g * 0.93, b * 0.9)
