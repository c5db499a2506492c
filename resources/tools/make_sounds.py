#!/usr/bin/env python3
"""Writes the form's three wave sounds to resources/sounds/.

    python3 resources/tools/make_sounds.py

The output is the same, byte for byte, on every run: no randomness, only arithmetic.
  first.wav   page change chime: PCM stereo 22050 Hz 16-bit, 6000 frames, 25918 bytes, with a
              fact chunk, an INFO list (subject) and a display chunk holding a 31 x 21 icon
  second.wav  action blip:       PCM mono 11025 Hz 8-bit, 5480 frames, 5524 bytes
  third.wav   soft chord:        PCM mono 22050 Hz 8-bit, 27558 frames, 27602 bytes
"""

import math
import struct
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "sounds"

FIRST_SIZE = 25918
CF_DIB = 8


def chunk(ident, payload):
    data = ident + struct.pack("<I", len(payload)) + payload
    if len(payload) % 2:
        data += b"\0"
    return data


def riff(chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def fmt_chunk(channels, rate, bits):
    block = channels * bits // 8
    return chunk(b"fmt ", struct.pack("<HHIIHH", 1, channels, rate, rate * block, block, bits))


def envelope(t, length, attack, release):
    """Raised-cosine fade-in and fade-out, so the sound starts and ends in silence."""
    if t < attack:
        return 0.5 - 0.5 * math.cos(math.pi * t / attack)
    if t > length - release:
        return 0.5 - 0.5 * math.cos(math.pi * max(0.0, length - t) / release)
    return 1.0


def bell(t, freq):
    """A soft bell-like partial set: the fundamental with two quiet overtones."""
    w = 2 * math.pi * freq * t
    return (math.sin(w) + 0.25 * math.sin(2 * w) + 0.08 * math.sin(3 * w)) / 1.33


def pcm16(samples):
    return b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)


def pcm8(samples):
    return bytes(max(1, min(255, 128 + round(s * 127))) for s in samples)


def chime_frames():
    """Two notes, E6 then A6, each a struck bell with a quick decay; the second leans right."""
    rate, frames = 22050, 6000
    length = frames / rate
    notes = [(0.0, 1318.51, 0.75, 0.55), (0.105, 1760.00, 0.55, 0.75)]  # start, Hz, left, right
    out = []
    for i in range(frames):
        t = i / rate
        left = right = 0.0
        for start, freq, gl, gr in notes:
            u = t - start
            if u < 0:
                continue
            v = bell(u, freq) * math.exp(-u * 14.0) * envelope(u, 1.0, 0.004, 0.0)
            left += v * gl
            right += v * gr
        fade = envelope(t, length, 0.002, 0.03)
        out.append((0.45 * left * fade, 0.45 * right * fade))
    return rate, out


def blip_frames():
    """A short, round blip that glides down from 1100 Hz to 700 Hz, then silence."""
    rate, frames = 11025, 5480
    length = frames / rate
    out = []
    phase = 0.0
    for i in range(frames):
        t = i / rate
        freq = 700.0 + 400.0 * math.exp(-t * 30.0)
        phase += 2 * math.pi * freq / rate
        level = math.exp(-t * 16.0) * envelope(t, length, 0.003, 0.06)
        out.append(0.42 * math.sin(phase) * level)
    return rate, out


def chord_frames():
    """C major (C5, E5, G5, and C4 below), a slow swell and a long fade."""
    rate, frames = 22050, 27558
    length = frames / rate
    voices = [(261.63, 0.35), (523.25, 0.45), (659.26, 0.35), (783.99, 0.30)]
    total = sum(g for _, g in voices)
    out = []
    for i in range(frames):
        t = i / rate
        v = sum(g * bell(t, f) for f, g in voices) / total
        level = math.exp(-t * 1.6) * envelope(t, length, 0.06, 0.35)
        out.append(0.6 * v * level)
    return rate, out


def icon_dib():
    """A 31 x 21, 256-colour device-independent bitmap of a quaver on a pale tile."""
    width, height = 31, 21
    palette = []
    for i in range(256):
        # A ramp from deep blue to white, so index 0 is the note and the high indexes the tile.
        palette.append((min(255, 40 + i), min(255, 60 + i), min(255, 140 + i)))
    stride = (width + 3) // 4 * 4  # rows are padded to whole 32-bit words
    # BITMAPINFOHEADER: size, width, height (positive: bottom-up), planes, bits, BI_RGB,
    # image size, resolution x and y, colours used, colours important.
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, stride * height, 0, 0, 256, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)

    def pixel(x, y):  # y counts from the top
        head = ((x - 11) / 4.2) ** 2 + ((y - 15) / 3.0) ** 2 <= 1.0
        stem = 14 <= x <= 15 and 3 <= y <= 15
        flag = 16 <= x <= 20 and 3 <= y <= 9 and (x - 16) <= (y - 3) + 1 and (x - 16) >= (y - 3) - 2
        if head or stem or flag:
            return 0
        edge = min(x, y, width - 1 - x, height - 1 - y)
        return 200 + min(edge, 5) * 11

    rows = []
    for y in reversed(range(height)):  # bottom-up, as BITMAPINFOHEADER with positive height
        row = bytes(pixel(x, y) for x in range(width))
        rows.append(row + b"\0" * (stride - width))
    return struct.pack("<I", CF_DIB) + header + colours + b"".join(rows)


def first_image():
    rate, frames = chime_frames()
    samples = [s for frame in frames for s in frame]
    fixed = [
        fmt_chunk(2, rate, 16),
        chunk(b"fact", struct.pack("<I", len(frames))),
        chunk(b"data", pcm16(samples)),
    ]
    display = chunk(b"DISP", icon_dib())
    subject = b"Quorvale chime for page changes, printing and saving: two soft bell notes."

    def info(text):
        return chunk(b"LIST", b"INFO" + chunk(b"ISBJ", text + b"\0"))

    # The subject text is padded with spaces so that the image has its fixed size.
    spare = FIRST_SIZE - len(riff(fixed + [info(subject), display]))
    if spare < 0 or spare % 2:
        raise SystemExit(f"first.wav: cannot pad to {FIRST_SIZE} bytes (spare {spare})")
    image = riff(fixed + [info(subject + b" " * spare), display])
    assert len(image) == FIRST_SIZE, len(image)
    return image


def mono8_image(make, expected_size):
    rate, samples = make()
    image = riff([fmt_chunk(1, rate, 8), chunk(b"data", pcm8(samples))])
    assert len(image) == expected_size, len(image)
    return image


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    images = {
        "first.wav": first_image(),
        "second.wav": mono8_image(blip_frames, 5524),
        "third.wav": mono8_image(chord_frames, 27602),
    }
    for name, image in images.items():
        (OUT / name).write_bytes(image)
        print(f"{name}: {len(image)} bytes")


if __name__ == "__main__":
    main()
