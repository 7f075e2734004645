"""The recordings that the game's sound table asks for, and the files that belong to each."""

import re
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOUND_TABLE = ROOT / "src/sound/sound_table.cpp"
SOUNDS = ROOT / "assets/sound"
RECIPES = SOUNDS / "recipes"

TABLE_ROW = re.compile(r'\{\s*(MUSIC|SOUND)_\w+,\s*"\w+",\s*"(\w+)",\s*([\d.]+)f?,\s*(loops|once)\s*\}')

# Loudness in LUFS as the player hears it, after the volume cap. Effects state their own.
MUSIC_LEVEL = -20
VOICE_LEVEL = -16


@dataclass(frozen=True)
class Recording:
    name: str
    is_music: bool
    cap: float
    loops: bool

    @property
    def path(self):
        return SOUNDS / ("music" if self.is_music else "effects") / f"{self.name}.ogg"


def recordings():
    """Every recording by name. One that two entries share takes the cap of the first."""
    found = {}
    for prefix, name, cap, plays in TABLE_ROW.findall(SOUND_TABLE.read_text()):
        found.setdefault(name, Recording(name, prefix == "MUSIC", float(cap), plays == "loops"))
    if not found:
        raise SystemExit(f"no sounds found in {SOUND_TABLE}")
    return found
