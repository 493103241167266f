"""The music of uprush: one short loop per screen, described as chords, a bass pattern, a drum
pattern, an optional arpeggio and a melody on a grid of sixteenth notes.

Each loop is rendered to exactly its number of bars; the ringing tails of the last notes are
wrapped round onto the start, so replaying the clip when it ends sounds continuous.

Melody text: tokens "NOTE:STEPS" (e.g. "E5:2", a sixteenth is 1 step) and "-:STEPS" for rests.
Pattern strings have 16 steps a bar: bass "R" root, "5" fifth, "O" octave, "3" third,
"." rest; drums "x" hit, "o" soft hit, "." rest.
"""
from functools import lru_cache

from synth import RATE, clap, freq, hat, kick, lowpass, mix, snare, tone

QUALITY = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
           "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "sus4": (0, 5, 7), "dim": (0, 3, 6)}
NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
FLATS = {"Db": "C#", "Eb": "D#", "Gb": "F#", "Ab": "G#", "Bb": "A#"}


def chord_notes(name, octave):
    root = name[:2] if len(name) > 1 and name[1] in "#b" else name[:1]
    q = name[len(root):]
    root = FLATS.get(root, root)
    base = 12 * (octave + 1) + NAMES.index(root)
    return [440.0 * 2 ** ((base + iv - 69) / 12) for iv in QUALITY[q]]


# ---------------------------------------------------------------------------- instruments

@lru_cache(maxsize=None)
def inst(kind, f, seconds):
    if kind == "lead":
        return tuple(tone(f, seconds, "square", duty=0.25, attack=0.005, decay=0.12, sustain=0.55,
                          release=0.04, volume=0.5, vibrato=0.15, vib_rate=5.5))
    if kind == "lead_soft":
        return tuple(tone(f, seconds, "triangle", attack=0.01, decay=0.2, sustain=0.6, release=0.06,
                          volume=0.7, vibrato=0.12, vib_rate=5))
    if kind == "lead_bright":
        return tuple(tone(f, seconds, "square", duty=0.125, attack=0.003, decay=0.08, sustain=0.45,
                          release=0.03, volume=0.45))
    if kind == "vibes":
        return tuple(tone(f, max(seconds, 0.5), "sine", attack=0.003, decay=0.25, sustain=0.0,
                          release=0.05, volume=0.8, vibrato=0.1, vib_rate=6))
    if kind == "bell":
        a = tone(f, max(seconds, 0.8), "sine", attack=0.002, decay=0.35, sustain=0, volume=0.6)
        b = tone(f * 2.01, max(seconds, 0.8), "sine", attack=0.002, decay=0.15, sustain=0, volume=0.25)
        return tuple(x + y for x, y in zip(a, b))
    if kind == "bass":
        return tuple(tone(f, seconds, "triangle", attack=0.004, decay=0.15, sustain=0.7, release=0.03,
                          volume=0.9))
    if kind == "bass_funk":
        return tuple(lowpass(tone(f, seconds, "square", duty=0.4, attack=0.003, decay=0.09, sustain=0.4,
                                  release=0.02, volume=0.7), 0.25))
    if kind == "pad":
        return tuple(lowpass(tone(f, seconds, "saw", attack=0.25, sustain=0.8, release=0.3, volume=0.25,
                                  vibrato=0.08, vib_rate=4), 0.12))
    if kind == "arp":
        return tuple(tone(f, seconds, "square", duty=0.5, attack=0.002, decay=0.05, sustain=0.15,
                          release=0.02, volume=0.3))
    if kind == "arp_tri":
        return tuple(tone(f, seconds, "triangle", attack=0.002, decay=0.06, sustain=0.2, release=0.02,
                          volume=0.5))
    raise ValueError(kind)


DRUMS = {"kick": lambda v: kick(v), "snare": lambda v: snare(v), "hat": lambda v: hat(v),
         "ohat": lambda v: hat(v, open_=True), "clap": lambda v: clap(v)}


@lru_cache(maxsize=None)
def drum(kind, volume):
    return tuple(DRUMS[kind](volume))


# ---------------------------------------------------------------------------- the loops

TRACKS = {
    # title screen: bright, fanfare-like pop in C
    "intro": dict(
        bpm=128, bars=8, chords=["C", "G", "Am", "F"],
        bass="R.R.5.R.R.R.5.O.", bass_inst="bass",
        drums={"kick": "x.......x.x.....", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x."},
        pad=True, lead_inst="lead",
        lead="E5:3 G5:1 C6:4 G5:2 E5:2 G5:4 D5:3 G5:1 B5:4 A5:2 G5:2 D5:4 "
             "C5:3 E5:1 A5:4 G5:2 E5:2 C5:4 F5:4 A5:4 G5:6 -:2 "
             "E5:3 G5:1 C6:4 D6:2 E6:2 D6:4 D6:3 B5:1 G5:4 A5:2 B5:2 D6:4 "
             "C6:3 B5:1 A5:4 E5:2 G5:2 A5:4 F5:2 G5:2 A5:2 B5:2 C6:8"),
    # home menu: relaxed, sunny, gentle groove
    "default": dict(
        bpm=96, bars=4, chords=["Fmaj7", "Em7", "Dm7", "Cmaj7"],
        bass="R.....5...R.3...", bass_inst="bass",
        drums={"kick": "x.......x.......", "snare": "....o.......o...", "hat": "..x...x...x...x."},
        pad=True, lead_inst="lead_soft", arp="0.1.2.3.2.1.2.1.", arp_inst="bell", arp_oct=5,
        lead="A5:4 G5:2 F5:2 E5:4 C5:4 G5:4 F5:2 E5:2 D5:8 F5:4 E5:2 D5:2 C5:4 A4:4 B4:4 C5:4 D5:4 G5:4"),
    # upgrade tab: bouncy, tinkering workshop
    "upgrade_bg": dict(
        bpm=120, bars=8, chords=["C", "F", "G", "C", "Am", "F", "G", "G7"],
        bass="R...5...R...5...", bass_inst="bass",
        drums={"kick": "x.....x.x.......", "snare": "....x.......x..o", "hat": "x.xxx.xxx.xxx.xx"},
        lead_inst="lead_bright", arp="0.1.2.1.0.1.2.1.", arp_inst="arp", arp_oct=4,
        lead="G5:1 -:1 G5:1 -:1 E5:2 C5:2 D5:2 E5:2 G5:4 A5:1 -:1 A5:1 -:1 F5:2 A5:2 C6:4 A5:4 "
             "B5:1 -:1 B5:1 -:1 G5:2 D5:2 F5:2 G5:2 B5:4 C6:4 G5:4 E5:4 C5:4 "
             "A5:1 -:1 A5:1 -:1 C6:2 A5:2 E5:4 A5:4 F5:2 G5:2 A5:2 F5:2 C6:8 "
             "B5:2 A5:2 G5:2 F5:2 D5:4 G5:4 B5:2 C6:2 D6:4 -:8"),
    # shop tab: light, jazzy, swinging vibraphone
    "shop_bg": dict(
        bpm=120, bars=8, chords=["Dm7", "G7", "Cmaj7", "A7", "Dm7", "G7", "Cmaj7", "Cmaj7"],
        bass="R...3...5...O...", bass_inst="bass",
        drums={"kick": "x.......x.......", "snare": "....o.......o...", "hat": "x..xx..xx..xx..x"},
        lead_inst="vibes", swing=0.33,
        lead="F5:2 A5:2 C6:3 A5:1 D6:4 -:4 F5:2 G5:2 B5:3 D6:1 F6:4 -:4 "
             "E6:2 D6:2 B5:2 G5:2 E5:4 -:4 C#6:2 A5:2 G5:2 E5:2 C#5:4 -:4 "
             "D5:2 F5:2 A5:2 C6:2 E6:4 D6:4 B5:2 G5:2 F5:2 D5:2 B4:8 "
             "C5:2 E5:2 G5:2 B5:2 C6:8 -:16"),
    # settings: calm, soft pads and bells
    "setting_bg": dict(
        bpm=80, bars=4, chords=["Cmaj7", "Am7", "Fmaj7", "G6"],
        bass="R...............", bass_inst="bass",
        drums={},
        pad=True, lead_inst="bell",
        lead="E6:4 G6:4 B5:8 C6:4 E6:4 A5:8 A5:4 C6:4 E6:8 D6:4 B5:4 G5:8"),
    # stage select: anticipation, rising arpeggios
    "stage_select": dict(
        bpm=126, bars=8, chords=["Am", "F", "C", "G", "Am", "F", "G", "Esus4"],
        bass="R.R.R.R.R.R.R.O.", bass_inst="bass",
        drums={"kick": "x...x...x...x...", "snare": "........x.......", "hat": "..x...x...x...x."},
        pad=True, arp="0123012301230123", arp_inst="arp_tri", arp_oct=5,
        lead_inst="lead",
        lead="A5:8 C6:8 A5:8 F5:8 G5:8 E5:8 D5:8 B4:8 A5:8 C6:8 D6:8 F6:8 E6:8 D6:8 B5:8 G#5:8"),
    # stage 1, the classroom: fast, playful school chiptune
    "stage_1": dict(
        bpm=150, bars=8, chords=["C", "Am", "F", "G", "C", "Am", "F", "G"],
        bass="R.O.R.O.R.O.5.O.", bass_inst="bass",
        drums={"kick": "x...x...x...x...", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.xx"},
        lead_inst="lead", arp="0.2.1.2.0.2.1.2.", arp_inst="arp", arp_oct=4,
        lead="C5:2 E5:2 G5:2 E5:2 C6:4 G5:4 A5:2 G5:2 E5:2 C5:2 A4:4 C5:4 "
             "F5:2 A5:2 C6:2 A5:2 G5:2 F5:2 E5:2 D5:2 D5:2 E5:2 F5:2 G5:2 B5:4 G5:4 "
             "C6:2 B5:2 C6:2 G5:2 E5:4 G5:4 A5:2 B5:2 C6:2 E6:2 D6:4 C6:4 "
             "A5:2 C6:2 F6:2 C6:2 A5:2 F5:2 A5:2 C6:2 B5:2 A5:2 G5:2 F5:2 D5:4 G5:4"),
    # stage 2, the street: driving funk-pop
    "stage_2": dict(
        bpm=124, bars=8, chords=["Em7", "A7", "Dmaj7", "Bm7", "Em7", "A7", "Dmaj7", "F#7"],
        bass="R..R..5.R.O.R.5.", bass_inst="bass_funk",
        drums={"kick": "x..x..x...x..x..", "clap": "....x.......x...", "hat": "xxxxxxxxxxxxxxxx",
               "ohat": "......x.......x."},
        pad=True, lead_inst="lead",
        lead="B5:2 -:1 B5:1 A5:2 G5:2 E5:4 -:4 C#6:2 -:1 C#6:1 B5:2 A5:2 G5:4 -:4 "
             "F#5:2 A5:2 C#6:2 E6:2 D6:4 C#6:4 B5:4 A5:2 F#5:2 D5:8 "
             "E5:2 G5:2 B5:2 D6:2 E6:4 D6:4 C#6:2 A5:2 G5:2 E5:2 A5:8 "
             "F#5:2 A5:2 D6:2 F#6:2 E6:4 D6:4 C#6:4 A#5:4 F#5:8"),
    # bonus time: frantic, sparkly, major
    "bonus": dict(
        bpm=165, bars=8, chords=["C", "F", "G", "C", "Am", "F", "G", "C"],
        bass="R.O.R.O.R.O.R.O.", bass_inst="bass",
        drums={"kick": "x...x...x...x...", "clap": "....x.......x...", "hat": "xxxxxxxxxxxxxxxx"},
        arp="0123210301232103", arp_inst="arp_tri", arp_oct=5,
        lead_inst="lead_bright",
        lead="C6:2 E6:2 G6:4 E6:2 C6:2 G5:4 A5:2 C6:2 F6:4 C6:2 A5:2 F5:4 "
             "B5:2 D6:2 G6:4 F6:2 D6:2 B5:4 C6:4 E6:4 G6:8 "
             "A5:2 C6:2 E6:4 A6:4 E6:4 F6:2 E6:2 D6:2 C6:2 A5:8 "
             "G5:2 B5:2 D6:2 F6:2 G6:4 F6:4 E6:4 G6:4 C7:8"),
}


def _parse_melody(text):
    out, t = [], 0
    for tok in text.split():
        note, steps = tok.split(":")
        steps = int(steps)
        if note != "-":
            out.append((t, note, steps))
        t += steps
    return out, t


def render(name):
    track = TRACKS[name]
    step = 60.0 / track["bpm"] / 4
    bars = track["bars"]
    total_steps = bars * 16
    length = int(round(total_steps * step * RATE))
    buf = [0.0] * length
    swing = track.get("swing", 0.0)

    def at(s):
        # off-beat eighths are pushed late by the swing amount
        return (s + (swing if (s % 4) == 2 else 0.0)) * step

    def put(samples, s, gain=1.0):
        mix(buf, samples, at(s), gain)

    chords = track["chords"]
    for bar in range(bars):
        ch = chords[bar % len(chords)]
        base = bar * 16
        if track.get("pad"):
            for f in chord_notes(ch, 4)[:3]:
                put(inst("pad", round(f, 3), round(16 * step, 4)), base, 0.9)
        bass_notes = chord_notes(ch, 2)
        for i, c in enumerate(track["bass"]):
            if c == ".":
                continue
            f = {"R": bass_notes[0], "3": bass_notes[1], "5": bass_notes[2], "O": bass_notes[0] * 2}[c]
            put(inst(track["bass_inst"], round(f, 3), round(step * 1.8, 4)), base + i, 0.8)
        if "arp" in track:
            tones = chord_notes(ch, track.get("arp_oct", 4))
            tones = tones + [tones[0] * 2]
            for i, c in enumerate(track["arp"]):
                if c == ".":
                    continue
                put(inst(track["arp_inst"], round(tones[int(c) % len(tones)], 3), round(step * 1.5, 4)),
                    base + i, 0.55)
        for kind, pat in track["drums"].items():
            for i, c in enumerate(pat):
                if c != ".":
                    put(drum(kind, 1.0 if c == "x" else 0.45), base + i, 0.7 if kind != "kick" else 0.9)
    melody, steps = _parse_melody(track["lead"])
    assert total_steps % steps == 0, f"{name}: melody of {steps} steps does not fill {total_steps}"
    for rep in range(total_steps // steps):
        for s, note, n in melody:
            put(inst(track["lead_inst"], round(freq(note), 3), round(n * step * 0.95, 4)), rep * steps + s, 0.6)
    # wrap the tails round so the loop joins up
    tail = buf[length:]
    del buf[length:]
    for i, v in enumerate(tail):
        buf[i % length] += v
    return buf
