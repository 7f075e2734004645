"""The sources that effects are layered from. Each takes a random generator and returns a mono signal.

Times are in seconds and pitches in hertz. Where a parameter is a path, it may be one number or several.
"""

import numpy as np
from scipy import signal

import dsp
import soundfont
from dsp import EFFECT_RATE

# The frequency ratios at which each kind of object rings.
MATERIALS = {
    "wood": [1, 1.58, 2.31, 2.92, 3.87, 4.71, 6.1, 7.9],
    "panel": [1, 1.41, 1.93, 2.47, 3.1, 3.74, 4.6, 5.5, 6.7, 8.2, 10.1, 12.6],
    "plastic": [1, 1.83, 2.64, 3.9, 5.2],
    "ball": [1, 1.6, 2.17, 2.7, 3.25, 4.3, 5.4],
    "metal": [1, 1.47, 2.09, 2.56, 3.34, 4.18],
    "glass": [1, 2.32, 4.25, 6.63],
    "rod": [1, 2.01, 3.02, 6.27],
}
HIGHEST_PARTIAL = 10000


def ringing(rng, material, pitch, decay, bright):
    """An object's answer to a perfect tap. Its upper modes are weaker and die sooner."""
    time = dsp.timeline(decay)
    total = np.zeros(len(time))
    for ratio in MATERIALS[material]:
        hertz = pitch * ratio ** rng.uniform(0.98, 1.02)
        if hertz < HIGHEST_PARTIAL:
            size = ratio ** (2 * bright - 2) * rng.uniform(0.7, 1)
            total += size * np.sin(2 * np.pi * hertz * time) * dsp.gain(-60 * time / decay * ratio**0.5)
    return total


def knock(rng, material, pitch, decay, bright=0.5, grit=0.3):
    """A struck object. `bright` is the hardness of the blow, 0 to 1, and `grit` the noise of the contact."""
    body = ringing(rng, material, pitch, decay, bright)
    time = dsp.timeline(decay)
    contact = dsp.filtered(rng.standard_normal(len(time)), "bandpass", [pitch / 2, min(pitch * 8, 8000)])
    contact *= np.exp(-time / min(decay / 9, 0.012))
    return dsp.faded(body / np.abs(body).max() + grit * contact / np.abs(contact).max(), 0.0006, 0.005)


def air(rng, seconds, pitch, swell=(0, 1, 0), width=0.6, flutter=0, rough=0):
    """Moving air or friction: a band of noise, `width` octaves wide, that follows the path `pitch`.

    `flutter` beats it so many times a second, like a wing, and `rough` makes it crinkle.
    """
    time = dsp.timeline(seconds)
    hertz, _, noise = signal.stft(rng.standard_normal(len(time) + 256), EFFECT_RATE, nperseg=256)
    octaves = np.log2(np.maximum(hertz, 10)[:, None] / dsp.path(pitch, noise.shape[1]))
    band = np.exp(-0.5 * (octaves / width) ** 2)
    sound = signal.istft(noise * band / np.linalg.norm(band, axis=0), nperseg=256)[1][: len(time)]
    if flutter:
        sound *= 0.15 + np.sin(np.pi * flutter * time + 0.6) ** 4
    sound *= np.exp(rough * np.tanh(dsp.wander(rng, len(time), 140)))
    return dsp.faded(sound * dsp.path(swell, len(time)), 0.004, 0.01)


def burst(rng, pitch, decay, width=0.6):
    """A slap, snap or crackle: noise that starts at once and dies away."""
    time = dsp.timeline(decay)
    noise = air(rng, decay + 0.02, pitch, swell=1, width=width)[160 : 160 + len(time)]
    return dsp.faded(noise * dsp.gain(-55 * time / decay), 0.0004, 0.002)


def glide(rng, seconds, pitch, swell=(1, 1, 0), bright=0.3, wobble=0, wobbles=12):
    """A spring, whistle, squeaker or motor that follows the path `pitch` and may wobble around it."""
    time = dsp.timeline(seconds)
    hertz = dsp.path(pitch, len(time)) * (1 + wobble * np.sin(2 * np.pi * wobbles * time))
    hertz *= 1 + 0.006 * dsp.wander(rng, len(time), 60)
    phase = 2 * np.pi * np.cumsum(hertz) / EFFECT_RATE
    sound = sum(bright**index * np.sin((index + 1) * phase + rng.uniform(0, 2 * np.pi))
                for index in range(min(24, int(HIGHEST_PARTIAL / hertz.max()))))
    return dsp.faded(sound * dsp.path(swell, len(time)), 0.006, 0.02)


def bubble(rng, pitch, decay, rise=0.8):
    """A bubble or drop of water, whose note climbs as it nears the surface."""
    time = dsp.timeline(decay)
    phase = 2 * np.pi * np.cumsum(pitch * (1 + rise * time / decay)) / EFFECT_RATE
    sound = np.sin(phase) + 0.12 * np.sin(2 * phase + rng.uniform(0, np.pi))
    return dsp.faded(sound * dsp.gain(-45 * time / decay), 0.001, 0.005)


def creak(rng, material, pitch, seconds, slips, swell=(0.4, 1, 0.8, 0)):
    """A hinge or ratchet: an object that sticks and slips, so many times a second along the path `slips`."""
    count = len(dsp.timeline(seconds))
    turns = np.cumsum(dsp.path(slips, count) * (1 + 0.06 * dsp.wander(rng, count, 35))) / EFFECT_RATE
    jerks = np.diff(np.floor(turns), prepend=-1) * dsp.path(swell, count) * (1 + 0.25 * dsp.wander(rng, count, 25))
    return signal.fftconvolve(jerks, ringing(rng, material, pitch, 0.04, bright=0.6))


def notes(rng, instrument, *steps, step=0.08, hold=0.5, touch=75):
    """Soundfont notes, one each `step`: C5, a chord C5+E5, a rest -, or a drum's key number.

    `touch` is the path of their MIDI velocity.
    """
    played = []
    for index, (chord, velocity) in enumerate(zip(steps, dsp.path(touch, len(steps)))):
        if chord == "-":
            continue
        keys = [int(chord)] if isinstance(chord, float) else map(soundfont.key_of, chord.split("+"))
        played += [soundfont.Note(index * step, hold, key, round(velocity + rng.uniform(-3, 3))) for key in keys]
    sound = soundfont.play(instrument, played, EFFECT_RATE).mean(axis=1)
    return sound[dsp.audible_span(sound, 50)[0] :]


def tines(rng, *steps, step):
    """A toy piano, whose plastic hammers strike metal rods. Steps are written as for `notes`."""
    parts = []
    for index, chord in enumerate(steps):
        for name in chord.split("+") if chord != "-" else []:
            hertz = 440 * 2 ** ((soundfont.key_of(name) - 69 + rng.uniform(-0.05, 0.05)) / 12)
            rod = knock(rng, "rod", hertz, 1.1, bright=0.4, grit=0.15)
            parts += [(index * step, rod), (index * step, 0.25 * knock(rng, "plastic", 310, 0.05))]
    return dsp.mixed(parts)
