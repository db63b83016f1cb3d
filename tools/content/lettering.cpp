/*
 * Lays text out with Pango and either reports its size or paints it with Cairo. Each measurement
 * or drawing builds its own Layout on one shared font map, made at first use and kept for the
 * program's life. MeasureText and DrawText build that Layout the same way, which lets
 * DrawTextInBox try sizes by measuring and draw only the one it settles on.
 */
#include "tools/content/lettering.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <stdexcept>
#include <string>

#include "tools/content/vector_art.h"

namespace content {

namespace {

constexpr const char* FAMILY = "Comfortaa";
constexpr const char* FONT_FILES[] = {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"};
constexpr double SHRINK_STEP = 0.5;
constexpr double SMALLEST_SIZE = 6;

// A font map that sees only the game's two font files, so a machine's other fonts and its own
// fontconfig settings cannot change a letter. Adding files one by one, not a folder, keeps
// fontconfig from looking for a cache to write.
PangoFontMap* GameFontMap() {
  // If a font cannot be read, the exception leaves the static unset and the next call tries again.
  static PangoFontMap* const fontMap = [] {
    FcConfig* config = FcConfigCreate();
    for (const char* file : FONT_FILES) {
      const std::string path = std::string(VELMORA_FONT_DIR) + "/" + file;
      if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
        throw std::runtime_error("cannot read the font " + path);
      }
    }
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    // The font map holds its own reference to the configuration, so this one can be dropped.
    FcConfigDestroy(config);
    return map;
  }();
  return fontMap;
}

struct Layout {
  PangoContext* context;
  PangoLayout* layout;

  Layout(std::string_view text, double width, const TextStyle& style) {
    context = pango_font_map_create_context(GameFontMap());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, letter shapes and advances are not snapped to whole pixels, so they scale
    // evenly as the size changes.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context, 72);

    layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FAMILY);
    pango_font_description_set_weight(
        font, style.weight == Weight::Title ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Pango counts in 1/1024 of a unit, so size 16 is passed as 16384. An absolute size is in
    // pixels and does not depend on the resolution.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    // Lines break between words where possible, and inside a word that is too long for a line.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, style.align == Align::Left    ? PANGO_ALIGN_LEFT
                                       : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_CENTER);
    // The length is passed because a view need not end in a zero byte.
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  }
  ~Layout() {
    g_object_unref(layout);
    g_object_unref(context);
  }
  // A copy would release the same two Pango objects twice.
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  TextSize Size() const {
    PangoRectangle logical;
    // The logical box counts full line heights rather than inked pixels, so a line's height does
    // not depend on which letters it has.
    pango_layout_get_extents(layout, nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
  }
};

}  // namespace

TextSize MeasureText(std::string_view text, double width, const TextStyle& style) {
  return Layout(text, width, style).Size();
}

TextSize DrawText(cairo_t* cr, std::string_view text, double x, double y, double width,
                  const TextStyle& style) {
  const Layout textLayout(text, width, style);
  cairo_save(cr);
  cairo_move_to(cr, x, y);
  if (style.outlineWidth > 0) {
    pango_cairo_layout_path(cr, textLayout.layout);
    SetColour(cr, style.outline);
    // A stroke is centred on the letters' edge and its inner half is covered by the fill drawn
    // afterwards. Doubling leaves the full outlineWidth visible: 2 gives a stroke of 4 with 2
    // showing.
    cairo_set_line_width(cr, 2 * style.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Stroking clears the path and the current point, so the position is set again for the fill.
    cairo_move_to(cr, x, y);
  }
  SetColour(cr, style.colour);
  pango_cairo_show_layout(cr, textLayout.layout);
  cairo_restore(cr);
  return textLayout.Size();
}

void DrawTextInBox(cairo_t* cr, std::string_view text, double x, double y, double width,
                   double height, TextStyle style) {
  TextSize size = MeasureText(text, width, style);
  // Each pass wraps the text afresh, so a smaller size may also need fewer lines. At 6 the loop
  // stops even if the text still does not fit, and a style that starts at 6 or less is not shrunk.
  while ((size.height > height || size.width > width) && style.size > SMALLEST_SIZE) {
    style.size -= SHRINK_STEP;
    size = MeasureText(text, width, style);
  }
  // Text 30 high in a box 40 high starts 5 below its top; text still too tall spills equally above
  // and below.
  DrawText(cr, text, x, y + (height - size.height) / 2, width, style);
}

}  // namespace content
