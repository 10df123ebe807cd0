// The overflow behind a full type-ahead buffer keeps every key, in order.
#include "platform/kit/timeline/key_overflow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string drain(KeyBuffer& buffer) {
  std::string typed;
  while (auto key = buffer.pop()) typed += *key;
  return typed;
}

TEST(KeyOverflow, FullBufferKeepsLaterKeysInOrderUntilThereIsRoom) {
  KeyBuffer buffer(3);
  KeyOverflow overflow;
  for (const char c : std::string("abcdefg")) {
    overflow.add(keys::ordinary(c));
    overflow.feed(buffer);
  }
  EXPECT_EQ(buffer.size(), 3u);
  EXPECT_EQ(overflow.size(), 4u);

  // The game reads one key: exactly one waiting key moves up behind the others.
  EXPECT_EQ(buffer.pop(), keys::ordinary('a'));
  overflow.feed(buffer);
  EXPECT_EQ(overflow.size(), 3u);

  std::string typed = "a" + drain(buffer);
  overflow.feed(buffer);
  typed += drain(buffer);
  overflow.feed(buffer);
  typed += drain(buffer);
  EXPECT_EQ(typed, "abcdefg");
  EXPECT_TRUE(overflow.empty());
}

TEST(KeyOverflow, NewKeyWaitsBehindOlderOverflowEvenWhenBufferHasRoomAgain) {
  KeyBuffer buffer(1);
  KeyOverflow overflow;
  overflow.add(keys::ordinary('1'));
  overflow.add(keys::special(keys::Scan::Up));
  overflow.feed(buffer);
  ASSERT_EQ(buffer.pop(), keys::ordinary('1'));
  overflow.add(keys::ordinary('2'));
  overflow.feed(buffer);
  EXPECT_EQ(buffer.pop(), keys::special(keys::Scan::Up));
  overflow.feed(buffer);
  EXPECT_EQ(buffer.pop(), keys::ordinary('2'));
}

}  // namespace
