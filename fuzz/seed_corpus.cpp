// Writes the seed corpus of every fuzz target: the valid inputs of fuzz/readers, made by the
// program's own writers, one file a seed, under OUT/<target>/. A target added to fuzz/ adds
// its row here.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/readers/catalog_reader.h"
#include "fuzz/readers/box_text_reader.h"
#include "fuzz/readers/clipboard_reader.h"
#include "fuzz/readers/command_line_reader.h"
#include "fuzz/readers/encoding_reader.h"
#include "fuzz/readers/hand_off_reader.h"
#include "fuzz/readers/mtef_reader.h"
#include "fuzz/readers/picture_reader.h"
#include "fuzz/readers/rule_reader.h"
#include "fuzz/readers/settings_reader.h"
#include "fuzz/readers/stream_reader.h"
#include "fuzz/readers/table_reader.h"
#include "platform/windows/test_application.h"

namespace {

using calvora::fuzz::Bytes;

struct Corpus {
  const char* target;
  std::function<std::vector<Bytes>()> seeds;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  calvora::platform::EnsureTestApplication(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  namespace fz = calvora::fuzz;
  const std::vector<Corpus> corpora = {
      {"pictures_fuzz", fz::PictureSeeds},     {"paste_fuzz", fz::PasteSeeds},
      {"settings_fuzz", fz::SettingsSeeds},    {"hand_off_fuzz", fz::HandOffSeeds},
      {"command_line_fuzz", fz::CommandLineSeeds}, {"tables_fuzz", fz::TableSeeds},
      {"streams_fuzz", fz::StreamSeeds},       {"rules_fuzz", fz::RuleSeeds},
      {"box_text_fuzz", fz::BoxTextSeeds},     {"mtef_fuzz", fz::MtefSeeds},
      {"expr_encoding_fuzz", fz::EncodingSeeds},
      {"text_catalog_fuzz", [] { return fz::CatalogSeeds(); }},
  };
  for (const Corpus& c : corpora) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / c.target;
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const Bytes& seed : c.seeds()) {
      std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
      out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
    std::printf("%s: %d seeds\n", c.target, n);
  }
  return 0;
}
