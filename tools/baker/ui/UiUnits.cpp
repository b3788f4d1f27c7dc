// The interface pictures: buttons and their pressed faces, panels and bar pieces, the star-sign
// pictures, the map, the title screen and the share pictures.

#include <cairo.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "tools/baker/BakeContext.h"
#include "tools/baker/BakeUnits.h"
#include "tools/baker/common/Canvas.h"
#include "tools/baker/common/Paint.h"
#include "tools/baker/common/Rgb565Dither.h"
#include "tools/baker/field/BodyOutlines.h"
#include "tools/baker/ui/FigurePaint.h"
#include "tools/baker/ui/JpegWriter.h"
#include "tools/baker/ui/MapLayout.h"
#include "tools/baker/ui/TitleArt.h"
#include "tools/baker/ui/UiPaint.h"
#include "tools/baker/ui/ZodiacArt.h"
#include "tools/baker/ui/ZodiacMap.h"
#include "tools/baker/ui/ZodiacSigns.h"

namespace baker {

namespace {

using uipaint::Face;
using Draw = std::function<void(cairo_t*)>;
using FaceDraw = std::function<void(cairo_t*, Face)>;

// Ends with a slash because callers append bare file names directly, so kPics + "logo.png" becomes
// "ui/pics/logo.png".
const std::string kPics = "ui/pics/";

// Full-screen pictures have no transparency and the game loads them as RGB565: they are written
// as RGB, already reduced to RGB565 colours with a dither, so their smooth skies do not band.
void png(BakeContext& context, const std::string& path, int w, int h, const std::string& usedBy,
         const Draw& draw, bool opaque = false) {
  // An RGB24 surface ignores alpha, so an opaque drawing has to cover the whole picture itself.
  // The other branch uses the plain w x h canvas that the transparent interface pieces are drawn
  // on.
  Canvas canvas = opaque ? Canvas(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)) : Canvas(w, h);
  // The drawing runs here, before png returns. That is why callers can pass lambdas that capture
  // their locals and loop variables by reference.
  draw(canvas.cr());
  // The dither works on finished pixels, so it has to come after draw and before writePng. Drawing
  // anything afterwards would bring back colours that RGB565 cannot hold.
  if (opaque) ditherToRgb565(canvas.surface());
  context.writePng(path, canvas.surface(), usedBy);
}

// A button's normal picture and its pressed "_big" face.
void button(BakeContext& context, const std::string& name, int w, int h, const std::string& usedBy,
            const FaceDraw& draw) {
  // Both faces are written at the same w x h, and only the Face value handed to draw differs. Any
  // change of size happens inside the picture, so the two files can be swapped on screen without
  // moving the button's centre.
  png(context, kPics + name + ".png", w, h, usedBy + " (normal)",
      [&](cairo_t* cr) { draw(cr, Face::Normal); });
  png(context, kPics + name + "_big.png", w, h, usedBy + " (pressed)",
      [&](cairo_t* cr) { draw(cr, Face::Big); });
}

// A round button with a white icon; the icon shrinks with the face.
FaceDraw roundIcon(int size, Rgb colour, std::function<void(cairo_t*, double cx, double cy, double s)> icon,
                   bool slashWhenOff = false) {
  // The closure is returned and called later, so it copies size, colour, icon and the flag.
  // Capturing by reference would leave it pointing at parameters that are gone once roundIcon
  // returns.
  return [=](cairo_t* cr, Face face) {
    // Everything is placed from the centre, so a face scale moves the rim and the icon together.
    // With size 100 and a scale of 1, the disc has radius 50 and the icon gets a square of side
    // 52.
    const double c = size / 2.0, k = uipaint::faceScale(face);
    uipaint::roundButton(cr, c, c, c * k, colour, face);
    icon(cr, c, c, size * 0.52 * k);
    // The icon function only leaves a path behind. fillIcon paints it and clears it, so the slash
    // below starts from an empty path.
    uipaint::fillIcon(cr);
    // The slash is drawn last so that it lies over the icon, and its 0.6 square is larger than the
    // icon's 0.52 so that it reaches past it. It needs both the flag and a disabled face; buttons
    // that leave the flag at its default are not crossed out.
    if (slashWhenOff && (face == Face::Disabled || face == Face::DisabledSmall))
      uipaint::offSlash(cr, c, c, size * 0.6 * k);
  };
}

// A pill button, optionally with an icon on it.
FaceDraw pill(int w, int h, Rgb colour,
              std::function<void(cairo_t*, double cx, double cy, double s)> icon = nullptr) {
  return [=](cairo_t* cr, Face face) {
    const double k = uipaint::faceScale(face);
    // The pill shrinks about the picture's centre: half of the width or height it loses becomes
    // the margin on each side. At a scale of 0.9, a 230 wide pill would be 207 wide and start at x
    // 11.5.
    const double pw = w * k, ph = h * k;
    uipaint::pillButton(cr, (w - pw) / 2, (h - ph) / 2, pw, ph, colour, face);
    // The default nullptr makes an empty std::function, and calling one throws, so this test is
    // what allows plain pills whose text is a separate label. The icon is sized from the pill's
    // height, so a wide pill does not stretch it.
    if (icon) {
      icon(cr, w / 2.0, h / 2.0, ph * 0.6);
      uipaint::fillIcon(cr);
    }
  };
}

// The title's on/off switches: on (normal, pressed "_big") and off ("_disable", pressed "_disable_small").
void switchButton(BakeContext& context, const std::string& name, const FaceDraw& draw,
                  const std::string& usedBy) {
  // The pictures are fixed at 100 x 100, so the FaceDraw passed in has to be built for size 100 as
  // well. A different size would put the button off centre or cut it at the edge.
  const int size = 100;
  // Each suffix is tied to the face it shows, and the empty one gives the plain name.
  // "startscene_music" therefore yields startscene_music.png, then the same name with _big,
  // _disable and _disable_small.
  const std::pair<const char*, Face> faces[] = {{"", Face::Normal},
                                                {"_big", Face::Big},
                                                {"_disable", Face::Disabled},
                                                {"_disable_small", Face::DisabledSmall}};
  for (const auto& f : faces) {
    png(context, kPics + name + f.first + ".png", size, size, usedBy,
        [&](cairo_t* cr) { draw(cr, f.second); });
  }
}

// Leaves the outline of a bold question mark as the current path, in the form that roundIcon and
// pill expect from an icon function. Nothing is painted here; the caller fills it.
void questionPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, s * 1.1);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "?", &e);
  // Centres the glyph's inked box rather than its baseline origin. The bearings lead from the
  // origin to the box's top left corner, and y_bearing is negative for ink above the baseline.
  // With cy 50, y_bearing -40 and height 40, the baseline lands at 50 + 40 - 20 = 70, so the ink
  // spans 30 to 70.
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  cairo_text_path(cr, "?");
  // Restoring brings back the font settings but not the path, because Cairo keeps the path outside
  // the saved state. The text outline therefore survives for the caller to fill.
  cairo_restore(cr);
}

// Works like questionPath but for a given string, with s used unscaled as the font size. Since it
// takes the extra letter argument, callers wrap it in a lambda to fit the icon signature.
void letterPath(cairo_t* cr, const char* letter, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, s);
  cairo_text_extents_t e;
  cairo_text_extents(cr, letter, &e);
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  cairo_text_path(cr, letter);
  cairo_restore(cr);
}

// Writes the button pictures, pairing each file name with a drawing made by roundIcon or pill. The
// size is given twice, once for the picture and once for the drawing, and the two must agree or
// the button will not fill its picture. The colours at the top are shared so that related buttons
// match.
void bakeButtons(BakeContext& context) {
  const Rgb red = paint::hex(0xE84A4A), violet = paint::hex(0x8A55E0), blue = paint::hex(0x3A8CF0),
            green = paint::hex(0x34B85A), orange = paint::hex(0xF59A2A), pink = paint::hex(0xF0508A);
  button(context, "close", 72, 72, "close button of dialogs and the guide",
         roundIcon(72, red, uipaint::crossPath));
  button(context, "gamescene_setting", 80, 80,
         "GameScene settings button (anchor 1,0 at the bottom-right corner)",
         roundIcon(80, violet, uipaint::gearPath));
  // arrowPath needs a direction besides the position and size, so it is wrapped in a lambda that
  // fixes that argument. The next-page button does the same with true.
  button(context, "guide_prev", 96, 96, "GuideLayer previous page",
         roundIcon(96, blue, [](cairo_t* cr, double x, double y, double s) {
           uipaint::arrowPath(cr, x, y, s, false);
         }));
  button(context, "guide_next", 96, 96, "GuideLayer next page",
         roundIcon(96, blue,
                   [](cairo_t* cr, double x, double y, double s) { uipaint::arrowPath(cr, x, y, s, true); }));
  // The last help page's "done": a tick, in the page buttons' size.
  button(context, "guide_done", 96, 96, "GuideMoreMoves done button, the help's last page (layout)",
         roundIcon(96, green, [](cairo_t* cr, double x, double y, double s) {
           // Two arms meeting low left of the middle (y up), as one polygon.
           const double a = s * 0.42;
           // Offsets from the centre in units of a, listed around the outline: down the upper edge
           // to the elbow, out to the tip, then back along the lower edge. At face scale 1 the
           // icon square is 96 * 0.52 = 49.9, so a is about 21 and the point (1.0, 0.55) lies 21
           // right of the centre and 11.5 above it.
           const double pts[][2] = {{-1.0, 0.1}, {-0.3, -0.2},  {0.85, 0.75},
                                    {1.0, 0.55}, {-0.3, -0.55}, {-0.85, -0.15}};
           // Without a current point, the first cairo_line_to acts as a move, so the loop needs no
           // special case for its first corner. It also keeps the tick from being joined to an
           // earlier path.
           cairo_new_sub_path(cr);
           for (const auto& p : pts) cairo_line_to(cr, x + a * p[0], y - a * p[1]);
           cairo_close_path(cr);
         }));

  // The final true asks roundIcon for the slash on both disabled faces. Of the buttons here, only
  // the two switches pass it, as they are the ones drawn in an off state.
  switchButton(context, "startscene_music", roundIcon(100, violet, uipaint::notePath, true),
               "music switch of the start scene and the settings panel");
  switchButton(
      context, "startscene_sounds",
      roundIcon(
          100, violet,
          [](cairo_t* cr, double x, double y, double s) { uipaint::speakerPath(cr, x, y, s, true); }, true),
      "sound-effects switch of the start scene and the settings panel");

  button(context, "startscene_play", 260, 120, "start scene play button (layout)",
         pill(260, 120, green, uipaint::playPath));
  button(context, "startscene_help", 100, 100, "start scene help button (layout)",
         roundIcon(100, blue, questionPath));
  button(context, "startscene_rate", 100, 100, "start scene rate button (layout)",
         roundIcon(100, orange, [](cairo_t* cr, double x, double y, double s) {
           paint::starPath(cr, x, y, s * 0.5, s * 0.22, 5);
         }));
  button(context, "startscene_share", 100, 100, "start scene share button mFacebook (layout)",
         roundIcon(100, paint::hex(0x3B5BC8), uipaint::bubblePath));
  button(context, "map_store", 100, 100, "map scene store corner button (layout)",
         roundIcon(100, orange, uipaint::bagPath));
  button(context, "map_setting", 100, 100, "map scene settings corner button (layout)",
         roundIcon(100, violet, uipaint::gearPath));
  button(context, "setting_help", 100, 100, "settings panel help button (layout)",
         roundIcon(100, blue, questionPath));
  button(context, "setting_back", 100, 100, "settings panel back-to-title button (layout)",
         roundIcon(100, red, uipaint::homePath));
  button(context, "btn_retry", 110, 110, "retry button of the pass and game over dialogs (layout)",
         roundIcon(110, orange, uipaint::retryPath));
  button(context, "btn_next", 110, 110, "next button of the pass dialog (layout)",
         roundIcon(110, green,
                   [](cairo_t* cr, double x, double y, double s) { uipaint::arrowPath(cr, x, y, s, true); }));
  button(context, "btn_play", 110, 110, "play button of the level detail dialog (layout)",
         roundIcon(110, green, uipaint::playPath));

  // These share one size and take no icon, which leaves the middle free for the label. Adding an
  // entry here writes both the normal and the _big picture for it.
  const struct {
    const char* name;
    Rgb colour;
  } pills[] = {{"btn_green", green}, {"btn_orange", orange}, {"btn_blue", blue}, {"btn_red", red}};
  for (const auto& p : pills)
    button(context, p.name, 230, 88,
           "wide dialog button, its text is a label (layout: buy, play on, end game...)",
           pill(230, 88, p.colour));

  button(context, "share_to_wx_icon", 200, 80, "share button mShare for the WeChat user",
         pill(200, 80, paint::hex(0x2DBE4E), uipaint::bubblePath));
  button(context, "share_to_fb_icon", 200, 80, "share button mShare, layout default (Facebook)",
         pill(200, 80, paint::hex(0x3B5BC8),
              [](cairo_t* cr, double x, double y, double s) { letterPath(cr, "f", x, y, s * 1.1); }));

  // This picture has no pressed pair, so it bypasses button: the drawing is built and called at
  // once, with the Big face chosen directly.
  png(context, kPics + "btn_video.png", 100, 100,
      "AdsVideoDialog / AdsVideoButton video icon (scaled to 90 or 80 wide)",
      [&](cairo_t* cr) { roundIcon(100, pink, uipaint::cameraPath)(cr, Face::Big); });
  png(context, kPics + "rewards_egg.png", 64, 80, "AdsVideoDialog and AdsVideoButton egg reward picture",
      [](cairo_t* cr) { uipaint::dragonEgg(cr, 2, 2, 60, 76); });
  png(context, kPics + "egg_icon.png", 40, 50, "egg total beside labels (store, buy dialog; layout)",
      [](cairo_t* cr) { uipaint::dragonEgg(cr, 1, 1, 38, 48); });
  png(context, kPics + "count_badge.png", 44, 44, "prop count badge under mFrieDragonCount etc. (layout)",
      [](cairo_t* cr) { uipaint::roundButton(cr, 22, 22, 21, paint::hex(0xE83A4A), Face::Big); });

  // The order matters: position i is drawn as prop i + 1, so prop_fire_dragon is prop 1 and
  // prop_chains is prop 4. Reordering the names would put the wrong picture in each file.
  const char* props[] = {"prop_fire_dragon", "prop_magic_finger", "prop_magic_brush", "prop_chains"};
  for (int i = 0; i < 4; ++i) {
    png(context, kPics + props[i] + ".png", 110, 110,
        "prop picture: store, BuyDialog, UsePropDialog, AdsVideoDialog, prop bar",
        [i](cairo_t* cr) { figure::propIcon(cr, i + 1, 55, 55, 52, false); });
    // The pressed face has radius 55 instead of 52, which takes it right to the edges of the 110
    // wide picture; anything larger would be cut off.
    png(context, kPics + props[i] + "_big.png", 110, 110,
        "prop button pressed face (prop bar, store; layout)",
        [i](cairo_t* cr) { figure::propIcon(cr, i + 1, 55, 55, 55, true); });
  }
}

// A dialog panel filling a w x h picture (an 8-point margin), its stars inside the gold rim.
void starryPanel(cairo_t* cr, double w, double h, double radius, Rgb fill, uint64_t seed) {
  // The star area is inset 4 more than the panel, so its corner radius is 4 smaller and the two
  // curves stay concentric. For the 580 wide panel with radius 44, the panel runs from x 8 to 572,
  // and the stars are clipped to 12 to 568 with radius 40.
  constexpr double kMargin = 8, kRim = 12;
  paint::goldPanel(cr, kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, radius, fill);
  // Cairo can only narrow a clip, not widen it, so the save and restore pair is what lifts it
  // again. The sky is laid out over the full w x h and the clip trims it to the panel's inside.
  cairo_save(cr);
  paint::roundedRect(cr, kRim, kRim, w - 2 * kRim, h - 2 * kRim, radius - (kRim - kMargin));
  cairo_clip(cr);
  paint::nightSky(cr, w, h, seed, 300, false);
  cairo_restore(cr);
}

void bakePanels(BakeContext& context) {
  const Rgb panel = paint::hex(0x3A2A8C);
  png(context, kPics + "short_dialog_bg.png", 520, 300, "AdsVideoDialog panel",
      [&](cairo_t* cr) { paint::goldPanel(cr, 6, 6, 508, 288, 36, panel); });
  png(context, kPics + "dialog_bg_large.png", 580, 800,
      "tall dialog panel: pass level, level detail (layout)",
      [&](cairo_t* cr) { starryPanel(cr, 580, 800, 44, panel, 77); });
  png(context, kPics + "dialog_bg_medium.png", 560, 600,
      "dialog panel: game over, out of chains, store, buy (layout)",
      [&](cairo_t* cr) { starryPanel(cr, 560, 600, 40, panel, 78); });
  png(context, kPics + "dialog_bg_notice.png", 560, 500,
      "lower dialog panel: rate, coming soon (layout); clear of the title's round buttons",
      [&](cairo_t* cr) { starryPanel(cr, 560, 500, 40, panel, 79); });
  png(context, kPics + "dialog_inner_box.png", 480, 240,
      "target box mBg / mDetailsBg inside dialogs (layout)",
      [](cairo_t* cr) { uipaint::innerBox(cr, 2, 2, 476, 236); });
  png(context, kPics + "detail_target_box.png", 480, 420,
      "level detail target box mBg: score, ice and goods targets stacked (layout)",
      [](cairo_t* cr) { uipaint::innerBox(cr, 2, 2, 476, 416); });
  // A light card, so the share texts' dark red (154, 27, 25) reads on the night-blue panels.
  png(context, kPics + "share_card.png", 470, 170,
      "share area of the pass level and level detail dialogs (layout)", [](cairo_t* cr) {
        paint::roundedRect(cr, 3, 3, 464, 164, 22);
        paint::source(cr, paint::hex(0xF7EBD0));
        cairo_fill_preserve(cr);
        paint::goldStroke(cr, 4);
      });
  png(context, kPics + "title_ribbon.png", 460, 100, "dialog title ribbon behind mTitle (layout)",
      [](cairo_t* cr) { uipaint::ribbon(cr, 10, 14, 440, 80, paint::hex(0xD8344A)); });
  png(context, kPics + "star_big.png", 90, 90, "dialog star mLowBall/mMidBall/mHighBall, earned (layout)",
      [](cairo_t* cr) { uipaint::goldStar(cr, 45, 46, 43); });
  png(context, kPics + "star_big_empty.png", 90, 90, "dialog star slot behind the stars (layout)",
      [](cairo_t* cr) { uipaint::starSlot(cr, 45, 46, 43); });
  png(context, kPics + "level_star.png", 28, 28, "LevelItemView stars mLowBall/mMidBall/mHighBall (layout)",
      [](cairo_t* cr) { uipaint::goldStar(cr, 14, 14.5, 13.5); });
  png(context, kPics + "level_star_empty.png", 28, 28, "LevelItemView star slots (layout)",
      [](cairo_t* cr) { uipaint::starSlot(cr, 14, 14.5, 13.5); });

  // Score bar: the fill is 120 wide, so put the one-star marker 130 into the 300-wide frame
  // (fill starts 10 in); with markers at 130, 200, 270 the thresholds are 1, 1.58, 2.17.
  png(context, kPics + "score_bar_bg.png", 640, 120, "ChainsAndScoreBar background strip (layout)",
      [&](cairo_t* cr) { paint::goldPanel(cr, -30, -40, 700, 156, 30, paint::hex(0x2A1E70)); });
  // The fill may run from x 10 to x 292, which is 282 wide. With a 120 wide fill picture, the
  // largest horizontal scale that still stays within the frame is therefore 282 / 120 = 2.35.
  png(context, kPics + "progress_bg.png", 300, 30,
      "mProBarBg frame, 300 x 30; the fill starts 10 in and may grow to 8 short of the end", [](cairo_t* cr) {
        paint::roundedRect(cr, 1, 1, 298, 28, 14);
        cairo_set_source_rgba(cr, 0.06, 0.03, 0.2, 0.9);
        // The path is kept so that the gold line follows exactly the shape just filled. A plain
        // fill would clear it and leave nothing to stroke.
        cairo_fill_preserve(cr);
        paint::goldStroke(cr, 3);
      });
  png(context, kPics + "progress_fill.png", 120, 20,
      "mProBarPro fill, 120 wide: at scale 1 it ends at the one-star marker placed at x 130 of the frame",
      [](cairo_t* cr) {
        // The shape spans the full 120 width with no side margin, which the marker arithmetic
        // relies on: placed 10 in, its coloured end falls at 10 + 120 = 130. An empty border here
        // would make the bar stop short of the star.
        paint::roundedRect(cr, 0, 1, 120, 18, 9);
        // The gradient runs only from top to bottom, so stretching the picture sideways does not
        // alter the shading. Setting it as the source makes Cairo hold its own reference, and the
        // destroy below gives up the one created here.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 20);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.7, 1.0, 0.7);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.2, 0.85, 0.35);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.55, 0.2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
      });
  png(context, kPics + "progress_star.png", 36, 36,
      "mProBarLow/Middle/High star markers (suggested x 130, 200, 270 in the frame)",
      [](cairo_t* cr) { uipaint::goldStar(cr, 18, 18.5, 17); });
  // The panel is deliberately bigger than the picture: it spans x -30 to 670 and y 8 to 178 on a
  // 640 x 140 canvas. Its sides, bottom and rounded corners fall outside, so only the straight top
  // rim shows and the strip looks continuous across the screen.
  png(context, kPics + "prop_bar_bg.png", 640, 140, "PropAndTargetBar background strip (layout)",
      [&](cairo_t* cr) { paint::goldPanel(cr, -30, 8, 700, 170, 30, paint::hex(0x2A1E70)); });
  png(context, kPics + "target_bg.png", 230, 110,
      "mTargetBg target panel of the prop bar (goods at 0.75 scale)",
      [](cairo_t* cr) { paint::goldPanel(cr, 3, 3, 224, 104, 22, paint::hex(0xF4E6C8)); });
  png(context, kPics + "use_prop_bg.png", 640, 130, "mUsePropBg strip of UsePropDialog (layout)",
      [](cairo_t* cr) { paint::goldPanel(cr, 4, 4, 632, 122, 24, paint::hex(0xFBEFD6)); });
  png(context, kPics + "wechat_panel_bg.png", 640, 150,
      "WeChatDialog strip at the bottom of the screen (layout)",
      [](cairo_t* cr) { paint::goldPanel(cr, -30, 4, 700, 176, 30, paint::hex(0x1F6E3A)); });
  png(context, kPics + "guide_caption_bg.png", 580, 180, "GuideLayer caption bubble (layout of the guide)",
      [](cairo_t* cr) { paint::goldPanel(cr, 5, 5, 570, 170, 40, paint::hex(0x2E2480)); });
  png(context, kPics + "user_photo_default.png", 64, 64, "mUserPhoto default picture (layout)",
      [](cairo_t* cr) {
        paint::roundedRect(cr, 3, 3, 58, 58, 10);
        cairo_set_source_rgb(cr, 0.55, 0.6, 0.85);
        cairo_fill_preserve(cr);
        paint::goldStroke(cr, 3);
        // Drops any path left over from stroking the card, so that the fill below colours only the
        // head and shoulders.
        cairo_new_path(cr);
        cairo_arc(cr, 32, 26, 11, 0, 6.2832);
        // Starts a second outline, so no line joins the head to the shoulders; the fill closes the
        // open curve along y 58. The curve peaks at y 43 and the head ends at y 26 + 11 = 37,
        // which leaves a 6 pixel gap as the neck.
        cairo_move_to(cr, 12, 58);
        cairo_curve_to(cr, 14, 38, 50, 38, 52, 58);
        cairo_set_source_rgb(cr, 0.95, 0.95, 1.0);
        cairo_fill(cr);
      });
  png(context, kPics + "setting_bg.png", 130, 470, "SettingLayer panel behind its four buttons (layout)",
      [&](cairo_t* cr) { paint::goldPanel(cr, 5, 5, 120, 460, 40, panel); });
}

void bakeFigures(BakeContext& context) {
  png(context, "image/iceball_tip.png", 64, 64,
      "frozen-ball icon of the out-of-chains and level detail dialogs",
      [](cairo_t* cr) { figure::frozenBall(cr, 32, 32, 30); });
  png(context, "image/meteor.png", 200, 64,
      "MeteorBall effect sprite (anchor 0,0.5 is the head; tail to the right)",
      [](cairo_t* cr) { figure::meteor(cr, 30, 32, 166, 20); });
  png(context, "image/ball_4.png", outlines::kBallFrame, outlines::kBallFrame,
      "fire dragon's fireball (field prop and its guide), the ball_4 look", [](cairo_t* cr) {
        // The ball is centred in the shared frame and uses the shared drawing radius, so a change
        // to those constants in BodyOutlines.h resizes this picture too.
        const double c = outlines::kBallFrame / 2.0;
        paint::symbolBall(cr, c, c, outlines::kBallDrawRadius, 3);
      });
  png(context, "image/guide_finger.png", 96, 128,
      "GuideLayer pointing finger (the fingertip is at the top centre)",
      [](cairo_t* cr) { figure::pointingHand(cr, 46, 4, 122); });
  png(context, "image/guide_dragon.png", 260, 260, "GuideLayer dragon (lower-left corner at 0,200)",
      [](cairo_t* cr) { figure::dragon(cr, 124, 140, 190); });
  png(context, kPics + "logo.png", 520, 240, "title and loading scene logo",
      [](cairo_t* cr) { title::logo(cr, 520, 240); });
  png(context, kPics + "map_ship.png", 100, 100, "map ship mShip, tag 999 (layout)",
      [](cairo_t* cr) { figure::ship(cr, 50, 52, 96); });
}

// Goes through the signs once and writes five pictures for each: the level medallion, three goods
// and the game background. The paths come from starPicture and name in the sign data, so these
// must differ between signs or two signs would ask for the same file.
void bakeStarSigns(BakeContext& context) {
  const auto& signs = zodiacSigns();
  for (size_t i = 0; i < signs.size(); ++i) {
    const ZodiacSign& sign = signs[i];
    png(context, kPics + sign.starPicture, 88, 88,
        "LevelItemView icon of levels " + std::to_string(sign.firstLevel) + "-" +
            std::to_string(sign.lastLevel) + " (label in the centre)",
        [&](cairo_t* cr) { zodiac::starMedallion(cr, 44, 44, 42, &sign); });
    // The art functions take the sign's position as an int beside the sign itself, so both must
    // come from the same loop step.
    const int s = static_cast<int>(i);
    const std::string prefix = std::string("image/") + sign.name;
    png(context, prefix + "_goods_mascot.png", 52, 52, "goods in a crystal ball; target bar (0.75), dialogs",
        [&](cairo_t* cr) { zodiac::mascot(cr, sign, s, 26, 27, 22); });
    png(context, prefix + "_goods_gem.png", 52, 52, "goods in a crystal ball; target bar (0.75), dialogs",
        [&](cairo_t* cr) { zodiac::gem(cr, sign, s, 26, 26, 22); });
    png(context, prefix + "_goods_plant.png", 52, 52, "goods in a crystal ball; target bar (0.75), dialogs",
        [&](cairo_t* cr) { zodiac::plant(cr, sign, s, 26, 24, 24); });
    // Shown at scale 2 behind the field, so 320 x 480 fills the 640 x 960 screen.
    png(
        context, prefix + "_bg.png", 320, 480,
        "GameScene background (scale 2, opacity 125, loaded as RGB565)",
        [&](cairo_t* cr) { zodiac::gameBackground(cr, sign, s, 320, 480); }, true);
  }
  // Passing nullptr instead of a sign selects the grey medallion. It has the same centre and
  // radius as the coloured ones, so a level can change icon without shifting.
  png(context, kPics + "start_huise.png", 88, 88, "LevelItemView icon of a locked level",
      [](cairo_t* cr) { zodiac::starMedallion(cr, 44, 44, 42, nullptr); });
}

// Writes the title background through png, but the share pictures directly, because they are JPEG
// files and skip both the PNG writer and the RGB565 dither.
void bakeTitle(BakeContext& context) {
  png(
      context, kPics + "startscene_bg.png", 640, 960, "start scene background (loaded as RGB565)",
      [](cairo_t* cr) { title::startBackground(cr, 640, 960); }, true);
  const struct {
    const char* path;
    int size;
    int quality;
  } shares[] = {{"image/share_img.jpg", 480, 88}, {"image/share_thumbimg.jpg", 120, 82}};
  for (const auto& share : shares) {
    Canvas canvas(cairo_image_surface_create(CAIRO_FORMAT_RGB24, share.size, share.size));
    title::sharePicture(canvas.cr(), share.size, share.size);
    const std::vector<uint8_t> jpeg = JpegWriter::encode(canvas.surface(), share.quality);
    // An empty result is how an encoding failure shows up. It is reported and that file is left
    // out, while the loop carries on, so one failure does not stop the other size from being
    // written.
    if (jpeg.empty()) {
      std::cerr << "starveil-baker: JPEG encoding failed for " << share.path << "\n";
      continue;
    }
    context.writeFile(share.path, jpeg, "SocialManager WeChat share picture (JPEG)");
  }
}

// Draws the pictures first to last, both included and counted from 1. The map is built once, on
// the first call, and then shared by later calls; drawPicture is const, so the order in which the
// ranges run makes no difference.
void bakeMapRange(BakeContext& context, int first, int last) {
  static const ZodiacMap map;
  for (int n = first; n <= last; ++n) {
    // The longest name, such as "ui/pics/map_24.png", takes 18 characters and a terminator, well
    // within 32. The two-digit padding keeps the names the same length and in order.
    char name[32];
    // The container pictures own "map/map_N.png"; the map pictures are asked for by bare name,
    // which the first search path, "ui/pics", resolves.
    std::snprintf(name, sizeof name, "ui/pics/map_%02d.png", n);
    png(
        context, name, ZodiacMap::kWidth, ZodiacMap::kPictureHeight,
        "level map picture, stacked bottom (01) to top (24) at y = (n-1) x 960; MapLoaddingScene (RGB565)",
        [&](cairo_t* cr) { map.drawPicture(cr, n); }, true);
  }
  // Only the range that starts at picture 1 writes the level points, so they are written once
  // although the map is split over two units.
  if (first == 1)
    context.writeText("map/level_points.txt", map.levelPointsText(),
                      "level medallion centres on the map (for the map layout's 364 level buttons)");
}

// Together with bakeMapUpper this covers pictures 1 to 24 once each. If the number of pictures
// changes, both ranges have to be changed by hand.
void bakeMapLower(BakeContext& context) {
  bakeMapRange(context, 1, 12);
}
void bakeMapUpper(BakeContext& context) {
  bakeMapRange(context, 13, 24);
}

// This map is a separate object from the one in bakeMapRange. The constructor takes no arguments
// and uses no random numbers, so both hold the same level points and the buttons land on the
// painted stepping stones.
void bakeMapLayout(BakeContext& context) {
  static const ZodiacMap map;
  context.writeText("ui/ccb/mapscene.ccbi", mapSceneLayout(map),
                    "MapSceneLayer::createScene: the map layout, from the trail of the map pictures");
}

}  // namespace

// The only function here visible outside the file. A new bake function does nothing until it is
// added to this list. The units pass nothing to one another, so none depends on its place in it.
std::vector<BakeUnit> uiBakeUnits() {
  return {&bakeButtons, &bakePanels,   &bakeFigures,  &bakeStarSigns,
          &bakeTitle,   &bakeMapLower, &bakeMapUpper, &bakeMapLayout};
}

}  // namespace baker
