#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

class Image;
class Texture2D;

// Textures by full path, each retained once by the cache. Background loads decode the picture
// on one worker thread; the texture is made, cached and reported on the main thread, inside
// processAsyncCompletions() (the Director calls it once per frame). Where a program has no
// threads (the browser), setBackgroundDecoding(false) has the pictures decoded there instead,
// a few milliseconds' worth a frame, so a loading screen still moves.
class TextureCache {
 public:
  // Called on the main thread; the texture is null when the picture could not be loaded (its
  // log line names the file), so counting callers still see every request finish.
  using AsyncCallback = std::function<void(Texture2D*)>;

  static TextureCache* getInstance();
  // On by default; set before the first background load.
  static void setBackgroundDecoding(bool on);
  // Waits for the worker, drops every texture and undelivered completion (tests, shutdown).
  static void destroyInstance();

  // The cached texture for the picture, loading it first if needed; null (and one log line
  // naming the file) when it is missing or not a picture. Uses the default pixel format.
  Texture2D* addImage(const std::string& name);
  // Caches a texture made from pixels in memory under `key` (replacing an older one).
  Texture2D* addImage(const Image& image, const std::string& key);
  // Decodes in the background with the default pixel format of this moment.
  void addImageAsync(const std::string& name, AsyncCallback callback);
  // Makes the textures of finished background decodes and calls their callbacks, in request order.
  void processAsyncCompletions();
  // Requests not yet delivered by processAsyncCompletions().
  std::size_t pendingAsyncCount() const;
  // Blocks until the worker has decoded everything queued (tests); completions still wait for
  // processAsyncCompletions().
  void waitForAsyncDecodes();

  // Looks up by name (resolved like addImage) or by the key given to addImage(image, key).
  Texture2D* textureForKey(const std::string& name) const;
  // Every removal (and a texture replaced under its key) also drops the sprite frames cached
  // on the texture that goes, so a later load makes frames and batches on one texture again.
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& name);
  // Drops the textures nobody but the cache holds (an atlas whose frames are cached is held).
  void removeUnusedTextures();
  void removeAllTextures();
  std::size_t textureCount() const { return textures_.size(); }

  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

 private:
  struct Request {
    std::string fullPath;
    PixelFormat format;
  };
  struct Completion {
    std::string fullPath;
    PixelFormat format;
    std::unique_ptr<Image> image;  // null when the path was not found or did not decode
    std::string error;             // why it did not decode, logged on the main thread
  };
  struct Waiting {
    std::string fullPath;
    AsyncCallback callback;
  };

  TextureCache() = default;
  ~TextureCache();
  void workerLoop();
  static Completion decode(Request request);
  // Without the worker: decodes queued requests on this thread, for about `budgetMs` (at least
  // one request; all of them for a negative budget).
  void decodeHere(double budgetMs);
  std::string keyFor(const std::string& name) const;
  Texture2D* insert(const std::string& key, Texture2D* texture);
  // Releases the cache's hold on each texture, after the frame cache dropped their frames.
  void letGo(const std::vector<Texture2D*>& textures);

  std::unordered_map<std::string, Texture2D*> textures_;  // each retained once
  std::deque<Waiting> waiting_;                           // main thread only, request order

  // Shared with the worker under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Request> requests_;
  std::deque<Completion> completions_;
  bool decoding_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
