// The folder the program lies in, made the current one: the picture files lie beside the program
// in the release, and a shortcut's "Start in", or none, must not hide them.
#pragma once

// False when the folder cannot be found or entered; the game then reads the current one.
bool enterProgramDirectory();
