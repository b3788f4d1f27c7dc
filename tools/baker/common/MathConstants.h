#pragma once

namespace baker {

// The art is drawn in radians; one pi for every painter.
constexpr double kPi = 3.14159265358979323846;

}  // namespace baker
