// The keyboard's type-ahead buffer: keys pressed and not yet read, in the order they were pressed.
#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <optional>

#include "platform/key.h"

class KeyBuffer {
 public:
  static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

  explicit KeyBuffer(std::size_t capacity_keys = kUnlimited) : capacity_keys_(capacity_keys) {}

  // False when the buffer is full: the caller keeps the key and offers it again later.
  bool push(const Key& key) {
    if (keys_.size() >= capacity_keys_) return false;
    keys_.push_back(key);
    return true;
  }
  std::optional<Key> pop() {
    if (keys_.empty()) return std::nullopt;
    Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  bool empty() const { return keys_.empty(); }
  bool full() const { return keys_.size() >= capacity_keys_; }
  std::size_t size() const { return keys_.size(); }
  std::size_t capacity() const { return capacity_keys_; }

 private:
  std::size_t capacity_keys_ = kUnlimited;
  std::deque<Key> keys_;
};
