"""Reads the tunes a front end played out of a recording of its sound, guided by the tones that
`roulette-script --events` lists for the same keys: each listed tone must sound where the one
before it ended (or, after a silence, at the next onset), at its pitch, for its whole length.
Knowing what to look for, the reader needs no tuned segmentation of its own.

As a program (for the page's checks, which record in the browser):
  tone_reader.py --samples FILE --format s16|f32 --rate HZ --events FILE [--times N]
prints what it heard and exits 0 when the recording holds the listed tones (N times over);
  tone_reader.py --sounding-ticks --events FILE
prints how long the listed sound lasts."""

import argparse
import array
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
from named_checks import Failure

TICK_S = 2048 / 1193180
# Louder than this share of full scale is sound; the synthesiser's square is about 0.27.
LOUD_SHARE = 0.02
# A tone is measured inside its length, this share of it left out at either end, where the
# band-limited edges and the neighbouring tones are.
EDGE_SHARE = 0.12
# The measured pitch must lie this close to the listed one: a semitone is 6 % away.
PITCH_SHARE = 0.01
# How long a stretch must stay quiet to count as silence rather than a wave's crossing.
QUIET_S = 0.004
# How far the ripple of a tone's last edge may reach past its end.
TAIL_S = 0.002


class Tone:
    """A listed tone: where it starts on the script's timeline, its pitch and its length."""

    def __init__(self, start_tick, freq_hz, duration_ticks):
        self.start_tick, self.freq_hz, self.duration_ticks = start_tick, freq_hz, duration_ticks

    def __repr__(self):
        return "%d Hz for %d ticks" % (self.freq_hz, self.duration_ticks)


def tones_of_events(lines):
    """The tones of an event list in the order they play; its rests and silences are the gaps
    between them, which the reader finds as silence."""
    tones = []
    for line in lines:
        fields = line.split()
        if len(fields) == 4 and fields[1] == "tone":
            tones.append(Tone(int(fields[0]), int(fields[2]), int(fields[3])))
    return tones


def sounding_ticks(lines):
    """From the start of the first tone, rest or silence of an event list to the end of the last:
    how long the speaker plays (muted or not)."""
    spans = [(int(f[0]), int(f[0]) + int(f[-1])) for f in map(str.split, lines)
             if len(f) >= 3 and f[1] in ("tone", "rest", "silence")]
    return max(end for _, end in spans) - min(start for start, _ in spans) if spans else 0


def rising_crossings(samples, lo, hi):
    """Where the wave rises through zero between two samples, to a fraction of a sample."""
    out = []
    for k in range(max(lo, 1), hi):
        a, b = samples[k - 1], samples[k]
        if a < 0 <= b:
            out.append(k - 1 + (-a) / (b - a))
    return out


def pitch_hz(samples, lo, hi, rate_hz):
    rising = rising_crossings(samples, lo, hi)
    if len(rising) < 3:
        return 0.0
    return (len(rising) - 1) * rate_hz / (rising[-1] - rising[0])


class Comparison:
    """How far a recording bears out the listed tones: `heard` holds (tone, measured Hz) for each
    tone found; `problem` says where it first departs; `complete` when every tone was heard."""

    def __init__(self, tones, end_slack_samples=0):
        self.tones = tones
        # How much of the last tone may be missing from the recording: a sound driver that goes
        # idle after it may not have written its last buffers out.
        self.end_slack_samples = end_slack_samples
        self.heard = []
        self.problem = None
        self.position = 0  # the sample where the next tone is looked for

    @property
    def complete(self):
        return self.problem is None and len(self.heard) == len(self.tones)

    def summary(self):
        return ", ".join("%d (%d)" % (round(hz), tone.freq_hz) for tone, hz in self.heard)

    def follow(self, samples, rate_hz, full_scale):
        """Goes on through `samples` (the whole recording so far) from where it stopped."""
        loud = LOUD_SHARE * full_scale
        quiet_span = max(1, round(QUIET_S * rate_hz))
        tail = round(TAIL_S * rate_hz)

        def quiet_at(at):
            return all(abs(v) < loud for v in samples[at: at + quiet_span])

        while self.problem is None and len(self.heard) < len(self.tones):
            tone = self.tones[len(self.heard)]
            start = self.position
            if start + tail + quiet_span > len(samples):
                return self
            # A tone that follows at once starts where the one before ended; after a silence it
            # starts at the next sound.
            if quiet_at(start + tail):
                onset = next((k for k in range(start + tail, len(samples))
                              if abs(samples[k]) >= loud), None)
                if onset is None:
                    return self
                start = onset
            length = round(tone.duration_ticks * TICK_S * rate_hz)
            heard_length = min(length, len(samples) - start)
            last = len(self.heard) == len(self.tones) - 1
            if heard_length < length - (self.end_slack_samples if last else 0):
                return self
            edge = round(length * EDGE_SHARE)
            inner = samples[start + edge: start + heard_length - edge]
            if not quiet_free(inner, loud, quiet_span):
                self.problem = ("tone %d (%r) fell silent within its length, %.2f s into the "
                                "recording; heard %s"
                                % (len(self.heard) + 1, tone, start / rate_hz, self.summary()))
                return self
            hz = pitch_hz(samples, start + edge, start + heard_length - edge, rate_hz)
            self.heard.append((tone, hz))
            if abs(hz - tone.freq_hz) > tone.freq_hz * PITCH_SHARE:
                self.problem = ("tone %d sounds at %.1f Hz, %.2f s into the recording, where %r "
                                "is listed; heard %s"
                                % (len(self.heard), hz, start / rate_hz, tone, self.summary()))
                return self
            self.position = start + length
        return self


def quiet_free(inner, loud, quiet_span):
    """Whether no stretch of `quiet_span` samples in `inner` stays below `loud`."""
    run = 0
    for v in inner:
        run = run + 1 if abs(v) < loud else 0
        if run >= quiet_span:
            return False
    return True


def compare(samples, rate_hz, full_scale, tones, end_slack_samples=0):
    return Comparison(tones, end_slack_samples).follow(samples, rate_hz, full_scale)


def wait_for_tones(read, rate_hz, tones, timeout_s, label, still_running=lambda: True,
                   end_slack_samples=0):
    """Follows a recording that is still being written (`read` gives all of it so far, as 16-bit
    samples) until it holds every tone of `tones` (the last up to `end_slack_samples`); fails at
    the first that departs, or when the recording stops growing for `timeout_s`. Returns the
    comparison."""
    comparison = Comparison(tones, end_slack_samples)
    deadline = time.monotonic() + timeout_s
    recorded = 0
    while True:
        running = still_running()  # asked first: a game that ends after the read wrote it all
        samples = read()
        if len(samples) > recorded:
            recorded = len(samples)
            deadline = time.monotonic() + timeout_s
        comparison.follow(samples, rate_hz, 32768)
        if comparison.problem:
            raise Failure("%s: %s" % (label, comparison.problem))
        if comparison.complete:
            return comparison
        if time.monotonic() > deadline or not running:
            raise Failure("%s: the recording (%.2f s) holds %d of the %d tones listed; heard %s"
                          % (label, recorded / rate_hz, len(comparison.heard), len(tones),
                             comparison.summary()))
        time.sleep(0.1)


def read_samples(path, sample_format):
    samples = array.array("h" if sample_format == "s16" else "f")
    with open(path, "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) - len(data) % samples.itemsize])
    return samples


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sounding-ticks", action="store_true",
                        help="print how long the listed sound lasts, in ticks, and end")
    parser.add_argument("--samples")
    parser.add_argument("--format", choices=("s16", "f32"), default="s16")
    parser.add_argument("--rate", type=int)
    parser.add_argument("--events", required=True)
    parser.add_argument("--times", type=int, default=1)
    parser.add_argument("--end-slack", type=int, default=0, metavar="SAMPLES",
                        help="how much of the last tone may be missing from the recording's end")
    args = parser.parse_args()
    with open(args.events) as f:
        lines = f.read().splitlines()
    if args.sounding_ticks:
        print(sounding_ticks(lines))
        return 0
    if not args.samples or not args.rate:
        parser.error("--samples and --rate are needed")
    tones = tones_of_events(lines) * args.times
    full_scale = 32768 if args.format == "s16" else 1.0
    result = compare(read_samples(args.samples, args.format), args.rate, full_scale, tones,
                     args.end_slack)
    if result.complete:
        print("heard the %d tones listed: %s" % (len(tones), result.summary()))
        return 0
    print(result.problem or "the recording ends after %d of %d tones; heard %s"
          % (len(result.heard), len(tones), result.summary()))
    return 1


if __name__ == "__main__":
    sys.exit(main())
