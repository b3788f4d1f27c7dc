#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the fuzz targets share: a quiet log that still refuses overlong lines, a scratch folder
// for readers that only take files, and the engine set up headless once per process.
namespace fuzz {

// The longest log line a reader may write: a bad value is quoted by a short prefix, never whole.
constexpr std::size_t kMaxLogLine = 2048;

// Routes log lines into a counter (the fuzzer runs millions of inputs) and aborts on a line
// longer than kMaxLogLine, so an echo of a whole input is found like a crash. Idempotent.
void quietLog();
// Log lines written since the last call.
std::size_t takeLogCount();

// The input as bytes in a string (data may be null when size is 0).
std::string asString(const uint8_t* data, std::size_t size);

// A private folder for this process (on /dev/shm when there is one), made on first use and
// removed at exit; ends without a '/'.
const std::string& scratchDir();
// Writes `bytes` to scratchDir()/name and returns the full path.
std::string writeScratchFile(const std::string& name, const std::string& bytes);

// The null backend, an empty resource root inside the scratch folder and the store in the
// scratch folder: enough engine for loaders and the headless driver. Idempotent.
void headlessEngine();

}  // namespace fuzz
