// velmora-pictures OUT_DIR [SHEET...]: writes the catalogue's picture sheets (or only the named
// ones) under OUT_DIR, e.g. OUT_DIR/aaabbb/erize1.png.
// velmora-pictures --contact-sheets OUT_DIR [SHEET...]: writes a contact sheet per picture sheet
// instead, e.g. OUT_DIR/aaabbb/erize1.png showing its 16 frames numbered.
// velmora-pictures --icons OUT_DIR [FILE...]: writes the game's icon at every size, laid out as
// an icon theme, e.g. OUT_DIR/48x48/apps/velmora.png.
#include <string_view>

#include "tools/content/icon.h"
#include "tools/content/picture_files.h"
#include "tools/content/tool_main.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--contact-sheets") {
    return content::WriteFiles("velmora-pictures --contact-sheets", argc - 1, argv + 1,
                               content::PictureFiles(), content::ContactSheetPng);
  }
  if (argc > 1 && std::string_view(argv[1]) == "--icons") {
    return content::WriteFiles("velmora-pictures --icons", argc - 1, argv + 1, content::IconFiles(),
                               content::IconPng);
  }
  return content::WriteFiles("velmora-pictures", argc, argv, content::PictureFiles(),
                             content::GeneratePicture);
}
