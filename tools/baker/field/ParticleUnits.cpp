// Particle effects of the bomb and the meteor impact, with their textures.

#include "tools/baker/field/FieldSheetUnits.h"

#include "tools/baker/common/Canvas.h"
#include "tools/baker/common/Paint.h"
#include "tools/baker/common/PlistWriter.h"

#include <utility>
#include <vector>

namespace baker {

namespace {

using Keys = std::vector<std::pair<std::string, double>>;

// Writes the keys in the order of the list, with the texture name last. Keys are not checked for
// duplicates, so the lists passed in must not overlap.
std::string particleFile(const Keys& keys, const std::string& texture) {
  PlistWriter plist;
  plist.beginDict();
  for (const auto& [key, value] : keys) {
    plist.key(key);
    // These three are written as integers and all other values as reals, although the list holds
    // doubles throughout. A new whole-number key has to be added here.
    if (key == "maxParticles" || key == "emitterType" || key == "blendAdditive")
      plist.integer(static_cast<long long>(value));
    else
      plist.real(value);
  }
  plist.key("textureFileName");
  plist.string(texture);
  plist.endDict();
  return plist.text();
}

// Settings shared by both bursts: the start colour is opaque and the finish colour has alpha 0, so
// particles fade out while they change colour. An angle of 90 with a variance of 180 covers the
// full circle, so they fly off in all directions.
Keys common(double r0, double g0, double b0, double r1, double g1, double b1) {
  return {{"startColorRed", r0},
          {"startColorGreen", g0},
          {"startColorBlue", b0},
          {"startColorAlpha", 1},
          {"startColorVarianceRed", 0.1},
          {"startColorVarianceGreen", 0.1},
          {"startColorVarianceBlue", 0.05},
          {"startColorVarianceAlpha", 0},
          {"finishColorRed", r1},
          {"finishColorGreen", g1},
          {"finishColorBlue", b1},
          {"finishColorAlpha", 0},
          {"finishColorVarianceRed", 0},
          {"finishColorVarianceGreen", 0},
          {"finishColorVarianceBlue", 0},
          {"finishColorVarianceAlpha", 0},
          {"emitterType", 0},
          {"blendAdditive", 1},
          {"angle", 90},
          {"angleVariance", 180},
          {"radialAcceleration", 0},
          {"radialAccelVariance", 0},
          {"tangentialAcceleration", 0},
          {"tangentialAccelVariance", 0},
          {"rotationStart", 0},
          {"rotationStartVariance", 180},
          {"rotationEnd", 0},
          {"rotationEndVariance", 180}};
}

// Plain white, which leaves the colour to the start and finish keys. The glow's radius of 16 just
// fills the 32 pixel canvas.
Canvas softDot() {
  Canvas c(32, 32);
  paint::glow(c.cr(), 16, 16, 16, {1, 1, 1}, 1.0);
  return c;
}

Canvas starDot() {
  Canvas c(32, 32);
  // A smaller and weaker glow than in softDot, so that the star on top keeps its outline.
  paint::glow(c.cr(), 16, 16, 12, {1, 1, 1}, 0.7);
  paint::starPath(c.cr(), 16, 16, 15, 5, 4);
  cairo_set_source_rgba(c.cr(), 1, 1, 1, 0.95);
  cairo_fill(c.cr());
  return c;
}

}  // namespace

void bakeParticles(BakeContext& context) {
  // The textures lie in the same folder as the plists, which name them without a path. A renamed
  // texture must be changed in the particleFile call too.
  Canvas fire = softDot();
  context.writePng("effect/particle_fire.png", fire.surface(), "effect/bomb.plist texture");
  Canvas star = starDot();
  context.writePng("effect/particle_star.png", star.surface(), "effect/meteorbomb.plist texture");

  Keys bomb = common(1.0, 0.55, 0.15, 0.9, 0.1, 0.05);
  // A short, dense burst: emission stops after 0.25 seconds and a particle lives at most 0.55 +
  // 0.2, so the effect is over after about one second. Speeds range from 150 to 310, and particles
  // shrink from about 42 to 10 while gravity pulls them down.
  Keys bombShape = {{"maxParticles", 140},
                    {"duration", 0.25},
                    {"speed", 230},
                    {"speedVariance", 80},
                    {"gravityx", 0},
                    {"gravityy", -120},
                    {"particleLifespan", 0.55},
                    {"particleLifespanVariance", 0.2},
                    {"startParticleSize", 42},
                    {"startParticleSizeVariance", 14},
                    {"finishParticleSize", 10},
                    {"finishParticleSizeVariance", 4},
                    {"sourcePositionVariancex", 14},
                    {"sourcePositionVariancey", 14}};
  // The burst's own keys go in front of the common ones. The two lists have no key in common, so
  // each is written once.
  bomb.insert(bomb.begin(), bombShape.begin(), bombShape.end());
  context.writeText("effect/bomb.plist", particleFile(bomb, "particle_fire.png"),
                    "Bomb::runEffect and the Fire Dragon blast (ParticleSystem)");

  // Fades from pale gold to violet, which sets it apart from the bomb's orange to dark red.
  Keys meteor = common(1.0, 0.85, 0.45, 0.5, 0.4, 1.0);
  // Smaller and slower than the bomb, with 50 particles instead of 140. The last ones are gone
  // after 0.2 + 0.65 = 0.85 seconds.
  Keys meteorShape = {{"maxParticles", 50},
                      {"duration", 0.2},
                      {"speed", 160},
                      {"speedVariance", 50},
                      {"gravityx", 0},
                      {"gravityy", -60},
                      {"particleLifespan", 0.5},
                      {"particleLifespanVariance", 0.15},
                      {"startParticleSize", 30},
                      {"startParticleSizeVariance", 10},
                      {"finishParticleSize", 4},
                      {"finishParticleSizeVariance", 2},
                      {"sourcePositionVariancex", 8},
                      {"sourcePositionVariancey", 8}};
  meteor.insert(meteor.begin(), meteorShape.begin(), meteorShape.end());
  context.writeText("effect/meteorbomb.plist", particleFile(meteor, "particle_star.png"),
                    "MeteorBall::runEffect, one burst per meteor (ParticleSystem)");
}

}  // namespace baker
