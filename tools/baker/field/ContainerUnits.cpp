// The containers: body shapes, pictures drawn from the same pieces, and the drop table.

#include "tools/baker/field/ContainerUnits.h"

#include "tools/baker/common/Canvas.h"
#include "tools/baker/field/ContainerFit.h"
#include "tools/baker/field/ShapeFile.h"
#include "tools/baker/field/VesselPainter.h"

namespace baker {

namespace {

// Field points have y up; pictures have y down.
void flipToField(cairo_t* cr) {
  // The translation must come before the flip: together they map field y to 800 - y, so the floor
  // lands on the bottom rows.
  cairo_translate(cr, 0, kFieldHeight);
  cairo_scale(cr, 1, -1);
}

Canvas containerPicture(const Container& c, uint64_t seed) {
  Canvas canvas(static_cast<int>(kFieldWidth), static_cast<int>(kFieldHeight));
  cairo_t* cr = canvas.cr();
  flipToField(cr);
  // A faint glass pane behind the balls, so the container reads as one vessel on any sky.
  cairo_rectangle(cr, 0, 0, kFieldWidth, kFieldHeight);
  // The gradient runs in field coordinates, so its 0.30 opacity is at the floor and it fades to
  // nothing at the rim.
  cairo_pattern_t* pane = cairo_pattern_create_linear(0, 0, 0, kFieldHeight);
  cairo_pattern_add_color_stop_rgba(pane, 0, 0.05, 0.04, 0.20, 0.30);
  cairo_pattern_add_color_stop_rgba(pane, 1, 0.05, 0.04, 0.20, 0.0);
  cairo_set_source(cr, pane);
  cairo_fill(cr);
  cairo_pattern_destroy(pane);
  VesselPainter(c.walls, c.floor, seed).paint(cr);
  return canvas;
}

// Packs all pieces into one fixture spec, so they share one friction value.
FixtureSpec staticPieces(const std::vector<Polygon>& pieces, double friction) {
  FixtureSpec f;
  f.polygons = pieces;
  f.friction = friction;
  f.restitution = 0.1;
  f.density = 0;
  return f;
}

}  // namespace

const std::vector<MeasuredContainer>& measuredContainers() {
  // The lambda runs on the first call only, which keeps the simulations to one pass and makes the
  // JSON and the documentation table agree. If a measurement throws, nothing is stored and the
  // next call starts again.
  static const std::vector<MeasuredContainer> all = [] {
    std::vector<MeasuredContainer> out;
    for (const Container& c : containerCatalogue()) out.push_back({c, ContainerFit::measure(c)});
    return out;
  }();
  return all;
}

void bakeContainers(BakeContext& context) {
  ShapeFile shapes;
  std::string json = "[\n";
  // Seeds follow the catalogue position, 1000 for map_1 up to 1011 for map_12, so inserting a
  // container shifts the seeds of those after it.
  uint64_t seed = 1000;
  for (const MeasuredContainer& m : measuredContainers()) {
    const Container& c = m.container;
    shapes.addBody(c.name, {0, 0}, {staticPieces(c.walls, 0.4)});
    // The floor is a body of its own, which lets it have a different friction from the walls.
    shapes.addBody(c.name + "_foot", {0, 0}, {staticPieces(c.floor, 0.5)});
    Canvas picture = containerPicture(c, seed++);
    context.writePng("map/" + c.name + ".png", picture.surface(),
                     "BallsContainer::setLevel: container walls of levels whose map is " + c.name);
    const ContainerFit& f = m.fit;
    // Name and look go in unescaped, so they must not contain quotes or backslashes.
    json += "  {\"name\": \"" + c.name + "\", \"look\": \"" + c.look +
            "\", \"dropMin\": " + std::to_string(f.dropMin) + ", \"dropMax\": " + std::to_string(f.dropMax) +
            ", \"dropHeight\": " + std::to_string(f.dropHeight) +
            ", \"pileTopFor60\": " + std::to_string(f.settledTop) + "}";
    // Comparing addresses finds the last entry because m refers into the one static vector.
    // Looping over copies would leave a trailing comma and break the JSON.
    json += (&m == &measuredContainers().back()) ? "\n" : ",\n";
  }
  json += "]\n";
  context.writeText(
      "map/mapshapes.plist", shapes.text(),
      "GB2ShapeCache (LoadingScene): walls <map> and floor strips <map>_foot of every container");
  context.writeText("map/containers.json", json,
                    "level writers and level tools: drop range and safe drop height of each container");

  // The floor sprite is hidden in play; it is the strip of the plain tub.
  Canvas foot(static_cast<int>(kFieldWidth), static_cast<int>(kFloorTop));
  // This canvas is only 16 points high, so the flip uses the floor's height instead of
  // flipToField().
  cairo_translate(foot.cr(), 0, kFloorTop);
  cairo_scale(foot.cr(), 1, -1);
  // The temporary catalogue lives until the end of this statement, so its floor stays valid while
  // paint() runs.
  VesselPainter({}, containerCatalogue().front().floor, 999).paint(foot.cr());
  context.writePng("map/map_1_foot.png", foot.surface(),
                   "BallsContainer::setLevel: the (hidden) floor strip, tag 1011");
}

std::string containerDocNotes() {
  std::string out =
      "## Containers\n\n"
      "Each level names one container as its map. The baker drops 60 balls of 73 points into each\n"
      "one (Box2D, the field's gravity) and writes what a level may use to `map/containers.json`:\n"
      "the drop range (ball centre x) clear of the walls at the drop height, and the lowest safe\n"
      "drop height (580 when 60 balls fit under the default). Use values inside these.\n\n"
      "| Map | Look | dropRange min | dropRange max | dropHeight | pile top of 60 balls |\n"
      "|---|---|---|---|---|---|\n";
  // The cells must keep the order of the header row above. If nothing has been measured yet, this
  // loop triggers the simulations.
  for (const MeasuredContainer& m : measuredContainers()) {
    out += "| " + m.container.name + " | " + m.container.look + " | " + std::to_string(m.fit.dropMin) +
           " | " + std::to_string(m.fit.dropMax) + " | " + std::to_string(m.fit.dropHeight) + " | " +
           std::to_string(m.fit.settledTop) + " |\n";
  }
  return out;
}

}  // namespace baker
