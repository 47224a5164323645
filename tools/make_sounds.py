#!/usr/bin/env python3
"""Synthesises the game's sounds into game/Sounds/: menu hover and click, footsteps, the
player's breathing, crouching, hurt, interaction and pickup sounds, a crate scrape, the lamp
switch, a paper rustle, a looping hum and one music loop per scene. Effects are WAV; the hum and the music
are OGG Vorbis through oggenc. Output is the same on every run (fixed seed, fixed
Ogg serial numbers).

Usage: tools/make_sounds.py [output folder]
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
TWO_PI = 2.0 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at=0.0, gain=1.0):
    """Adds sound into the buffer starting at `at` seconds, growing it when needed."""
    start = int(at * RATE)
    end = start + len(sound)
    if end > len(into):
        into.extend([0.0] * (end - len(into)))
    for i, value in enumerate(sound):
        into[start + i] += value * gain
    return into


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def envelope(n, attack, release, curve=1.0):
    """Linear attack, then a decay to zero over the rest, shaped by curve."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            level = i / a
        else:
            level = 1.0
        tail = n - i
        if tail < r:
            level *= (tail / r) ** curve
        out.append(level)
    return out


def lowpass(samples, cutoff):
    """One-pole low-pass filter."""
    k = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y += k * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def pluck(freq, seconds, brightness=0.5, decay=3.0):
    """A bell-like plucked note: a few harmonics, the higher ones dying faster."""
    n = int(seconds * RATE)
    partials = [(1, 1.0), (2, 0.5 * brightness), (3, 0.25 * brightness), (4.2, 0.12 * brightness)]
    out = []
    for i in range(n):
        t = i / RATE
        value = 0.0
        for ratio, amp in partials:
            value += amp * math.exp(-decay * ratio * t) * math.sin(TWO_PI * freq * ratio * t)
        out.append(value)
    attack = min(n, int(0.004 * RATE))
    for i in range(attack):
        out[i] *= i / attack
    return out


def saw_table(harmonics, size=2048):
    """One period of a band-limited saw, for wavetable voices."""
    return [sum(math.sin(TWO_PI * h * i / size) / h for h in range(1, harmonics + 1)) for i in range(size)]


SAW = saw_table(5)
PAD_CACHE = {}


def pad(freq, seconds, detune=0.004):
    """A soft held chord voice: three slightly detuned saws, slow swell."""
    key = (freq, seconds)
    if key in PAD_CACHE:
        return PAD_CACHE[key]
    n = int(seconds * RATE)
    size = len(SAW)
    env = envelope(n, seconds * 0.3, seconds * 0.4, 1.5)
    out = [0.0] * n
    for voice, spread in enumerate((-detune, 0.0, detune)):
        step = freq * (1.0 + spread) * size / RATE
        position = voice * size / 3.0
        for i in range(n):
            out[i] += SAW[int(position) % size]
            position += step
    PAD_CACHE[key] = [v * e / 3.0 for v, e in zip(out, env)]
    return PAD_CACHE[key]


def bass(freq, seconds):
    """A round bass note: sine with a little second harmonic and a short decay."""
    n = int(seconds * RATE)
    env = envelope(n, 0.008, seconds * 0.6, 2.0)
    return [e * (math.sin(TWO_PI * freq * i / RATE) + 0.3 * math.sin(TWO_PI * 2 * freq * i / RATE))
            for i, e in enumerate(env)]


def kick(seconds=0.35, start=110.0, end=42.0):
    """A soft low drum: a sine falling in pitch."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = end + (start - end) * math.exp(-t * 25.0)
        phase += TWO_PI * f / RATE
        out.append(math.sin(phase) * math.exp(-t * 9.0))
    return out


def tick(rng, seconds=0.05):
    """A quiet closed hat: high-passed noise with a fast decay."""
    hat = highpass(noise(rng, seconds), 6000.0)
    return [v * math.exp(-i / RATE * 70.0) for i, v in enumerate(hat)]


def reverb(samples, wet=0.25):
    """A small Schroeder room: four combs and two all-passes."""
    combs = [(1557, 0.80), (1617, 0.79), (1491, 0.81), (1422, 0.78)]
    out = [0.0] * len(samples)
    for delay, feedback in combs:
        line = [0.0] * delay
        pos = 0
        for i, x in enumerate(samples):
            y = line[pos]
            line[pos] = x + y * feedback
            pos = (pos + 1) % delay
            out[i] += y * 0.25
    for delay, gain in ((225, 0.5), (556, 0.5)):
        line = [0.0] * delay
        pos = 0
        for i, x in enumerate(out):
            buffered = line[pos]
            y = -x * gain + buffered
            line[pos] = x + buffered * gain
            pos = (pos + 1) % delay
            out[i] = y
    return [d + w * wet for d, w in zip(samples, out)]


def fold_loop(samples, seconds):
    """Wraps everything past the loop length back onto its start, so the loop is seamless."""
    n = int(seconds * RATE)
    out = samples[:n] + [0.0] * max(0, n - len(samples))
    for i in range(n, len(samples)):
        out[i % n] += samples[i]
    return out


def normalise(samples, peak):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


def fade_edges(samples, seconds=0.003):
    n = min(len(samples) // 2, int(seconds * RATE))
    for i in range(n):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples)
        out.writeframes(frames)


def write_ogg(path, samples, serial):
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "source.wav")
        write_wav(source, samples)
        subprocess.run(["oggenc", "--quiet", "-q", "4", "--serial", str(serial), "-o", path, source],
                       check=True)


# Effects ------------------------------------------------------------------------------

def menu_hover():
    n = int(0.09 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 1250.0 + 350.0 * (t / 0.09)
        phase += TWO_PI * f / RATE
        out.append((math.sin(phase) + 0.2 * math.sin(2 * phase)) * math.exp(-t * 45.0))
    return fade_edges(normalise(out, 0.45))


def menu_click(rng):
    thump = [v * 0.6 for v in kick(0.12, 300.0, 160.0)]
    tone = [v * 0.7 for v in pluck(midi(81), 0.18, 0.6, 12.0)]
    snap = lowpass(noise(rng, 0.015), 4000.0)
    snap = [v * (1.0 - i / len(snap)) for i, v in enumerate(snap)]
    out = mix(mix(mix(silence(0.2), thump), tone, 0.01), snap, gain=0.8)
    return fade_edges(normalise(out, 0.6))


def footstep(rng, weight):
    """A heel thump and a gritty scuff; weight changes pitch and colour between variants."""
    length = 0.22
    heel = kick(0.12, 150.0 * weight, 55.0 * weight)
    grit = lowpass(highpass(noise(rng, length), 300.0 * weight), 2200.0 * weight)
    grit = [v * math.exp(-i / RATE * 28.0) for i, v in enumerate(grit)]
    out = mix(mix(silence(length), heel, gain=0.9), grit, 0.012, 1.3)
    return fade_edges(normalise(out, 0.55 + 0.1 * weight))


def hum_loop(rng):
    """Four seconds of electric hum with a slow wobble and faint crackle; loops seamlessly."""
    seconds = 4.0
    n = int(seconds * RATE)
    crackle = lowpass(noise(rng, seconds), 1500.0)
    out = []
    for i in range(n):
        t = i / RATE
        wobble = 0.8 + 0.2 * math.sin(TWO_PI * 0.5 * t)
        value = (math.sin(TWO_PI * 50 * t) + 0.6 * math.sin(TWO_PI * 100 * t)
                 + 0.35 * math.sin(TWO_PI * 150 * t) + 0.15 * math.sin(TWO_PI * 250 * t))
        out.append(value * wobble + 0.08 * crackle[i])
    return normalise(out, 0.5)


def breath(rng, seconds, breaths, peak):
    """A loop of breaths: band-passed noise swelling in on each inhale and out on each exhale."""
    n = int(seconds * RATE)
    air = lowpass(highpass(noise(rng, seconds), 400.0), 2600.0)
    out = []
    for i in range(n):
        phase = (i / n * breaths) % 1.0
        inhale = math.sin(math.pi * phase / 0.4) if phase < 0.4 else 0.0
        exhale = math.sin(math.pi * (phase - 0.45) / 0.5) if 0.45 <= phase < 0.95 else 0.0
        out.append(air[i] * (0.6 * inhale ** 2 + exhale ** 1.5))
    return normalise(out, peak)


def exhale(rng):
    """One long sigh of relief."""
    seconds = 1.1
    air = lowpass(highpass(noise(rng, seconds), 300.0), 1800.0)
    n = len(air)
    out = [v * math.sin(math.pi * min(1.0, i / (0.15 * n))) ** 2 * (1.0 - i / n) ** 1.2 for i, v in enumerate(air)]
    return fade_edges(normalise(out, 0.4))


def rustle(rng, seconds, cutoff, peak):
    """Cloth or paper: crackling noise in short bursts."""
    grain = highpass(noise(rng, seconds), cutoff)
    n = len(grain)
    bursts = [rng.uniform(0.0, seconds * 0.8) for _ in range(6)]
    out = []
    for i, v in enumerate(grain):
        t = i / RATE
        level = sum(math.exp(-abs(t - b) * 40.0) for b in bursts)
        out.append(v * level * (1.0 - i / n))
    return fade_edges(normalise(out, peak))


def soft_step(rng, weight):
    """A crouched footstep: the heel thump low-passed and quieter."""
    return normalise(lowpass(footstep(rng, weight), 900.0), 0.3)


def hurt():
    """A thud and a falling tone."""
    n = int(0.6 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TWO_PI * (320.0 * math.exp(-t * 3.0) + 60.0) / RATE
        out.append(math.sin(phase) * math.exp(-t * 4.0) * 0.6)
    return fade_edges(normalise(mix(out, kick(0.3, 140.0, 40.0)), 0.7))


def tap(rng):
    """The player's hand on something: a short knock."""
    knock = [v * 0.8 for v in kick(0.08, 420.0, 220.0)]
    snap = lowpass(noise(rng, 0.02), 3000.0)
    snap = [v * (1.0 - i / len(snap)) for i, v in enumerate(snap)]
    return fade_edges(normalise(mix(mix(silence(0.12), knock), snap, gain=0.5), 0.5))


def chime():
    """Picking something up: two rising bell notes."""
    out = mix(mix(silence(0.6), pluck(midi(79), 0.4, 0.6, 5.0)), pluck(midi(86), 0.45, 0.6, 5.0), 0.08)
    return fade_edges(normalise(out, 0.5))


def shaped_noise(rng, seconds, low, high, level_at, peak):
    """Band-passed noise (low..high Hz) whose level follows level_at(t)."""
    grit = lowpass(highpass(noise(rng, seconds), low), high)
    return normalise([v * level_at(i / RATE) for i, v in enumerate(grit)], peak)


def scrape(rng):
    """A crate dragged over earth, one second that loops."""
    return shaped_noise(rng, 1.0, 120.0, 900.0,
                        lambda t: 0.7 + 0.3 * math.sin(TWO_PI * 9.0 * t) * math.sin(TWO_PI * 1.0 * t), 0.5)


def lever(rng):
    """The lamp switch: a metal clunk, then the lamp's rising buzz."""
    clunk = [v * 0.9 for v in kick(0.1, 260.0, 90.0)]
    ring = [v * 0.3 for v in pluck(midi(64), 0.3, 0.9, 9.0)]
    buzz = []
    for i in range(int(0.5 * RATE)):
        t = i / RATE
        buzz.append((math.sin(TWO_PI * 100 * t) + 0.5 * math.sin(TWO_PI * 200 * t)) * min(1.0, t / 0.2) * (1 - t / 0.5))
    out = mix(mix(mix(silence(0.7), clunk), ring, 0.005), buzz, 0.12, 0.25)
    return fade_edges(normalise(mix(out, lowpass(noise(rng, 0.03), 2500.0), 0.0, 0.4), 0.6))


# Music --------------------------------------------------------------------------------

def whoosh(rng):
    """A throw: air swept past, rising and falling."""
    seconds = 0.35
    air = highpass(noise(rng, seconds), 600.0)
    n = len(air)
    out = [v * math.sin(math.pi * i / n) ** 3 for i, v in enumerate(lowpass(air, 2400.0))]
    return fade_edges(normalise(out, 0.45))


def bounce(rng):
    """The energy ball striking the ground: a soft knock with a glassy ring."""
    ring = [v * 0.35 for v in pluck(midi(91), 0.25, 0.7, 12.0)]
    return fade_edges(normalise(mix(tap(rng), ring, 0.004), 0.45))


def shade_drag(rng):
    """The shade dragging itself along, two seconds that loop: low rasping breath in steps."""
    return shaped_noise(rng, 2.0, 90.0, 500.0, lambda t: 0.45 + 0.55 * math.sin(math.pi * ((t * 2.0) % 1.0)) ** 2,
                        0.45)


def growl(rng, seconds, pitch, peak):
    """A shade noticing or striking: a rough falling moan under noise."""
    n = int(seconds * RATE)
    grit = lowpass(noise(rng, seconds), 1400.0)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TWO_PI * pitch * (1.0 - 0.4 * t / seconds) / RATE
        level = min(1.0, t / 0.05) * (1.0 - t / seconds)
        tone = math.sin(phase) + 0.5 * math.sin(2.02 * phase) + 0.3 * math.sin(3.1 * phase)
        out.append((tone * (0.6 + 0.4 * grit[i]) + 0.5 * grit[i]) * level)
    return fade_edges(normalise(out, peak))



def clatter(rng):
    """Tin cans knocked over: a few metal rings at odd pitches, each with its knock, tumbling after
    one another."""
    out = silence(0.9)
    for k, (at, note) in enumerate(((0.0, 88), (0.07, 93), (0.16, 85), (0.3, 90), (0.47, 96))):
        ring = [v * (0.5 - 0.06 * k) for v in pluck(midi(note), 0.35, 0.9, 14.0)]
        out = mix(mix(out, tap(rng), at, 0.7 - 0.1 * k), ring, at + 0.003)
    return fade_edges(normalise(out, 0.6))


def zap(rng):
    """A spark jumping to a socket: a crackling burst over a falling buzz."""
    n = int(0.6 * RATE)
    crackle = highpass(noise(rng, 0.6), 1200.0)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TWO_PI * (220.0 - 120.0 * t) / RATE
        buzz = 1.0 if math.sin(phase) > 0.0 else -1.0
        level = min(1.0, t / 0.01) * math.exp(-t * 5.0)
        out.append((0.35 * buzz + crackle[i] * (0.6 + 0.4 * math.sin(TWO_PI * 31.0 * t))) * level)
    return fade_edges(normalise(lowpass(out, 5000.0), 0.6))


def noise_with_voice(rng, seconds, grit, voice):
    """`seconds` of voice(t, g) at every moment t, g being the filtered noise grit(noise) there."""
    bed = grit(noise(rng, seconds))
    return [voice(i / RATE, bed[i]) for i in range(int(seconds * RATE))]


def maw_breath(rng):
    """The rooted maw breathing, two seconds that loop: a low wet drone swelling in and out."""
    seconds = 2.0

    def voice(t, grit):
        swell = 0.35 + 0.65 * math.sin(math.pi * t / seconds) ** 2
        tone = math.sin(TWO_PI * 55.0 * t) + 0.4 * math.sin(TWO_PI * 82.5 * t)
        return (0.6 * tone + 0.8 * grit) * swell
    return normalise(noise_with_voice(rng, seconds, lambda bed: lowpass(bed, 700.0), voice), 0.45)


def maw_daze(rng):
    """The maw stunned, one second that loops: a shivering high whine with a dry rattle."""
    def voice(t, rattle):
        whine = math.sin(TWO_PI * (660.0 + 40.0 * math.sin(TWO_PI * 6.0 * t)) * t)
        return 0.5 * whine + 0.3 * rattle * (0.5 + 0.5 * math.sin(TWO_PI * 12.0 * t))
    return normalise(noise_with_voice(rng, 1.0, lambda bed: highpass(bed, 2000.0), voice), 0.35)

def render_song(bpm, bars, chords, melody, rng, drums, bass_pattern, pad_gain=0.22):
    """chords: one (root, third, fifth) MIDI triad per bar; melody: (beat, note, beats) events;
    drums: per-beat pattern of 'k' kick, 'h' hat, '.' rest over one bar (8 half-beats)."""
    beat = 60.0 / bpm
    bar = 4 * beat
    length = bars * bar
    song = silence(length + 3.0)
    for index, chord in enumerate(chords):
        start = index * bar
        for note in chord:
            mix(song, pad(midi(note), bar * 1.05), start, pad_gain)
        for step, offset in enumerate(bass_pattern):
            if offset is not None:
                mix(song, bass(midi(chord[0] - 12 + offset), beat * 0.9), start + step * beat, 0.32)
        for step, hit in enumerate(drums):
            at = start + step * beat / 2
            if hit == "k":
                mix(song, kick(), at, 0.45)
            elif hit == "h":
                mix(song, tick(rng), at, 0.12)
    for at, note, beats in melody:
        mix(song, pluck(midi(note), beats * beat + 0.6, 0.7, 2.2), at * beat, 0.30)
    return normalise(fold_loop(reverb(song), length), 0.7)


def music_menu(rng):
    # A minor, slow and still: Am F C G, twice, with a falling bell melody.
    chords = [(57, 60, 64), (53, 57, 60), (48, 52, 55), (55, 59, 62)] * 2
    melody = [(0, 76, 1.5), (1.5, 74, 0.5), (2, 72, 2), (4, 72, 1.5), (5.5, 71, 0.5), (6, 69, 2),
              (8, 67, 1), (9, 69, 1), (10, 72, 2), (12, 71, 3), (16, 76, 1.5), (17.5, 77, 0.5),
              (18, 76, 2), (20, 72, 1.5), (21.5, 74, 0.5), (22, 72, 2), (24, 71, 1), (25, 72, 1),
              (26, 74, 2), (28, 69, 4)]
    return render_song(72, 8, chords, melody, rng, "........", [0, None, None, None])


def music_level1(rng):
    # D minor creeping pulse: Dm Bb Gm A, with a sparse tiptoe motif.
    chords = [(50, 53, 57), (46, 50, 53), (43, 46, 50), (45, 49, 52)] * 2
    melody = [(0, 69, 0.5), (0.5, 70, 0.5), (1, 69, 1), (3, 65, 1), (4, 67, 0.5), (4.5, 69, 0.5),
              (5, 67, 1), (7, 62, 1), (8, 65, 0.5), (8.5, 67, 0.5), (9, 65, 1), (11, 62, 1),
              (12, 61, 1.5), (13.5, 64, 0.5), (14, 61, 2), (16, 69, 0.5), (16.5, 70, 0.5),
              (17, 72, 1), (19, 70, 1), (20, 69, 0.5), (20.5, 67, 0.5), (21, 65, 1), (23, 67, 1),
              (24, 65, 0.5), (24.5, 64, 0.5), (25, 62, 1.5), (28, 61, 1), (29, 64, 1), (30, 62, 2)]
    return render_song(92, 8, chords, melody, rng, "k.h.k.h.", [0, 0, 7, 0], pad_gain=0.16)


def music_level2(rng):
    # E minor with a Phrygian F: tense, a heartbeat kick and a climbing motif.
    chords = [(52, 55, 59), (53, 57, 60), (52, 55, 59), (50, 53, 57)] * 2
    melody = [(0, 71, 1), (1, 72, 1), (2, 71, 2), (5, 67, 0.5), (5.5, 69, 0.5), (6, 72, 2),
              (8, 71, 1), (9, 72, 1), (10, 74, 2), (13, 72, 0.5), (13.5, 71, 0.5), (14, 69, 2),
              (16, 76, 1), (17, 77, 1), (18, 76, 2), (21, 72, 0.5), (21.5, 71, 0.5), (22, 72, 2),
              (24, 71, 1), (25, 69, 1), (26, 67, 1), (27, 65, 1), (28, 64, 4)]
    return render_song(84, 8, chords, melody, rng, "kk..h...", [0, None, 1, None], pad_gain=0.18)


# Level3's cast --------------------------------------------------------------------------------

def wail(rng, seconds, start, end, vibrato, peak, breathy=0.3):
    """A voice gliding from `start` to `end` Hz with vibrato, under a breath of noise."""
    n = int(seconds * RATE)
    breath = lowpass(highpass(noise(rng, seconds), 300.0), 3000.0)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        pitch = start + (end - start) * t / seconds
        phase += TWO_PI * pitch * (1.0 + 0.02 * math.sin(TWO_PI * vibrato * t)) / RATE
        level = min(1.0, t / 0.12) * (1.0 - t / seconds) ** 0.7
        tone = math.sin(phase) + 0.35 * math.sin(2.0 * phase) + 0.15 * math.sin(3.0 * phase)
        out.append((tone * (1.0 - breathy) + breath[i] * breathy * 3.0) * level)
    return fade_edges(normalise(reverb(out, 0.3), peak))


def shimmer_loop(rng, seconds, pitch, peak):
    """A wavering glassy drone that loops: the wraith's presence, or a doll's music box hum."""
    n = int(seconds * RATE)
    hiss = lowpass(highpass(noise(rng, seconds), 2000.0), 6000.0)
    out = []
    for i in range(n):
        t = i / RATE
        wobble = math.sin(TWO_PI * t / seconds * 3.0)
        tone = math.sin(TWO_PI * pitch * t + 2.0 * wobble) + 0.5 * math.sin(TWO_PI * pitch * 1.5 * t)
        out.append(tone * (0.6 + 0.4 * math.sin(TWO_PI * t / seconds * 2.0)) + hiss[i] * 0.4)
    return normalise(out, peak)


def warp_rip(rng):
    """The wraith tearing out of the air: a falling sweep through noise."""
    seconds = 0.7
    air = lowpass(noise(rng, seconds), 4000.0)
    out, phase = [], 0.0
    for i, v in enumerate(air):
        t = i / RATE
        phase += TWO_PI * (900.0 - 1100.0 * t) / RATE
        out.append((math.sin(phase) * 0.6 + v) * (1.0 - t / seconds) * min(1.0, t / 0.02))
    return fade_edges(normalise(out, 0.55))


def music_box(notes, step, peak):
    """A few music-box notes: a doll's giggle-tune."""
    out = silence(step * len(notes) + 0.6)
    for k, note in enumerate(notes):
        mix(out, pluck(midi(note), 0.6, 0.9, 6.0), k * step, 0.5)
    return fade_edges(normalise(out, peak))


def music_level3(rng):
    # A minor, slow and hollow: Am F Dm E, a music-box motif high above.
    chords = [(57, 60, 64), (53, 57, 60), (50, 53, 57), (52, 56, 59)] * 2
    melody = [(0, 81, 1), (1, 84, 1), (2, 83, 2), (6, 76, 2), (8, 77, 1), (9, 81, 1), (10, 80, 2),
              (14, 74, 2), (16, 81, 1), (17, 84, 1), (18, 88, 2), (22, 86, 2), (24, 84, 1), (25, 83, 1),
              (26, 80, 4)]
    return render_song(72, 8, chords, melody, rng, "k...h...", [0, None, None, None], pad_gain=0.2)


def level3_effects(rng):
    """The wraith, the mother, her dolls and the lamp keeper."""
    return {
        "Wraith_Presence.wav": shimmer_loop(rng, 2.0, 330.0, 0.3),
        "Wraith_Cry_1.wav": wail(rng, 1.4, 620.0, 420.0, 6.0, 0.5),
        "Wraith_Cry_2.wav": wail(rng, 1.8, 540.0, 300.0, 5.0, 0.5),
        "Wraith_Alert.wav": wail(rng, 0.5, 500.0, 1100.0, 12.0, 0.6, 0.5),
        "Wraith_Warp.wav": warp_rip(rng),
        "Mother_Scream.wav": wail(rng, 1.6, 380.0, 900.0, 9.0, 0.75, 0.45),
        "Mother_Shriek.wav": wail(rng, 0.9, 900.0, 600.0, 14.0, 0.7, 0.5),
        "Mother_Kill.wav": growl(rng, 0.9, 90.0, 0.8),
        "Mother_Alert.wav": wail(rng, 0.6, 300.0, 520.0, 7.0, 0.6, 0.4),
        "Mother_Whisper_1.wav": rustle(rng, 0.9, 5000.0, 0.3),
        "Mother_Whisper_2.wav": rustle(rng, 1.2, 4200.0, 0.28),
        "Mother_Whisper_3.wav": rustle(rng, 0.7, 5500.0, 0.3),
        "Mother_Drone.wav": shaped_noise(rng, 2.0, 60.0, 300.0, lambda t: 0.6 + 0.4 * math.sin(math.pi * t), 0.3),
        "Doll_Giggle.wav": music_box([84, 88, 91, 88, 84], 0.09, 0.5),
        "Doll_Chase.wav": shimmer_loop(rng, 1.5, 660.0, 0.3),
        "Doll_Hum.wav": shimmer_loop(rng, 2.0, 520.0, 0.15),
        "Keeper_Voice.wav": music_box([55, 57], 0.12, 0.35),
    }


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "game", "Sounds")
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(20261221)
    player_rng = random.Random(20261226)  # its own stream, so the older sounds stay as they were
    effects = {
        "Menu_Hover.wav": menu_hover(),
        "Menu_Click.wav": menu_click(rng),
        "Footstep_1.wav": footstep(rng, 1.0),
        "Footstep_2.wav": footstep(rng, 0.9),
        "Footstep_3.wav": footstep(rng, 1.1),
        "Footstep_4.wav": footstep(rng, 0.95),
        "Footstep_Soft_1.wav": soft_step(player_rng, 0.9),
        "Footstep_Soft_2.wav": soft_step(player_rng, 1.05),
        "Breath_Low.wav": fold_loop(breath(player_rng, 3.2, 1, 0.25), 3.2),
        "Breath_High.wav": fold_loop(breath(player_rng, 1.6, 2, 0.4), 1.6),
        "Breath_End.wav": exhale(player_rng),
        "Player_Crouch.wav": rustle(player_rng, 0.3, 2500.0, 0.35),
        "Player_Hurt.wav": hurt(),
        "Player_Interact.wav": tap(player_rng),
        "Player_Pickup.wav": chime(),
        "Crate_Push.wav": scrape(player_rng),
        "Lamp_Switch.wav": lever(player_rng),
        "Note_Paper.wav": rustle(player_rng, 0.45, 3500.0, 0.4),
    }
    shade_rng = random.Random(20261227)  # a third stream: the throw, the ball and the shade
    effects.update({
        "Player_Throw.wav": whoosh(shade_rng),
        "Ball_Bounce.wav": bounce(shade_rng),
        "Shade_Drag.wav": shade_drag(shade_rng),
        "Shade_Alert.wav": growl(shade_rng, 0.9, 110.0, 0.6),
        "Shade_Attack.wav": growl(shade_rng, 0.5, 170.0, 0.7),
    })
    maw_rng = random.Random(20261228)  # a fourth stream: the maw, the cans and the spark
    effects.update({
        "Maw_Snap.wav": growl(maw_rng, 0.4, 240.0, 0.75),
        "Maw_Breath.wav": fold_loop(maw_breath(maw_rng), 2.0),
        "Maw_Daze.wav": fold_loop(maw_daze(maw_rng), 1.0),
        "Cans_Clatter.wav": clatter(maw_rng),
        "Spark_Zap.wav": zap(maw_rng),
    })
    effects.update(level3_effects(random.Random(20261228)))  # its own stream: the other sounds stay as they were
    for name, samples in effects.items():
        write_wav(os.path.join(out_dir, name), samples)
    loops = [
        ("Loop_Hum.ogg", hum_loop(rng)),
        ("Music_Menu.ogg", music_menu(rng)),
        ("Music_Level1.ogg", music_level1(rng)),
        ("Music_Level2.ogg", music_level2(rng)),
        ("Music_Level3.ogg", music_level3(random.Random(20261229))),
    ]
    for serial, (name, samples) in enumerate(loops, start=1):
        write_ogg(os.path.join(out_dir, name), samples, serial)
    for name in list(effects) + [name for name, _ in loops]:
        print(os.path.join(out_dir, name))


if __name__ == "__main__":
    main()
