/*
 * Keeps retained textures in a map by key and fills it in two ways. addImage decodes and uploads
 * at once, while addImageAsync queues a callback in waiting_ and a request in requests_. decode()
 * turns requests into completions, on the worker or inside the frame, and
 * processAsyncCompletions() makes the textures and calls back. Completions and callbacks are
 * matched by position alone, so both queues must stay first in, first out. mutex_ guards the
 * requests, completions and flags; textures_ and waiting_ are used without it and belong to the
 * main thread. Textures that leave the map go through letGo.
 */
#include "engine/resources/TextureCache.h"

#include <SDL_error.h>
#include <SDL_thread.h>

#include <chrono>
#include <utility>
#include <vector>

#include "engine/backend/Image.h"
#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"

namespace engine {

namespace {
TextureCache* gTextureCache = nullptr;
bool gBackgroundDecoding = true;
// Decoding in the frame without a worker: about a third of a 60 Hz frame.
constexpr double kInlineDecodeBudgetMs = 5;
}  // namespace

void TextureCache::setBackgroundDecoding(bool on) {
  gBackgroundDecoding = on;
}

TextureCache* TextureCache::getInstance() {
  if (!gTextureCache) gTextureCache = new TextureCache();
  return gTextureCache;
}

void TextureCache::destroyInstance() {
  delete gTextureCache;
  gTextureCache = nullptr;
}

TextureCache::~TextureCache() {
  {
    // The flag changes under the mutex so the worker cannot test it, miss the notification and
    // then sleep for good.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker finishes the picture in hand and leaves queued requests undecoded. Joining must
  // come before the members it uses are destroyed.
  if (worker_.joinable()) worker_.join();
  removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& name) const {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(name);
  // A key given to addImage(image, key) need not be a file, so an unresolved name stands for
  // itself.
  return full.empty() ? name : full;
}

void TextureCache::letGo(const std::vector<Texture2D*>& textures) {
  // Their frames first, so no cached frame outlives the cache's hold on its texture.
  SpriteFrameCache::texturesRemoved(textures);
  for (Texture2D* texture : textures) texture->release();
}

Texture2D* TextureCache::insert(const std::string& key, Texture2D* texture) {
  // Retained before anything is released: when the same texture is put back under its own key, the
  // extra hold is dropped again below and the count ends unchanged.
  texture->retain();
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    Texture2D* replaced = it->second;
    it->second = texture;
    if (replaced != texture) {
      letGo({replaced});
    } else {
      replaced->release();
    }
  } else {
    textures_.emplace(key, texture);
  }
  return texture;
}

Texture2D* TextureCache::addImage(const std::string& name) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(name);
  if (full.empty()) {
    logError("picture " + name + ": file not found");
    return nullptr;
  }
  auto it = textures_.find(full);
  // A hit ignores the current default pixel format: a picture first loaded as RGB565 stays so
  // until it is removed.
  if (it != textures_.end()) return it->second;
  Image image;
  if (!image.initWithImageFile(full)) return nullptr;  // the image logged the file
  Texture2D* texture = Texture2D::createWithImage(image);
  return texture ? insert(full, texture) : nullptr;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
  Texture2D* texture = Texture2D::createWithImage(image);
  if (!texture) {
    logError("picture " + key + ": empty image, no texture made");
    return nullptr;
  }
  return insert(key, texture);
}

void TextureCache::addImageAsync(const std::string& name, AsyncCallback callback) {
  std::string full = FileUtils::getInstance()->fullPathForFilename(name);
  if (full.empty()) logError("picture " + name + ": file not found");
  // The path is copied here because the request below moves it away.
  waiting_.push_back({full, std::move(callback)});
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Missing files go through the queue too, so every callback keeps its place in the order.
    requests_.push_back({std::move(full), Texture2D::getDefaultAlphaPixelFormat()});
    if (!gBackgroundDecoding) return;
    // The thread starts with the first request. mutex_ is still held, so its loop blocks until
    // this scope ends.
    if (!worker_.joinable()) worker_ = std::thread(&TextureCache::workerLoop, this);
  }
  wake_.notify_one();
}

// An empty path gives a completion with neither image nor error text, since addImageAsync has
// already logged it.
TextureCache::Completion TextureCache::decode(Request request) {
  // Touches no shared state, and logs nothing: log sinks belong to the main thread.
  std::unique_ptr<Image> image;
  std::string error;
  if (!request.fullPath.empty()) {
    std::vector<unsigned char> bytes;
    const bool read = readFileBytes(request.fullPath, bytes);
    image = std::make_unique<Image>();
    if (!read) {
      error = "cannot open the file";
      image.reset();
    } else if (!image->initWithImageData(bytes)) {
      // SDL keeps its error text per thread, so it has to be read here, on the thread that
      // decoded.
      error = std::string("not a readable picture (") + SDL_GetError() + ")";
      image.reset();
    }
  }
  return {std::move(request.fullPath), request.format, std::move(image), std::move(error)};
}

void TextureCache::workerLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
    if (stopping_) break;
    Request request = std::move(requests_.front());
    requests_.pop_front();
    // Set before the lock is dropped: with the last request taken, requests_ is already empty, and
    // waitForAsyncDecodes() would otherwise return while that picture is still being decoded.
    decoding_ = true;
    lock.unlock();

    Completion done = decode(std::move(request));

    lock.lock();
    completions_.push_back(std::move(done));
    decoding_ = false;
    if (requests_.empty()) idle_.notify_all();
  }
  // SDL keeps per-thread error text for threads it did not create; free it before leaving.
  lock.unlock();
  SDL_TLSCleanup();
}

void TextureCache::decodeHere(double budgetMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  std::lock_guard<std::mutex> lock(mutex_);
  while (!requests_.empty()) {
    Request request = std::move(requests_.front());
    requests_.pop_front();
    completions_.push_back(decode(std::move(request)));
    // The clock is read after each picture. With a budget of 5 ms and pictures of 2 ms each, the
    // loop stops after the third, at about 6 ms; a single 12 ms picture is still finished.
    if (budgetMs >= 0 && std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budgetMs)
      break;
  }
}

void TextureCache::waitForAsyncDecodes() {
  if (!gBackgroundDecoding) decodeHere(-1);
  std::unique_lock<std::mutex> lock(mutex_);
  // Without a worker the queue was just emptied above, so this returns at once.
  idle_.wait(lock, [this] { return requests_.empty() && !decoding_; });
}

std::size_t TextureCache::pendingAsyncCount() const {
  // Entries leave waiting_ only on delivery, so pictures already decoded still count.
  return waiting_.size();
}

void TextureCache::processAsyncCompletions() {
  if (!gBackgroundDecoding) decodeHere(kInlineDecodeBudgetMs);
  std::deque<Completion> done;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taken out in one swap so the callbacks run without the lock; a callback may then call
    // addImageAsync, which locks mutex_ itself. What it queues is delivered by a later call.
    done.swap(completions_);
  }
  for (Completion& c : done) {
    if (waiting_.empty()) break;  // every completion has its waiting entry; never expected
    Waiting waiting = std::move(waiting_.front());
    waiting_.pop_front();
    Texture2D* texture = nullptr;
    if (!c.fullPath.empty()) {
      auto it = textures_.find(c.fullPath);
      if (it != textures_.end()) {
        texture = it->second;  // loaded meanwhile by addImage or an earlier request
      } else if (c.image) {
        // Uses the format stored with the request, not the default of this moment.
        Texture2D* made = Texture2D::createWithImage(*c.image, c.format);
        if (made) texture = insert(c.fullPath, made);
      } else {
        logError("picture " + c.fullPath + ": " + c.error);
      }
    }
    // Held across the callback, which may empty the cache.
    RefPtr<Texture2D> hold(texture);
    if (waiting.callback) waiting.callback(texture);
  }
}

Texture2D* TextureCache::textureForKey(const std::string& name) const {
  auto it = textures_.find(keyFor(name));
  // A memory key may also resolve to a file path that is not cached, so the name is tried as given
  // too.
  if (it == textures_.end()) it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
  if (!texture) return;
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second == texture) {
      textures_.erase(it);
      letGo({texture});
      return;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& name) {
  auto it = textures_.find(keyFor(name));
  if (it == textures_.end()) it = textures_.find(name);
  if (it == textures_.end()) return;
  // Copied out first, because erasing the entry invalidates the iterator.
  Texture2D* texture = it->second;
  textures_.erase(it);
  letGo({texture});
}

void TextureCache::removeUnusedTextures() {
  std::vector<Texture2D*> unused;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second->getReferenceCount() == 1) {
      unused.push_back(it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  // None of these has cached frames (each frame holds its texture), so the frame cache keeps all.
  letGo(unused);
}

void TextureCache::removeAllTextures() {
  std::unordered_map<std::string, Texture2D*> all;
  // The map is emptied before any release, so code reached from letGo finds no entry for a texture
  // on its way out.
  all.swap(textures_);
  std::vector<Texture2D*> gone;
  gone.reserve(all.size());
  for (auto& entry : all) gone.push_back(entry.second);
  letGo(gone);
}

}  // namespace engine
