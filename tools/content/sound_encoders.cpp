/*
 * Turns 16-bit PCM into MP3 through LAME or into Ogg Vorbis through libvorbis and libogg, with the
 * file name's extension choosing between them in EncodeSound. The MP3 path encodes the whole sound
 * in one call, flushes, then writes LAME's tag over the first frame. The Vorbis path feeds chunks
 * to a VorbisStream, whose methods must be called in order: headers, frames, an empty write that
 * ends the stream, then Finish. Both paths gather the file in a byte vector and return it whole.
 */
#include "tools/content/sound_encoders.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace content {

namespace {

constexpr int MP3_MONO_KBPS = 96;
constexpr int MP3_STEREO_KBPS = 128;
constexpr int MP3_QUALITY = 5;  // LAME's 0 (best) .. 9 (fastest)
constexpr float VORBIS_QUALITY = 0.3f;
// Vorbis streams carry a serial number, normally random; a constant keeps files reproducible.
constexpr int OGG_SERIAL = 0x56454c4d;
constexpr int VORBIS_CHUNK_FRAMES = 4096;

struct LameDeleter {
  void operator()(lame_global_flags* lame) const { lame_close(lame); }
};

std::unique_ptr<lame_global_flags, LameDeleter> StartLame(int channels) {
  std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
  if (!lame) {
    throw std::runtime_error("MP3 encoder: out of memory");
  }
  lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
  lame_set_out_samplerate(lame.get(), SAMPLE_RATE);
  const bool stereo = channels == 2;
  lame_set_num_channels(lame.get(), channels);
  lame_set_mode(lame.get(), stereo ? JOINT_STEREO : MONO);
  lame_set_VBR(lame.get(), vbr_off);
  lame_set_brate(lame.get(), stereo ? MP3_STEREO_KBPS : MP3_MONO_KBPS);
  lame_set_quality(lame.get(), MP3_QUALITY);
  // An ID3 tag written by LAME itself would come before the first frame, where EncodeMp3 later
  // copies the LAME tag.
  lame_set_write_id3tag_automatic(lame.get(), 0);
  // The settings above are put into effect here, so they must all be made before this call.
  if (lame_init_params(lame.get()) < 0) {
    throw std::runtime_error("MP3 encoder: bad parameters");
  }
  return lame;
}

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns libvorbis's and libogg's encoder state for one stream.
class VorbisStream {
 public:
  explicit VorbisStream(int channels) : channels_(channels) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, SAMPLE_RATE, VORBIS_QUALITY) != 0) {
      // The destructor does not run when a constructor throws, so info_ is cleared by hand.
      vorbis_info_clear(&info_);
      throw std::runtime_error("Vorbis encoder: bad parameters");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, OGG_SERIAL);
  }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;
  ~VorbisStream() {
    // Teardown runs against the order of setup, because block_ refers to dsp_ and dsp_ to info_.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  void WriteHeaders(std::vector<uint8_t>& out) {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio must start on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) {
      AppendPage(out, page);
    }
  }

  // `frames` interleaved frames; a count of 0 marks the end of the stream.
  void WriteFrames(const int16_t* samples, int frames, std::vector<uint8_t>& out) {
    if (frames > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp_, frames);
      for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels_; ++channel) {
          // Dividing by 32768 maps -32768 to -1.0 and 32767 to just under 1.0.
          buffer[channel][frame] = samples[frame * channels_ + channel] / 32768.0f;
        }
      }
    }
    // A count of 0 tells libvorbis that the input has ended, so the last blocks come out in the
    // drain below.
    vorbis_analysis_wrote(&dsp_, frames);
    DrainPackets(out);
  }

  // DrainPackets uses pageout, which holds packets back until a page is full, so this flush writes
  // whatever is left.
  void Finish(std::vector<uint8_t>& out) {
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) {
      AppendPage(out, page);
    }
  }

 private:
  void DrainPackets(std::vector<uint8_t>& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // The packet travels through the bitrate manager, hence the null here; flushpacket then
      // hands it out.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        while (ogg_stream_pageout(&stream_, &page) != 0) {
          AppendPage(out, page);
        }
      }
    }
  }

  int channels_;
  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

int EncodeMp3Frames(lame_global_flags* lame, const Pcm& pcm, std::vector<uint8_t>& out) {
  const int frames = static_cast<int>(pcm.Frames());
  const int room = static_cast<int>(out.size());
  if (pcm.channels == 2) {
    // LAME's interface takes the samples as non-const though it only reads them.
    auto* samples = const_cast<int16_t*>(pcm.samples.data());
    return lame_encode_buffer_interleaved(lame, samples, frames, out.data(), room);
  }
  // Mono has one buffer, so it is passed for both the left and the right argument.
  return lame_encode_buffer(lame, pcm.samples.data(), pcm.samples.data(), frames, out.data(), room);
}

}  // namespace

std::vector<uint8_t> EncodeMp3(const Pcm& pcm) {
  auto lame = StartLame(pcm.channels);
  // This is LAME's worst-case size: 44100 frames give 55125 + 7200 = 62325 bytes, and the flush
  // shares the same room.
  std::vector<uint8_t> out(pcm.Frames() * 5 / 4 + 7200);
  const int encoded = EncodeMp3Frames(lame.get(), pcm, out);
  if (encoded < 0) {
    throw std::runtime_error("MP3 encoder failed: " + std::to_string(encoded));
  }
  const int flushed =
      lame_encode_flush(lame.get(), out.data() + encoded, static_cast<int>(out.size()) - encoded);
  if (flushed < 0) {
    throw std::runtime_error("MP3 encoder failed: " + std::to_string(flushed));
  }
  out.resize(encoded + flushed);
  // LAME left room for its tag in the first frame; it can only be filled in now, at the end.
  std::vector<uint8_t> tag(out.size());
  const size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
  // When the buffer is too small LAME returns the size it needs and writes nothing, so a larger
  // value means there is no tag to copy.
  if (tagSize > out.size()) {
    throw std::runtime_error("MP3 encoder: no room for the LAME tag");
  }
  std::copy_n(tag.begin(), tagSize, out.begin());
  return out;
}

std::vector<uint8_t> EncodeOggVorbis(const Pcm& pcm) {
  std::vector<uint8_t> out;
  VorbisStream stream(pcm.channels);
  stream.WriteHeaders(out);
  const size_t frames = pcm.Frames();
  // 10000 frames go in as 4096, 4096 and 1808. An empty sound skips the loop and still gets its
  // headers and its end mark.
  for (size_t offset = 0; offset < frames; offset += VORBIS_CHUNK_FRAMES) {
    const size_t count = std::min<size_t>(VORBIS_CHUNK_FRAMES, frames - offset);
    stream.WriteFrames(pcm.samples.data() + offset * pcm.channels, static_cast<int>(count), out);
  }
  stream.WriteFrames(nullptr, 0, out);
  stream.Finish(out);
  return out;
}

std::vector<uint8_t> EncodeSound(std::string_view file, const Pcm& pcm) {
  // The match is case-sensitive, so ".MP3" is refused.
  if (file.ends_with(".mp3")) {
    return EncodeMp3(pcm);
  }
  if (file.ends_with(".ogg")) {
    return EncodeOggVorbis(pcm);
  }
  throw std::invalid_argument("not a sound file name: " + std::string(file));
}

}  // namespace content
