#!/usr/bin/env python3
"""Alt+M (Esc and m together, as a terminal sends Alt) switches the sound off in the terminal as
in the window: it types nothing into the line entry, and the round's spin tune is then not heard
in SDL's disk recording while the opening's was; Alt+Enter at the number prompt does nothing."""

import os
import sys
import time

from terminal_check_run import Failure, answer_then_ctrl_c, e2e, pane_game, wait_for_words
import window_end_to_end  # noqa: E402  (the tone reading, on the path the line above sets)

RECORDING_WAIT_S = 20


def spin_tunes_recorded(audio_file, wanted):
    """Waits until the recording holds `wanted` spin tunes (the disk driver records in real
    time and lags on a loaded machine); returns how many it holds."""
    deadline = time.monotonic() + RECORDING_WAIT_S
    found = 0
    while time.monotonic() < deadline:
        if os.path.exists(audio_file):
            found = window_end_to_end.spin_tunes_heard(
                window_end_to_end.read_recording(audio_file))[0]
            if found >= wanted:
                return found
        time.sleep(0.2)
    return found


def alt_m_and_alt_enter(build_dir, work_dir, server, script):
    audio_file = os.path.join(work_dir, "sound-key-audio.raw")
    with pane_game(server, build_dir, work_dir, "sound-key", 80, 25,
                   env={"SDL_DISKAUDIOFILE": audio_file}) as game:
        game.type(e2e.OPENING)  # music on: the spin tune plays before the first bet
        keys = e2e.OPENING
        e2e.wait_for_box(game, script.last_screen(keys)[3], "first bet")
        if spin_tunes_recorded(audio_file, 1) != 1:
            raise Failure("the opening's spin tune was not recorded")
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
        # The round's tune played muted: still one tune in the recording.
        found = spin_tunes_recorded(audio_file, 2)
        if found != 1:
            raise Failure("with the sound off the spin tune was heard %d times" % found)
        answer_then_ctrl_c(game, [], "sound-key")


if __name__ == "__main__":
    sys.exit(e2e.run((alt_m_and_alt_enter,), __doc__))
