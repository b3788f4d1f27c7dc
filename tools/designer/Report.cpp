#include "tools/designer/Report.h"

#include <cairo.h>

#include <algorithm>
#include <sstream>

#include "tools/designer/Tuner.h"

namespace designer {

namespace {

int median(std::vector<int> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string shortMode(const std::string& mode) {
  return mode == "classic times" ? "times" : mode == "drop down" ? "goods" : "moves";
}

std::string mechanicsOf(const LevelDraft& l) {
  std::string out;
  for (Mechanic m : l.mechanics) out += (out.empty() ? "" : ", ") + std::string(mechanicName(m));
  if (l.goods()) {
    out += std::string(out.empty() ? "" : ", ") + "goods " + std::to_string(l.mascot) + "/" +
           std::to_string(l.gem) + "/" + std::to_string(l.plant) + " rate " + std::to_string(l.goodsRate);
  }
  return out.empty() ? "-" : out;
}

const std::vector<Play>& playsOf(const PlaysByLevel& plays, int level) {
  static const std::vector<Play> none;
  auto it = plays.find(level);
  return it == plays.end() ? none : it->second;
}

double rateOf(const std::vector<Play>& plays) {
  return plays.empty() ? 0 : static_cast<double>(Tuner::wins(plays)) / static_cast<double>(plays.size());
}

// A share as a percentage, with this many decimals.
std::string percent(double share, int decimals = 0) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(decimals);
  out << 100 * share;
  return out.str();
}

}  // namespace

int medianMoves(const std::vector<Play>& plays) {
  std::vector<int> v;
  for (const Play& p : plays) v.push_back(p.moves);
  return median(v);
}

std::string levelsReport(const ReportData& data, const std::string& plotName) {
  std::ostringstream out;
  const Verification& fresh = data.fresh;
  const std::size_t freshSeeds = fresh.seeds.size();
  int greedyWins = 0, greedyPlays = 0, outside = 0;
  for (const LevelDraft& l : data.levels) {
    const auto& g = playsOf(data.greedy, l.num);
    greedyWins += Tuner::wins(g);
    greedyPlays += static_cast<int>(g.size());
    const auto& p = playsOf(fresh.plays, l.num);
    const Interval i = wilson90(Tuner::wins(p), static_cast<int>(p.size()));
    outside += l.plannedRate / 100.0 < i.low - 1e-9 || l.plannedRate / 100.0 > i.high + 1e-9;
  }
  out << "# The levels\n\n"
         "Written by the level designer (`tools/designer`, see README) from `tools/designer/plan.txt`;\n"
         "do not edit by hand. Each level is tuned with the planner bot on the tuning seeds 1-"
      << data.tuningSeeds << " (1-" << data.wideTuningSeeds << " for a level planned below "
      << Tuner::kWideBelow
      << " %):\nits target (score levels) or move limit (goods levels) sits where the planner beats it on "
         "its planned\nshare of the seeds it never saw. The written file was then played on "
      << freshSeeds
      << " fresh seeds,\ndrawn when it was written, by the planner and, for comparison, by the greedy bot "
         "(`starveil-headless\n--bot planner --level N --seed S --until-won` replays one). Target: the "
         "one-star score (score\nlevels); limit: moves or seconds. Verified: the planner's wins on the "
         "fresh seeds, with the 90 %\nWilson interval of its rate. `./bench.sh --levels` plays the file "
         "again on ten seeds of its own.\n\n";
  const int won = fresh.wins(), plays = fresh.playCount();
  const double promise = fresh.promised();
  out << "Over " << data.levels.size() << " levels on " << freshSeeds << " fresh seeds: the planner won "
      << won << " of " << plays << " plays (" << percent(won / std::max(1.0, 1.0 * plays), 1)
      << " %); the plan promises " << percent(promise / std::max(1.0, 1.0 * plays), 1) << " % ("
      << percent(promise > 0 ? (won - promise) / promise : 0, 1) << " % off, goal within "
      << static_cast<int>(Verification::kTotalTolerance * 100) << " %). Levels won on fewer than "
      << percent(Verification::kFewestShare) << " % of their plays: " << fresh.below().size()
      << ". Levels whose planned rate lies outside the 90 % interval of the verified one: " << outside
      << " (about a tenth are by chance). The greedy bot won " << greedyWins << " of " << greedyPlays
      << ".\n\n";

  // The rates by what the plan asks for: how each kind of level holds as a whole.
  std::map<int, std::pair<int, int>> byPlan;  // planned rate -> wins, plays
  std::map<int, int> levelsByPlan;
  for (const LevelDraft& l : data.levels) {
    const auto& p = playsOf(fresh.plays, l.num);
    byPlan[l.plannedRate].first += Tuner::wins(p);
    byPlan[l.plannedRate].second += static_cast<int>(p.size());
    ++levelsByPlan[l.plannedRate];
  }
  out << "| Planned | Levels | Verified | 90 % interval |\n|---|---|---|---|\n";
  for (auto it = byPlan.rbegin(); it != byPlan.rend(); ++it) {
    const Interval i = wilson90(it->second.first, it->second.second);
    out << "| " << it->first << " % | " << levelsByPlan[it->first] << " | "
        << percent(it->second.first / std::max(1.0, 1.0 * it->second.second), 1) << " % | " << percent(i.low)
        << "-" << percent(i.high) << " % |\n";
  }
  out << "\nSeeds of the verification: " << seedList(fresh.seeds) << ".\n\n";
  out << "![planned and verified win rate and moves over the levels](" << plotName << ")\n\n";
  out << "| Level | Sign | Mode | Container | Colours | Mechanics | Target | Limit | Planned | Tuning wins | "
         "Verified | 90 % interval | Greedy wins | Moves used |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const LevelDraft& l : data.levels) {
    const auto& t = playsOf(data.tuning, l.num);
    const auto& p = playsOf(fresh.plays, l.num);
    const auto& g = playsOf(data.greedy, l.num);
    const Interval i = wilson90(Tuner::wins(p), static_cast<int>(p.size()));
    out << "| " << l.num << " | " << l.sign << " | " << shortMode(l.mode) << (l.fresh ? " (new)" : "")
        << " | " << l.map << " | " << l.colours.size() << " | " << mechanicsOf(l) << " | " << l.scoreTarget
        << " | "
        << (l.mode == "classic times" ? std::to_string(l.limitTimes) + " s" : std::to_string(l.limitChains))
        << " | " << l.plannedRate << " % | " << Tuner::wins(t) << "/" << t.size() << " | " << Tuner::wins(p)
        << "/" << p.size() << " (" << percent(rateOf(p)) << " %) | " << percent(i.low) << "-"
        << percent(i.high) << " % | " << Tuner::wins(g) << "/" << g.size() << " | " << medianMoves(p)
        << " |\n";
  }
  return out.str();
}

bool writeCurvePlot(const std::string& path, const ReportData& data) {
  const std::vector<LevelDraft>& levels = data.levels;
  const PlaysByLevel& planner = data.fresh.plays;
  const int width = 1800, height = 700;
  const double left = 70, right = 40, top = 50, bottom = 90;
  const double plotW = width - left - right, plotH = height - top - bottom;
  const std::size_t n = levels.size();
  if (n == 0) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  int maxMoves = 10;
  for (const LevelDraft& l : levels) maxMoves = std::max(maxMoves, medianMoves(playsOf(planner, l.num)));
  maxMoves = (maxMoves / 10 + 1) * 10;
  auto xOf = [&](std::size_t i) {
    return left + plotW * (static_cast<double>(i) + 0.5) / static_cast<double>(n);
  };
  auto yRate = [&](double share) { return top + plotH * (1.0 - share); };
  auto yMoves = [&](double m) { return top + plotH * (1.0 - m / maxMoves); };

  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // Sign boundaries, shaded in turn, with the sign's name.
  cairo_set_font_size(cr, 14);
  std::size_t start = 0;
  int band = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    if (i < n && levels[i].sign == levels[start].sign) continue;
    const double x0 = left + plotW * start / n, x1 = left + plotW * i / n;
    if (band++ % 2 == 0) {
      cairo_set_source_rgb(cr, 0.94, 0.95, 0.99);
      cairo_rectangle(cr, x0, top, x1 - x0, plotH);
      cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.65);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x0, top);
    cairo_line_to(cr, x0, top + plotH);
    cairo_stroke(cr);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, levels[start].sign.c_str(), &ext);
    cairo_move_to(cr, (x0 + x1) / 2 - ext.width / 2, top - 10);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.35);
    cairo_show_text(cr, levels[start].sign.c_str());
    start = i;
  }
  // Axes and grid: the win rate on the left, moves on the right scale.
  cairo_set_font_size(cr, 13);
  for (int r = 0; r <= 100; r += 20) {
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_move_to(cr, left, yRate(r / 100.0));
    cairo_line_to(cr, left + plotW, yRate(r / 100.0));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    const std::string label = std::to_string(r) + " %";
    cairo_text_extents_t ext;
    cairo_text_extents(cr, label.c_str(), &ext);
    cairo_move_to(cr, left - 8 - ext.width, yRate(r / 100.0) + 4);
    cairo_show_text(cr, label.c_str());
  }
  cairo_set_source_rgb(cr, 0.20, 0.50, 0.28);
  for (int m = 0; m <= maxMoves; m += maxMoves / 2) {
    cairo_move_to(cr, left + plotW + 4, yMoves(m) + 4);
    cairo_show_text(cr, std::to_string(m).c_str());
  }
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  for (int lv = 50; lv <= static_cast<int>(n); lv += 50) {
    cairo_move_to(cr, xOf(static_cast<std::size_t>(lv - 1)) - 10, top + plotH + 18);
    cairo_show_text(cr, std::to_string(lv).c_str());
  }
  // One value per level for each series. A rate over a few seeds is noisy level by level, so the
  // curves are means over nine levels; the verified rate of each level shows as a dot.
  std::vector<double> planned, verified, greedy, moves;
  for (const LevelDraft& l : levels) {
    planned.push_back(l.plannedRate / 100.0);
    verified.push_back(rateOf(playsOf(planner, l.num)));
    greedy.push_back(rateOf(playsOf(data.greedy, l.num)));
    moves.push_back(medianMoves(playsOf(planner, l.num)));
  }
  auto meanOfNine = [n](const std::vector<double>& v) {
    std::vector<double> mean(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t from = i < 4 ? 0 : i - 4, to = std::min(n, i + 5);
      for (std::size_t j = from; j < to; ++j) mean[i] += v[j];
      mean[i] /= static_cast<double>(to - from);
    }
    return mean;
  };
  const std::vector<double> plannedMean = meanOfNine(planned), verifiedMean = meanOfNine(verified),
                            greedyMean = meanOfNine(greedy);
  struct Series {
    const std::vector<double>* values;
    bool isMoves;
    double r, g, b, alpha, line;
    bool dots;
    std::string label;
  };
  const std::string seeds = std::to_string(data.fresh.seeds.size());
  const Series series[] = {
      {&moves, true, 0.20, 0.60, 0.30, 0.35, 1.0, false,
       "planner median moves (right scale 0-" + std::to_string(maxMoves) + ")"},
      {&greedyMean, false, 0.90, 0.45, 0.10, 0.9, 1.6, false, "greedy bot's win rate"},
      {&verified, false, 0.30, 0.50, 0.95, 0.55, 0, true, "planner's win rate of each level (dots)"},
      {&verifiedMean, false, 0.05, 0.25, 0.75, 1.0, 2.6, false,
       "planner's win rate on " + seeds + " fresh seeds"},
      {&plannedMean, false, 0.10, 0.10, 0.10, 1.0, 1.8, false, "planned win rate"},
  };
  // Moves underneath, the greedy bot, the dots of each level, then the verified and the planned
  // curve on top. Every curve but the moves and the dots is the mean over nine levels.
  int legend = 0;
  for (const Series& s : series) {
    cairo_set_source_rgba(cr, s.r, s.g, s.b, s.alpha);
    cairo_set_line_width(cr, s.line);
    for (std::size_t i = 0; i < n; ++i) {
      const double v = (*s.values)[i];
      const double y = s.isMoves ? yMoves(v) : yRate(v);
      if (s.dots) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, xOf(i), y, 1.8, 0, 2 * 3.14159265358979);
      } else if (i == 0) {
        cairo_move_to(cr, xOf(i), y);
      } else {
        cairo_line_to(cr, xOf(i), y);
      }
    }
    if (s.dots) {
      cairo_fill(cr);
    } else {
      cairo_stroke(cr);
    }
    // Legend, in two rows under the axis.
    const double lx = left + 10 + (legend % 3) * 520, ly = height - 40 + (legend / 3) * 22;
    ++legend;
    cairo_set_source_rgba(cr, s.r, s.g, s.b, s.alpha);
    cairo_rectangle(cr, lx, ly - 10, 24, 10);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, lx + 32, ly);
    cairo_show_text(cr, s.label.c_str());
  }
  cairo_move_to(cr, left + plotW - 330, height - 18);
  cairo_show_text(cr, "curves: means over nine levels;  level number");
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace designer
