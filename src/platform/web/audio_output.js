'use strict';
// The page's sound output, on the audio thread: plays the blocks of samples that the game's
// synthesiser renders on the page's thread, asking for more while it holds less than its reserve.
// Told that nothing more will sound, it says when it has played all it holds, so that the page
// can let the output rest without cutting the last tone short.
class QuorvaOutput extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.reserveFrames = options.processorOptions.reserveFrames;
    this.askFrames = options.processorOptions.askFrames;
    this.blocks = [];
    this.offset = 0; // into the first block
    this.heldFrames = 0;
    this.askedFrames = 0;
    this.draining = false;
    this.port.onmessage = (event) => {
      if (event.data === 'drain') {
        this.draining = true;
        return;
      }
      this.draining = false;
      this.blocks.push(event.data);
      this.heldFrames += event.data.length;
      this.askedFrames = Math.max(0, this.askedFrames - event.data.length);
    };
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    let at = 0;
    while (at < out.length && this.blocks.length > 0) {
      const block = this.blocks[0];
      const count = Math.min(out.length - at, block.length - this.offset);
      out.set(block.subarray(this.offset, this.offset + count), at);
      at += count;
      this.offset += count;
      this.heldFrames -= count;
      if (this.offset === block.length) {
        this.blocks.shift();
        this.offset = 0;
      }
    }
    out.fill(0, at);
    if (this.draining) {
      if (this.heldFrames === 0) {
        this.draining = false;
        this.port.postMessage('drained');
      }
    } else if (this.heldFrames + this.askedFrames < this.reserveFrames) {
      this.askedFrames += this.askFrames;
      this.port.postMessage(this.askFrames);
    }
    return true;
  }
}

registerProcessor('quorva-output', QuorvaOutput);
