#!/usr/bin/env python3
"""Writes the program's own race sounds into resources/soubory (8 kHz, 16 bits, mono).

The results are committed; run this only to change them."""
import math
import pathlib
import struct
import wave

VZORKOVANI = 8000
SLOZKA = pathlib.Path(__file__).resolve().parent.parent / "resources" / "soubory"


def ton(frekvence, delka, hlasitost=0.5, konec=None, tvar="sin"):
    """A tone of `delka` seconds, sliding to `konec` Hz if given, with soft edges."""
    pocet = int(VZORKOVANI * delka)
    faze = 0.0
    vzorky = []
    for i in range(pocet):
        f = frekvence if konec is None else frekvence + (konec - frekvence) * i / pocet
        faze += 2 * math.pi * f / VZORKOVANI
        hodnota = math.sin(faze)
        if tvar == "ctverec":
            hodnota = 0.6 if hodnota >= 0 else -0.6
        obalka = min(1.0, i / 80, (pocet - i) / 160)
        vzorky.append(hodnota * hlasitost * obalka)
    return vzorky


def ticho(delka):
    return [0.0] * int(VZORKOVANI * delka)


def zapis(jmeno, vzorky):
    with wave.open(str(SLOZKA / jmeno), "wb") as soubor:
        soubor.setnchannels(1)
        soubor.setsampwidth(2)
        soubor.setframerate(VZORKOVANI)
        soubor.writeframes(b"".join(struct.pack("<h", int(v * 32767)) for v in vzorky))


def main():
    SLOZKA.mkdir(parents=True, exist_ok=True)
    zapis("beep.wav", ton(1000, 0.12))
    zapis("nextRounds.wav", ton(660, 0.15) + ticho(0.04) + ton(880, 0.2))
    zapis("finish.wav", ton(523, 0.15) + ton(659, 0.15) + ton(784, 0.15) + ton(1047, 0.45))
    zapis("fuellow.wav", (ton(300, 0.18, tvar="ctverec") + ton(240, 0.18, tvar="ctverec")) * 3)
    zapis("relais.wav", ton(1800, 0.015, 0.7) + ticho(0.06) + ton(1500, 0.015, 0.7))
    for n in range(1, 6):
        zapis(f"count{n}.wav", ton(440, 0.35))
    zapis("start.wav", ton(880, 0.9, 0.6))
    zapis("go.wav", ton(400, 0.35, konec=1200))
    # The race director's track call and the race going on: a two-tone call, twice.
    zapis("prerus.wav", (ton(988, 0.16, 0.6) + ton(740, 0.16, 0.6) + ticho(0.04)) * 2)


if __name__ == "__main__":
    main()
