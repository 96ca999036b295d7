// The block reader's backward scan over an executable-sized and a large file,
// with the block at the very end and behind a 16 KB certificate table.
#include <benchmark/benchmark.h>

#include <random>

#include "config/distribution_block.h"

namespace {

enum Placement { kAtEnd = 0, kBehindCertificate = 1, kNone = 2 };

std::vector<std::uint8_t> MakeFile(std::size_t size, int placement) {
  std::mt19937 random(42);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) {
    b = static_cast<std::uint8_t>(random());
    if (b == zantu::kBlockMarkerByte) b = 0;  // no accidental markers
  }
  const auto block =
      zantu::EncodeDistributionBlock({u"DOWNLOAD_LINK=http://download.example/p.msi", u"WID=1365", u"COUNTRY_ISO2=DE"});
  if (placement == kNone) return bytes;
  const std::size_t trailer = placement == kBehindCertificate ? 16 * 1024 : 0;
  std::copy(block.begin(), block.end(), bytes.end() - static_cast<std::ptrdiff_t>(trailer + block.size()));
  return bytes;
}

void BM_ScanDistributionBlock(benchmark::State& state) {
  const auto placement = static_cast<int>(state.range(1));
  const auto bytes = MakeFile(static_cast<std::size_t>(state.range(0)), placement);
  const auto expected = placement == kNone ? zantu::BlockStatus::kNoMarker : zantu::BlockStatus::kFound;
  for (auto _ : state) {
    auto scan = zantu::ScanDistributionBlock(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(scan);
    if (scan.status != expected) state.SkipWithError("unexpected scan result");
  }
  // Bytes the backward search passes over until it finds the marker (all of
  // them for an unstamped file).
  const std::int64_t passed = placement == kNone                ? state.range(0)
                              : placement == kBehindCertificate ? 16 * 1024 + 20
                                                                : 20;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * passed);
}

}  // namespace

BENCHMARK(BM_ScanDistributionBlock)
    ->ArgsProduct({{1536 * 1024, 64 * 1024 * 1024}, {kAtEnd, kBehindCertificate, kNone}})
    ->ArgNames({"file", "placement"});
BENCHMARK_MAIN();
