// The words a screen reader is given while the game waits for a key: the prompts and figures of
// the message box (and of the wide text area of the opening), or the whole closing notice.
#pragma once

#include <string>

#include "platform/screen_services.h"

// One line per text row that holds words, blanks collapsed; drawings give no text.
std::string liveText(const ScreenServices& screen);
