"""A very small synthesiser for uprush's sounds, standard library only.

Sounds are lists of float samples at 22050 Hz, mono, mixed by adding and written as 16-bit
PCM WAV. Voices are built from oscillators (sine, square, triangle, saw, noise), an
envelope and an optional pitch slide; music is notes placed on a beat grid.
"""
import math
import random
import struct
import wave

RATE = 22050
TWO_PI = 2 * math.pi

NOTE_INDEX = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
              "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def freq(note):
    """'A4' -> 440.0; numbers pass through as frequencies."""
    if isinstance(note, (int, float)):
        return float(note)
    name, octave = note[:-1], int(note[-1])
    midi = 12 * (octave + 1) + NOTE_INDEX[name]
    return 440.0 * 2 ** ((midi - 69) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def _blep(t, dt):
    """Smooths a waveform's jump (PolyBLEP) so square and saw waves do not alias into harsh,
    out-of-tune overtones at our low sample rate."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def _wave(kind, phase, duty=0.5, dt=0.0):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TWO_PI * p)
    if kind == "square":
        v = 1.0 if p < duty else -1.0
        if dt:
            v += _blep(p, dt) - _blep((p + 1.0 - duty) % 1.0, dt)
        return v
    if kind == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if kind == "saw":
        return 2 * p - 1 - (_blep(p, dt) if dt else 0.0)
    raise ValueError(kind)


def tone(f0, seconds, kind="square", f1=None, attack=0.005, decay=None, sustain=1.0, release=0.03,
         volume=1.0, duty=0.5, vibrato=0.0, vib_rate=6.0, curve="exp"):
    """One note: frequency f0 (sliding to f1 over the note), attack/decay/sustain/release
    envelope (decay=None means hold at sustain level), optional vibrato depth in semitones."""
    n = int(seconds * RATE)
    out = [0.0] * n
    f0 = freq(f0)
    f1 = freq(f1) if f1 is not None else f0
    phase = 0.0
    a_n = max(1, int(attack * RATE))
    r_n = max(1, int(release * RATE))
    for i in range(n):
        t = i / n
        if curve == "exp" and f1 != f0:
            f = f0 * (f1 / f0) ** t
        else:
            f = f0 + (f1 - f0) * t
        if vibrato:
            f *= 2 ** (vibrato * math.sin(TWO_PI * vib_rate * i / RATE) / 12)
        dt = f / RATE
        phase += dt
        if i < a_n:
            env = i / a_n
        elif decay:
            env = sustain + (1 - sustain) * math.exp(-(i - a_n) / (decay * RATE))
        else:
            env = sustain
        if i > n - r_n:
            env *= (n - i) / r_n
        out[i] = volume * env * _wave(kind, phase, duty, min(dt, 0.5))
    return out


def noise(seconds, volume=1.0, attack=0.002, decay=0.1, lowpass=1.0, highpass=0.0, seed=1, release=0.01):
    """White noise with an exponential decay; lowpass/highpass are one-pole coefficients (0..1)."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out = [0.0] * n
    lp = 0.0
    prev_lp = 0.0
    a_n = max(1, int(attack * RATE))
    r_n = max(1, int(release * RATE))
    for i in range(n):
        x = rnd.uniform(-1, 1)
        lp += lowpass * (x - lp)
        y = lp - highpass * prev_lp if highpass else lp
        prev_lp = lp
        env = i / a_n if i < a_n else math.exp(-(i - a_n) / (decay * RATE))
        if i > n - r_n:
            env *= (n - i) / r_n
        out[i] = volume * env * y
    return out


def mix(dest, src, at=0.0, gain=1.0):
    """Adds src into dest starting at time `at` (seconds), growing dest when needed."""
    start = int(at * RATE)
    end = start + len(src)
    if end > len(dest):
        dest.extend([0.0] * (end - len(dest)))
    for i, v in enumerate(src):
        dest[start + i] += v * gain
    return dest


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def lowpass(samples, k):
    y = 0.0
    out = [0.0] * len(samples)
    for i, x in enumerate(samples):
        y += k * (x - y)
        out[i] = y
    return out


def echo(samples, delay, feedback=0.35, count=3):
    out = list(samples)
    for c in range(1, count + 1):
        mix(out, samples, delay * c, feedback ** c)
    return out


def normalize(samples, peak):
    m = max((abs(v) for v in samples), default=0.0)
    if m == 0:
        return samples
    k = peak / m
    return [v * k for v in samples]


def fade_edges(samples, seconds=0.004):
    n = min(int(seconds * RATE), len(samples) // 2)
    for i in range(n):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        data = bytearray()
        for v in samples:
            v = max(-1.0, min(1.0, v))
            data += struct.pack("<h", int(round(v * 32767)))
        w.writeframes(bytes(data))


# ---------------------------------------------------------------------------- drums

def kick(volume=1.0):
    return tone(150, 0.22, "sine", f1=42, attack=0.001, decay=0.09, sustain=0.0, volume=volume)


def snare(volume=1.0, seed=3):
    body = tone(190, 0.12, "triangle", f1=150, attack=0.001, decay=0.04, sustain=0.0, volume=0.5 * volume)
    return mix(noise(0.18, 0.8 * volume, decay=0.06, lowpass=0.6, highpass=0.3, seed=seed), body)


def hat(volume=1.0, open_=False, seed=7):
    return noise(0.2 if open_ else 0.05, 0.45 * volume, decay=0.06 if open_ else 0.015, lowpass=0.95,
                 highpass=0.9, seed=seed)


def clap(volume=1.0):
    out = []
    for k in range(3):
        mix(out, noise(0.1, 0.6 * volume, decay=0.02, lowpass=0.7, highpass=0.5, seed=11 + k), 0.012 * k)
    return out
