// Windows: the error box is a dialog of the game's own process, shown on its game thread.
#include "platform/sdl/error_box.h"

// Nothing to end beside the game: the box goes with the process that the caller ends next.
void closeErrorBox() {}
