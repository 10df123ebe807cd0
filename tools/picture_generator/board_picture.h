// The board picture: the betting layout on the felt, drawn in code.
#pragma once

#include "picture_canvas.h"

PictureCanvas drawBoardPicture();
