#include "Classes/field/rules/LinkRule.h"

#include "Classes/field/FieldConstants.h"

bool LinkRule::linked(const End& a, const End& b, int mode) {
  if (!a.linkable || !b.linkable) return false;
  // Compare squared distances so 72.9 links and exactly 73 does not, without a square root.
  const engine::Vec2 d = a.position - b.position;
  const bool near = d.x * d.x + d.y * d.y < field::kLinkDistance * field::kLinkDistance;
  switch (mode) {
    case kPropNone:
      return a.colour == b.colour && near;
    case kPropMagicFinger:
      return a.colour == b.colour;
    case kPropMagicBrush:
      return near;
    default:
      return false;
  }
}
