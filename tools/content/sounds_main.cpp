// velmora-sounds OUT_DIR [SOUND...]: writes the catalogue's music and effects (or only the named
// ones) under OUT_DIR, e.g. OUT_DIR/cccddd/vm_boss_bgm.mp3.
#include "tools/content/sound_files.h"
#include "tools/content/tool_main.h"

int main(int argc, char** argv) {
  return content::WriteFiles("velmora-sounds", argc, argv, content::SoundFiles(),
                             content::GenerateSound);
}
