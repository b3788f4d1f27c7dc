#include "Classes/field/GB2ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/resources/FileUtils.h"

namespace {

// Smallest polygon area accepted, in square metres (about 1.6 square points at the field's
// ratio): below it Box2D's own checks would abort the game.
constexpr float kMinPolygonArea = 1e-4f;

const engine::Value* member(const engine::ValueMap& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

std::string text(const engine::ValueMap& map, const std::string& key) {
  const engine::Value* v = member(map, key);
  return v ? v->asString() : std::string();
}

// Numbers may arrive typed (integer, real, boolean) or as text; text goes through atoi / strtod,
// typed values are taken as they are, so no precision is lost on the way.
bool isText(const engine::Value& v) {
  return v.getType() == engine::Value::Type::String;
}

int intOf(const engine::ValueMap& map, const std::string& key) {
  const engine::Value* v = member(map, key);
  if (!v) return 0;
  return isText(*v) ? std::atoi(v->asString().c_str()) : v->asInt();
}

float floatOf(const engine::ValueMap& map, const std::string& key) {
  const engine::Value* v = member(map, key);
  if (!v) return 0;
  return static_cast<float>(isText(*v) ? std::strtod(v->asString().c_str(), nullptr) : v->asDouble());
}

// A <true/> counts as true; text is read as a number, non-zero meaning true.
bool boolOf(const engine::ValueMap& map, const std::string& key) {
  const engine::Value* v = member(map, key);
  if (!v) return false;
  return isText(*v) ? std::atoi(v->asString().c_str()) != 0 : v->asBool();
}

float cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether Box2D can build a polygon from the points without tripping its asserts: after welding
// points as close as Box2D welds them, the convex hull must keep 3 or more corners and an area.
bool isBuildablePolygon(const std::vector<b2Vec2>& points) {
  std::vector<b2Vec2> unique;
  const float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
  for (const b2Vec2& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    bool close = std::any_of(unique.begin(), unique.end(),
                             [&](const b2Vec2& q) { return b2DistanceSquared(p, q) < weld; });
    if (!close) unique.push_back(p);
  }
  if (unique.size() < 3) return false;
  // Monotone-chain hull; collinear points drop out as they do in Box2D.
  std::sort(unique.begin(), unique.end(),
            [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<b2Vec2> hull(2 * unique.size());
  size_t k = 0;
  for (size_t i = 0; i < unique.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
    hull[k++] = unique[i];
  }
  for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
    hull[k++] = unique[i];
  }
  hull.resize(k - 1);
  if (hull.size() < 3) return false;
  float area = 0;
  for (size_t i = 1; i + 1 < hull.size(); ++i) area += 0.5f * cross(hull[0], hull[i], hull[i + 1]);
  return area > kMinPolygonArea;
}

// Appends the fixture definitions of one "fixtures" entry: one per polygon, or one circle.
// Entries Box2D could not take are refused with a log line naming the file, body and fixture.
void readFixture(const engine::ValueMap& f, float ratio, const std::string& where,
                 std::vector<GB2ShapeCache::FixtureDef>& out) {
  b2FixtureDef common;
  common.filter.categoryBits = static_cast<uint16>(intOf(f, "filter_categoryBits"));
  common.filter.maskBits = static_cast<uint16>(intOf(f, "filter_maskBits"));
  common.filter.groupIndex = static_cast<int16>(intOf(f, "filter_groupIndex"));
  common.friction = floatOf(f, "friction");
  common.density = floatOf(f, "density");
  common.restitution = floatOf(f, "restitution");
  common.isSensor = boolOf(f, "isSensor");
  common.userData.pointer = 0;
  if (!(common.density >= 0)) {
    // Box2D aborts on a negative density; a massless fixture keeps the body usable.
    engine::logError(where + ": density '" + text(f, "density") + "' is not a non-negative number, using 0");
    common.density = 0;
  }
  const int callbackData = member(f, "userdataCbValue") ? intOf(f, "userdataCbValue") : 0;
  auto add = [&](std::unique_ptr<b2Shape> shape) {
    GB2ShapeCache::FixtureDef def;
    def.fixture = common;
    def.fixture.shape = shape.get();
    def.shape = std::move(shape);
    def.callbackData = callbackData;
    out.push_back(std::move(def));
  };

  const std::string type = text(f, "fixture_type");
  if (type == "POLYGON") {
    const engine::Value* polygons = member(f, "polygons");
    if (!polygons || polygons->getType() != engine::Value::Type::Vector) return;
    int polygonIndex = 0;
    for (const engine::Value& pv : polygons->asValueVector()) {
      const std::string polygonWhere = where + " polygon " + std::to_string(polygonIndex++);
      if (pv.getType() != engine::Value::Type::Vector) continue;
      const engine::ValueVector& corners = pv.asValueVector();
      // Checked before reading a single corner: Box2D holds at most this many.
      if (corners.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        engine::logError(polygonWhere + " has " + std::to_string(corners.size()) + " vertices, more than " +
                         std::to_string(b2_maxPolygonVertices) + "; refused");
        continue;
      }
      std::vector<b2Vec2> points;
      for (const engine::Value& c : corners) {
        const engine::Vec2 p = engine::pointFromString(c.asString());
        points.emplace_back(p.x / ratio, p.y / ratio);
      }
      if (!isBuildablePolygon(points)) {
        engine::logError(polygonWhere + " is degenerate (fewer than 3 distinct corners or no area); refused");
        continue;
      }
      auto shape = std::make_unique<b2PolygonShape>();
      shape->Set(points.data(), static_cast<int32>(points.size()));
      add(std::move(shape));
    }
  } else if (type == "CIRCLE") {
    const engine::Value* circle = member(f, "circle");
    if (!circle || circle->getType() != engine::Value::Type::Map) return;
    const engine::ValueMap& c = circle->asValueMap();
    const float radius = floatOf(c, "radius") / ratio;
    const engine::Vec2 centre = engine::pointFromString(text(c, "position")) / ratio;
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) {
      engine::logError(where + ": circle radius '" + text(c, "radius") + "' or position '" +
                       text(c, "position") + "' is not usable; refused");
      return;
    }
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = radius;
    shape->m_p.Set(centre.x, centre.y);
    add(std::move(shape));
  } else {
    // Any other fixture type adds nothing; the body is still stored.
    engine::logError(where + ": unknown fixture_type '" + type + "', no fixture added");
  }
}

}  // namespace

GB2ShapeCache* GB2ShapeCache::sharedGB2ShapeCache() {
  static GB2ShapeCache cache;
  return &cache;
}

bool GB2ShapeCache::addShapesWithFile(const std::string& path) {
  auto* files = engine::FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(path);
  if (fullPath.empty()) {
    engine::logError(path + ": shape file not found, no bodies added");
    return false;
  }
  // The reader logs a missing or malformed file itself.
  const engine::ValueMap dict = files->getValueMapFromFile(fullPath);
  if (dict.empty()) return false;
  const engine::Value* metadata = member(dict, "metadata");
  const engine::Value* bodies = member(dict, "bodies");
  if (!metadata || metadata->getType() != engine::Value::Type::Map || !bodies ||
      bodies->getType() != engine::Value::Type::Map) {
    engine::logError(fullPath + ": shape file without metadata or bodies, no bodies added");
    return false;
  }
  const engine::ValueMap& meta = metadata->asValueMap();
  (void)intOf(meta, "format");  // any format number is read the same way
  const float ratio = floatOf(meta, "ptm_ratio");
  if (!(ratio > 0) || !std::isfinite(ratio)) {
    engine::logError(fullPath + ": ptm_ratio '" + text(meta, "ptm_ratio") +
                     "' is not a positive number, no bodies added");
    return false;
  }
  ptmRatio_ = ratio;

  for (const auto& entry : bodies->asValueMap()) {
    const std::string& name = entry.first;
    if (entry.second.getType() != engine::Value::Type::Map) {
      engine::logError(fullPath + ": body '" + name + "' is not a dictionary, skipped");
      continue;
    }
    const engine::ValueMap& bodyMap = entry.second.asValueMap();
    BodyDef body;
    body.anchorPoint = engine::pointFromString(text(bodyMap, "anchorpoint"));

    const engine::Value* fixtures = member(bodyMap, "fixtures");
    if (fixtures && fixtures->getType() == engine::Value::Type::Vector) {
      int index = 0;
      for (const engine::Value& fv : fixtures->asValueVector()) {
        const std::string where = fullPath + ": body '" + name + "' fixture " + std::to_string(index++);
        if (fv.getType() == engine::Value::Type::Map) {
          readFixture(fv.asValueMap(), ratio, where, body.fixtures);
        }
      }
    }
    shapes_[name] = std::move(body);  // a later definition replaces an earlier one
  }
  return true;
}

const GB2ShapeCache::BodyDef* GB2ShapeCache::bodyDef(const std::string& name) const {
  auto it = shapes_.find(name);
  return it == shapes_.end() ? nullptr : &it->second;
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
  const BodyDef* def = bodyDef(name);
  if (!body || !def) return;
  if (body->GetWorld()->IsLocked()) {
    // Inside a world callback Box2D would abort; the caller must wait for the step to end.
    engine::logError("shape '" + name + "': fixtures not added while the world is stepping");
    return;
  }
  for (const FixtureDef& f : def->fixtures) body->CreateFixture(&f.fixture);
}

engine::Vec2 GB2ShapeCache::anchorPointForShape(const std::string& name) const {
  const BodyDef* def = bodyDef(name);
  return def ? def->anchorPoint : engine::Vec2(0, 0);
}

void GB2ShapeCache::clearForTests() {
  shapes_.clear();
  ptmRatio_ = 0;
}
