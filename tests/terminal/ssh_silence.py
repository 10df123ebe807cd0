#!/usr/bin/env python3
"""Over ssh the terminal plays no sound unless asked: with SSH_CONNECTION set and music chosen,
SDL's disk audio driver records nothing, and one line after the game says why."""

import os
import sys

from terminal_check_run import Failure, answer_then_ctrl_c, e2e, joined_text, pane_game


def no_sound_over_ssh(build_dir, work_dir, server, script):
    audio_file = os.path.join(work_dir, "ssh-audio.raw")
    with pane_game(server, build_dir, work_dir, "ssh", 80, 25,
                   env={"SSH_CONNECTION": "192.0.2.1 50000 192.0.2.2 22",
                        "SDL_DISKAUDIOFILE": audio_file}) as game:
        # Music on: the spin tune plays before the first bet.
        answer_then_ctrl_c(game, [("nam", "Your Bet?")], "ssh")
        if os.path.exists(audio_file) and os.path.getsize(audio_file) > 0:
            raise Failure("over ssh %d bytes of sound were recorded" % os.path.getsize(audio_file))
        if "played without sound: " not in joined_text(game):
            raise Failure("no line says the game played without sound:\n%s" % joined_text(game))


if __name__ == "__main__":
    sys.exit(e2e.run((no_sound_over_ssh,), __doc__))
