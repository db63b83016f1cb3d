// The picture sheets the game loads: whether draws composite them, when they are decoded, and
// their names in the trace.
#pragma once

#include <string>

namespace kit {

// Draws are composited into the canvas by default. Off, they are still checked and traced but
// leave the canvas alone, and pictures are never decoded: for runs that only look at the calls
// and the state, or at the canvas of a few frames.
void SetCompositing(bool on);
bool Compositing();
// Decodes in the background from now on, and returns when every sheet loaded so far is decoded.
void DecodeAllPictures();
// Decodes the first sheet loaded and not yet decoded, here and now, and tells how many are left
// undecoded: for a build with no threads to decode on, between its frames.
int DecodeNextPicture();
// How many times a draw found its sheet not yet decoded and waited for it.
int PictureDecodeWaits();
// The sheet file name and frame number behind a handle, as the trace prints it ("none" for 0).
std::string PictureName(int handle);
void ForgetPictures();

}  // namespace kit
