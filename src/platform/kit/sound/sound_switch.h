// What a host's "sound off" key switches (the speaker's output, while its clock runs on), and the
// registration that plugs a speaker into that key for the speaker's lifetime.
#pragma once

class SoundSwitch {
 public:
  virtual ~SoundSwitch() = default;
  // Silences the output (or brings it back); tunes still take their time.
  virtual void setSoundOff(bool off) = 0;
};

// The host's side: the one speaker its key switches.
class SoundSwitchSocket {
 public:
  virtual ~SoundSwitchSocket() = default;
  // The speaker the key switches from now on, or none; a speaker plugged in takes the key's state.
  virtual void plugIn(SoundSwitch* speaker) = 0;
};

// Plugs `speaker` into the host's key while it lives, so nothing has to be attached or detached
// by hand.
class SoundSwitchRegistration {
 public:
  SoundSwitchRegistration(SoundSwitchSocket& socket, SoundSwitch& speaker) : socket_(&socket) {
    socket_->plugIn(&speaker);
  }
  ~SoundSwitchRegistration() { socket_->plugIn(nullptr); }
  SoundSwitchRegistration(const SoundSwitchRegistration&) = delete;
  SoundSwitchRegistration& operator=(const SoundSwitchRegistration&) = delete;

 private:
  SoundSwitchSocket* socket_ = nullptr;
};
