#include "bench/decode_floor.h"

#include <spng.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <thread>

#include "platform/archive.h"
#include "platform/large_pages.h"
#include "platform/plain_png.h"

std::vector<std::vector<uint8_t>> ReadArchivedPngs(const std::string& archivePath,
                                                   const std::string& key) {
  std::vector<std::vector<uint8_t>> pngs;
  archive::Reader reader;
  if (!reader.Open(archivePath, key)) return pngs;
  for (const std::string& name : reader.Names()) {
    if (name.size() > 4 && name.ends_with(".png")) {
      if (auto bytes = reader.Read(name)) pngs.push_back(std::move(*bytes));
    }
  }
  return pngs;
}

namespace {

// A PNG of the content tool's kind, small enough, is inflated whole by the game's decoder, into
// room reused from file to file as the game's decoders reuse theirs; false for any other, left
// to DecodeRows.
bool DecodeWhole(const std::vector<uint8_t>& png, kit::LargePageBuffer<uint8_t>& copy,
                 kit::LargePageBuffer<uint8_t>& image, kit::Inflater& inflater) {
  const std::optional<kit::PlainPngSize> size = kit::PlainPngSizeOf(png);
  if (!size || size->InflatedBytes() > kit::LARGEST_WHOLE_PNG_BYTES) return false;
  const std::span file(copy.Reserve(png.size()), png.size());
  std::copy(png.begin(), png.end(), file.begin());
  kit::InflatePlainPng(file, *size, image.Reserve(size->InflatedBytes()), inflater);
  return true;
}

// Row by row into one row's room, so the floor is the decoder's own work and nothing of storing
// the pixels, which the game does its own way.
void DecodeRows(const std::vector<uint8_t>& png, std::vector<uint8_t>& row) {
  std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(0), &spng_ctx_free);
  spng_ihdr header{};
  if (!ctx || spng_set_png_buffer(ctx.get(), png.data(), png.size()) ||
      spng_get_ihdr(ctx.get(), &header) ||
      spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8,
                        SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)) {
    return;
  }
  row.resize(size_t(header.width) * 4);
  while (spng_decode_row(ctx.get(), row.data(), row.size()) == 0) {
  }
}

}  // namespace

double DecodeFloorMs(const std::vector<std::vector<uint8_t>>& pngs, int threads) {
  std::atomic<size_t> next{0};
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  workers.reserve(size_t(threads));
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&] {
      std::vector<uint8_t> row;
      kit::LargePageBuffer<uint8_t> copy, image;
      kit::Inflater inflater;
      for (size_t file = next++; file < pngs.size(); file = next++) {
        if (!DecodeWhole(pngs[file], copy, image, inflater)) DecodeRows(pngs[file], row);
      }
    });
  }
  for (std::thread& worker : workers)
    worker.join();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double StatusMegabytes(const std::string& process, const std::string& field) {
  std::ifstream status("/proc/" + process + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024;
  }
  return NAN;
}
