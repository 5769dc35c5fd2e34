#!/usr/bin/env python3
"""Writes the game's small set of sounds to assets/Resources/Sounds as mono 16-bit WAV files.

Everything is synthesised from fixed seeds, so running the script again gives the same bytes.
Usage: tools/gen_sounds.py [output folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def tone(freq, t, shape="sine"):
    phase = (freq * t) % 1.0
    if shape == "square":
        return 1.0 if phase < 0.5 else -1.0
    if shape == "triangle":
        return 4.0 * abs(phase - 0.5) - 1.0
    return math.sin(2 * math.pi * phase)


def envelope(t, length, attack=0.005, release=0.05):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def render(length, voice):
    return [voice(i / RATE) for i in range(int(length * RATE))]


def click():
    return render(0.04, lambda t: 0.6 * tone(2000, t) * math.exp(-t * 120))


def shot():
    rng = random.Random(7)
    return render(
        0.3,
        lambda t: (0.7 * (rng.random() * 2 - 1) + 0.5 * tone(90 - 150 * t, t)) * math.exp(-t * 14),
    )


def hit():
    rng = random.Random(11)
    return render(
        0.18,
        lambda t: (0.8 * tone(160 - 300 * t, t) + 0.25 * (rng.random() * 2 - 1)) * math.exp(-t * 22),
    )


def death():
    length = 0.7
    # The pitch falls from 440 Hz to 110 Hz; the phase is integrated so the glide stays smooth.
    def voice(t):
        phase = 440 * t - (330 / (2 * length)) * t * t
        return 0.35 * (1.0 if phase % 1.0 < 0.5 else -1.0) * envelope(t, length, release=0.2)

    return render(length, voice)


def groan(length, start, end, seed, weight):
    """A short falling "oof" over a thump of noise: an enemy's death cry."""
    rng = random.Random(seed)

    def voice(t):
        # The pitch glides from start to end; integrating it keeps the phase smooth.
        phase = start * t + (end - start) * t * t / (2 * length)
        # tone(f, 1) reads its wave at phase f.
        cry = 0.55 * tone(phase, 1.0, "triangle") + 0.25 * tone(2 * phase, 1.0, "square")
        thump = weight * (rng.random() * 2 - 1) * math.exp(-t * 30)
        return (cry * envelope(t, length, attack=0.01, release=0.18) + thump) * 0.8

    return render(length, voice)


def death_standard_1():
    return groan(0.42, 320, 150, 17, 0.35)


def death_standard_2():
    return groan(0.38, 380, 190, 19, 0.3)


def death_big():
    return groan(0.75, 170, 60, 23, 0.6)


def suit_takedown():
    """Armour knocked off: a clank of metal partials over a rattle of noise."""
    rng = random.Random(29)
    partials = [(523.0, 0.5), (1187.0, 0.3), (1811.0, 0.2), (2593.0, 0.12)]

    def voice(t):
        ring = sum(a * tone(f, t) for f, a in partials) * math.exp(-t * 9)
        rattle = 0.45 * (rng.random() * 2 - 1) * math.exp(-t * 25)
        return 0.6 * (ring + rattle)

    return render(0.6, voice)


def hostage_cry():
    """A short rising "ah!" with a tremble: a hostage hit."""
    length = 0.55

    def voice(t):
        phase = 300 * t + 500 * t * t / (2 * length) + 0.8 * math.sin(2 * math.pi * 9 * t)
        cry = 0.5 * tone(phase, 1.0, "triangle") + 0.2 * tone(2 * phase, 1.0)
        return 0.7 * cry * envelope(t, length, attack=0.02, release=0.2)

    return render(length, voice)


def win():
    notes = [523.25, 659.25, 783.99, 1046.5]
    step = 0.15

    def voice(t):
        i = min(int(t / step), len(notes) - 1)
        start = i * step
        held = 1.2 - start if i == len(notes) - 1 else step
        local = t - start
        return 0.45 * tone(notes[i], t, "triangle") * envelope(local, held, release=0.08)

    return render(1.2, voice)


def lose():
    # Three falling notes, the last one held and sagging: a stage lost.
    notes = [392.0, 329.63, 261.63]
    step = 0.2
    length = 1.1

    def voice(t):
        i = min(int(t / step), len(notes) - 1)
        start = i * step
        held = length - start if i == len(notes) - 1 else step
        local = t - start
        freq = notes[i] * (1 - 0.06 * local if i == len(notes) - 1 else 1)
        return 0.4 * tone(freq, t, "triangle") * envelope(local, held, release=0.1)

    return render(length, voice)


def level_start():
    # Two quick rising notes: the stage is ready.
    notes = [392.0, 523.25]
    step = 0.12
    length = 0.5

    def voice(t):
        i = min(int(t / step), len(notes) - 1)
        start = i * step
        held = length - start if i == len(notes) - 1 else step
        local = t - start
        return 0.4 * tone(notes[i], t, "triangle") * envelope(local, held, release=0.12)

    return render(length, voice)


def level_start_boss():
    # Three heavy low beats over a held drone: a boss is waiting.
    length = 1.2
    rng = random.Random(29)

    def voice(t):
        beat = t % 0.3
        drum = 0.5 * tone(70 - 60 * beat, beat) * math.exp(-beat * 16) if t < 0.9 else 0.0
        noise = 0.12 * (rng.random() * 2 - 1) * math.exp(-beat * 40) if t < 0.9 else 0.0
        drone = 0.18 * tone(110, t, "square") * min(1.0, t / 0.3)
        return (drum + noise + drone) * envelope(t, length, attack=0.005, release=0.3)

    return render(length, voice)


def level_lost():
    # A short sagging buzz under the lose panel's tune: the stage is over.
    length = 0.45

    def voice(t):
        phase = 220 * t - 90 * t * t
        return 0.3 * tone(phase, 1.0, "square") * envelope(t, length, attack=0.005, release=0.15)

    return render(length, voice)


def splash():
    # A soft rising chime over a brief breath of noise, for the curtain's first appearance.
    length = 0.8
    rng = random.Random(13)
    notes = [392.0, 587.33, 783.99]

    def voice(t):
        value = 0.12 * (rng.random() * 2 - 1) * math.exp(-t * 18)
        for i, freq in enumerate(notes):
            start = i * 0.08
            if t >= start:
                local = t - start
                value += 0.22 * tone(freq, local) * math.exp(-local * 5)
        return value * envelope(t, length, attack=0.01, release=0.25)

    return render(length, voice)


def loop(beat, bass, melody, seed):
    """One bar per bass note; the melody plays a note per beat. The loop ends where it began."""
    length = beat * len(melody)
    rng = random.Random(seed)
    accents = [0.8 + 0.2 * rng.random() for _ in melody]

    def voice(t):
        i = int(t / beat) % len(melody)
        local = t - i * beat
        b = bass[(i * len(bass)) // len(melody)]
        lead = melody[i]
        value = 0.25 * tone(b, t, "triangle")
        if lead:
            value += 0.22 * accents[i] * tone(lead, t) * envelope(local, beat, release=0.06)
        return value * envelope(t, length, attack=0.002, release=0.002)

    return render(length, voice)


def music_menu():
    return loop(0.4, [130.81, 174.61], [523.25, 659.25, 783.99, 659.25, 698.46, 880.0, 783.99, 0], 3)


def music_level():
    return loop(
        0.3,
        [110.0, 146.83, 164.81],
        [440.0, 0, 523.25, 587.33, 659.25, 0, 587.33, 523.25, 493.88, 440.0, 0, 329.63],
        5,
    )


def laser_hum():
    """A steady electric hum that loops without a seam: every part turns a whole number of
    times in its one second."""
    length = 1.0

    def voice(t):
        wobble = 1 + 0.15 * tone(6, t)
        value = 0.22 * tone(120, t) + 0.12 * tone(240, t, "triangle") + 0.05 * tone(360, t, "square")
        return value * wobble

    return render(length, voice)


def hup(length, start, end, seed):
    """A short rising grunt over a puff of breath: the thrown hero's jump."""
    rng = random.Random(seed)

    def voice(t):
        phase = start * t + (end - start) * t * t / (2 * length)
        cry = 0.5 * tone(phase, 1.0, "triangle") + 0.15 * tone(2 * phase, 1.0)
        breath = 0.2 * (rng.random() * 2 - 1) * math.exp(-t * 25)
        return (cry + breath) * envelope(t, length, attack=0.015, release=0.08)

    return render(length, voice)


def jump_1():
    return hup(0.22, 170, 320, 29)


def jump_2():
    return hup(0.2, 200, 380, 31)


def whoosh(length, seed, rise):
    """Noise smoothed into a soft rush that swells and fades: something thrown or launched."""
    rng = random.Random(seed)
    state = {"low": 0.0}

    def voice(t):
        # A one-pole low-pass whose opening follows the swell; rise > 0 sharpens it over time.
        cut = 0.08 + 0.25 * min(1.0, t / length) * rise
        state["low"] += cut * ((rng.random() * 2 - 1) - state["low"])
        swell = math.sin(math.pi * min(1.0, t / length))
        return 1.6 * state["low"] * swell

    return render(length, voice)


def throw():
    return whoosh(0.28, 37, 0.6)


def missile():
    rng = random.Random(41)
    length = 0.6

    def voice(t):
        hiss = 0.3 * (rng.random() * 2 - 1)
        whine = 0.25 * tone(300 + 500 * t, t, "square") * math.exp(-t * 3)
        return (hiss + whine) * envelope(t, length, attack=0.01, release=0.3)

    return render(length, voice)


def explosion():
    rng = random.Random(43)
    length = 0.9
    state = {"low": 0.0}

    def voice(t):
        # Noise through a falling one-pole low-pass: a bang that darkens as it dies away.
        k = 0.5 * math.exp(-t * 4) + 0.03
        state["low"] += k * ((rng.random() * 2 - 1) - state["low"])
        thump = 0.6 * tone(55 - 30 * t, t) * math.exp(-t * 6)
        return (1.6 * state["low"] + thump) * math.exp(-t * 3.5) * envelope(t, length, attack=0.002)

    return render(length, voice)


def crate_break():
    rng = random.Random(47)
    length = 0.35

    def voice(t):
        crack = (rng.random() * 2 - 1) * math.exp(-t * 18)
        knock = 0.5 * tone(210 - 120 * t, t, "triangle") * math.exp(-t * 12)
        return 0.8 * crack + knock

    return render(length, voice)


def trampoline():
    """A springy boing: a pitch that wobbles up and settles."""
    length = 0.35

    def voice(t):
        freq = 180 + 140 * math.exp(-t * 9) * math.sin(2 * math.pi * 18 * t) + 120 * t
        return 0.5 * tone(freq, t, "triangle") * envelope(t, length, release=0.15)

    return render(length, voice)


def bite():
    return render(0.16, lambda t: 0.7 * tone(700 - 2500 * t, t, "square") * math.exp(-t * 25))


def lever(start, end, seed):
    """A ratchet of clicks over a short metal knock."""
    rng = random.Random(seed)
    length = 0.22

    def voice(t):
        tick = 1.0 if (t * 60) % 1.0 < 0.12 else 0.0
        knock = 0.5 * tone(start + (end - start) * t / length, t, "square") * math.exp(-t * 25)
        return 0.5 * tick * (rng.random() * 2 - 1) + knock

    return render(length, voice)


def lever_on():
    return lever(420, 620, 31)


def lever_off():
    return lever(620, 380, 37)


def button():
    """A soft press and a bright confirm."""
    return render(
        0.18,
        lambda t: 0.5 * (tone(300, t, "square") if t < 0.05 else tone(880, t)) * math.exp(-t * 14),
    )

def drone_fly():
    """A rotor's buzz that loops without a seam: whole cycles of every part in one second."""
    length = 1.0

    def voice(t):
        flutter = 0.6 + 0.4 * tone(24, t)
        return 0.18 * flutter * (0.7 * tone(180, t, "triangle") + 0.3 * tone(360, t, "square"))

    return render(length, voice)


def drone_hit():
    # A crunch of metal and a falling whine: the drone breaks up.
    rng = random.Random(41)
    length = 0.5

    def voice(t):
        crunch = 0.6 * (rng.random() * 2 - 1) * math.exp(-t * 18)
        whine = 0.3 * tone(900 - 1200 * t, t, "square") * math.exp(-t * 6)
        return (crunch + whine) * envelope(t, length, release=0.1)

    return render(length, voice)


def glue():
    # A wet, low squelch.
    rng = random.Random(43)
    length = 0.3
    state = [0.0]

    def voice(t):
        state[0] = 0.85 * state[0] + 0.15 * (rng.random() * 2 - 1)
        return (0.8 * state[0] + 0.35 * tone(120 + 200 * t, t)) * math.exp(-t * 10)

    return render(length, voice)


def mole_appear():
    # A quick upward pop out of the ground.
    return render(0.22, lambda t: 0.45 * tone(260 + 900 * t, t, "triangle") * math.exp(-t * 9))


def mole_hide():
    # The same pop going down.
    return render(0.22, lambda t: 0.4 * tone(520 - 900 * t, t, "triangle") * math.exp(-t * 9))


def mole_hit():
    # A soft thump and a squeak.
    rng = random.Random(47)
    length = 0.3

    def voice(t):
        thump = 0.6 * tone(110 - 120 * t, t) * math.exp(-t * 20)
        squeak = 0.25 * tone(1400 + 600 * t, t) * math.exp(-((t - 0.08) ** 2) / 0.002)
        return thump + squeak + 0.1 * (rng.random() * 2 - 1) * math.exp(-t * 40)

    return render(length, voice)


def crate_hit():
    # A hollow wooden knock.
    rng = random.Random(53)
    return render(
        0.2,
        lambda t: (0.55 * tone(190, t) + 0.3 * tone(410, t) + 0.2 * (rng.random() * 2 - 1))
        * math.exp(-t * 30),
    )


SOUNDS = {
    "click": click,
    "shot": shot,
    "hit": hit,
    "death": death,
    "death_standard_1": death_standard_1,
    "death_standard_2": death_standard_2,
    "death_big": death_big,
    "suit_takedown": suit_takedown,
    "hostage_cry": hostage_cry,
    "win": win,
    "lose": lose,
    "music_menu": music_menu,
    "music_level": music_level,
    "splash": splash,
    "level_start": level_start,
    "level_start_boss": level_start_boss,
    "level_lost": level_lost,
    "laser_hum": laser_hum,
    "jump_1": jump_1,
    "jump_2": jump_2,
    "throw": throw,
    "missile": missile,
    "explosion": explosion,
    "crate_break": crate_break,
    "bite": bite,
    "trampoline": trampoline,
    "lever_on": lever_on,
    "lever_off": lever_off,
    "button": button,
    "drone_fly": drone_fly,
    "drone_hit": drone_hit,
    "glue": glue,
    "mole_appear": mole_appear,
    "mole_hide": mole_hide,
    "mole_hit": mole_hit,
    "crate_hit": crate_hit,
}


def write(path, samples):
    frames = b"".join(
        struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples
    )
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "Resources", "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(folder, name + ".wav")
        write(path, make())
        print(path)


if __name__ == "__main__":
    main()
