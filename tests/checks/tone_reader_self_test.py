#!/usr/bin/env python3
"""The shared tone reader against recordings made here, square waves at known pitches: it must
hear a tune as listed (after a silence of any length, with tones that follow at once), and catch
a wrong pitch, a tone cut short, a gap inside a tone and a recording that stops early."""

import array
import os
import sys

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import tone_reader  # noqa: E402

RATE_HZ = 48000
LEVEL = 9000
EVENTS = ["100 key m", "110 rest 141", "251 tone 880 211", "462 tone 1175 211",
          "673 tone 1175 90", "763 silence 30", "793 tone 523 406"]


def square(samples, freq_hz, count, level=LEVEL):
    for n in range(count):
        samples.append(level if (2 * freq_hz * n // RATE_HZ) % 2 == 0 else -level)


def recording(tones, lead_in_s=0.7, changes=None):
    """The tones played after `lead_in_s` of silence; `changes` maps a tone's index to
    (freq_hz, share of its length played, then silence for the rest)."""
    samples = array.array("h")
    samples.extend([0] * round(lead_in_s * RATE_HZ))
    for index, tone in enumerate(tones):
        length = round(tone.duration_ticks * tone_reader.TICK_S * RATE_HZ)
        freq_hz, share = (changes or {}).get(index, (tone.freq_hz, 1.0))
        played = round(length * share)
        square(samples, freq_hz, played)
        samples.extend([0] * (length - played))
    return samples


def main():
    tones = tone_reader.tones_of_events(EVENTS)
    whole = recording(tones)
    cases = [
        # (what, samples, complete, the problem's words or None, the last tone's slack)
        ("as listed", whole, True, None, 0),
        ("a long silence first", recording(tones, lead_in_s=3.0), True, None, 0),
        ("a semitone too high", recording(tones, changes={1: (1245, 1.0)}), False, "sounds at", 0),
        ("a tone cut short", recording(tones, changes={2: (1175, 0.5)}), False, "fell silent", 0),
        ("a gap in a tone", recording(tones, changes={0: (880, 0.6)}), False, "fell silent", 0),
        ("stopped early", whole[: len(whole) - RATE_HZ // 2], False, None, 0),
        ("the last buffer not written", whole[: len(whole) - 1024], False, None, 0),
        ("the last buffer allowed for", whole[: len(whole) - 1024], True, None, 1024),
        ("more missing than allowed", whole[: len(whole) - 4096], False, None, 1024),
    ]
    failed = 0
    for what, samples, complete, problem, slack in cases:
        result = tone_reader.compare(samples, RATE_HZ, 32768, tones, slack)
        ok = result.complete == complete and (
            result.problem is None if problem is None else problem in (result.problem or ""))
        print("%s %s: complete %s, %s" % ("ok  " if ok else "FAIL", what, result.complete,
                                         result.problem or result.summary()))
        failed += not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
