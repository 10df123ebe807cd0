// Where the marker of an inside bet goes, decided from the text of the entry.
#pragma once

#include <optional>
#include <string_view>

#include "table/table_layout.h"

struct MarkerPlace {
  PixelPoint centre;
  int color = 0;
  friend bool operator==(const MarkerPlace&, const MarkerPlace&) = default;
};

// "0" and "00" exactly, else the number the entry reads as, rounded half to even; nothing when
// that is no number from 1 to 36.
std::optional<MarkerPlace> insideMarkerPlace(std::string_view number_entry);
