'use strict';
// The test site's hooks into the page (the site everyone gets has no such file): the page's state
// as window.quorva, and a last look at the game's built-in files before it starts, where a test may
// take a picture file away to see the page report it.
window.quorvaTestHooks = {
  attach(state) {
    window.quorva = state;
  },
  beforeStart(module) {
    if (typeof window.quorvaBeforeStart !== 'function') return;
    const files = {
      unlink(path) {
        const bytes = new TextEncoder().encode(`${path.replace(/^\//, '')}\0`);
        const at = module._malloc(bytes.length);
        module.HEAPU8.set(bytes, at);
        module._web_test_forget_file(at);
        module._free(at);
      },
    };
    window.quorvaBeforeStart(files);
  },
};
