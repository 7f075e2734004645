"""Signal helpers. A signal is an array of samples, with a column for each channel if it is stereo."""

import numpy as np
from scipy import ndimage, signal

EFFECT_RATE = 32000
MUSIC_RATE = 44100

FILE_CEILING = -1.5  # decibels; the encoder overshoots a little
HEARD_CEILING = -4  # after the cap, so that nothing startles and there is room for the music


def gain(decibels):
    return 10 ** (decibels / 20)


def to_decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def columns(samples):
    return samples.reshape(len(samples), -1)


def scaled(samples, curve):
    """The signal with every channel multiplied by a curve."""
    return (samples.T * curve).T


def timeline(seconds, rate=EFFECT_RATE):
    return np.arange(round(seconds * rate)) / rate


def path(points, count, smooth=0.1):
    """A curve of `count` values through evenly spaced points, its corners rounded."""
    points = np.atleast_1d(points)
    curve = np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)
    return ndimage.uniform_filter1d(curve, max(1, int(count * smooth)), mode="nearest")


def wander(rng, count, hertz, rate=EFFECT_RATE):
    """A smooth random curve around 0, about 1 in size, that turns `hertz` times a second."""
    turns = int(count / rate * hertz) + 2
    return path(rng.standard_normal(turns), count, smooth=1 / turns)


def filtered(samples, kind, hertz, rate=EFFECT_RATE, order=2):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=rate, output="sos"), samples, axis=0)


def faded(samples, rise, fall, rate=EFFECT_RATE):
    index = np.arange(len(samples))
    ramps = np.minimum(index / max(rise * rate, 1), index[::-1] / max(fall * rate, 1))
    return scaled(samples, np.sin(np.minimum(ramps, 1) * np.pi / 2) ** 2)


def mixed(parts, rate=EFFECT_RATE):
    """The sum of (start in seconds, signal) pairs."""
    placed = [(round(start * rate), samples) for start, samples in parts]
    length = max(start + len(samples) for start, samples in placed)
    total = np.zeros((length, *placed[0][1].shape[1:]))
    for start, samples in placed:
        total[start : start + len(samples)] += samples
    return total


def folded(samples, length):
    """A seamless loop of `length` samples: whatever rings past its end is heard at its start."""
    loop = np.zeros((length, *samples.shape[1:]))
    for start in range(0, len(samples), length):
        lap = samples[start : start + length]
        loop[: len(lap)] += lap
    return loop


def audible_span(samples, below_peak):
    """The first and last sample that come within `below_peak` decibels of the peak."""
    size = np.abs(columns(samples)).max(axis=1)
    return np.flatnonzero(size > size.max() * gain(-below_peak))[[0, -1]]


def reverberated(samples, amount, seconds, rng, rate=EFFECT_RATE):
    """The signal in a soft room, whose treble dies away sooner than its bass."""
    time = timeline(seconds, rate)
    noise = rng.standard_normal((len(time), *samples.shape[1:]))
    body = scaled(filtered(noise, "bandpass", [200, 2200], rate), gain(-60 * time / seconds))
    sheen = scaled(filtered(noise, "bandpass", [2200, 7000], rate), gain(-6 - 110 * time / seconds))
    echoes = scaled(body + sheen, np.clip((time - 0.012) / 0.02, 0, 1))
    wet = signal.fftconvolve(samples, echoes, axes=0)
    wet *= amount * np.sqrt(np.sum(samples**2) / np.sum(wet**2))
    return mixed([(0, samples), (0, wet)], rate)


def heard_power(samples, rate, window):
    """The K-weighted power (ITU-R BS.1770) of overlapping windows of `window` seconds."""
    size = round(window * 48000)
    weighted = signal.resample_poly(columns(samples), 48000, rate)
    weighted = signal.lfilter([1.5351249, -2.6916962, 1.1983928], [1, -1.6906593, 0.7324808], weighted, axis=0)
    weighted = signal.lfilter([1, -2, 1], [1, -1.9900475, 0.9900723], weighted, axis=0)
    energy = np.cumsum(np.pad(np.sum(weighted**2, axis=1), (1, max(0, size - len(weighted)))))
    return (energy[size:] - energy[:-size])[:: size // 4] / size


def loudness(samples, rate=EFFECT_RATE):
    """Integrated loudness in LUFS. A signal shorter than 0.4 s counts as padded with silence."""
    power = heard_power(samples, rate, 0.4)
    power = power[power > power.max() * 1e-6]
    return -0.691 + 10 * np.log10(power[power > power.mean() / 10].mean())


def levelled(samples, decibels):
    """The signal scaled by its loudest tenth of a second, so that unlike layers can be balanced."""
    return samples * gain(decibels) / np.sqrt(heard_power(samples, EFFECT_RATE, 0.1).max())


def limited(samples, ceiling, rate):
    """The signal with its peaks eased under the ceiling. The easing carries across a loop's seam."""
    allowed = ceiling / np.maximum(np.abs(columns(samples)).max(axis=1), ceiling)
    reach = round(0.008 * rate)
    curve = ndimage.minimum_filter1d(allowed, 2 * reach + 1, mode="wrap")
    for _ in range(2):
        curve = ndimage.uniform_filter1d(curve, reach, mode="wrap")
    return scaled(samples, curve)


def mastered(samples, level, cap, rate):
    """The signal set to be heard at `level` LUFS after its cap, its peaks under both ceilings."""
    target = level - to_decibels(cap)
    ceiling = min(gain(FILE_CEILING), gain(HEARD_CEILING) / cap)
    result = samples
    for _ in range(4):
        samples = samples * gain(target - loudness(result, rate))
        result = limited(samples, ceiling, rate)
    return result
