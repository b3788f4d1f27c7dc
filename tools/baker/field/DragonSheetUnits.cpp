// The dragons: the fire dragon breathing, the sad dragon of a lost level, the cheering one.

#include "tools/baker/field/FieldSheetUnits.h"

#include "tools/baker/common/AtlasPacker.h"
#include "tools/baker/common/Paint.h"
#include "tools/baker/field/DragonPainter.h"

#include <vector>

namespace baker {

namespace {

using Eyes = DragonPose::Eyes;

// File names count from 1, so poses[0] becomes stem1.png and the order of the vector is the order
// of the animation. Equal canvases and one fixed centre leave all movement to the poses.
void addFrames(AtlasPacker& sheet, const std::string& stem, const std::vector<DragonPose>& poses,
               const DragonPainter& dragon, int width, int height, double cx, double cy, double scale) {
  for (size_t i = 0; i < poses.size(); ++i) {
    Canvas c(width, height);
    dragon.draw(c.cr(), cx, cy, scale, poses[i]);
    sheet.add(stem + std::to_string(i + 1) + ".png", std::move(c));
  }
}

std::vector<DragonPose> failPoses() {
  // 1-2 sad blink; 3-5 the head sinks; 6-7 tears; 8-9 sobbing; 10 sniff; 11 wiping an eye.
  std::vector<DragonPose> p(11);
  // The list above counts frames from 1, so p[1] is frame 2. Every frame starts sad, and later
  // lines override single values.
  for (auto& pose : p) pose.eyes = Eyes::Sad;
  p[1].eyes = Eyes::Closed;
  p[2].headDrop = 6, p[2].headTilt = 0.1, p[2].wing = 0.3;
  p[3].headDrop = 12, p[3].headTilt = 0.2, p[3].wing = 0.5, p[3].tail = 10;
  p[4].headDrop = 16, p[4].headTilt = 0.28, p[4].wing = 0.6, p[4].tail = 16, p[4].eyes = Eyes::Closed;
  // Holds the sunken posture of frame 5 through frames 6 to 9. It must run before the lines below,
  // since p[8] replaces its headTilt.
  for (int i = 5; i < 9; ++i) p[i].headDrop = 16, p[i].headTilt = 0.28, p[i].wing = 0.6, p[i].tail = 16;
  p[5].tears = 0.6, p[5].tearPhase = 0.0;
  p[6].tears = 0.8, p[6].tearPhase = 0.33;
  p[7].tears = 1.0, p[7].tearPhase = 0.66, p[7].squash = 0.92, p[7].bodyY = 4, p[7].mouth = 0.5;
  p[8].tears = 1.0, p[8].tearPhase = 0.15, p[8].mouth = 0.9, p[8].eyes = Eyes::Closed, p[8].headTilt = 0.15;
  // The last two frames are outside the loop, so their wing and tail return to rest.
  p[9].headDrop = 8, p[9].headTilt = -0.05, p[9].tears = 0.3, p[9].tearPhase = 0.5, p[9].eyes = Eyes::Closed;
  p[10].headDrop = 10, p[10].headTilt = 0.1, p[10].armsUp = 0.75, p[10].tears = 0.4, p[10].tearPhase = 0.8;
  return p;
}

std::vector<DragonPose> completePoses() {
  // 1-2 a happy bob; 3 crouch; 4 the leap, arms swinging up; 5-12 arms raised high, pumping
  // between a wide V and straight up, through the twirl of stars, the landing and a last cheer.
  std::vector<DragonPose> p(12);
  p[0].eyes = Eyes::Open;
  p[1].eyes = Eyes::Happy, p[1].squash = 0.95, p[1].bodyY = 3;
  // Negative values are up: the leap peaks at -44 in frame 7 and the landing dips to 4 in frame
  // 11.
  const double jump[10] = {6, -10, -28, -40, -44, -40, -28, -10, 4, 0};
  // Values above 1 bring the arms nearer to straight up and values below 1 open the V, so
  // alternating them makes the pumping motion.
  const double arms[10] = {0.1, 0.82, 1.0, 1.07, 0.95, 1.07, 0.95, 1.04, 0.93, 1.05};
  const double reach[10] = {0, 0.6, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int i = 0; i < 10; ++i) {
    DragonPose& q = p[i + 2];
    q.eyes = Eyes::Happy;
    q.bodyY = jump[i];
    // Flattens the body for the crouch and the landing and stretches it slightly in the other
    // frames.
    q.squash = i == 0 || i == 8 ? 0.9 : 1.04;
    q.armsUp = arms[i];
    q.armsReach = reach[i];
    q.mouth = i >= 1 && i <= 7 ? 0.7 : 0.3;
    q.wing = (i % 2 ? 0.5 : -0.3);
    q.tail = (i % 2 ? -12 : 8);
    q.cheer = i >= 2;
    // Advancing the phase by one per frame turns the ring of stars and shifts their colours.
    q.cheerPhase = i;
  }
  return p;
}

std::vector<DragonPose> spitfirePoses() {
  // 1 ready, 2 breathing in, 3 mouth open, 4-5 the flame, short and long.
  std::vector<DragonPose> p(5);
  // Negative tilt and drop raise the snout for the breath; p[0] keeps the default pose.
  p[1].squash = 1.06, p[1].headTilt = -0.2, p[1].headDrop = -4, p[1].wing = -0.3, p[1].eyes = Eyes::Closed;
  p[2].mouth = 0.8, p[2].headTilt = -0.05, p[2].wing = 0.2;
  p[3].mouth = 1.0, p[3].breath = 0.6, p[3].headTilt = 0.05, p[3].wing = 0.4, p[3].tail = 8;
  p[4].mouth = 1.0, p[4].breath = 1.0, p[4].headTilt = 0.08, p[4].wing = -0.2, p[4].tail = -8,
  p[4].squash = 0.96;
  return p;
}

}  // namespace

void bakeDragonSheets(BakeContext& context) {
  const DragonPainter jade(paint::hex(0x3FBF8F), paint::hex(0xFFF0C8));
  const DragonPainter ember(paint::hex(0xF2643A), paint::hex(0xFFE3A8));
  {
    AtlasPacker sheet;
    addFrames(sheet, "f_anim_", failPoses(), jade, 200, 200, 92, 98, 1.0);
    sheet.write(context, "effect/fail_anim.plist", "AnimationManager: fail dragon (4), game over dialog");
  }
  {
    AtlasPacker sheet;
    // The centre sits low on the canvas to leave room for the leap, which lifts it from y = 128 to
    // about 86.
    addFrames(sheet, "c_anim_", completePoses(), jade, 220, 230, 104, 128, 0.95);
    sheet.write(context, "effect/complete_anim.plist",
                "AnimationManager: complete dragon (5), pass level dialog");
  }
  {
    AtlasPacker sheet;
    // The centre is left of the middle to make room for the flame: without tilt its tip lies at 96
    // + (16 + 50 + 95) * 0.85, about 233 of 260.
    addFrames(sheet, "spitfire_", spitfirePoses(), ember, 260, 190, 96, 96, 0.85);
    sheet.write(context, "effect/spitfire_anim.plist",
                "AnimationManager: spit-fire (6), Fire Dragon prop and its guide");
  }
}

}  // namespace baker
