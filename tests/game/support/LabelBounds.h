#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// What a player would see wrong with the texts of a screen, found from the drawn lines of every
// visible label (the real fonts' layout, in design points):
// - a label with a box whose lines pass it (cut off), break a word or leave one word alone on
//   the last line of a wrapped paragraph;
// - lines outside the label's panel: the picture it was put on (an ancestor); for a label
//   standing on its layer, no picture of the layer drawn under it holds all of its lines;
// - lines off the screen, or run into another label's lines on the same layer, or covered by a
//   picture drawn after them beside them (the same parent), or on a panel picture, half over
//   another picture on it.
namespace GameTestSupport {

// One line per fault, naming the label's text; empty when every label keeps to its room.
std::vector<std::string> labelFaults(engine::Node* root, const engine::Rect& screen);

}  // namespace GameTestSupport
