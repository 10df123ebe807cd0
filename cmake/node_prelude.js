// Put before the emscripten output of the programs that run under node. Node 20's fetch cannot
// load a local file, and emscripten's loader prefers fetch when it exists: without it, the loader
// reads the .wasm from the file system.
if (typeof process === 'object' && typeof globalThis.fetch === 'function') {
  delete globalThis.fetch;
}
