#include "lessons/example_step_table.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "resource_tables.h"

namespace calvora {

namespace {

// The records as read from the resource "lessons/step_pictures.txt": each step's pictures
// and fixed-font ids live in their own vectors, which the records' spans point into.
struct StepStore {
  std::vector<std::vector<StepPicture>> pictures;
  std::vector<std::vector<int>> fixed;
  std::vector<ExampleStepDef> steps;
};

std::vector<int> IdList(const std::string& list) {
  std::vector<int> ids;
  std::stringstream in(list);
  std::string id;
  while (std::getline(in, id, ',')) ids.push_back(std::atoi(id.c_str()));
  return ids;
}

// A "STEP id [fixed=...] [view=...]" line; false when it is not one.
bool ReadStepLine(std::istringstream& line, ExampleStepDef& def, std::vector<int>& fixed) {
  if (!(line >> def.dialogId)) return false;
  std::string word;
  while (line >> word) {
    if (word.rfind("fixed=", 0) == 0) fixed = IdList(word.substr(6));
    else if (word.rfind("view=", 0) == 0) def.liveViewId = std::atoi(word.c_str() + 5);
  }
  return def.dialogId >= kFirstStepDialog && def.dialogId <= kLastStepDialog;
}

void Parse(std::string_view text, StepStore& store) {
  std::istringstream in{std::string(text)};
  std::string raw;
  std::vector<ExampleStepDef> defs;
  while (std::getline(in, raw)) {
    std::istringstream line(raw);
    std::string word;
    if (!(line >> word) || word[0] == '#') continue;
    if (word == "STEP") {
      ExampleStepDef def;
      std::vector<int> fixed;
      if (!ReadStepLine(line, def, fixed)) {
        CALVORA_INTERNAL_CHECK("step records: bad STEP line");
        continue;
      }
      defs.push_back(def);
      store.pictures.emplace_back();
      store.fixed.push_back(std::move(fixed));
    } else if (word == "PICTURE" && !defs.empty()) {
      int bitmap = 0, x = 0, y = 0, flags = 0;
      if (line >> bitmap >> x >> y >> flags)
        store.pictures.back().push_back(StepPicture{static_cast<std::uint16_t>(bitmap),
                                                    static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                                    static_cast<std::uint8_t>(flags)});
    }
  }
  for (std::size_t i = 0; i < defs.size(); ++i) {
    defs[i].pictures = store.pictures[i];
    defs[i].fixedFontIds = store.fixed[i];
  }
  std::stable_sort(defs.begin(), defs.end(),
                   [](const ExampleStepDef& a, const ExampleStepDef& b) { return a.dialogId < b.dialogId; });
  store.steps = std::move(defs);
}

const StepStore& Store() {
  static const StepStore store = [] {
    StepStore s;
    const resources::EmbeddedFile* file = resources::FindEmbedded("lessons/step_pictures.txt");
    if (file) Parse(std::string_view(file->data, file->size), s);
    return s;
  }();
  return store;
}

}  // namespace

std::span<const ExampleStepDef> ExampleSteps() { return Store().steps; }

const ExampleStepDef* FindExampleStep(int dialogId) {
  std::span<const ExampleStepDef> steps = ExampleSteps();
  auto it = std::lower_bound(steps.begin(), steps.end(), dialogId,
                             [](const ExampleStepDef& s, int id) { return s.dialogId < id; });
  return it != steps.end() && it->dialogId == dialogId ? &*it : nullptr;
}

}  // namespace calvora
