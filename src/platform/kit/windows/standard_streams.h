// Standard input and output as bytes: the C runtime's text mode would end a keys file read from
// standard input at its first Ctrl+Z byte and turn line ends into CR LF.
#pragma once

void useBinaryStandardStreams();
