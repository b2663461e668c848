# Plays the swimming pool by hand in the real game window, from the title screen through the
# level selection to the level-complete panel, with synthetic mouse input (xdotool). Not a test:
# it only moves the mouse, with pauses long enough for each stage's slides and touch locks; the
# game's own --screenshot shows where it got to. Design points (y up) become window pixels.
#
#   xvfb-run -a -s "-screen 0 1366x768x24" bash -c \
#     'build/debug/game/nestsweep --seconds 280 --interstitial-after 1 --screenshot /tmp/end.png &
#      sleep 1; python3 tests/game/pool/play_pool_window.py; wait'
import subprocess, sys, time, math, os

W = None
def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)

def at(p):
    return int(round(p[0])), int(round(768 - p[1]))

def move(p):
    x, y = at(p); xdo("mousemove", "--window", W, x, y)

def down(p): move(p); xdo("mousedown", "1")
def up(): xdo("mouseup", "1")
def tap(p): down(p); time.sleep(0.08); up()

def glide(a, b, steps=12, dt=0.02):
    for i in range(1, steps + 1):
        t = i / steps
        move((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)); time.sleep(dt)

def drag(a, b, steps=12):
    down(a); time.sleep(0.05); glide(a, b, steps); time.sleep(0.05); up()

def wiggle(c, seconds, r=12):
    # By moves, not by time: a slow machine delivers fewer moves a second.
    for k in range(int(seconds * 55)):
        move((c[0] + math.cos(k * 1.3) * r, c[1] + math.sin(k * 1.3) * r)); time.sleep(0.01)

def rub(tool, targets, offset, seconds):
    down(tool); time.sleep(0.1); cur = tool
    for t in targets:
        f = (t[0] - offset[0], t[1] - offset[1]); glide(cur, f); wiggle(f, seconds); cur = f
    up()

def log(msg): print(f"{time.strftime('%H:%M:%S')} {msg}", flush=True)

def main():
    global W
    out = subprocess.run(["xdotool", "search", "--sync", "--name", "NestSweep"], capture_output=True, text=True)
    W = out.stdout.split()[0]
    log(f"window {W}")
    time.sleep(9)                       # start-up loading screen, then the title
    tap((682, 215)); log("play"); time.sleep(2)
    tap((1296, 341)); log("page 2"); time.sleep(1.5)
    tap((420, 540)); log("pool"); time.sleep(4.5)
    trash = [(398, 397), (1068, 72), (249, 188), (1334, 451), (337, 479), (46, 340), (1341, 107), (515, 408),
             (1130, 395), (1063, 478), (640, 472), (924, 479), (436, 235), (688, 29), (1306, 323)]
    for p in trash: drag(p, (99, 200)); time.sleep(0.8)
    log("litter"); time.sleep(3.5)
    leaves = [(652, 217), (1105, 236), (776, 188), (1104, 153), (605, 257), (872, 289), (968, 168), (961, 246),
              (694, 289), (794, 264), (877, 149)]
    rub((1167, 323), leaves + [(99, 200)], (-75, 0), 0.15); log("net"); time.sleep(4)
    rub((1140, 378), [(1263, 38), (114, 223), (117, 64), (400, 52), (500, 464), (1001, 460)], (0, -100), 1.3)
    log("broom"); time.sleep(3.5)
    rub((1140, 378), [(578, 76), (1252, 154), (1048, 431), (513, 447), (727, 111), (111, 260), (233, 136), (1320, 381)],
        (0, -120), 1.3)
    log("mop"); time.sleep(3.5)
    rub((1206, 331), [(913, 284)], (0, -80), 1.8); log("scrub"); time.sleep(3.5)
    drops = [(710, 342), (635, 290), (825, 350), (940, 305), (1052, 291), (1159, 262), (1021, 201), (900, 204),
             (790, 222), (698, 254)]
    rub((1311, 339), drops, (-35, 75), 0.7); log("soap"); time.sleep(3.5)
    rub((1311, 339), [(898, 274)], (0, 0), 1.8); log("towel"); time.sleep(3.5)
    tap((152, 426)); log("chair tapped"); time.sleep(3)
    rub((947, 359), [(409, 260)], (0, 0), 1.8); log("chair wiped"); time.sleep(3.5)
    drag((89, 354), (249, 362)); log("hammer"); time.sleep(6)
    drag((144, 194), (249, 362)); log("part back"); time.sleep(4.5)
    tap((992, 77)); log("pool tapped"); time.sleep(3.5)
    # The crack goes into the bin as soon as it touches the mouth: the shovel stays there.
    down((1172, 118)); time.sleep(0.1); move((1000, 246)); time.sleep(0.05); glide((1000, 246), (360, 195), 15)
    glide((360, 195), (170, 184), 8, 0.05); up()
    time.sleep(1.5)
    down((330, 195)); time.sleep(0.1); move((778, 227)); time.sleep(0.05); glide((778, 227), (170, 184), 15); up()
    log("shovel"); time.sleep(3.5)
    drag((1229, 181), (847, 236)); log("glue"); time.sleep(6)
    drag((189, 139), (967, 242)); time.sleep(1.5)
    drag((189, 139), (746, 224)); log("tiles"); time.sleep(4.5)
    tap((1155, 117)); time.sleep(3.5); tap((1155, 117)); log("hose"); time.sleep(3)
    drag((168, 107), (813, 404)); time.sleep(1.5)
    drag((168, 107), (1050, 234)); time.sleep(1.5)
    drag((168, 107), (737, 270)); log("toys"); time.sleep(4)
    log("done")

main()
