// The end of the game when its X display goes (the server killed, the connection cut): one line of
// the game's own and status 1, instead of Xlib's report meant for developers.
#pragma once

// From now on, for the rest of the process; only where SDL draws through X11.
void endGameWhenDisplayGoes();
