#!/usr/bin/env python3
"""Synthesise Quorina's feedback sounds into suoni/.

Four cheerful right-answer sounds (si1..si4) and one gentle wrong-answer
sound (no). Pure standard library, no randomness: running it again gives
byte-identical files.

Usage: python3 tools/make_sounds.py [output_dir]   (default: <repo>/suoni)
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
# Peak levels after normalisation: below full scale so nothing clips. The
# whistle is dense and sits where the ear is most sensitive, so it gets less
# to sound as loud as the others; the wrong-answer sound is quieter still so
# it never feels like a scolding.
PEAK_RIGHT = 0.70  # about -3 dBFS
PEAK_CHIRP = 0.45  # about -7 dBFS
PEAK_WRONG = 0.50  # about -6 dBFS
EDGE_FADE = 0.004  # seconds of fade at both ends to avoid clicks


def note(name):
    """Frequency of a note such as 'C5' or 'F#4' (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    semis += (int(rest) - 4) * 12
    return 440.0 * 2.0 ** (semis / 12.0)


def envelope(t, dur, attack, release):
    """Soft raised-cosine attack and release around a flat middle."""
    if t < 0.0 or t > dur:
        return 0.0
    if t < attack:
        return 0.5 - 0.5 * math.cos(math.pi * t / attack)
    if t > dur - release:
        return 0.5 - 0.5 * math.cos(math.pi * (dur - t) / release)
    return 1.0


def add_tone(buf, start, dur, freq, partials, attack=0.01, release=0.08,
             decay=0.0, glide_to=None, vibrato=(0.0, 0.0), gain=1.0):
    """Mix one tone into buf.

    partials: (frequency ratio, amplitude, extra decay per second) tuples;
    higher partials usually decay faster so the tone mellows as it rings.
    decay: exponential decay rate of the whole tone (0 = sustained).
    glide_to: end frequency for an exponential pitch glide.
    vibrato: (rate Hz, depth as a frequency ratio).
    """
    first = int(start * RATE)
    count = int(dur * RATE)
    need = first + count
    if len(buf) < need:
        buf.extend([0.0] * (need - len(buf)))
    phases = [0.0] * len(partials)
    vib_rate, vib_depth = vibrato
    for i in range(count):
        t = i / RATE
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (t / dur)
        if vib_depth:
            f *= 1.0 + vib_depth * math.sin(2.0 * math.pi * vib_rate * t)
        amp = gain * envelope(t, dur, attack, release) * math.exp(-decay * t)
        if amp == 0.0:
            continue
        sample = 0.0
        for k, (ratio, level, extra) in enumerate(partials):
            phases[k] += 2.0 * math.pi * f * ratio / RATE
            sample += level * math.exp(-extra * t) * math.sin(phases[k])
        buf[first + i] += amp * sample


# Timbres.
BELL = [(1.0, 1.0, 0.0), (2.0, 0.35, 6.0), (3.0, 0.12, 10.0)]
BRASS = [(1.0, 1.0, 0.0), (2.0, 0.5, 1.0), (3.0, 0.3, 2.0),
         (4.0, 0.15, 3.0), (5.0, 0.08, 4.0)]
# Slightly inharmonic partials give the glassy "ding" of a small bell.
DING = [(1.0, 1.0, 0.0), (2.76, 0.30, 8.0), (5.40, 0.10, 16.0)]
WHISTLE = [(1.0, 1.0, 0.0), (2.0, 0.15, 0.0)]
SOFT = [(1.0, 1.0, 0.0), (2.0, 0.18, 3.0)]


def sound_arpeggio():
    """si1: rising C major arpeggio, each note ringing into the next."""
    buf = []
    for i, name in enumerate(["C5", "E5", "G5", "C6"]):
        last = i == 3
        add_tone(buf, 0.10 * i, 0.45 if last else 0.30, note(name), BELL,
                 attack=0.008, release=0.20 if last else 0.12, decay=4.0)
    return buf


def sound_fanfare():
    """si2: a little fanfare, short-short-long: G4 G4 C5 over a soft chord."""
    buf = []
    plan = [("G4", 0.00, 0.11), ("G4", 0.13, 0.11), ("C5", 0.26, 0.55)]
    for name, start, dur in plan:
        add_tone(buf, start, dur, note(name), BRASS, attack=0.02,
                 release=0.06 if dur < 0.2 else 0.25, decay=1.5,
                 vibrato=(5.5, 0.004) if dur > 0.2 else (0.0, 0.0))
    # Major third and fifth under the final note make it sound finished.
    for name in ("E4", "G4"):
        add_tone(buf, 0.26, 0.55, note(name), SOFT, attack=0.03,
                 release=0.25, decay=1.5, gain=0.35)
    return buf


def sound_ding_ding():
    """si3: bright two-stroke bell, second stroke a fourth higher."""
    buf = []
    add_tone(buf, 0.00, 0.40, note("E6"), DING, attack=0.006,
             release=0.15, decay=7.0)
    add_tone(buf, 0.16, 0.60, note("A6"), DING, attack=0.006,
             release=0.30, decay=5.0)
    return buf


def sound_chirp():
    """si4: two quick upward chirps and a happy high whistle."""
    buf = []
    add_tone(buf, 0.00, 0.09, note("C6"), WHISTLE, attack=0.01,
             release=0.03, glide_to=note("G6"))
    add_tone(buf, 0.11, 0.09, note("E6"), WHISTLE, attack=0.01,
             release=0.03, glide_to=note("B6"))
    add_tone(buf, 0.22, 0.34, note("G6"), WHISTLE, attack=0.015,
             release=0.22, glide_to=note("C7"), vibrato=(12.0, 0.01),
             decay=3.0)
    return buf


def sound_uh_oh():
    """no: soft falling minor third ("uh-oh"), each note sagging slightly."""
    buf = []
    add_tone(buf, 0.00, 0.22, note("E4"), SOFT, attack=0.03, release=0.08,
             glide_to=note("E4") * 0.985)
    add_tone(buf, 0.25, 0.50, note("C#4"), SOFT, attack=0.04, release=0.30,
             glide_to=note("C#4") * 0.95, decay=2.0, vibrato=(4.0, 0.006))
    return buf


def finish(buf, peak):
    """Fade the edges and scale to the target peak."""
    fade = int(EDGE_FADE * RATE)
    n = len(buf)
    for i in range(min(fade, n)):
        g = i / fade
        buf[i] *= g
        buf[n - 1 - i] *= g
    top = max(abs(s) for s in buf)
    scale = peak / top if top > 0.0 else 0.0
    return [int(round(s * scale * 32767.0)) for s in buf]


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))


SOUNDS = [
    ("si1.wav", sound_arpeggio, PEAK_RIGHT),
    ("si2.wav", sound_fanfare, PEAK_RIGHT),
    ("si3.wav", sound_ding_ding, PEAK_RIGHT),
    ("si4.wav", sound_chirp, PEAK_CHIRP),
    ("no.wav", sound_uh_oh, PEAK_WRONG),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "suoni")
    os.makedirs(out_dir, exist_ok=True)
    for name, make, peak in SOUNDS:
        samples = finish(make(), peak)
        write_wav(os.path.join(out_dir, name), samples)
        print("%-8s %.2f s" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
