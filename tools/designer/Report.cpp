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

}  // namespace

int medianScore(const std::vector<Play>& plays) {
  std::vector<int> v;
  for (const Play& p : plays) v.push_back(p.score);
  return median(v);
}

int medianMoves(const std::vector<Play>& plays) {
  std::vector<int> v;
  for (const Play& p : plays) v.push_back(p.moves);
  return median(v);
}

std::string levelsReport(const std::vector<LevelDraft>& levels, const PlaysByLevel& planner,
                         const PlaysByLevel& greedy, const std::string& plotName) {
  std::ostringstream out;
  int plannerWins = 0, greedyWins = 0, plays = 0, below = 0;
  for (const LevelDraft& l : levels) {
    plannerWins += Tuner::wins(playsOf(planner, l.num));
    greedyWins += Tuner::wins(playsOf(greedy, l.num));
    plays += Tuner::kSeeds;
    below += Tuner::wins(playsOf(planner, l.num)) < Tuner::kMinWins;
  }
  out << "# The levels\n\n"
         "Written by the level designer (`tools/designer`, see README) from `tools/designer/plan.txt`;\n"
         "do not edit by hand. Each level was tuned and then played by the planner bot on seeds 1-5, and\n"
         "by the greedy bot on the same seeds for comparison (`starveil-headless --bot planner --level N\n"
         "--seed S` replays one). Target: the one-star score (score levels); limit: moves or seconds.\n\n";
  out << "Over " << levels.size() << " levels: the planner won " << plannerWins << " of " << plays
      << " plays, the greedy bot " << greedyWins
      << "; levels the planner wins on fewer than 3 of 5 seeds: " << below << ".\n\n";
  out << "![win rate and moves over the levels](" << plotName << ")\n\n";
  out << "| Level | Sign | Mode | Container | Colours | Mechanics | Target | Limit | Planned | Planner wins "
         "| "
         "Planner median | Greedy wins | Greedy median | Moves used |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const LevelDraft& l : levels) {
    const auto& p = playsOf(planner, l.num);
    const auto& g = playsOf(greedy, l.num);
    out << "| " << l.num << " | " << l.sign << " | " << shortMode(l.mode) << (l.fresh ? " (new)" : "")
        << " | " << l.map << " | " << l.colours.size() << " | " << mechanicsOf(l) << " | " << l.scoreTarget
        << " | "
        << (l.mode == "classic times" ? std::to_string(l.limitTimes) + " s" : std::to_string(l.limitChains))
        << " | " << l.plannedWins << " | " << Tuner::wins(p) << " | " << medianScore(p) << " | "
        << Tuner::wins(g) << " | " << medianScore(g) << " | " << medianMoves(p) << " |\n";
  }
  return out.str();
}

bool writeCurvePlot(const std::string& path, const std::vector<LevelDraft>& levels,
                    const PlaysByLevel& planner, const PlaysByLevel& greedy) {
  const int width = 1800, height = 700;
  const double left = 70, right = 40, top = 50, bottom = 70;
  const double plotW = width - left - right, plotH = height - top - bottom;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const std::size_t n = levels.size();
  if (n == 0) return false;
  int maxMoves = 10;
  for (const LevelDraft& l : levels) maxMoves = std::max(maxMoves, medianMoves(playsOf(planner, l.num)));
  maxMoves = (maxMoves / 10 + 1) * 10;
  auto xOf = [&](std::size_t i) {
    return left + plotW * (static_cast<double>(i) + 0.5) / static_cast<double>(n);
  };
  auto yWins = [&](double w) { return top + plotH * (1.0 - w / 5.0); };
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
  // Axes and grid: wins 0..5 on the left, moves on the right scale.
  cairo_set_font_size(cr, 13);
  for (int w = 0; w <= 5; ++w) {
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_move_to(cr, left, yWins(w));
    cairo_line_to(cr, left + plotW, yWins(w));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, left - 22, yWins(w) + 4);
    cairo_show_text(cr, std::to_string(w).c_str());
  }
  cairo_move_to(cr, 8, top + plotH / 2);
  cairo_show_text(cr, "wins");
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
  // The three series: planner wins, greedy wins (each level a point, joined), planner moves.
  struct Series {
    double r, g, b;
    const char* label;
  };
  const Series series[] = {{0.10, 0.40, 0.85, "planner wins of 5"},
                           {0.90, 0.45, 0.10, "greedy wins of 5 (dots)"},
                           {0.20, 0.60, 0.30, "planner median moves (right scale 0-"}};
  // Moves first (faint, underneath), the greedy bot as dots, the planner's curve on top.
  for (int s : {2, 1, 0}) {
    cairo_set_source_rgba(cr, series[s].r, series[s].g, series[s].b, s == 2 ? 0.55 : 0.9);
    cairo_set_line_width(cr, s == 2 ? 1.0 : 1.6);
    for (std::size_t i = 0; i < n; ++i) {
      const auto& plays = playsOf(s == 1 ? greedy : planner, levels[i].num);
      const double y = s == 2 ? yMoves(medianMoves(plays)) : yWins(Tuner::wins(plays));
      if (s == 1) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, xOf(i), y + 5, 2.2, 0, 2 * 3.14159265358979);
      } else if (i == 0) {
        cairo_move_to(cr, xOf(i), y);
      } else {
        cairo_line_to(cr, xOf(i), y);
      }
    }
    if (s == 1) {
      cairo_fill(cr);
    } else {
      cairo_stroke(cr);
    }
    // Legend.
    const double lx = left + 10 + s * 420, ly = height - 22;
    cairo_rectangle(cr, lx, ly - 10, 24, 10);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, lx + 32, ly);
    std::string label = series[s].label;
    if (s == 2) label += std::to_string(maxMoves) + ")";
    cairo_show_text(cr, label.c_str());
  }
  cairo_move_to(cr, left + plotW - 240, height - 22);
  cairo_show_text(cr, "level number");
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace designer
