// The property-list reader on any bytes, through the three loaders that read property lists:
// body shapes (with their fixtures put on a real Box2D body, whose asserts abort on a bad
// shape), sprite-frame atlases and particle effects.
#include <box2d/box2d.h>

#include "Classes/field/GB2ShapeCache.h"
#include "engine/backend/Image.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/PlistReader.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/ParticleSystem.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

namespace {

// The atlas's picture, beside the list under the name an atlas without metadata would use.
void writeAtlasPicture() {
  static bool written = false;
  if (written) return;
  written = true;
  engine::Image picture;
  picture.initWithColor(64, 64, engine::Color4B{200, 40, 40, 255});
  picture.savePng(fuzz::scratchDir() + "/fuzz.png");
}

void putShapesOnBodies(const std::string& xml) {
  static b2World world(b2Vec2(0, -10));
  const engine::ValueMap dict = engine::PlistReader::readMapFromString(xml, "fuzz.plist");
  const engine::Value& bodies = dict.at("bodies");
  if (bodies.getType() != engine::Value::Type::Map) return;
  GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
  for (const auto& entry : bodies.asValueMap()) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);
    shapes->addFixturesToBody(body, entry.first);
    (void)shapes->anchorPointForShape(entry.first);
    world.DestroyBody(body);
  }
}

}  // namespace

STARVEIL_FUZZ_TARGET(plist) {
  fuzz::headlessEngine();
  writeAtlasPicture();
  const std::string xml = fuzz::asString(data, size);
  const std::string path = fuzz::writeScratchFile("fuzz.plist", xml);

  GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
  shapes->clearForTests();
  if (shapes->addShapesWithFile(path)) putShapesOnBodies(xml);

  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile(path);
  frames->removeSpriteFrames();

  if (engine::ParticleSystem* effect = engine::ParticleSystem::create(path)) {
    effect->setVisible(true);
    for (int i = 0; i < 3; ++i) effect->update(0.1f);
  }
  engine::AutoreleasePool::instance().clear();
  return 0;
}
