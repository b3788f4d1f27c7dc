/*
 * Turns a Replay into line-based text and back, and moves that text to and from disk. formatReplay
 * writes the magic line, the header records, the inputs and the end; parseReplay splits each line
 * into Words and picks parseHeader, parseEvent or parseEnd by its first word. The record order is
 * part of the format: magic first, header before inputs, end last. The caller's Replay is filled
 * along the way, so after a failure it may hold only part of a replay and must not be played. The
 * line parsers give a bare reason, to which parseReplay adds the line number and readReplayFile
 * the path.
 */
#include "apps/replay/ReplayFormat.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

namespace replay {

namespace {

constexpr const char* kMagic = "starveil-replay";
// Beyond any real play (an hour is 216 000 steps), and small enough that no count overflows.
constexpr unsigned long kMaxStep = 100000000ul;
// Bounds touch coordinates and wheel notches alike, since both are read through Words::real;
// exactly 100000 still passes.
constexpr float kMaxCoordinate = 100000.0f;
// Skipping draws costs about a nanosecond each: a damaged count must not hang the replay.
constexpr uint64_t kMaxDraws = 1ull << 32;

// The table serves both directions: a key added here is written and read by name at once, and
// files that hold its code from 1 to 255 still read, because parseKey falls back to numbers.
struct KeyName {
  engine::KeyCode key;
  const char* name;
};
constexpr KeyName kKeyNames[] = {{engine::KeyCode::PageUp, "page-up"},
                                 {engine::KeyCode::PageDown, "page-down"},
                                 {engine::KeyCode::Home, "home"},
                                 {engine::KeyCode::End, "end"}};

struct InputName {
  engine::GameInput::Type type;
  const char* name;
};
// Needs a row for every input type that gets recorded: eventLine writes no word for a type it does
// not find here, and parseEvent then refuses the line.
constexpr InputName kInputNames[] = {{engine::GameInput::Type::TouchDown, "down"},
                                     {engine::GameInput::Type::TouchMove, "move"},
                                     {engine::GameInput::Type::TouchUp, "up"},
                                     {engine::GameInput::Type::BackKey, "back"},
                                     {engine::GameInput::Type::Key, "key"},
                                     {engine::GameInput::Type::Wheel, "wheel"},
                                     {engine::GameInput::Type::Background, "background"},
                                     {engine::GameInput::Type::Foreground, "foreground"}};

// A float written so that reading it back gives the very same float.
std::string exact(float value) {
  // Nine significant digits tell any two 32-bit floats apart: 0.1f is written as 0.100000001,
  // which reads back as the same float.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string keyName(engine::KeyCode key) {
  for (const KeyName& k : kKeyNames) {
    if (k.key == key) return k.name;
  }
  // A key this table does not name yet keeps its number.
  return std::to_string(static_cast<int>(key));
}

// Writes the line that parseEvent reads, such as "120 down 320 480.5" or "120 before background".
// A prop returns ahead of the word "before", because parseEvent refuses that word on a prop line.
std::string eventLine(const ReplayEvent& event) {
  std::string line = std::to_string(event.step) + " ";
  if (event.kind == ReplayEvent::Kind::Prop) return line + "prop " + std::to_string(event.prop);
  if (event.beforeStep) line += "before ";
  const engine::GameInput& input = event.input;
  for (const InputName& n : kInputNames) {
    if (n.type == input.type) line += n.name;
  }
  switch (input.type) {
    case engine::GameInput::Type::TouchDown:
    case engine::GameInput::Type::TouchMove:
    case engine::GameInput::Type::TouchUp:
      line += " " + exact(input.point.x) + " " + exact(input.point.y);
      break;
    case engine::GameInput::Type::Key:
      line += " " + keyName(input.key);
      break;
    case engine::GameInput::Type::Wheel:
      line += " " + exact(input.wheelY);
      break;
    // The back key and the background changes carry no values, and parseEvent refuses any word
    // after them.
    default:
      break;
  }
  return line;
}

// One line's words, read one by one; every reader says what it expected on failure.
class Words {
 public:
  // Splits at runs of whitespace, so extra spaces or tabs do not matter and a blank line gives no
  // words.
  explicit Words(const std::string& line) {
    std::istringstream in(line);
    for (std::string w; in >> w;) words_.push_back(w);
  }
  std::size_t size() const { return words_.size(); }
  // The line with word i taken out.
  std::string without(std::size_t i) const {
    // The space left at the end does no harm: the result is split into Words again.
    std::string text;
    for (std::size_t k = 0; k < words_.size(); ++k) {
      if (k != i) text += words_[k] + " ";
    }
    return text;
  }
  // Does not check i, so callers test size() first; the number readers below return false for a
  // missing word instead.
  const std::string& at(std::size_t i) const { return words_[i]; }

  // Takes the whole word as a decimal number from low to high, both included, and leaves out
  // untouched on failure. With 0 to 3, "3" passes while "4", "-1" and "3x" fail.
  bool number(std::size_t i, long long low, long long high, long long& out) const {
    if (i >= words_.size()) return false;
    const std::string& w = words_[i];
    // Twenty characters are enough for every 64-bit value, the minus sign included.
    if (w.empty() || w.size() > 20) return false;
    // strtoll reports overflow through errno but never clears it, so a value left by an earlier
    // call would make a good number fail.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(w.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0' || v < low || v > high) return false;
    out = v;
    return true;
  }
  bool unsignedNumber(std::size_t i, uint64_t& out) const {
    if (i >= words_.size()) return false;
    const std::string& w = words_[i];
    // strtoull accepts a minus sign and wraps the value around: without this test "-1" would read
    // as 18446744073709551615.
    if (w.empty() || w.size() > 20 || w[0] == '-' || w[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(w.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return false;
    out = v;
    return true;
  }
  bool real(std::size_t i, float& out) const {
    if (i >= words_.size()) return false;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(words_[i].c_str(), &end);
    // strtof also reads "inf" and "nan". The finite test is needed for the latter, since a
    // comparison with NaN is false and the size limit would let it through.
    if (errno != 0 || !end || *end != '\0' || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
      return false;
    out = v;
    return true;
  }
  bool flag(std::size_t i, bool& out) const {
    long long v = 0;
    if (!number(i, 0, 1, v)) return false;
    out = v == 1;
    return true;
  }

 private:
  std::vector<std::string> words_;
};

// Undoes keyName: a name from the table first, then a code from 1 to 255. Code 0 is refused.
bool parseKey(const std::string& word, engine::KeyCode& out) {
  for (const KeyName& k : kKeyNames) {
    if (word == k.name) {
      out = k.key;
      return true;
    }
  }
  // Wrapping the word in Words reuses its strict check, so "33x" is not taken for 33.
  Words number(word);
  long long v = 0;
  if (!number.number(0, 1, 255, v)) return false;
  out = static_cast<engine::KeyCode>(v);
  return true;
}

// Fills event from one input line. The word count must match exactly, so a stray word is an error
// and is not ignored. "120 before down 320 480" gives step 120, beforeStep set and a touch down at
// 320, 480.
bool parseEvent(const Words& line, ReplayEvent& event, std::string& error) {
  // "STEP before KIND ..." reads as "STEP KIND ...", handed on just before the step.
  event.beforeStep = line.size() > 1 && line.at(1) == "before";
  // With "before" taken out, both forms have the step at word 0, the kind at word 1 and the values
  // after it. The reference keeps the temporary alive until the function returns, so kind below
  // may point into it.
  const Words& w = event.beforeStep ? Words(line.without(1)) : line;
  long long step = 0;
  if (!w.number(0, 0, static_cast<long long>(kMaxStep), step)) {
    error = "a step number from 0 to " + std::to_string(kMaxStep) + " comes first";
    return false;
  }
  event.step = static_cast<unsigned long>(step);
  if (w.size() < 2) {
    error = "the step has no input";
    return false;
  }
  const std::string& kind = w.at(1);
  if (kind == "prop") {
    if (event.beforeStep) {
      error = "a prop is always pressed before its step: 'before' is not written";
      return false;
    }
    long long prop = 0;
    if (w.size() != 3 || !w.number(2, 0, kPropCount, prop)) {
      error = "prop takes one prop number from 0 to " + std::to_string(kPropCount);
      return false;
    }
    event.kind = ReplayEvent::Kind::Prop;
    event.prop = static_cast<int>(prop);
    return true;
  }
  const InputName* name = nullptr;
  for (const InputName& n : kInputNames) {
    if (kind == n.name) name = &n;
  }
  if (!name) {
    error = "unknown input '" + kind + "'";
    return false;
  }
  event.kind = ReplayEvent::Kind::Input;
  // Starts from defaults, so that fields this type does not carry, such as wheelY on a touch, hold
  // known values.
  event.input = engine::GameInput();
  event.input.type = name->type;
  switch (name->type) {
    case engine::GameInput::Type::TouchDown:
    case engine::GameInput::Type::TouchMove:
    case engine::GameInput::Type::TouchUp:
      if (w.size() != 4 || !w.real(2, event.input.point.x) || !w.real(3, event.input.point.y)) {
        error = kind + " takes a design point X Y";
        return false;
      }
      return true;
    case engine::GameInput::Type::Key:
      if (w.size() != 3 || !parseKey(w.at(2), event.input.key)) {
        error = "key takes a key name (page-up, page-down, home, end) or code";
        return false;
      }
      return true;
    case engine::GameInput::Type::Wheel:
      if (w.size() != 3 || !w.real(2, event.input.wheelY)) {
        error = "wheel takes the notches turned";
        return false;
      }
      return true;
    default:
      if (w.size() != 2) {
        error = kind + " takes nothing more";
        return false;
      }
      return true;
  }
}

// Reads the fixed record of 13 words, the labels between the numbers included. "end 900 result 2
// score 5400 stars 3 moves 18 at 850 steps" gives endStep 900 and a win reached at step 850.
// Nothing is stored in out unless the whole line is right.
bool parseEnd(const Words& w, Replay& out, std::string& error) {
  long long end = 0, result = 0, score = 0, stars = 0, moves = 0, at = 0;
  // The order of these tests matters: the size comes first so that at() stays in range, and end is
  // read before it serves as the upper limit of at, since an outcome cannot lie after the last
  // step.
  const bool ok = w.size() == 13 && w.number(1, 0, static_cast<long long>(kMaxStep), end) &&
                  w.at(2) == "result" && w.number(3, 0, 2, result) && w.at(4) == "score" &&
                  w.number(5, 0, 2000000000, score) && w.at(6) == "stars" && w.number(7, 0, 3, stars) &&
                  w.at(8) == "moves" && w.number(9, 0, 1000000, moves) && w.at(10) == "at" &&
                  w.number(11, 0, end, at) && w.at(12) == "steps";
  if (!ok) {
    error = "end reads: end STEPS result 0-2 score N stars 0-3 moves N at STEP steps";
    return false;
  }
  out.endStep = static_cast<unsigned long>(end);
  out.outcome = Outcome{static_cast<int>(result), static_cast<int>(score), static_cast<int>(stars),
                        static_cast<int>(moves), static_cast<unsigned long>(at)};
  return true;
}

// Checks the form alone; whether the hash belongs to the level file in use is for refusalOf to
// say.
bool isHash(const std::string& text) {
  const std::string prefix = "fnv1a64:";
  if (text.size() != prefix.size() + 16 || text.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < text.size(); ++i) {
    // isxdigit is undefined for negative values, which a plain char above 127 can be, hence the
    // cast.
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// One header line into `out`; false with `error` when its values are wrong.
bool parseHeader(const Words& w, Replay& out, std::string& error) {
  // Word 0 exists here: parseReplay passes over lines without words.
  const std::string& key = w.at(0);
  long long a = 0, b = 0;
  if (key == "game") {
    // The comma expression stores the message first and then yields false as the return value; the
    // branches below do the same.
    if (w.size() != 2) return error = "game takes the version that recorded it", false;
    out.gameVersion = w.at(1);
  } else if (key == "levels") {
    if (w.size() != 2 || !isHash(w.at(1))) return error = "levels takes fnv1a64: and 16 hex digits", false;
    out.levelFileHash = w.at(1);
  } else if (key == "level") {
    if (w.size() != 2 || !w.number(1, 1, 100000, a)) return error = "level takes a level number", false;
    out.level = static_cast<int>(a);
  } else if (key == "seed" || key == "entry") {
    // Both records share one layout. The seed may use all 64 bits, while the draws stop at
    // kMaxDraws, which is 4294967296.
    engine::Random::State& state = key == "seed" ? out.built : out.entered;
    if (w.size() != 3 || !w.unsignedNumber(1, state.seed) || !w.unsignedNumber(2, state.draws) ||
        state.draws > kMaxDraws) {
      return error = key + " takes the generator's seed and the draws made since it", false;
    }
  } else if (key == "view") {
    if (w.size() != 3 || !w.number(1, 1, 20000, a) || !w.number(2, 1, 20000, b))
      return error = "view takes the width and height of the design area", false;
    out.view = engine::Size(static_cast<float>(a), static_cast<float>(b));
  } else if (key == "lang") {
    if (w.size() != 2 || (w.at(1) != "en" && w.at(1) != "zh")) return error = "lang takes en or zh", false;
    out.lang = w.at(1);
  } else if (key == "props") {
    if (w.size() != 1 + kPropCount)
      return error = "props takes " + std::to_string(kPropCount) + " counts", false;
    // Word 0 is the record's name, so the count of prop type n stands at word n, and index 0 of
    // props stays untouched.
    for (int type = 1; type <= kPropCount; ++type) {
      if (!w.number(static_cast<std::size_t>(type), 0, 1000000, a))
        return error = "a prop count is not a count", false;
      out.props[type] = static_cast<int>(a);
    }
  } else if (key == "eggs") {
    if (w.size() != 2 || !w.number(1, 0, 2000000000, a)) return error = "eggs takes a count", false;
    out.eggs = static_cast<int>(a);
  } else if (key == "guide-seen") {
    if (w.size() != 2 || !w.flag(1, out.guideSeen)) return error = "guide-seen takes 0 or 1", false;
  } else if (key == "host") {
    if (w.size() != 7 || w.at(1) != "videos" || !w.flag(2, out.videosAvailable) || w.at(3) != "online" ||
        !w.flag(4, out.online) || w.at(5) != "video-seconds" || !w.number(6, 1, 600, a)) {
      return error = "host reads: host videos 0|1 online 0|1 video-seconds 1-600", false;
    }
    out.videoSeconds = static_cast<int>(a);
  } else {
    // Unknown records are refused, not skipped. A new record therefore needs a branch here, a line
    // in formatReplay and a place in parseReplay's list of required records.
    return error = "unknown record '" + key + "'", false;
  }
  return true;
}

}  // namespace

// The version, hash and language are written as they stand, so each must be a single word without
// spaces, or parseHeader refuses the file.
std::string formatReplay(const Replay& r) {
  std::ostringstream out;
  out << kMagic << " " << Replay::kFormatVersion << "\n";
  out << "game " << r.gameVersion << "\n";
  out << "levels " << r.levelFileHash << "\n";
  out << "level " << r.level << "\n";
  out << "seed " << r.built.seed << " " << r.built.draws << "\n";
  out << "entry " << r.entered.seed << " " << r.entered.draws << "\n";
  // parseHeader reads whole numbers from 1 to 20000 here, so a width of 640.4 is kept as 640.
  out << "view " << std::lround(r.view.width) << " " << std::lround(r.view.height) << "\n";
  out << "lang " << r.lang << "\n";
  out << "props";
  for (int type = 1; type <= kPropCount; ++type) out << " " << r.props[type];
  out << "\n";
  out << "eggs " << r.eggs << "\n";
  out << "guide-seen " << (r.guideSeen ? 1 : 0) << "\n";
  out << "host videos " << (r.videosAvailable ? 1 : 0) << " online " << (r.online ? 1 : 0)
      << " video-seconds " << r.videoSeconds << "\n";
  // Nothing is sorted here: the events must already stand in step order, which parseReplay insists
  // on.
  for (const ReplayEvent& event : r.events) out << eventLine(event) << "\n";
  out << "end " << r.endStep << " result " << r.outcome.result << " score " << r.outcome.score << " stars "
      << r.outcome.stars << " moves " << r.outcome.moves << " at " << r.outcome.step << " steps\n";
  return out.str();
}

bool parseReplay(const std::string& text, Replay& out, std::string& error) {
  // Clears whatever an earlier replay left, since the inputs are appended and the records written
  // one at a time.
  out = Replay();
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  bool haveMagic = false, haveEnd = false;
  std::set<std::string> seen;
  // Returns false itself, so that a caller can report and leave in one statement.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const Words w(line);
    // Blank lines and comments are passed over anywhere, even before the magic line or after the
    // end, but they are still counted, so the reported line number matches the file.
    if (w.size() == 0 || w.at(0)[0] == '#') continue;
    if (!haveMagic) {
      long long version = 0;
      if (w.at(0) != kMagic || w.size() != 2 || !w.number(1, 1, 1000000, version))
        return fail("not a Starveil replay (it must start with '" + std::string(kMagic) + " " +
                    std::to_string(Replay::kFormatVersion) + "')");
      // Tested apart from the magic word, so that a replay of another format is named as such and
      // not called a foreign file.
      if (version != Replay::kFormatVersion)
        return fail("replay format " + std::to_string(version) + ", and this game reads format " +
                    std::to_string(Replay::kFormatVersion));
      haveMagic = true;
      continue;
    }
    if (haveEnd) return fail("nothing may follow the end");
    std::string why;
    // A leading digit marks an input, as no header record begins with one.
    if (std::isdigit(static_cast<unsigned char>(w.at(0)[0]))) {
      ReplayEvent event;
      if (!parseEvent(w, event, why)) return fail(why);
      // Inputs may share a step and then keep their order in the file; only going back is refused.
      // ReplayPlayer::handOver walks the list once and relies on this.
      if (!out.events.empty() && event.step < out.events.back().step)
        return fail("step " + std::to_string(event.step) + " comes after step " +
                    std::to_string(out.events.back().step));
      out.events.push_back(event);
    } else if (w.at(0) == "end") {
      if (!parseEnd(w, out, why)) return fail(why);
      // The steps never go down, so testing the last input covers them all. An input at endStep
      // itself is accepted.
      if (!out.events.empty() && out.events.back().step > out.endStep)
        return fail("an input at step " + std::to_string(out.events.back().step) + " lies past the end");
      haveEnd = true;
    } else {
      if (!out.events.empty()) return fail("'" + w.at(0) + "' belongs before the inputs");
      // Without this test a repeated record would quietly replace the value of the first.
      if (!seen.insert(w.at(0)).second) return fail("a second '" + w.at(0) + "' record");
      if (!parseHeader(w, out, why)) return fail(why);
    }
  }
  // Reached when the text holds nothing but blank lines and comments, or nothing at all.
  if (!haveMagic) return error = "the file is empty", false;
  // A record left out would otherwise pass unnoticed with the default from Replay, such as eggs 0
  // or lang en, and the play would start from the wrong state.
  for (const char* key :
       {"game", "levels", "level", "seed", "entry", "view", "lang", "props", "eggs", "guide-seen", "host"}) {
    if (!seen.count(key)) return error = "the '" + std::string(key) + "' record is missing", false;
  }
  if (!haveEnd) return error = "the 'end' record is missing (the file is cut short)", false;
  return true;
}

bool readReplayFile(const std::string& path, Replay& out, std::string& error) {
  std::error_code ec;
  // The form with ec does not throw. A failed query gives a status that is not a regular file, so
  // the next test covers it too.
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::is_regular_file(status)) {
    // A folder or a device named by mistake is not "missing": say what stands there.
    const char* what = !std::filesystem::exists(status)        ? "no such file"
                       : std::filesystem::is_directory(status) ? "it is a folder"
                                                               : "it is not a file";
    error = "the replay " + path + " cannot be read: " + what;
    return false;
  }
  const auto size = std::filesystem::file_size(path, ec);
  // Tested before reading, so that a huge file is refused without being loaded. The limit is 32
  // times 1048576, or 33554432 bytes, and a file of just that size passes.
  if (ec || size > kMaxReplayBytes) {
    error = "the replay " + path + " is damaged: larger than any replay (" + std::to_string(size) + " bytes)";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    error = "the replay " + path + " cannot be read";
    return false;
  }
  // The number readers in Words take a zero byte for the end of a word: "12", a zero byte and "x"
  // would read as 12. Refusing such bytes here keeps them from the parser.
  if (text.find('\0') != std::string::npos) {
    error = "the replay " + path + " is damaged: it is not text";
    return false;
  }
  std::string why;
  if (!parseReplay(text, out, why)) {
    error = "the replay " + path + " is damaged: " + why;
    return false;
  }
  return true;
}

bool writeReplayFile(const std::string& path, const Replay& replay, std::string& error) {
  // Stands beside the target, because a rename can swap a file into place only within one file
  // system.
  const std::string temporary = path + ".part";
  {
    // The inner block closes the stream before the rename, which Windows may refuse for an open
    // file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << formatReplay(replay);
    // Pushes out the buffered text, so that an error such as a full disk shows in the test below,
    // before the old file is replaced.
    out.flush();
    if (!out) {
      error = "the replay " + path + " could not be written";
      std::error_code ec;
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    // The message is built before the clean-up, because remove overwrites ec.
    error = "the replay " + path + " could not be written: " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace replay
