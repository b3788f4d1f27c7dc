/*
 * Reads emitter settings from a plist, simulates a bounded pool of short-lived particles and turns
 * them into textured quads. Loading fills base-and-variance ranges; emitParticle samples them once
 * for each particle and stores its rates of change per second, so update only has to integrate.
 * The flags active_ and started_ steer update: emission waits until the node is first shown, and
 * removal from the parent waits until emission has stopped and the pool is empty. Each particle
 * stores its birth origin in a space chosen by positionType_, and drawing maps that same space to
 * the world.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PlistReader.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {

// Uniform in [-1, 1).
float minus1To1() {
  // Used as base + variance * this, so base 10 with variance 3 spreads from 7 to just under 13.
  return static_cast<float>(Random::unit() * 2.0 - 1.0);
}

float number(const ValueMap& dict, const std::string& key, float fallback = 0) {
  auto it = dict.find(key);
  return it == dict.end() ? fallback : it->second.asFloat();
}

// More particles than any effect of the game shows; a file asking for more is capped here rather
// than reserving memory for millions.
constexpr float kMaxParticles = 5000;

// A whole number from the file within 0..max; NaN reads as 0.
int boundedCount(const ValueMap& dict, const std::string& key, float max) {
  // The cap is applied while the value is still a float, because casting a float beyond int's
  // range is undefined. With max 5000, 2.7 gives 2 and 1e9 gives 5000.
  const float v = number(dict, key);
  return v >= 0 ? static_cast<int>(std::min(v, max)) : 0;
}

// Key suffixes, as in "startColorRed". Their order fixes the channel indices that appendQuads
// hands to Color4B.
const char* const kChannels[4] = {"Red", "Green", "Blue", "Alpha"};

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  auto* system = new ParticleSystem();
  if (!system->initWithFile(plistFile)) {
    delete system;
    return nullptr;
  }
  system->autorelease();
  return system;
}

ParticleSystem::~ParticleSystem() {
  safeRelease(texture_);
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
  FileUtils* files = FileUtils::getInstance();
  const std::string full = files->fullPathForFilename(plistFile);
  if (full.empty()) {
    logError("particle file " + plistFile + ": not found");
    return false;
  }
  // Effects start by the dozen while balls crush: a file whose text has not changed is not parsed
  // again. A bad one is read (and logged) every time, as before.
  struct Read {
    std::string text;
    ValueMap dict;
  };
  // Shared by all systems and keyed by full path. The file is still read on each load; comparing
  // its text saves only the parse and lets an edited file be picked up.
  static std::map<std::string, Read> read;
  std::string text;
  const bool opened = readFileBytes(full, text);
  if (!opened) logError("property list " + full + ": cannot open the file");
  auto it = read.find(full);
  if (!opened || it == read.end() || it->second.text != text) {
    // A failed open goes on with an empty dictionary, which the maxParticles test below turns into
    // a false return.
    ValueMap dict = opened ? PlistReader::readMapFromString(text, full) : ValueMap();
    if (dict.find("maxParticles") == dict.end()) {
      logError("particle file " + plistFile + ": no particle settings (maxParticles)");
      return false;
    }
    // Reached only with usable settings, so a bad file never enters the cache. An edited file
    // replaces its old entry, and the text is moved only after the parser has used it.
    it = read.insert_or_assign(full, Read{std::move(text), std::move(dict)}).first;
  }
  return initWithDictionary(it->second.dict, FileUtils::directoryOf(full));
}

bool ParticleSystem::initWithDictionary(const ValueMap& dict, const std::string& textureDir) {
  if (!Node::init()) return false;
  if (number(dict, "maxParticles") > kMaxParticles) {
    logError("particle settings: maxParticles " + std::to_string(number(dict, "maxParticles")) +
             " capped at " + std::to_string(static_cast<int>(kMaxParticles)));
  }
  // Must come before the emission rate is worked out below, which divides this total by the
  // lifespan.
  setTotalParticles(static_cast<unsigned>(boundedCount(dict, "maxParticles", kMaxParticles)));
  duration_ = number(dict, "duration", -1);
  const int emitterType = boundedCount(dict, "emitterType", 100);
  if (emitterType != 0) logInfo("particle emitter type " + std::to_string(emitterType) + " drawn as gravity");

  angle_ = {number(dict, "angle"), number(dict, "angleVariance")};
  speed_ = {number(dict, "speed"), number(dict, "speedVariance")};
  gravity_ = Vec2(number(dict, "gravityx"), number(dict, "gravityy"));
  radialAccel_ = {number(dict, "radialAcceleration"), number(dict, "radialAccelVariance")};
  tangentialAccel_ = {number(dict, "tangentialAcceleration"), number(dict, "tangentialAccelVariance")};
  life_ = {number(dict, "particleLifespan"), number(dict, "particleLifespanVariance")};
  startSize_ = {number(dict, "startParticleSize"), number(dict, "startParticleSizeVariance")};
  // The fallback of -1 is the mark emitParticle reads as "keep the start size"; a plain 0 would
  // shrink particles to nothing.
  endSize_ = {number(dict, "finishParticleSize", -1), number(dict, "finishParticleSizeVariance")};
  startSpin_ = {number(dict, "rotationStart"), number(dict, "rotationStartVariance")};
  endSpin_ = {number(dict, "rotationEnd"), number(dict, "rotationEndVariance")};
  sourceVariance_ = Vec2(number(dict, "sourcePositionVariancex"), number(dict, "sourcePositionVariancey"));
  for (int c = 0; c < 4; ++c) {
    const std::string ch = kChannels[c];
    startColor_[c] = {number(dict, "startColor" + ch, 1), number(dict, "startColorVariance" + ch)};
    endColor_[c] = {number(dict, "finishColor" + ch, 1), number(dict, "finishColorVariance" + ch)};
  }
  // Additive when asked outright, or when the designer's blend function adds (destination ONE).
  const bool additive = number(dict, "blendAdditive") != 0 || number(dict, "blendFuncDestination") == 1;
  blend_ = additive ? BlendMode::Additive : BlendMode::Normal;
  // The rate that keeps the pool full: one life's worth of particles a lifespan.
  emissionRate_ = life_.base > 0 ? static_cast<float>(totalParticles_) / life_.base : 0;

  auto tex = dict.find("textureFileName");
  if (tex != dict.end() && !tex->second.asString().empty()) {
    const std::string name = tex->second.asString();
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = nullptr;
    // The name is appended directly, so textureDir has to end with its own separator. The plist's
    // folder wins over the general lookup by name.
    if (!textureDir.empty() && FileUtils::getInstance()->isFileExist(textureDir + name)) {
      texture = cache->addImage(textureDir + name);
    }
    // The cache logs the name when the picture is nowhere to be found.
    if (!texture) texture = cache->addImage(name);
    setTexture(texture);
  }
  setAnchorPoint(Vec2(0.5f, 0.5f));
  resetSystem();
  return true;
}

// Lowering the total kills no live particle; emission just waits until the count falls below it.
// The emission rate is not recomputed, so a later change here leaves the pace as it was.
void ParticleSystem::setTotalParticles(unsigned total) {
  totalParticles_ = total;
  particles_.reserve(total);
}

void ParticleSystem::setTexture(Texture2D* texture) {
  if (texture != texture_) markDrawnChange();
  safeAssign(texture_, texture);
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

// Particles and timers are left as they are, so a system that enters again resumes where it
// stopped.
void ParticleSystem::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

void ParticleSystem::resetSystem() {
  active_ = true;
  started_ = false;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

void ParticleSystem::stopSystem() {
  active_ = false;
  // Lets update pass its wait-to-be-shown gate. Without it, a system stopped before it was ever
  // shown would return early there and never reach finishIfDone.
  started_ = true;
  elapsed_ = duration_;
  emitCounter_ = 0;
}

// Must stay paired with referenceToWorld: this picks the space an origin is stored in, and that
// one maps it out. A node at (100, 50) in its parent stores (100, 50) for Relative and (0, 0) for
// Grouped.
Vec2 ParticleSystem::referenceOrigin() const {
  switch (positionType_) {
    case PositionType::Free:
      return nodeToWorldTransform().apply(Vec2::zero());
    case PositionType::Relative:
      return nodeToParentTransform().apply(Vec2::zero());
    case PositionType::Grouped:
      break;
  }
  return Vec2::zero();
}

AffineTransform ParticleSystem::referenceToWorld(const AffineTransform& nodeToWorld) const {
  switch (positionType_) {
    case PositionType::Free:
      return AffineTransform::identity();
    case PositionType::Relative:
      // Undoing the node's own transform leaves parent-to-world, so moving the emitter does not
      // drag along particles already born.
      return nodeToWorld.concat(parentToNodeTransform());
    case PositionType::Grouped:
      break;
  }
  return nodeToWorld;
}

// The sequence of random draws is part of the behaviour: adding, removing or reordering one
// changes what a seeded run shows.
void ParticleSystem::emitParticle() {
  Particle p;
  p.life = std::max(0.f, life_.base + life_.variance * minus1To1());
  p.origin = referenceOrigin();
  p.pos = Vec2(sourceVariance_.x * minus1To1(), sourceVariance_.y * minus1To1());
  for (int c = 0; c < 4; ++c) {
    const float start = std::clamp(startColor_[c].base + startColor_[c].variance * minus1To1(), 0.f, 1.f);
    const float end = std::clamp(endColor_[c].base + endColor_[c].variance * minus1To1(), 0.f, 1.f);
    p.color[c] = start;
    // Change per second: fading from 1 to 0 over a life of 2 gives -0.5. The life test here and
    // below avoids dividing by zero.
    p.deltaColor[c] = p.life > 0 ? (end - start) / p.life : 0;
  }
  p.size = std::max(0.f, startSize_.base + startSize_.variance * minus1To1());
  // A finish size of -1 keeps the start size.
  const float endSize =
      endSize_.base == -1 ? p.size : std::max(0.f, endSize_.base + endSize_.variance * minus1To1());
  p.deltaSize = p.life > 0 ? (endSize - p.size) / p.life : 0;
  p.rotation = startSpin_.base + startSpin_.variance * minus1To1();
  const float endSpin = endSpin_.base + endSpin_.variance * minus1To1();
  p.deltaRotation = p.life > 0 ? (endSpin - p.rotation) / p.life : 0;
  const float a = degreesToRadians(angle_.base + angle_.variance * minus1To1());
  const float s = speed_.base + speed_.variance * minus1To1();
  // A velocity, not a unit direction. An angle of 90 points along +y, and a speed that the
  // variance takes below zero flies the opposite way.
  p.dir = Vec2(std::cos(a), std::sin(a)) * s;
  p.radialAccel = radialAccel_.base + radialAccel_.variance * minus1To1();
  p.tangentialAccel = tangentialAccel_.base + tangentialAccel_.variance * minus1To1();
  // A particle drawn with no life is dropped only here, after using its random draws; update still
  // charges its interval, so the emission loop ends.
  if (p.life > 0) particles_.push_back(p);
}

bool ParticleSystem::isShown() const {
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

void ParticleSystem::update(float dt) {
  // An effect added hidden and shown later (a blast when its meteor lands) starts when it is
  // first shown, not when it was made; once started it runs on even if hidden.
  if (!started_) {
    if (!active_ || !isShown()) return;
    started_ = true;
  }
  // Live sparks move every frame; the frame after the last one died shows them gone.
  if (!particles_.empty()) markDrawnChange();
  if (active_ && emissionRate_ > 0) {
    const float interval = 1.0f / emissionRate_;
    // Time is not banked while the pool is full, otherwise the first free slots would be refilled
    // in a burst. At 100 a second, a dt of 0.035 emits three and carries 0.005 over.
    if (particles_.size() < totalParticles_) emitCounter_ += dt;
    while (particles_.size() < totalParticles_ && emitCounter_ > interval) {
      emitParticle();
      emitCounter_ -= interval;
    }
    elapsed_ += dt;
    // Checked after emitting, so even a duration of 0 gets one frame's worth of emission.
    if (duration_ != -1 && elapsed_ > duration_) stopSystem();
  }

  // Particles born this frame are stepped by the full dt too, so one with a life no longer than dt
  // is gone before it is drawn.
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.life -= dt;
    if (p.life <= 0) {
      // Order does not matter for drawing additive sparks; swap-remove keeps this O(1).
      p = particles_.back();
      particles_.pop_back();
      // The index stays put so that the particle just moved into this slot gets its own step.
      continue;
    }
    Vec2 radial;
    const float len = p.pos.length();
    // A particle exactly at its origin has no outward direction, and dividing by its length would
    // yield NaN.
    if (len > 0) radial = p.pos / len;
    // The outward unit vector turned a quarter counterclockwise: (1, 0) becomes (0, 1). It has to
    // be taken before the next line scales radial.
    const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
    radial = radial * p.radialAccel;
    p.dir += (radial + tangential + gravity_) * dt;
    p.pos += p.dir * dt;
    for (int c = 0; c < 4; ++c) p.color[c] = std::clamp(p.color[c] + p.deltaColor[c] * dt, 0.f, 1.f);
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }
  // Catches the frame in which the first particles are born, when the pool was still empty at the
  // earlier check.
  if (!particles_.empty()) markDrawnChange();
  finishIfDone();
}

void ParticleSystem::finishIfDone() {
  // Tested on every started update rather than in stopSystem, since live particles may outlast the
  // stop.
  if (active_ || !particles_.empty() || !autoRemoveOnFinish_ || !getParent()) return;
  unscheduleUpdate();
  // The scheduler keeps this node alive until update returns.
  getParent()->removeChild(this, true);
}

void ParticleSystem::appendQuads(const AffineTransform& nodeToWorld, std::vector<Vertex>& vertices,
                                 std::vector<int>& indices) const {
  // For Free this is the identity, so the node's scale and rotation do not affect its particles,
  // while its opacity still does.
  const AffineTransform toWorld = referenceToWorld(nodeToWorld);
  const uint8_t nodeAlpha = getDisplayedOpacity();
  for (const Particle& p : particles_) {
    const Vec2 centre = p.origin + p.pos;
    const float half = p.size / 2;
    // Clockwise degrees, as for nodes.
    const float r = -degreesToRadians(p.rotation);
    const float cr = std::cos(r), sr = std::sin(r);
    auto corner = [&](float dx, float dy) {
      return toWorld.apply(Vec2(centre.x + dx * cr - dy * sr, centre.y + dx * sr + dy * cr));
    };
    auto byte = [](float f) { return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
    // The product is computed as int, so it cannot overflow a byte: 128 * 128 / 255 gives 64.
    const Color4B color(byte(p.color[0]), byte(p.color[1]), byte(p.color[2]),
                        static_cast<uint8_t>(byte(p.color[3]) * nodeAlpha / 255));
    // The buffers may already hold other quads, so indices are offset by the vertices present.
    const int base = static_cast<int>(vertices.size());
    // Texture v grows downwards: the top edge of the picture is v = 0.
    const Vec2 bl = corner(-half, -half), br = corner(half, -half), tl = corner(-half, half),
               tr = corner(half, half);
    vertices.push_back({bl.x, bl.y, color, 0, 1});
    vertices.push_back({br.x, br.y, color, 1, 1});
    vertices.push_back({tl.x, tl.y, color, 0, 0});
    vertices.push_back({tr.x, tr.y, color, 1, 0});
    // Two triangles sharing the br-tl edge; with base 4 they are 4, 5, 6 and 6, 5, 7.
    for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(base + k);
  }
}

void ParticleSystem::draw(Backend& backend, const AffineTransform& nodeToWorld) {
  // A missing texture was logged at load; drawing white squares instead would only mislead.
  if (particles_.empty() || !texture_) return;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(particles_.size() * 4);
  indices.reserve(particles_.size() * 6);
  appendQuads(nodeToWorld, vertices, indices);
  backend.drawTriangles(texture_->getHandle(), vertices.data(), static_cast<int>(vertices.size()),
                        indices.data(), static_cast<int>(indices.size()), blend_);
}

}  // namespace engine
