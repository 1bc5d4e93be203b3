#pragma once
// The screens' reader of feed colour text: "#" dropped, RRGGBB or RGB; it never fails.
#include "data/Feed.h"

#include <QColor>

namespace hn {

// Every "#" removed; six hex digits, or three each read doubled, give that opaque colour; any
// other length gives black; null text or a character that is not a hex digit gives white.
QColor HexToColor(const Text& hex);

} // namespace hn
