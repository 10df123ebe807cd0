// Binary mode for the C runtime's descriptors 0 and 1.
#include "platform/kit/windows/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

void useBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}
