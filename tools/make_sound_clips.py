#!/usr/bin/env python3
"""Writes the board and screen sounds as short generated tones: 16-bit mono PCM WAV files.

Usage: tools/make_sound_clips.py [output folder]   (default: content/resources/Audio)
The output is deterministic, so running it again changes no file.
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050

# name: list of (frequency in Hz, seconds) notes played one after another, and the loudness from 0 to 1.
SOUNDS = {
    "sound_button": ([(880, 0.05)], 0.5),
    "HoleClick": ([(660, 0.06), (990, 0.06)], 0.6),
    "HoleClickInvalid": ([(220, 0.08), (180, 0.10)], 0.6),
    "HoleClear": ([(523, 0.08), (659, 0.08), (784, 0.12)], 0.6),
    "GloveItem": ([(740, 0.10), (1109, 0.10)], 0.5),
    "SlotFall": ([(330, 0.07)], 0.5),
    "LevelVictory": ([(523, 0.12), (659, 0.12), (784, 0.12), (1047, 0.30)], 0.6),
    "LevelFailed": ([(392, 0.15), (330, 0.15), (262, 0.35)], 0.6),
    "CoinGet": ([(1319, 0.05), (1760, 0.08)], 0.4),
    "ShopBuy": ([(784, 0.08), (1175, 0.14)], 0.5),
    "PassLock": ([(247, 0.12)], 0.5),
    "PassProgressFull": ([(587, 0.10), (880, 0.10), (1175, 0.18)], 0.5),
    "PiggyBank_Pop": ([(698, 0.08), (932, 0.10)], 0.5),
    "PiggyBank_PassLevelReward": ([(1047, 0.06), (1319, 0.06), (1568, 0.10)], 0.4),
    "PigBankBoom": ([(110, 0.25)], 0.7),
}


def note_samples(frequency, seconds, loudness):
    count = int(RATE * seconds)
    fade = max(1, int(RATE * 0.01))
    for i in range(count):
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        yield int(32767 * loudness * envelope * math.sin(2 * math.pi * frequency * i / RATE))


def write_clip(path, notes, loudness):
    frames = bytearray()
    for frequency, seconds in notes:
        for sample in note_samples(frequency, seconds, loudness):
            frames += struct.pack("<h", sample)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content/resources/Audio"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (notes, loudness) in SOUNDS.items():
        write_clip(folder / f"{name}.wav", notes, loudness)
    print(f"{len(SOUNDS)} clips in {folder}")


if __name__ == "__main__":
    main()
