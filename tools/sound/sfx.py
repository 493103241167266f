"""Every sound effect of uprush, one small recipe each (name = the clip name the game loads)."""
from synth import (clap, concat, echo, hat, kick, lowpass, mix, noise, silence, snare, tone)


def arp(notes, step, kind="square", length=None, volume=0.6, duty=0.5, decay=0.08, sustain=0.3):
    out = []
    for k, n in enumerate(notes):
        mix(out, tone(n, length or step * 1.6, kind, volume=volume, duty=duty, decay=decay,
                      sustain=sustain), k * step)
    return out


def chord(notes, seconds, kind="square", volume=0.3, **kw):
    out = []
    for n in notes:
        mix(out, tone(n, seconds, kind, volume=volume, **kw))
    return out


def whoosh(seconds, rising=True, seed=2, volume=0.8):
    out = noise(seconds, volume, attack=seconds * (0.7 if rising else 0.1), decay=seconds * 0.35,
                lowpass=0.25, seed=seed)
    return out


SFX = {}


def sfx(name):
    def reg(fn):
        SFX[name] = fn
        return fn
    return reg


# ---- run events ----------------------------------------------------------------------

@sfx("hit_1")
def hit_1():
    # a punchy cartoon thwack: low thump, noise crack, quick high slap
    out = tone(220, 0.12, "sine", f1=70, attack=0.001, decay=0.05, sustain=0, volume=1.0)
    mix(out, noise(0.09, 0.9, decay=0.025, lowpass=0.7, seed=21))
    mix(out, tone(900, 0.05, "square", f1=500, decay=0.015, sustain=0, volume=0.25, duty=0.3), 0.004)
    return out


@sfx("sfx_hit_player")
def hit_player():
    # a dull "bonk" with a wobble: the runner bumping into something
    out = tone(160, 0.28, "triangle", f1=90, attack=0.002, decay=0.1, sustain=0, volume=1.0, vibrato=1.2, vib_rate=18)
    mix(out, noise(0.06, 0.5, decay=0.02, lowpass=0.3, seed=22))
    mix(out, tone(520, 0.1, "square", f1=300, decay=0.04, sustain=0, volume=0.2, duty=0.25), 0.01)
    return out


@sfx("collect_coin_earn")
def coin():
    return concat(tone("B5", 0.06, "square", volume=0.5, duty=0.25, release=0.005),
                  tone("E6", 0.2, "square", volume=0.5, duty=0.25, decay=0.07, sustain=0))


@sfx("collect_dia")
def collect_dia():
    out = tone("E7", 0.3, "sine", decay=0.09, sustain=0, volume=0.6)
    mix(out, tone("B6", 0.3, "sine", decay=0.1, sustain=0, volume=0.5), 0.04)
    mix(out, tone("G#7", 0.25, "triangle", decay=0.07, sustain=0, volume=0.35), 0.08)
    return out


@sfx("alpabet_earn")
def alphabet():
    return echo(concat(tone("G5", 0.08, "triangle", volume=0.8, release=0.005),
                       tone("D6", 0.3, "triangle", volume=0.8, decay=0.1, sustain=0)), 0.09, 0.3, 2)


@sfx("boostItem_earn")
def boost_item():
    out = tone(300, 0.28, "square", f1=1400, decay=0.2, sustain=0.3, volume=0.45, duty=0.3)
    mix(out, whoosh(0.3, seed=4, volume=0.4))
    return out


@sfx("speedup_Active")
def speedup_active():
    out = tone(110, 0.6, "saw", f1=440, attack=0.05, decay=0.4, sustain=0.3, volume=0.4)
    mix(out, lowpass(noise(0.6, 0.7, attack=0.3, decay=0.2, seed=5), 0.4))
    mix(out, arp(["C5", "E5", "G5", "C6"], 0.05, volume=0.25, duty=0.25), 0.25)
    return out


@sfx("sfx_slow_item")
def slow_item():
    return tone(700, 0.55, "triangle", f1=160, decay=0.35, sustain=0.2, volume=0.8, vibrato=1.5, vib_rate=9)


@sfx("sfx_hp_posion")
def potion():
    out = []
    for k, f in enumerate((300, 380, 460, 560)):                 # glug glug bubbles
        mix(out, tone(f, 0.07, "sine", f1=f * 1.8, decay=0.03, sustain=0, volume=0.7), k * 0.06)
    mix(out, arp(["C6", "E6", "G6", "C7"], 0.045, "triangle", volume=0.4), 0.24)
    return out


@sfx("boost")
def fever():
    out = whoosh(0.5, seed=6, volume=0.7)
    mix(out, chord(["E3", "B3", "E4"], 0.7, "saw", volume=0.25, attack=0.01, decay=0.3, sustain=0.4), 0.12)
    mix(out, kick(0.9), 0.12)
    mix(out, arp(["E5", "G#5", "B5", "E6"], 0.04, volume=0.25), 0.12)
    return out


@sfx("bonus_time")
def bonus_time():
    out = arp(["C5", "E5", "G5", "C6", "E6", "G6"], 0.06, volume=0.45, duty=0.25)
    mix(out, chord(["C5", "E5", "G5", "C6"], 0.5, "square", volume=0.16, duty=0.25, decay=0.2, sustain=0.3), 0.36)
    mix(out, tone("C7", 0.4, "sine", decay=0.15, sustain=0, volume=0.3), 0.36)
    return out


@sfx("bonus_in")
def bonus_in():
    out = []
    for k in range(10):
        mix(out, tone(1200 + 180 * k, 0.12, "sine", decay=0.04, sustain=0, volume=0.4), k * 0.035)
    return out


@sfx("bonus_out")
def bonus_out():
    out = []
    for k in range(8):
        mix(out, tone(2200 - 190 * k, 0.14, "sine", decay=0.05, sustain=0, volume=0.4), k * 0.045)
    mix(out, tone("G4", 0.4, "triangle", f1="C4", decay=0.2, sustain=0, volume=0.5), 0.2)
    return out


@sfx("combo1")
def combo():
    return concat(tone("A5", 0.05, "square", volume=0.4, duty=0.25, release=0.004),
                  tone("E6", 0.05, "square", volume=0.4, duty=0.25, release=0.004),
                  tone("A6", 0.14, "square", volume=0.4, duty=0.25, decay=0.05, sustain=0))


@sfx("sfx_lowhp")
def low_hp():
    beep = tone("A5", 0.09, "square", volume=0.45, duty=0.5, release=0.01)
    out = concat(beep, silence(0.07), beep)
    mix(out, kick(0.6))
    mix(out, kick(0.4), 0.16)
    return out


@sfx("sfx_start")
def start():
    out = tone(500, 0.18, "square", f1=1100, volume=0.4, duty=0.25, release=0.01)
    mix(out, tone(1100, 0.3, "square", volume=0.4, duty=0.25, decay=0.12, sustain=0.2, vibrato=0.4, vib_rate=14), 0.18)
    mix(out, snare(0.6), 0.0)
    return out


# ---- revive and results -------------------------------------------------------------

@sfx("revive_menu_in")
def revive_menu():
    out = chord(["D4", "F4", "A4", "C5"], 0.8, "triangle", volume=0.3, attack=0.05, decay=0.4, sustain=0.4)
    mix(out, tone("D3", 0.8, "sine", volume=0.5, decay=0.4, sustain=0.3))
    mix(out, whoosh(0.35, seed=8, volume=0.35))
    return out


@sfx("sfx_count_down")
def count_down():
    out = tone("E5", 0.12, "square", volume=0.45, duty=0.5, decay=0.05, sustain=0.2)
    mix(out, noise(0.02, 0.4, decay=0.005, lowpass=0.9, highpass=0.8, seed=9))   # clock tick
    return out


@sfx("sfx_revive_anima")
def revive_anim():
    out = []
    for k, n in enumerate(["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"]):
        mix(out, tone(n, 0.25, "sine", decay=0.1, sustain=0, volume=0.4), k * 0.06)
    mix(out, tone(200, 0.8, "triangle", f1=800, attack=0.2, decay=0.3, sustain=0.2, volume=0.3))
    return out


@sfx("sfx_revive_currency")
def revive_currency():
    out = []
    for k in range(7):
        mix(out, coin(), k * 0.05, 0.7)
    return out


@sfx("revive_magic_circle")
def magic_circle():
    out = noise(0.25, 1.0, decay=0.06, lowpass=0.9, seed=10)             # thunder crack
    mix(out, lowpass(noise(0.9, 0.8, attack=0.02, decay=0.35, seed=12), 0.08))   # rumble
    mix(out, tone(220, 1.0, "sine", vibrato=0.3, vib_rate=5, attack=0.1, decay=0.5, sustain=0.2, volume=0.4), 0.1)
    mix(out, tone(330, 1.0, "sine", vibrato=0.3, vib_rate=5, attack=0.1, decay=0.5, sustain=0.2, volume=0.3), 0.1)
    return out


@sfx("sfx_gameover_in")
def gameover_in():
    out = []
    for k, (n, d) in enumerate((("G4", 0.22), ("F#4", 0.22), ("F4", 0.22), ("E4", 0.7))):
        mix(out, tone(n, d, "saw", volume=0.35, attack=0.02, decay=0.2, sustain=0.6, vibrato=0.5 if k == 3 else 0,
                      vib_rate=6), k * 0.24)
    return lowpass(out, 0.35)


@sfx("sfx_gameover_menu")
def gameover_menu():
    out = kick(1.0)
    mix(out, tone("C5", 0.12, "square", volume=0.25, duty=0.25, decay=0.05, sustain=0))
    return out


@sfx("sfx_beep")
def beep():
    return tone("C6", 0.05, "square", volume=0.35, duty=0.25, release=0.01)


@sfx("sfx_nuke")
def nuke():
    out = lowpass(noise(1.0, 1.0, attack=0.005, decay=0.3, seed=13), 0.12)
    mix(out, tone(90, 0.8, "sine", f1=30, decay=0.3, sustain=0, volume=0.9))
    return out


@sfx("stageKeyhole")
def keyhole():
    out = tone(900, 0.45, "sine", f1=120, decay=0.3, sustain=0.2, volume=0.4)
    mix(out, whoosh(0.45, rising=False, seed=14, volume=0.7))
    mix(out, kick(0.5), 0.38)
    return out


# ---- menus ----------------------------------------------------------------------------

@sfx("btn_1")
def btn1():
    return tone("G5", 0.04, "triangle", volume=0.6, release=0.01)


@sfx("btn_2")
def btn2():
    return tone(700, 0.06, "sine", f1=1200, volume=0.7, release=0.01)


@sfx("btn_3")
def btn3():
    out = tone(520, 0.07, "square", f1=880, volume=0.35, duty=0.25, decay=0.03, sustain=0.2)
    mix(out, noise(0.015, 0.35, decay=0.004, lowpass=0.8, seed=15))
    return out


@sfx("select_btn")
def select_btn():
    return concat(tone("E5", 0.04, "triangle", volume=0.6, release=0.005), silence(0.03),
                  tone("A5", 0.06, "triangle", volume=0.6, release=0.01))


@sfx("sfx_sound_cancel")
def cancel():
    return concat(tone("E5", 0.07, "square", volume=0.35, duty=0.25, release=0.005),
                  tone("A4", 0.14, "square", volume=0.35, duty=0.25, decay=0.05, sustain=0))


@sfx("sfx_sounds_pause2_in")
def pause_in():
    return tone(1200, 0.22, "square", f1=300, volume=0.3, duty=0.25, decay=0.15, sustain=0.3)


@sfx("sfx_sounds_pause2_out")
def pause_out():
    return tone(300, 0.22, "square", f1=1200, volume=0.3, duty=0.25, decay=0.15, sustain=0.3)


@sfx("upgrade_select")
def upgrade_select():
    return tone("A6", 0.035, "square", volume=0.3, duty=0.125, release=0.005)


@sfx("upgrade_done")
def upgrade_done():
    out = arp(["C5", "G5", "C6"], 0.08, volume=0.4, duty=0.25)
    mix(out, chord(["E5", "G5", "C6", "E6"], 0.6, "triangle", volume=0.25, decay=0.25, sustain=0.2), 0.24)
    mix(out, tone("G6", 0.3, "sine", decay=0.1, sustain=0, volume=0.3), 0.3)
    return out


@sfx("purchase_suc")
def purchase():
    out = tone("E6", 0.5, "sine", decay=0.2, sustain=0, volume=0.6)              # register ding
    mix(out, tone("G#6", 0.5, "sine", decay=0.2, sustain=0, volume=0.5), 0.08)
    mix(out, noise(0.1, 0.4, decay=0.03, lowpass=0.8, highpass=0.6, seed=16))
    mix(out, revive_currency(), 0.1, 0.6)
    return out


@sfx("sfx_currency_earn")
def currency_earn():
    out = []
    for k, n in enumerate(["C6", "E6", "G6", "B6", "D7"]):
        mix(out, tone(n, 0.12, "sine", decay=0.05, sustain=0, volume=0.45), k * 0.03)
    mix(out, noise(0.3, 0.2, attack=0.05, decay=0.1, lowpass=0.9, highpass=0.85, seed=17))
    return out


@sfx("sfx_locker_prev")
def locker_prev():
    out = whoosh(0.35, seed=18, volume=0.8)
    mix(out, tone(200, 0.3, "sine", f1=600, decay=0.2, sustain=0.2, volume=0.3))
    return out


@sfx("sfx_locker")
def locker():
    out = tone(180, 0.2, "square", f1=120, decay=0.05, sustain=0, volume=0.4, duty=0.3)
    mix(out, noise(0.08, 0.8, decay=0.02, lowpass=0.9, highpass=0.5, seed=19))
    mix(out, tone(1800, 0.15, "sine", decay=0.05, sustain=0, volume=0.2))
    return out


@sfx("sfx_locker_shake")
def locker_shake():
    out = []
    for k in range(6):
        mix(out, noise(0.04, 0.6, decay=0.01, lowpass=0.8, highpass=0.6, seed=30 + k), k * 0.055)
        mix(out, tone(900 + 120 * (k % 2), 0.04, "square", decay=0.01, sustain=0, volume=0.15), k * 0.055)
    return out


@sfx("sfx_stage_unlock_done")
def unlock_done():
    out = noise(0.05, 0.8, decay=0.01, lowpass=0.9, highpass=0.6, seed=20)       # click
    mix(out, arp(["G4", "C5", "E5", "G5", "C6"], 0.07, volume=0.4, duty=0.25), 0.08)
    mix(out, chord(["C5", "E5", "G5", "C6"], 0.7, "triangle", volume=0.22, decay=0.3, sustain=0.3), 0.4)
    mix(out, clap(0.6), 0.4)
    return out
