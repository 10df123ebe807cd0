// The test site's rigged winning numbers, read from the page's address.
#include "platform/web/test_hooks.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/kit/program/winning_numbers.h"
#include "platform/web/built_in_files.h"

// clang-format off
EM_JS(char*, js_page_query, (), {
  const text = location.search.substring(1);
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

namespace {

constexpr std::string_view kNumbersParameter = "numbers=";

const GameState* g_watched = nullptr;

}  // namespace

// Keeps the address and not a copy, so a later read sees the game's current turns; the state has
// to outlive those reads.
void watchGameForTests(const GameState& state) {
  g_watched = &state;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_test_forget_file(const char* name) {
  forgetBuiltInFile(name);
}

EMSCRIPTEN_KEEPALIVE int web_test_spin_turns() {
  return g_watched != nullptr ? g_watched->spinTurns : 0;
}

}  // extern "C"

std::vector<int> riggedNumbersFromPage() {
  // The page's text comes from _malloc, so std::free releases it on every return.
  const std::unique_ptr<char, decltype(&std::free)> text(js_page_query(), &std::free);
  const std::string query = text ? std::string(text.get()) : std::string();
  const std::size_t at = query.find(kNumbersParameter);
  // The name counts at the start of the query or right after '&', so xnumbers=17 gives no numbers.
  if (at == std::string::npos || (at > 0 && query[at - 1] != '&')) return {};
  const std::size_t start = at + kNumbersParameter.size();
  std::string error;
  // The list runs to the next '&': in numbers=17,35&a=1 it starts at 8 and '&' is at 13, so five
  // characters are parsed. Without '&' the length exceeds what is left and substr stops at the
  // end.
  std::vector<int> numbers = parseNumbersList(
      std::string_view(query).substr(start, query.find('&', start) - start), error);
  return error.empty() ? numbers : std::vector<int>{};
}
