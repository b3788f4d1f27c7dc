#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/Geometry.h"

// The process-wide cache of body shapes read from shape files: adds a named body's fixtures to
// any b2Body and tells the anchor point its sprite must use. Files are read once (at loading);
// afterwards the cache only answers look-ups.
class GB2ShapeCache {
 public:
  // One fixture: the Box2D definition (its shape owned here) and the file's callback value,
  // kept with the definition and not applied to fixtures.
  struct FixtureDef {
    b2FixtureDef fixture;
    std::unique_ptr<b2Shape> shape;
    int callbackData = 0;
  };
  // One body: the sprite's normalised anchor point and its fixtures in file order.
  struct BodyDef {
    engine::Vec2 anchorPoint;
    std::vector<FixtureDef> fixtures;
  };

  static GB2ShapeCache* sharedGB2ShapeCache();

  // Reads every body of the file (resolved through the search paths). A later definition of a
  // name replaces the earlier one. A missing or malformed file adds nothing and logs once.
  // Returns false when the file could not be read at all.
  bool addShapesWithFile(const std::string& path);
  // Creates the named body's fixtures on the body, in file order; an unknown name adds none.
  // Not inside a Box2D callback (the world is locked then): nothing is added and a line is logged.
  void addFixturesToBody(b2Body* body, const std::string& name) const;
  // The named body's anchor point; (0, 0) for an unknown name.
  engine::Vec2 anchorPointForShape(const std::string& name) const;

  bool hasShape(const std::string& name) const { return shapes_.count(name) != 0; }
  const BodyDef* bodyDef(const std::string& name) const;
  float getPtmRatio() const { return ptmRatio_; }

  // Tests only: forget every body read so far.
  void clearForTests();

 private:
  GB2ShapeCache() = default;

  std::map<std::string, BodyDef> shapes_;
  float ptmRatio_ = 0;
};
