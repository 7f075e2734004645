"""Mixes the layers of a recipe into a mono effect."""

import numpy as np

import dsp
import foley
import voice
from dsp import EFFECT_RATE

SOURCES = {source.__name__: source for source in (
    foley.air, foley.bubble, foley.burst, foley.creak, foley.glide, foley.knock, foley.notes, foley.tines, voice.say)}


def render_layer(rng, source, arguments, gain=0, times=1, over=0, loose=0, vary=0, climb=0, fade=0, **options):
    """One layer, `gain` decibels from the others.

    It may sound several `times`, spread `over` some seconds: a rattle, footsteps, a sparkle. Each time
    comes up to `loose` of a gap late and `vary` octaves off pitch, with a loudness that is as uneven;
    from the first to the last the pitch goes up by `climb` octaves and the loudness down by `fade` dB.
    """
    parts = []
    for index in range(int(times)):
        progress = index / times
        changed = dict(options)
        if "pitch" in options:
            changed["pitch"] = np.multiply(options["pitch"], 2 ** (climb * progress + rng.uniform(-vary, vary)))
        late = rng.uniform(0, loose) if index else 0
        softer = fade * progress + (rng.uniform(0, 14 * vary) if index else 0)
        parts.append((over * (index + late) / times, SOURCES[source](rng, *arguments, **changed) * dsp.gain(-softer)))
    return dsp.levelled(dsp.mixed(parts), gain)


def render(recipe, loops, rng):
    layers = [(layer.start, render_layer(rng, layer.source, layer.arguments, **layer.options))
              for layer in recipe.layers]
    sound = dsp.reverberated(dsp.mixed(layers), recipe.options.get("room", 0.12), recipe.options.get("ring", 0.4), rng)
    sound = dsp.filtered(sound, "bandpass", [70, 8500])
    if loops:
        return dsp.folded(sound, round(recipe.options["length"] * EFFECT_RATE))
    first, last = dsp.audible_span(sound, 36)[0], dsp.audible_span(sound, 48)[1]
    sound = sound[max(0, first - 32) : last]
    if "length" in recipe.options:
        sound = sound[: round(recipe.options["length"] * EFFECT_RATE)]
        return dsp.faded(sound, 0.001, 0.35 * len(sound) / EFFECT_RATE)
    return dsp.faded(sound, 0.001, 0.02)
