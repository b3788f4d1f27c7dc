#pragma once

#include "tools/baker/field/Geometry.h"

namespace baker {

// Sizes and outlines shared by the ball pictures and their bodies, so a sprite matches its body.
namespace outlines {

constexpr int kBallFrame = 72;        // ball sprites are 72 x 72
constexpr double kBallRadius = 35.0;  // touching balls are 70 apart, 2 points of gap still link (< 73)
constexpr double kBallDrawRadius = 35.5;

constexpr int kEggFrameWidth = 60, kEggFrameHeight = 72;
constexpr int kRockFrameWidth = 72, kRockFrameHeight = 68;

// Body outlines relative to the body origin (the sprite centre), y up.
Polygon egg();
Polygon rock();

}  // namespace outlines
}  // namespace baker
