#pragma once

#include <map>
#include <string>
#include <vector>

namespace designer {

// Where a level may place balls in one container: the drop range and height a full pile needs,
// and every point (on a 10-point grid) where a ball's centre lies inside the container clear of
// its walls, reached from the top without passing through a wall.
struct ContainerRoom {
  int dropMin = 0, dropMax = 0, dropHeight = 580;
  struct Point {
    int x, y;
  };
  std::vector<Point> inside;
  bool contains(int x, int y) const;
};

// The rooms of the baked containers, measured from the same geometry the baker draws.
const std::map<std::string, ContainerRoom>& containerRooms();

}  // namespace designer
