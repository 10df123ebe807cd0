#!/usr/bin/env python3
"""Over ssh the terminal plays no sound unless asked: with SSH_CONNECTION set and music chosen,
SDL's disk audio driver records nothing, and one line after the game says why."""

import os
import sys

from terminal_check_run import Failure, e2e, joined_text, main, wait_for_words


def no_sound_over_ssh(build_dir, work_dir, server, script):
    audio_file = os.path.join(work_dir, "ssh-audio.raw")
    game = e2e.start(server, build_dir, work_dir, "ssh", 80, 25,
                     env={"SSH_CONNECTION": "192.0.2.1 50000 192.0.2.2 22",
                          "SDL_DISKAUDIOFILE": audio_file})
    try:
        # Music on: the spin tune plays before the first bet.
        game.type("nam")
        wait_for_words(game, "Your Bet?", "first bet")
        game.keys("C-c")
        e2e.finish(game)
        if os.path.exists(audio_file) and os.path.getsize(audio_file) > 0:
            raise Failure("over ssh %d bytes of sound were recorded" % os.path.getsize(audio_file))
        if "played without sound: " not in joined_text(game):
            raise Failure("no line says the game played without sound:\n%s" % joined_text(game))
    finally:
        game.stop()


if __name__ == "__main__":
    sys.exit(main(no_sound_over_ssh))
