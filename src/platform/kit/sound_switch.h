// What a host's "sound off" key switches: the speaker's output, while its clock runs on.
#pragma once

class SoundSwitch {
 public:
  virtual ~SoundSwitch() = default;
  // Silences the output (or brings it back); tunes still take their time.
  virtual void setSoundOff(bool off) = 0;
};
