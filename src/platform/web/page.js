'use strict';
// The page around the game (roulette.js, built from the same C++ as the window): the canvas, the
// keys and the on-screen key pad, the sound output, the screen reader's region, the loading line,
// the end screens and the service worker. The game reaches this file as Module.page.
(() => {
  const kAspect = 4 / 3;
  const kSampleRateHz = 48000;
  // The audio thread keeps this many frames ahead (about 32 ms) and asks for them this many at a
  // time (about 11 ms): small enough that the tones keep close to the picture.
  const kAudioReserveFrames = 1536;
  const kAudioAskFrames = 512;
  // An output that says it runs but has asked for nothing this long after it started (no output
  // device) leaves the timeline to the silent clock. Once it has asked, it keeps the timeline even
  // when a busy page delays its requests: the tones then come late, but none is skipped.
  const kAudioStartMs = 1000;
  const kSampleScale = 32768;
  const kModifiers = { shift: 1, ctrl: 2, alt: 4, meta: 8 };
  // Departure: an on-screen key pad types the game's keys one tap a key; a tap on the picture that
  // no key follows this soon brings it up.
  const kPadAfterTapMs = 1500;
  // The key pad's least height below the picture (five rows of keys at least 44 px high).
  const kPadLeastHeightPx = 5 * 48;
  // The game's cells are 8 pixels square; the line cursor fills one.
  const kCellPx = 8;

  const canvas = document.getElementById('screen');
  const cursorBox = document.getElementById('cursor');
  const context = canvas.getContext('2d', { alpha: false });
  const source = document.createElement('canvas'); // the game's picture at its own size
  const sourceContext = source.getContext('2d');
  const play = document.getElementById('play');
  const help = document.getElementById('help');
  const live = document.getElementById('live');
  const loading = document.getElementById('loading');
  const pad = document.getElementById('pad');
  const soundButtons = [document.getElementById('sound'), document.getElementById('pad-sound')];
  // The page's other files, named with their build's versions.
  const audioOutputUrl = document.currentScript.dataset.audioOutput;
  const programUrl = document.currentScript.dataset.program;

  const state = {
    ready: false,
    waitingForKey: false,
    keyWaitSinceMs: null, // when the game first waited for a key after it took the last one
    keysTaken: 0,
    frames: 0,
    firstFrameMs: null, // from the start of the navigation
    cursor: null, // the line entry's cursor cell in the last frame
    ended: false,
    fatal: null,
    scale: { x: 1, y: 1, width: 0, height: 0 },
    sampleRate: kSampleRateHz,
    audioRequests: 0, // the audio thread's requests for samples
    audioState: 'none', // 'none' before the first key or tap, then the output's state
    audioTap: null, // a test may set a function that receives every block the page plays
  };
  // Only the test site has these hooks: its tests read the page's state through them.
  const testHooks = window.quorvaTestHooks || null;
  if (testHooks) testHooks.attach(state);

  // A hidden page's own timers fire at most once a second; a worker's are not held back, so the
  // game's waits end on time behind another tab. Its timers have negative numbers.
  let timerWorker = null;
  let lastWorkerTimer = 0;
  const workerTimers = new Map();
  // Made as the page is hidden, since a worker takes a while to start.
  const makeTimerWorker = () => {
    if (timerWorker || !window.Worker) return;
    const code = 'onmessage=(e)=>setTimeout(()=>postMessage(e.data[0]),e.data[1])';
    timerWorker = new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
    timerWorker.onmessage = (e) => {
      const callback = workerTimers.get(e.data);
      if (callback && workerTimers.delete(e.data)) callback();
    };
  };
  const startTimer = (callback, ms) => {
    if (!document.hidden || !window.Worker) return setTimeout(callback, ms);
    makeTimerWorker();
    lastWorkerTimer -= 1;
    workerTimers.set(lastWorkerTimer, callback);
    timerWorker.postMessage([lastWorkerTimer, ms]);
    return lastWorkerTimer;
  };
  const cancelTimer = (timer) => (timer < 0 ? workerTimers.delete(timer) : clearTimeout(timer));

  let wake = null;
  let shown = null; // the frame last shown, as 32-bit pixels
  let cursorBlink = null; // the cursor's blink, which the compositor runs without the game
  let soundOn = true;
  let pendingKeys = [];
  let keyCameSinceTap = false;
  const audio = { context: null, node: null, starting: false, resting: false, runningSince: null };

  // The height of what the page shows below the picture (the help line, or the end's message).
  function heightBelow() {
    let height = 0;
    for (const element of play.children) {
      if (element.id === 'picture' || element === live || element.hidden) continue;
      const style = getComputedStyle(element);
      height += element.offsetHeight + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
    }
    return height;
  }

  // The 4:3 area as large as the viewport allows above the help line, and beside the key pad in
  // landscape or above it in portrait, where the pad takes what the picture leaves.
  function fit() {
    const viewportWidth = document.documentElement.clientWidth;
    const viewportHeight = document.documentElement.clientHeight;
    const padShown = !pad.hidden;
    const landscape = viewportWidth > viewportHeight;
    document.body.classList.toggle('pad-beside', padShown && landscape);
    const width = Math.max(0, viewportWidth - (padShown && landscape ? pad.offsetWidth : 0));
    const height = Math.max(0, viewportHeight - heightBelow() - (padShown && !landscape ? kPadLeastHeightPx : 0));
    const shownWidth = Math.floor(Math.min(width, height * kAspect));
    canvas.style.width = `${shownWidth}px`;
    canvas.style.height = `${Math.floor(shownWidth / kAspect)}px`;
    document.body.classList.add('fitted');
    draw();
  }

  // The rows of a frame that differ from the frame shown before (all of the first), or null; the
  // frame is kept for the next comparison.
  function changedRows(pixels, width, height) {
    const words = pixels.byteOffset % 4 === 0 ? new Uint32Array(pixels.buffer, pixels.byteOffset, width * height) : null;
    if (!words || !shown || shown.length !== words.length) {
      shown = words ? Uint32Array.from(words) : null;
      return { top: 0, rows: height };
    }
    let top = -1;
    let bottom = -1;
    for (let row = 0; row < height; ++row) {
      const from = row * width;
      for (let i = from; i < from + width; ++i) {
        if (words[i] !== shown[i]) {
          if (top < 0) top = row;
          bottom = row;
          break;
        }
      }
    }
    if (top < 0) return null;
    shown.set(words.subarray(top * width, (bottom + 1) * width), top * width);
    return { top, rows: bottom - top + 1 };
  }

  // Integer scaling into the canvas, at least as large as it is shown: the browser's smooth
  // scaling of the canvas then only shrinks, and every game pixel keeps an even size. With a band
  // of rows only those are scaled again.
  function draw(band = null) {
    if (source.width === 0 || state.frames === 0) return;
    const ratio = window.devicePixelRatio || 1;
    const shownWidth = parseFloat(canvas.style.width) * ratio;
    const shownHeight = parseFloat(canvas.style.height) * ratio;
    const x = Math.max(1, Math.ceil(shownWidth / source.width));
    const y = Math.max(1, Math.ceil(shownHeight / source.height));
    let whole = band === null;
    if (canvas.width !== source.width * x || canvas.height !== source.height * y) {
      canvas.width = source.width * x;
      canvas.height = source.height * y;
      whole = true;
    }
    context.imageSmoothingEnabled = false;
    if (whole) context.drawImage(source, 0, 0, canvas.width, canvas.height);
    else context.drawImage(source, 0, band.top, source.width, band.rows, 0, band.top * y, canvas.width, band.rows * y);
    state.scale = { x, y, width: source.width, height: source.height };
  }

  // The line cursor over its cell, blinking by itself and starting shown whenever it moves, as the
  // window's does; the frames the game makes then never change for its blink.
  function showCursor(row, column, rgb, width, height) {
    const where = row > 0 ? `${row},${column},${rgb},${width},${height}` : '';
    if (where === (cursorBox.dataset.where || '')) return;
    cursorBox.dataset.where = where;
    cursorBox.hidden = where === '';
    // A blink left running on a hidden cursor would take the main thread at every frame.
    if (where === '') {
      if (cursorBlink) cursorBlink.cancel();
      return;
    }
    Object.assign(cursorBox.style, {
      left: `${(100 * (column - 1) * kCellPx) / width}%`,
      top: `${(100 * (row - 1) * kCellPx) / height}%`,
      width: `${(100 * kCellPx) / width}%`,
      height: `${(100 * kCellPx) / height}%`,
      background: `#${rgb.toString(16).padStart(6, '0')}`,
    });
    if (!cursorBlink) {
      const period = 2 * page.blinkPhaseMs;
      cursorBlink = cursorBox.animate([{ opacity: 1 }, { opacity: 0 }], { duration: period, iterations: Infinity, easing: 'steps(2, jump-none)' });
    }
    cursorBlink.currentTime = 0;
    cursorBlink.play();
  }

  function announce(text) {
    live.textContent = text;
  }

  // The sound output, made at the first key or tap (browsers start sound only then): an audio
  // worklet that plays what the game renders, resting while nothing sounds.
  function startAudio() {
    if (audio.context) {
      if (audio.context.state === 'suspended' && !audio.resting) audio.context.resume().catch(() => {});
      return;
    }
    if (audio.starting || state.ended) return;
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass || !window.AudioWorkletNode) return;
    audio.starting = true;
    let created;
    try {
      created = new AudioContextClass({ sampleRate: kSampleRateHz, latencyHint: 'interactive' });
    } catch (e) {
      return; // no output at this rate: the game plays silently on its own clock
    }
    created.audioWorklet.addModule(audioOutputUrl).then(() => {
      if (state.ended || state.fatal !== null) {
        created.close();
        return;
      }
      const node = new AudioWorkletNode(created, 'quorva-output', {
        numberOfInputs: 0,
        outputChannelCount: [1],
        processorOptions: { reserveFrames: kAudioReserveFrames, askFrames: kAudioAskFrames },
      });
      // A request already on its way when the output was stopped (at the end) is dropped.
      node.port.onmessage = (event) => {
        if (audio.node !== node) return;
        if (event.data === 'drained') rest();
        else renderFor(event.data);
      };
      node.connect(created.destination);
      audio.context = created;
      audio.node = node;
      created.onstatechange = () => {
        state.audioState = created.state;
      };
      state.audioState = created.state;
      if (created.state === 'suspended') created.resume().catch(() => {});
    }, () => created.close());
  }

  function renderFor(frames) {
    state.audioRequests += 1;
    const pointer = state.ready && !state.ended ? Module._web_render_audio(frames) : 0;
    const block = new Float32Array(frames);
    if (pointer) {
      const first = pointer >> 1;
      const samples = Module.HEAP16.subarray(first, first + frames);
      for (let i = 0; i < frames; ++i) block[i] = samples[i] / kSampleScale;
    }
    if (state.audioTap) state.audioTap(Float32Array.from(block), kSampleRateHz);
    audio.node.port.postMessage(block, [block.buffer]);
    // Nothing more to sound: the worklet plays out what it holds, then the output rests.
    if (!state.ready || state.ended || Module._web_audio_idle()) audio.node.port.postMessage('drain');
  }

  function rest() {
    if (!audio.context || state.ended) return;
    if (state.ready && !Module._web_audio_idle()) return;
    audio.resting = true;
    audio.context.suspend().catch(() => {});
  }

  function stopAudio() {
    if (audio.context) audio.context.close().catch(() => {});
    audio.context = null;
    audio.node = null;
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

  // A key for the game: handed over now, or kept until the game has started.
  function offerKey(name, modifiers) {
    if (state.ended || state.fatal !== null) return false;
    if (!state.ready) {
      pendingKeys.push([name, modifiers]);
      return false;
    }
    return handKey(name, modifiers);
  }

  function setSound(on) {
    soundOn = on;
    for (const button of soundButtons) {
      button.textContent = button.id === 'sound' ? `Sound: ${on ? 'on' : 'off'}` : `Sound ${on ? 'on' : 'off'}`;
      button.setAttribute('aria-pressed', String(on));
    }
    // The synthesiser fades the sound out or in, so that a tone cut off does not click.
    if (state.ready) Module._web_set_sound(on ? 1 : 0);
  }

  function showPad() {
    if (!pad.hidden) return;
    pad.hidden = false;
    fit();
  }

  document.addEventListener(
    'keydown',
    (event) => {
      keyCameSinceTap = true;
      startAudio();
      if (!event.key) return;
      // Alt+M switches the sound, as in the window.
      if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyM') {
        setSound(!soundOn);
        event.preventDefault();
        return;
      }
      if (event.target instanceof HTMLButtonElement && (event.key === 'Enter' || event.key === ' ')) return;
      const modifiers =
        (event.shiftKey ? kModifiers.shift : 0) |
        (event.ctrlKey ? kModifiers.ctrl : 0) |
        (event.altKey ? kModifiers.alt : 0) |
        (event.metaKey ? kModifiers.meta : 0);
      if (offerKey(event.key, modifiers)) event.preventDefault();
    },
    true,
  );
  canvas.addEventListener('pointerdown', (event) => {
    startAudio();
    canvas.focus();
    if (event.pointerType === 'touch' || event.pointerType === 'pen') {
      showPad();
      return;
    }
    keyCameSinceTap = false;
    setTimeout(() => {
      if (!keyCameSinceTap && !state.ended) showPad();
    }, kPadAfterTapMs);
  });
  pad.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!button) return;
    startAudio();
    if (button.id === 'pad-sound') {
      setSound(!soundOn);
      return;
    }
    for (const name of button.dataset.keys.split(',')) offerKey(name, 0);
  });
  document.getElementById('sound').addEventListener('click', () => {
    startAudio();
    setSound(!soundOn);
    canvas.focus();
  });
  document.getElementById('again').addEventListener('click', () => location.reload());
  window.addEventListener('resize', fit);
  // The game does not wake for frames while the page is hidden: it shows the picture of the moment
  // once it is seen, and its timers move to the worker once it is not.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) makeTimerWorker();
    if (wake) wake();
  });

  function fail(message) {
    if (state.fatal !== null || state.ended) return;
    state.fatal = message;
    document.getElementById('fatal-message').textContent = message;
    document.getElementById('fatal').hidden = false;
    loading.hidden = true;
    showCursor(0);
    help.hidden = true;
    pad.hidden = true;
    fit();
    announce(`The game cannot go on: ${message}`);
    stopAudio();
  }
  // A failure that reaches no handler of the game's (a trap in the game's code) stops it too.
  window.addEventListener('error', (event) => fail(String(event.message || event.error)));
  window.addEventListener('unhandledrejection', (event) => fail(String(event.reason)));

  const page = {
    blinkPhaseMs: 0, // set by the game
    showFrame(pixels, width, height, cursorRow, cursorColumn, cursorRgb) {
      if (source.width !== width || source.height !== height) {
        source.width = width;
        source.height = height;
        shown = null;
      }
      // Only the rows that changed are put and scaled (a blinking cursor changes eight).
      const band = changedRows(pixels, width, height);
      if (band) {
        const image = new ImageData(width, band.rows);
        image.data.set(pixels.subarray(band.top * width * 4, (band.top + band.rows) * width * 4));
        sourceContext.putImageData(image, 0, band.top);
      }
      state.frames += 1;
      if (state.firstFrameMs === null) {
        state.firstFrameMs = performance.now();
        loading.hidden = true;
      }
      state.cursor = cursorRow > 0 ? { row: cursorRow, column: cursorColumn } : null;
      showCursor(cursorRow, cursorColumn, cursorRgb, width, height);
      if (band) draw(band);
    },
    // Resolves at the next key, or after `timeoutMs` (none when it is negative).
    waitForEvent(timeoutMs, waitingForKey) {
      return new Promise((resolve) => {
        let timer = null;
        const done = () => {
          if (timer !== null) cancelTimer(timer);
          wake = null;
          state.waitingForKey = false;
          resolve();
        };
        if (timeoutMs >= 0) timer = startTimer(done, timeoutMs);
        wake = done;
        state.waitingForKey = waitingForKey;
        if (waitingForKey && state.keyWaitSinceMs === null) state.keyWaitSinceMs = performance.now();
      });
    },
    announce,
    keyTaken() {
      state.keysTaken += 1;
      state.keyWaitSinceMs = null;
    },
    gameEnded() {
      state.ended = true;
      stopAudio();
      announce('The game has ended.');
      document.getElementById('ended').hidden = false;
      // The game cleared its screen on the way out: the page holds only the end's message.
      canvas.hidden = true;
      showCursor(0);
      help.hidden = true;
      pad.hidden = true;
      fit();
      document.getElementById('again').focus();
    },
    fatal: fail,
    audioSampleRate() {
      return kSampleRateHz;
    },
    audioRunning() {
      if (!audio.context || audio.context.state !== 'running' || audio.resting) {
        audio.runningSince = null;
        return false;
      }
      if (audio.runningSince === null) audio.runningSince = performance.now();
      return state.audioRequests > 0 || performance.now() - audio.runningSince < kAudioStartMs;
    },
    audioWanted() {
      if (!audio.context || !audio.resting) return;
      audio.resting = false;
      audio.context.resume().catch(() => {});
    },
  };

  window.Module = {
    page,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    locateFile: (name) => (name === 'roulette.wasm' ? programUrl : name),
    onRuntimeInitialized() {
      if (testHooks) testHooks.beforeStart(Module);
      state.ready = true;
      Module._web_set_sound(soundOn ? 1 : 0);
      const keys = pendingKeys;
      pendingKeys = [];
      for (const [name, modifiers] of keys) handKey(name, modifiers);
    },
    onAbort(what) {
      fail(String(what));
    },
  };

  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) pad.hidden = false;
  fit();
  canvas.focus();
  // Offline play after the first visit; registered once the page has loaded, so that it does not
  // compete with the game's own files.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
})();
