'use strict';
// The page around the game (roulette.js, built from the same C++ as the window): the canvas, the
// keys, Web Audio, the screen reader's region and the end screens. The game reaches this file as
// Module.page; the page's tests read what it is doing from window.quorva.
(() => {
  const kAspect = 4 / 3;
  const kPreferredSampleRateHz = 48000;
  // Web Audio asks for this many frames at a time: about 11 ms at 48 kHz.
  const kAudioBufferFrames = 512;
  // How often the silent clock catches up while the audio context does not play.
  const kSilentClockMs = 20;
  // A context that says it runs but has asked for nothing this long after it started (no output
  // device) leaves the timeline to the silent clock. Once it has asked, it keeps the timeline even
  // when a busy page delays its callbacks: the tones then come late, but none is skipped.
  const kAudioStartMs = 1000;
  const kSampleScale = 32768;
  const kModifiers = { shift: 1, ctrl: 2, alt: 4, meta: 8 };

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const source = document.createElement('canvas'); // the game's picture at its own size
  const sourceContext = source.getContext('2d');
  const help = document.getElementById('help');
  const live = document.getElementById('live');
  const soundButton = document.getElementById('sound');

  const state = {
    ready: false,
    waitingForKey: false,
    keysTaken: 0,
    frames: 0,
    firstFrameMs: null, // from the start of the navigation
    cursor: null, // the line entry's cursor cell in the last frame
    ended: false,
    fatal: null,
    scale: { x: 1, y: 1, width: 0, height: 0 },
    sampleRate: 0,
    audioTap: null, // a test may set a function that receives every block the page plays
  };
  window.quorva = state;

  let wake = null;
  let soundOn = true;
  let pendingKeys = [];
  let audio = null;
  let audioCallbacks = 0;
  let runningSince = null;

  // The height of what the page shows below the picture (the help line, or the end's message).
  function heightBelow() {
    let height = 0;
    for (const element of canvas.parentElement.children) {
      if (element === canvas || element === live || element.hidden) continue;
      const style = getComputedStyle(element);
      height += element.offsetHeight + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
    }
    return height;
  }

  // The 4:3 area as large as the viewport allows above the help line.
  function fit() {
    const width = Math.max(0, document.documentElement.clientWidth);
    const height = Math.max(0, document.documentElement.clientHeight - heightBelow());
    const shownWidth = Math.floor(Math.min(width, height * kAspect));
    canvas.style.width = `${shownWidth}px`;
    canvas.style.height = `${Math.floor(shownWidth / kAspect)}px`;
    draw();
  }

  // Integer scaling into the canvas, at least as large as it is shown: the browser's smooth
  // scaling of the canvas then only shrinks, and every game pixel keeps an even size.
  function draw() {
    if (source.width === 0 || state.frames === 0) return;
    const ratio = window.devicePixelRatio || 1;
    const shownWidth = parseFloat(canvas.style.width) * ratio;
    const shownHeight = parseFloat(canvas.style.height) * ratio;
    const x = Math.max(1, Math.ceil(shownWidth / source.width));
    const y = Math.max(1, Math.ceil(shownHeight / source.height));
    if (canvas.width !== source.width * x || canvas.height !== source.height * y) {
      canvas.width = source.width * x;
      canvas.height = source.height * y;
    }
    context.imageSmoothingEnabled = false;
    context.drawImage(source, 0, 0, canvas.width, canvas.height);
    state.scale = { x, y, width: source.width, height: source.height };
  }

  function announce(text) {
    live.textContent = text;
  }

  function startAudio() {
    if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
  }

  function createAudio() {
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return;
    try {
      audio = new AudioContextClass({ sampleRate: kPreferredSampleRateHz, latencyHint: 'interactive' });
    } catch (e) {
      try {
        audio = new AudioContextClass();
      } catch (e2) {
        audio = null;
        return;
      }
    }
    const node = audio.createScriptProcessor(kAudioBufferFrames, 0, 1);
    node.onaudioprocess = (event) => {
      audioCallbacks += 1;
      const out = event.outputBuffer.getChannelData(0);
      const pointer = state.ready && !state.ended ? Module._web_render_audio(out.length) : 0;
      if (!pointer) {
        out.fill(0);
      } else {
        const first = pointer >> 1;
        const samples = Module.HEAP16.subarray(first, first + out.length);
        for (let i = 0; i < out.length; ++i) out[i] = samples[i] / kSampleScale;
      }
      if (state.audioTap) state.audioTap(Float32Array.from(out), audio.sampleRate);
    };
    node.connect(audio.destination);
    state.sampleRate = audio.sampleRate;
  }

  // Hands a key press to the game; true when the game takes it.
  function handKey(name, modifiers) {
    const buffer = Module._web_key_name_buffer();
    const capacity = Module._web_key_name_capacity();
    if (name.length >= capacity) return false;
    for (let i = 0; i < name.length; ++i) {
      const code = name.charCodeAt(i);
      if (code > 127) return false; // no key the game knows
      Module.HEAPU8[buffer + i] = code;
    }
    Module.HEAPU8[buffer + name.length] = 0;
    if (!Module._web_key_down(modifiers)) return false;
    if (wake) wake();
    return true;
  }

  document.addEventListener(
    'keydown',
    (event) => {
      startAudio();
      if (state.ended || state.fatal !== null || !event.key) return;
      if (event.target instanceof HTMLButtonElement && (event.key === 'Enter' || event.key === ' ')) return;
      const modifiers =
        (event.shiftKey ? kModifiers.shift : 0) |
        (event.ctrlKey ? kModifiers.ctrl : 0) |
        (event.altKey ? kModifiers.alt : 0) |
        (event.metaKey ? kModifiers.meta : 0);
      if (!state.ready) {
        pendingKeys.push([event.key, modifiers]);
        return;
      }
      if (handKey(event.key, modifiers)) event.preventDefault();
    },
    true,
  );
  canvas.addEventListener('pointerdown', () => {
    startAudio();
    canvas.focus();
  });
  soundButton.addEventListener('click', () => {
    startAudio();
    soundOn = !soundOn;
    soundButton.textContent = soundOn ? 'Sound: on' : 'Sound: off';
    soundButton.setAttribute('aria-pressed', String(soundOn));
    // The synthesiser fades the sound out or in, so that a tone cut off does not click.
    if (state.ready) Module._web_set_sound(soundOn ? 1 : 0);
    canvas.focus();
  });
  document.getElementById('again').addEventListener('click', () => location.reload());
  window.addEventListener('resize', fit);

  const page = {
    showFrame(pixels, width, height, cursorRow, cursorColumn) {
      if (source.width !== width || source.height !== height) {
        source.width = width;
        source.height = height;
      }
      sourceContext.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
      state.frames += 1;
      if (state.firstFrameMs === null) state.firstFrameMs = performance.now();
      state.cursor = cursorRow > 0 ? { row: cursorRow, column: cursorColumn } : null;
      draw();
    },
    waitForEvent(timeoutMs, waitingForKey) {
      return new Promise((resolve) => {
        const done = () => {
          clearTimeout(timer);
          wake = null;
          state.waitingForKey = false;
          resolve();
        };
        const timer = setTimeout(done, timeoutMs);
        wake = done;
        state.waitingForKey = waitingForKey;
      });
    },
    announce,
    keyTaken() {
      state.keysTaken += 1;
    },
    gameEnded() {
      state.ended = true;
      announce('The game has ended.');
      document.getElementById('ended').hidden = false;
      // The game cleared its screen on the way out: the page holds only the end's message.
      canvas.hidden = true;
      help.hidden = true;
      document.getElementById('again').focus();
    },
    fatal(message) {
      state.fatal = message;
      document.getElementById('fatal-message').textContent = message;
      document.getElementById('fatal').hidden = false;
      help.hidden = true;
      fit();
      announce(`The game cannot go on: ${message}`);
    },
    audioSampleRate() {
      return audio ? audio.sampleRate : kPreferredSampleRateHz;
    },
    audioRunning() {
      if (!audio || audio.state !== 'running') {
        runningSince = null;
        return false;
      }
      if (runningSince === null) runningSince = performance.now();
      return audioCallbacks > 0 || performance.now() - runningSince < kAudioStartMs;
    },
  };

  window.Module = {
    page,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onRuntimeInitialized() {
      // A test may take a picture file away here, to see the page report it.
      if (typeof window.quorvaBeforeStart === 'function') window.quorvaBeforeStart(Module.FS);
      state.ready = true;
      Module._web_set_sound(soundOn ? 1 : 0);
      const keys = pendingKeys;
      pendingKeys = [];
      for (const [name, modifiers] of keys) handKey(name, modifiers);
    },
    onAbort(what) {
      page.fatal(String(what));
    },
  };

  createAudio();
  setInterval(() => {
    if (state.ready && !state.ended && state.fatal === null) Module._web_audio_tick();
  }, kSilentClockMs);
  fit();
  canvas.focus();
})();
