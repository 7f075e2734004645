"""Plays notes on the instruments of the FluidR3 soundfont."""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import mido
import numpy as np

import dsp

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "piano": 0, "electric-piano": 4, "harpsichord": 6, "celesta": 8, "glockenspiel": 9, "music-box": 10,
    "vibraphone": 11, "marimba": 12, "xylophone": 13, "tubular-bells": 14, "guitar": 24, "bass": 32,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slow-strings": 49, "choir": 52,
    "trumpet": 56, "tuba": 58, "horn": 60, "oboe": 68, "cor-anglais": 69, "bassoon": 70, "clarinet": 71,
    "flute": 73, "recorder": 74, "ocarina": 79, "kalimba": 108, "wood-block": 115,
}
DRUMS = {"drums": 0, "brushes": 40}
DRUM_CHANNEL = 9
TICKS_A_SECOND = 1000
RING_SECONDS = 3


@dataclass
class Note:
    start: float
    seconds: float
    key: int
    velocity: int


def key_of(name):
    """The MIDI key of a name such as C4 (middle C), F#5 or Bb3."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def midi_file(instrument, notes):
    channel = DRUM_CHANNEL if instrument in DRUMS else 0
    events = [(note.start, note.key, note.velocity) for note in notes]
    events += [(note.start + note.seconds, note.key, 0) for note in notes]
    track = mido.MidiTrack([mido.Message("program_change", channel=channel, program=(INSTRUMENTS | DRUMS)[instrument])])
    now = 0
    for seconds, key, velocity in sorted(events):
        tick = round(seconds * TICKS_A_SECOND)
        track.append(mido.Message("note_on", channel=channel, note=key, velocity=velocity, time=tick - now))
        now = tick
    track.append(mido.MetaMessage("end_of_track", time=RING_SECONDS * TICKS_A_SECOND))
    return mido.MidiFile(tracks=[track], ticks_per_beat=TICKS_A_SECOND // 2)  # a beat is half a second


def play(instrument, notes, rate):
    """The notes as a dry stereo signal."""
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        midi_file(instrument, notes).save(score)
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-r", str(rate), "-O", "float", "-T", "raw", "-F", sound,
             "-o", "synth.dynamic-sample-loading=1", SOUNDFONT, score],
            check=True, capture_output=True)
        samples = np.fromfile(sound, np.float32).reshape(-1, 2).astype(float)
    return dsp.faded(samples[: dsp.audible_span(samples, 70)[1]], 0, 0.02, rate)
