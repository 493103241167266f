#!/usr/bin/python3
"""Renders every sound of uprush into assets/AudioAssets/ (SFX/*.wav and BGM/*.wav).

Effects are normalised to a peak of -1 dBFS (and at most -11 dBFS RMS), music to -7 dBFS so that the effects sit
clearly above it. Usage: build.py [name ...] to rebuild only some sounds.
"""
import os
import sys
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import music  # noqa: E402
import sfx  # noqa: E402
from synth import fade_edges, normalize, write_wav  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "AudioAssets"))
SFX_PEAK = 0.89
SFX_MAX_RMS = 0.28      # about -11 dBFS: keeps buzzy clicks from sounding louder than big events
MUSIC_PEAK = 0.45


def level_effect(samples):
    samples = normalize(samples, SFX_PEAK)
    rms = (sum(v * v for v in samples) / max(1, len(samples))) ** 0.5
    if rms > SFX_MAX_RMS:
        k = SFX_MAX_RMS / rms
        samples = [v * k for v in samples]
    return samples


def build(job):
    kind, name = job
    if kind == "SFX":
        samples = fade_edges(level_effect(sfx.SFX[name]()))
    else:
        samples = normalize(music.render(name), MUSIC_PEAK)
    path = os.path.join(ROOT, kind, name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_wav(path, samples)
    return f"{kind}/{name} {len(samples) / 22050:.2f}s"


def main():
    wanted = set(sys.argv[1:])
    jobs = [("SFX", n) for n in sfx.SFX] + [("BGM", n) for n in music.TRACKS]
    if wanted:
        jobs = [j for j in jobs if j[1] in wanted]
    with Pool(min(8, os.cpu_count() or 1)) as pool:
        for line in pool.imap_unordered(build, jobs):
            print(line)


if __name__ == "__main__":
    main()
