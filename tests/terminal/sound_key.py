#!/usr/bin/env python3
"""Alt+M (Esc and m together, as a terminal sends Alt) switches the sound off in the terminal as
in the window: it types nothing into the line entry, and the round's spin tune is then not heard
in SDL's disk recording while the opening's was; Alt+Enter at the number prompt does nothing."""

import os
import sys

from terminal_check_run import Failure, answer_then_ctrl_c, e2e, pane_game, wait_for_words
import tone_reader  # noqa: E402  (on the path terminal_check_run sets)
from named_checks import poll  # noqa: E402
from window_game import (RECORDING_STALL_S, SAMPLE_RATE_HZ, SOUND_BUFFER_SAMPLES,  # noqa: E402
                         read_recording)


# The ripple of the opening tune's last edge, just after its end.
TAIL_SAMPLES = round(tone_reader.TAIL_S * SAMPLE_RATE_HZ)


def alt_m_and_alt_enter(build_dir, work_dir, server, script):
    audio_file = os.path.join(work_dir, "sound-key-audio.raw")
    with pane_game(server, build_dir, work_dir, "sound-key", 80, 25,
                   env={"SDL_DISKAUDIOFILE": audio_file}) as game:
        game.type(e2e.OPENING)  # music on: the spin tune plays before the first bet
        keys = e2e.OPENING
        e2e.wait_for_box(game, script.last_screen(keys)[3], "first bet")
        # The opening's spin tune, as the script lists it (all that sounds up to the first bet).
        opening_events = script.events(e2e.OPENING)
        heard = e2e.hear_tones(audio_file, tone_reader.tones_of_events(opening_events),
                               "the opening's spin tune")
        game.keys("M-m")
        game.type("10\n17")
        keys += "10\n17"
        e2e.wait_for_box(game, script.last_screen(keys)[3], "after Alt+M")
        # Alt+Enter neither erases the entry nor opens the outside menu: Enter then bets on 17.
        game.keys("M-Enter")
        game.type("\n")
        keys += "\n"
        e2e.wait_for_box(game, script.last_screen(keys)[3], "another bet after Alt+Enter")
        game.type("n")
        wait_for_words(game, "Play Again?", "play again", timeout_s=90)
        # The round's tune played muted: the speaker renders only while it holds something, so
        # the recording grows by the tune's length (short of the buffers the sound driver has not
        # written yet), all of it silent.
        muted_end = heard.position + round(tone_reader.sounding_ticks(opening_events) *
                                           tone_reader.TICK_S * SAMPLE_RATE_HZ)
        muted_end -= SOUND_BUFFER_SAMPLES
        poll(lambda: len(read_recording(audio_file)) >= muted_end, RECORDING_STALL_S,
             lambda: "the muted tune left %d samples, not %d"
             % (len(read_recording(audio_file)) - heard.position, muted_end - heard.position))
        if max(map(abs, read_recording(audio_file)[heard.position + TAIL_SAMPLES:])) > 0:
            raise Failure("with the sound off the round's spin tune was heard")
        answer_then_ctrl_c(game, [], "sound-key")


if __name__ == "__main__":
    sys.exit(e2e.run((alt_m_and_alt_enter,), __doc__))
