#include "platform/sdl/mp3_source.h"

#include <mpg123.h>
#include <sys/types.h>

#include <cstdint>

namespace {

using voice_mixer::CHANNELS;
constexpr size_t FRAME_BYTES = CHANNELS * sizeof(int16_t);

mpg123_ssize_t ReadCursor(void* handle, void* target, size_t size) {
  return static_cast<mpg123_ssize_t>(static_cast<kit::ResourceCursor*>(handle)->Take(target, size));
}

off_t SeekCursor(void* handle, off_t offset, int whence) {
  auto* cursor = static_cast<kit::ResourceCursor*>(handle);
  const off_t size = static_cast<off_t>(cursor->file->Size());
  const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(cursor->position) : size;
  const off_t target = base + offset;
  if (target < 0 || target > size) return -1;
  cursor->position = size_t(target);
  return target;
}

struct DecoderDeleter {
  void operator()(mpg123_handle* decoder) const { mpg123_delete(decoder); }
};
using Decoder = std::unique_ptr<mpg123_handle, DecoderDeleter>;

// Each voice's decoder reads the file through a play position of its own.
class Mp3 final : public voice_mixer::Source {
 public:
  explicit Mp3(const kit::Resource& file) : file_(file), cursor_{&file_} {}

  // 16-bit stereo at the output's rate: mono is doubled, other rates refused. Gapless: the
  // encoder's delay and padding, named in the file's LAME tag, are left out, so a looping track
  // runs from its last sample straight into its first. The flags replace mpg123's defaults
  // rather than adding to them, so gapless is named too.
  bool Open(int rate) {
    decoder_.reset(mpg123_new(nullptr, nullptr));
    if (!decoder_) return false;
    mpg123_handle* decoder = decoder_.get();
    mpg123_param(decoder, MPG123_FLAGS, MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_QUIET, 0);
    mpg123_format_none(decoder);
    if (mpg123_format(decoder, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_replace_reader_handle(decoder, ReadCursor, SeekCursor, nullptr) != MPG123_OK ||
        mpg123_open_handle(decoder, &cursor_) != MPG123_OK) {
      return false;
    }
    long foundRate = 0;
    int channels = 0, encoding = 0;
    return mpg123_getformat(decoder, &foundRate, &channels, &encoding) == MPG123_OK &&
           foundRate == rate && channels == CHANNELS && encoding == MPG123_ENC_SIGNED_16;
  }

  // Decodes the first samples once, so a damaged file is refused at load rather than falling
  // silent in the middle of the game.
  bool DecodesFromTheTop() {
    int16_t samples[1024 * CHANNELS];
    return Read(samples, 1024) > 0 && Rewind();
  }

  int Read(int16_t* out, int frames) override {
    size_t filled = 0;
    const size_t wanted = size_t(frames) * FRAME_BYTES;
    int result = MPG123_OK;
    while (filled < wanted && (result == MPG123_OK || result == MPG123_NEW_FORMAT)) {
      size_t done = 0;
      result = mpg123_read(decoder_.get(), reinterpret_cast<unsigned char*>(out) + filled,
                           wanted - filled, &done);
      filled += done;
    }
    return int(filled / FRAME_BYTES);
  }

  bool Rewind() override { return mpg123_seek(decoder_.get(), 0, SEEK_SET) == 0; }

 private:
  kit::Resource file_;  // never moves: a source is only ever held by pointer
  kit::ResourceCursor cursor_;
  Decoder decoder_;
};

}  // namespace

namespace mp3_source {

std::unique_ptr<voice_mixer::Source> Open(const kit::Resource& file, int rate) {
  auto mp3 = std::make_unique<Mp3>(file);
  if (!mp3->Open(rate) || !mp3->DecodesFromTheTop()) return nullptr;
  return mp3;
}

}  // namespace mp3_source
