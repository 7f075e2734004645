"""Speaks and sings in the characters' voices.

Festival and its HTS voice supply only the changing shape of the mouth. The sound itself is made here,
from harmonics and breath, so any line can take any tune and any size of throat without artefacts.
"""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from functools import cache
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

import dsp
from dsp import EFFECT_RATE

HTS_VOICE = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
CEPSTRUM_SIZE = 45  # these three describe that voice's mel-cepstra
CEPSTRUM_WARP = 0.45
FRAME = 160

LONGEST_BREATH = 0.04  # seconds of an "h"; any more and a giggle pants

FFT_SIZE = 512
BIN_HERTZ = np.fft.rfftfreq(FFT_SIZE, 1 / EFFECT_RATE)

VOWELS = set("aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw".split())
VOICELESS = set("ch f hh k p s sh t th".split())
BUZZED = set("dh jh v z zh".split())
TEACH_HUM = """(lex.add.entry '("hmm" nil (((hh m) 1))))"""  # Festival would spell it out


@dataclass(frozen=True)
class Speaker:
    formants: float  # above 1 for a throat smaller than the recorded one
    breath: float
    vibrato: float


SPEAKERS = {
    "pimsy": Speaker(formants=1.24, breath=0.10, vibrato=0.006),
    "genie": Speaker(formants=0.82, breath=0.05, vibrato=0.012),
    "cat": Speaker(formants=1.55, breath=0.04, vibrato=0.012),
}


@dataclass
class Phone:
    name: str
    label: str
    seconds: float


@cache
def labels_of(text):
    """Festival's description of each phone of the text, pauses included."""
    with tempfile.NamedTemporaryFile("r") as labels:
        subprocess.run(
            ["festival", "-b", "(voice_cmu_us_slt_arctic_hts)", TEACH_HUM,
             f'(hts_dump_feats (SynthText "{text}") hts_feats_list "{labels.name}")'], check=True)
        return [line.split() for line in labels]


def syllables_of(text):
    """The phones grouped by syllable, with the pause before and after as groups of their own."""
    syllables = []
    for start, end, label in labels_of(text):
        name, place = re.search(r"-(\w+)\+.*?@(\w+)_", label).groups()
        if place in ("1", "x"):
            syllables.append([])
        syllables[-1].append(Phone(name, label, (int(end) - int(start)) / 1e7))
    return syllables


def stretch(syllable, seconds):
    """Fits a syllable to its time. Its vowel, or the last phone of a hum, takes most of the change."""
    held = next((phone for phone in syllable if phone.name in VOWELS), syllable[-1])
    others = [phone for phone in syllable if phone is not held]
    for phone in others:
        if phone.name == "hh":
            phone.seconds = min(phone.seconds, LONGEST_BREATH)
    spoken = sum(phone.seconds for phone in others)
    for phone in others:
        phone.seconds *= min(1.15, 0.52 * seconds / spoken)
    held.seconds = seconds - sum(phone.seconds for phone in others)


def mouth_shapes(phones):
    """The mel-cepstrum of each frame, and the phone that each frame belongs to."""
    edges = np.round(np.cumsum([0] + [phone.seconds for phone in phones]) * 1e7).astype(int)
    with tempfile.TemporaryDirectory() as folder:
        wanted, timed, cepstra = (Path(folder, name) for name in ("wanted", "timed", "cepstra"))
        wanted.write_text("".join(f"{a} {b} {phone.label}\n" for a, b, phone in zip(edges, edges[1:], phones)))
        subprocess.run(["hts_engine", "-m", HTS_VOICE, "-vp", "-jm", "0.7", "-od", timed, "-om", cepstra, wanted],
                       check=True)
        spans = np.loadtxt(timed, usecols=(0, 1), comments=None)
        frames = np.round((spans[:, 1] - spans[:, 0]) / 1e7 * EFFECT_RATE / FRAME).astype(int)
        return np.fromfile(cepstra, np.float32).reshape(-1, CEPSTRUM_SIZE), np.repeat(np.arange(len(phones)), frames)


def response(cepstra, hertz):
    """The mouth's complex response at the given frequencies: a row of them for each frame."""
    delay = np.exp(-2j * np.pi * np.minimum(hertz / EFFECT_RATE, 0.5))
    warped = (delay - CEPSTRUM_WARP) / (1 - CEPSTRUM_WARP * delay)
    return np.exp(np.polynomial.polynomial.polyval(warped, cepstra.T[:, :, None], tensor=False))


def per_sample(per_frame):
    return np.interp(np.arange(len(per_frame) * FRAME) / FRAME, np.arange(len(per_frame)), per_frame)


def hum(cepstra, pitch, phase, formants):
    """The voiced sound at a power of 1, however its harmonics happen to fall on the formants."""
    numbers = np.arange(1, int(8000 / pitch.min()))
    hertz = pitch[::FRAME, None] * numbers
    spread = [response(cepstra, (hertz + offset * hertz[:, :1]) / formants) for offset in (0, -0.25, 0.25)]
    sizes = np.sqrt(np.mean(np.abs(spread) ** 2, axis=0)) * np.clip((8000 - hertz) / 3000, 0, 1)
    sizes /= np.sqrt(np.sum(sizes**2, axis=1, keepdims=True) / 2)
    shifts = ndimage.gaussian_filter1d(np.unwrap(np.angle(spread[0]), axis=0), 2, axis=0)
    return sum(per_sample(size) * np.cos(number * phase + per_sample(shift))
               for number, size, shift in zip(numbers, sizes.T, shifts.T))


def whisper(spectra, rng):
    """Noise at a power of 1 with the given spectrum in each frame."""
    layout = {"nperseg": FFT_SIZE, "noverlap": FFT_SIZE - FRAME}
    noise = signal.stft(rng.standard_normal(len(spectra) * FRAME + FFT_SIZE), **layout)[2]
    shapes = spectra / np.sqrt(np.mean(spectra**2, axis=1, keepdims=True))
    shapes = np.pad(shapes, ((0, noise.shape[1] - len(shapes)), (0, 0)), mode="edge")
    return signal.istft(noise * shapes.T, **layout)[1][: len(spectra) * FRAME]


def melody(tunes, syllable_of_frame, voiced):
    """The pitch of each frame: each syllable's tune is spread over its voiced frames."""
    frames = [np.flatnonzero((syllable_of_frame == index) & voiced) for index in range(1, len(tunes) + 1)]
    pitches = [dsp.path(tune, len(part), smooth=0.2) for tune, part in zip(tunes, frames)]
    curve = np.interp(np.arange(len(voiced)), np.concatenate(frames), np.concatenate(pitches))
    return ndimage.gaussian_filter1d(curve, 3)


def effort(spectra, names):
    """The size of each frame, 1 at most.

    Vowels are evened out, since the recorded voice trails away as it reads, and hisses are kept soft.
    """
    size = np.sqrt(np.mean(spectra**2, axis=1))
    size /= size.max()
    size = np.select(
        [names == "pau", names == "hh", np.isin(names, list(VOICELESS)), np.isin(names, list(VOWELS))],
        [0, 0.09, np.minimum(2 * size, 0.18), np.minimum(size**0.25, 8 * size)],
        default=np.minimum(0.8 * size**0.6, 3 * size))
    return ndimage.gaussian_filter1d(size, 2)


def say(rng, speaker, text, *tunes, breath=0, quaver=0, swell=1):
    """A spoken line. Each syllable has a tune, SECONDS:HERTZ,HERTZ,...

    `breath` makes it airier, `quaver` makes it tremble, and `swell` is the path of its loudness.
    """
    speaker = SPEAKERS[speaker]
    syllables = syllables_of(text)
    timings = [tune.split(":") for tune in tunes]
    for syllable, (seconds, _) in zip(syllables[1:-1], timings, strict=True):
        stretch(syllable, float(seconds))
    phones = [phone for syllable in syllables for phone in syllable]
    cepstra, phone_of_frame = mouth_shapes(phones)
    names = np.array([phone.name for phone in phones])[phone_of_frame]
    syllable_of_frame = np.repeat(np.arange(len(syllables)), [len(s) for s in syllables])[phone_of_frame]
    voiced = ~np.isin(names, [*VOICELESS, "pau"])

    contours = [[float(hertz) for hertz in contour.split(",")] for _, contour in timings]
    pitch = per_sample(melody(contours, syllable_of_frame, voiced))
    tremble = np.sin(2 * np.pi * np.cumsum(6.5 + 0.6 * dsp.wander(rng, len(pitch), 4)) / EFFECT_RATE)
    pitch *= 1 + (speaker.vibrato + quaver) * tremble + 0.005 * dsp.wander(rng, len(pitch), 70)
    phase = 2 * np.pi * np.cumsum(pitch) / EFFECT_RATE

    spectra = np.abs(response(cepstra, np.tile(BIN_HERTZ / speaker.formants, (len(cepstra), 1))))
    voicing = np.where(np.isin(names, list(BUZZED)), 0.6, voiced)
    voicing = per_sample(ndimage.gaussian_filter1d(ndimage.maximum_filter1d(voicing, 3), 1.5))
    airy = spectra * np.clip(BIN_HERTZ / 1500, 0, 1) ** 2 / (1 + (BIN_HERTZ / 8000) ** 6)
    air = 0.8 * (1 - voicing) + voicing * (speaker.breath + breath) * 0.4 * (1 + 0.7 * np.cos(phase))
    line = voicing * hum(cepstra, pitch, phase, speaker.formants) + air * whisper(airy, rng)
    line *= per_sample(effort(spectra, names))
    line *= 1 + 3 * quaver * tremble + 0.03 * dsp.wander(rng, len(line), 50)

    first, last = dsp.audible_span(line, 40)
    return dsp.faded(line[first:last] * dsp.path(swell, last - first), 0.006, 0.04)
