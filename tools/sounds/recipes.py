"""Reads the recipes of effects and voices. docs/sound.md describes their form."""

import shlex
from dataclasses import dataclass, field

from catalogue import RECIPES


@dataclass
class Layer:
    start: float
    source: str
    arguments: list
    options: dict


@dataclass
class Recipe:
    options: dict
    is_voice: bool
    layers: list = field(default_factory=list)


def parse_value(word):
    """A number, a path of numbers such as 300,900,400, or else the word itself."""
    try:
        numbers = [float(part) for part in word.split(",")]
    except ValueError:
        return word
    return numbers if len(numbers) > 1 else numbers[0]


def parse_options(words):
    pairs = (word.split("=") for word in words if "=" in word)
    return {key: parse_value(value) for key, value in pairs}


def read_recipes():
    """Every recipe by the name of its recording."""
    recipes = {}
    for path in sorted(RECIPES.glob("*.txt")):
        for line in path.read_text().splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            first, *words = shlex.split(line)
            if first.startswith("["):
                name = first.strip("[]")
                if name in recipes:
                    raise SystemExit(f"{path.name}: a second recipe for {name}")
                recipe = recipes[name] = Recipe(parse_options(words), path.stem == "voices")
            else:
                source, *arguments = (parse_value(word) for word in words if "=" not in word)
                recipe.layers.append(Layer(float(first), source, arguments, parse_options(words)))
    return recipes
