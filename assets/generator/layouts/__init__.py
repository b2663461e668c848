"""Room placement tables for compose_room.py: one module per room, each a
list of views; a view is a list of (picture, x, y[, options]) in design
coordinates (1366 x 768, origin bottom left, y up), centre-anchored, in the
order the room builds its sprites. Options: opacity (0..255), scale,
anchor ("bottom" for the hint arrow, whose tip is its anchor)."""
