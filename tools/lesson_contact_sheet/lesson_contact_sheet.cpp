// lesson_contact_sheet OUT.png: runs every lesson step dialog of the step table on the
// offscreen platform, takes each as it shows (texts, pictures, buttons), and lays them out
// on one sheet, four across, in dialog id order, for reviewing the steps at a glance.
//
//   QT_QPA_PLATFORM=offscreen build/opt/lesson_contact_sheet /tmp/steps.png
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/framework/dialog_bitmap_loader.h"
#include "lessons/example_step.h"
#include "lessons/example_step_table.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/windows/test_application.h"
#include "ports/ports/graphics_init.h"
#include "ports/writers/png_writer.h"
#include "support/png_decode.h"

namespace {

struct Shot {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Each step shown once: the answerer takes its picture and continues.
std::vector<Shot> TakeShots(const std::string& scratch) {
  std::vector<Shot> shots;
  for (const calvora::ExampleStepDef& step : calvora::ExampleSteps()) {
    calvora::platform::SetDialogAnswerer([&](calvora::platform::DialogHandle d, int) {
      calvora::platform::GrabDialogToPng(d, scratch);
      calvora::platform::SimulateButton(d, 1);
    });
    calvora::oDlgWidget* view = nullptr;
    calvora::ShowExampleStep(step, &view);
    std::vector<std::uint8_t> png;
    Shot shot;
    if (ReadFile(scratch, png) && calvora::test::DecodePng(png, &shot.width, &shot.height, &shot.rgba))
      shots.push_back(std::move(shot));
    else
      std::fprintf(stderr, "step %d: no picture\n", step.dialogId);
    std::remove(scratch.c_str());
  }
  calvora::platform::SetDialogAnswerer(nullptr);
  return shots;
}

bool WriteSheet(const std::vector<Shot>& shots, const std::string& path) {
  constexpr int kAcross = 4, kGap = 8;
  int cellW = 0, cellH = 0;
  for (const Shot& s : shots) {
    cellW = std::max(cellW, s.width);
    cellH = std::max(cellH, s.height);
  }
  const int rows = (static_cast<int>(shots.size()) + kAcross - 1) / kAcross;
  const int w = kAcross * (cellW + kGap) + kGap, h = rows * (cellH + kGap) + kGap;
  std::vector<std::uint8_t> sheet(static_cast<std::size_t>(w) * h * 4, 96);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const Shot& s = shots[i];
    const int left = kGap + static_cast<int>(i % kAcross) * (cellW + kGap);
    const int top = kGap + static_cast<int>(i / kAcross) * (cellH + kGap);
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        for (int k = 0; k < 4; ++k)
          sheet[(static_cast<std::size_t>(top + y) * w + left + x) * 4 + k] =
              s.rgba[(static_cast<std::size_t>(y) * s.width + x) * 4 + k];
  }
  for (std::size_t i = 3; i < sheet.size(); i += 4) sheet[i] = 255;
  std::vector<std::uint8_t> png = calvora::WritePngWithExpr(sheet.data(), w, h, w * 4, "", true);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lesson_contact_sheet OUT.png\n");
    return 2;
  }
  calvora::platform::EnsureTestApplication(argc, argv);
  calvora::InitGraphics();
  calvora::InstallDialogBitmapLoader();
  std::vector<Shot> shots = TakeShots(std::string(argv[1]) + ".step.png");
  bool ok = !shots.empty() && WriteSheet(shots, argv[1]);
  std::printf("%zu steps on %s\n", shots.size(), argv[1]);
  calvora::ShutdownGraphics();
  return ok ? 0 : 1;
}
