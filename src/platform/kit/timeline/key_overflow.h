// Keys the window received and the type-ahead buffer had no room for yet. They wait here in
// order and move on as the game reads keys, so a full buffer never loses a key.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/key.h"
#include "platform/key_buffer.h"

class KeyOverflow {
 public:
  // Keys go to the back; everything waiting here is older than the key, so it must go first.
  void add(const Key& key) { waiting_.push_back(key); }

  // Moves waiting keys into `buffer`, oldest first, while it has room.
  void feed(KeyBuffer& buffer) {
    while (!waiting_.empty() && buffer.push(waiting_.front())) waiting_.pop_front();
  }

  bool empty() const { return waiting_.empty(); }
  std::size_t size() const { return waiting_.size(); }

 private:
  std::deque<Key> waiting_;
};
