// The key decoder's fuzz driver, shared with the test that replays its seeds and findings: the
// input is a stream of reads, each with the time since the one before, as a terminal's bytes
// reach the host over a slow or bursty link.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace terminal_keys_fuzz {

struct Outcome {
  bool sound = true;
  std::string problem;  // what was wrong, when not sound
};

// One read: `gap` after the read before it (from 0 to beyond the Esc wait), then its bytes.
struct Read {
  std::chrono::milliseconds gap{};
  std::string bytes;
};

// Each read takes a header of two bytes, the gap in milliseconds and the length (both cut to
// ranges that matter), then its bytes; a short tail is one last read.
inline constexpr int kGapRangeMs = 64;  // beyond the 40 ms Esc wait, so that both sides are tried
inline constexpr std::size_t kLengthRange = 32;

inline std::vector<Read> readsOf(std::span<const std::uint8_t> data) {
  std::vector<Read> reads;
  std::size_t at = 0;
  while (at + 2 <= data.size()) {
    Read read;
    read.gap = std::chrono::milliseconds(data[at] % kGapRangeMs);
    const std::size_t length =
        std::min<std::size_t>(data[at + 1] % kLengthRange, data.size() - at - 2);
    read.bytes.assign(reinterpret_cast<const char*>(data.data() + at + 2), length);
    reads.push_back(std::move(read));
    at += 2 + length;
  }
  return reads;
}

// A key as the game takes it: an ordinary character, or 0 and a scan code.
inline bool wellFormed(const TerminalInput& input) {
  const Key* key = std::get_if<Key>(&input);
  if (key == nullptr) return true;
  if (key->size() == 2) return (*key)[0] == '\0' && (*key)[1] != '\0';
  return key->size() == 1 && (*key)[0] != '\0' && static_cast<unsigned char>((*key)[0]) < 0x80;
}

using Clock = KeyDecoder::Clock;

// Runs the reads through one decoder in time, as the host does (an expiry at each read's time,
// then the read), and the same bytes by bursts (reads closer than the Esc wait joined) through
// another: splitting a burst into reads must change nothing. Both end with the wait run out, and
// then nothing may be left waiting.
inline Outcome run(std::span<const std::uint8_t> data) {
  const std::vector<Read> reads = readsOf(data);
  std::vector<TerminalInput> in_time;
  std::vector<TerminalInput> by_bursts;
  KeyDecoder timed;
  KeyDecoder bursts;
  std::string burst;
  Clock::time_point now{};
  const auto append = [](std::vector<TerminalInput>& to, std::vector<TerminalInput> from) {
    to.insert(to.end(), from.begin(), from.end());
  };
  for (std::size_t i = 0; i < reads.size(); ++i) {
    const Read& read = reads[i];
    const Clock::time_point before = now;
    now += read.gap;
    if (const auto due = timed.deadline(); due && *due < before)
      return {false, "a deadline in the past: the host would spin"};
    const bool waited_out = timed.deadline() && now >= *timed.deadline();
    append(in_time, timed.expire(now));
    if (waited_out && timed.deadline()) return {false, "bytes still waiting after their deadline"};
    if (i > 0 && read.gap >= key_decoding::kEscapeWaitMs) {
      append(by_bursts, bursts.feed(burst, Clock::time_point{}));
      append(by_bursts, bursts.expire(Clock::time_point{} + key_decoding::kEscapeWaitMs));
      burst.clear();
    }
    burst += read.bytes;
    append(in_time, timed.feed(read.bytes, now));
    if (const auto due = timed.deadline(); due && *due != now + key_decoding::kEscapeWaitMs)
      return {false, "the Esc wait does not start at the last read"};
  }
  append(in_time, timed.expire(now + key_decoding::kEscapeWaitMs));
  append(by_bursts, bursts.feed(burst, Clock::time_point{}));
  append(by_bursts, bursts.expire(Clock::time_point{} + key_decoding::kEscapeWaitMs));
  if (timed.deadline() || bursts.deadline()) return {false, "bytes left waiting at the end"};
  for (const TerminalInput& input : in_time)
    if (!wellFormed(input)) return {false, "a key the game cannot take"};
  if (in_time != by_bursts) return {false, "splitting a burst into reads changed its keys"};
  return {};
}

}  // namespace terminal_keys_fuzz
