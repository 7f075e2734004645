"""Turns an ABC tune into a stereo loop.

Each voice has a line `%mix INSTRUMENT level=DB pan=-1..1 hold=FACTOR`. It is played on its own and
set to that loudness, so the balance does not depend on how loud the soundfont's instruments are.
"""

import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

import mido
import numpy as np

import dsp
import soundfont
from catalogue import RECIPES
from dsp import MUSIC_RATE
from recipes import parse_options


def read_voices(tune_path):
    """The notes of each voice, and the tune's length in seconds."""
    with tempfile.TemporaryDirectory() as folder:
        score = Path(folder, "tune.mid")
        log = subprocess.run(["abc2midi", tune_path, "-o", score], check=True, capture_output=True, text=True).stdout
        if re.search("Error|Warning", log):
            raise ValueError(f"{tune_path.name}:\n{log}")
        midi = mido.MidiFile(score)
    tempo = next(message.tempo for message in midi.tracks[0] if message.type == "set_tempo")
    tick = tempo / 1e6 / midi.ticks_per_beat
    voices = [notes_of(track, tick) for track in midi.tracks[1:]]
    bar = Fraction(re.search(r"^M:(.+)", tune_path.read_text(), re.M)[1]) * 4 * tempo / 1e6
    last_start = max(note.start for notes in voices for note in notes)
    return voices, (last_start // bar + 1) * bar


def notes_of(track, tick):
    notes, sounding, now = [], {}, 0
    for message in track:
        now += message.time * tick
        if message.type == "note_on":
            sounding[message.note] = soundfont.Note(now, 0, message.note, message.velocity)
            notes.append(sounding[message.note])
        elif message.type == "note_off":
            sounding[message.note].seconds = now - sounding[message.note].start
    return notes


def perform(notes, hold, rng):
    """Gives the notes a player's soft, slightly uneven touch, and lets each ring `hold` times its length."""
    struck_again = {}
    for note in reversed(notes):
        note.start += rng.uniform(0, 0.008)
        note.velocity = round(28 + note.velocity * 0.45 + rng.uniform(-4, 4))
        note.seconds = min(note.seconds * hold, struck_again.get(note.key, np.inf) - note.start - 0.005)
        struck_again[note.key] = note.start


def play_voice(notes, instrument, rng, level=0, pan=0, hold=0.95):
    perform(notes, hold, rng)
    stem = soundfont.play(instrument, notes, MUSIC_RATE)
    stem = 0.7 * stem + 0.3 * stem[:, ::-1]  # narrowed, so that it holds together on a phone's one speaker
    stem *= np.sqrt(np.array([1 - pan, 1 + pan]) / np.mean(stem**2, axis=0))
    return stem * dsp.gain(level - dsp.loudness(stem, MUSIC_RATE))


def render(name, rng):
    tune_path = RECIPES / "music" / f"{name}.abc"
    voices, seconds = read_voices(tune_path)
    desk = [line.split()[1:] for line in tune_path.read_text().splitlines() if line.startswith("%mix ")]
    stems = [play_voice(notes, instrument, rng, **parse_options(settings))
             for notes, (instrument, *settings) in zip(voices, desk, strict=True)]
    band = dsp.mixed([(0, stem) for stem in stems], MUSIC_RATE)
    band = dsp.reverberated(band, 0.38, 1.7, rng, MUSIC_RATE)
    band = dsp.filtered(band, "bandpass", [50, 9000], MUSIC_RATE)
    return dsp.folded(band, round(seconds * MUSIC_RATE))
