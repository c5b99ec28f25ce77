#include "core/text/resstrings.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "resource_tables.h"

namespace calvora {
namespace {

// Loaded texts by number; a null entry is a number that has no text (the miss is kept so
// that it is not looked up again). The strings never move once stored.
struct StringPool {
  std::mutex lock;
  std::map<int, std::unique_ptr<std::string>> texts;
};

// Never destroyed, so that texts stay valid during the program's last steps too.
StringPool& Pool() {
  static StringPool* pool = new StringPool;
  return *pool;
}

std::unique_ptr<std::string> LoadText(int number) {
  const resources::StringEntry* e = resources::FindString(number);
  if (!e) return nullptr;
  return std::make_unique<std::string>(e->text, e->size);
}

RcData FindRcData(const std::string& name) {
  const resources::EmbeddedFile* f = resources::FindEmbedded(name.c_str());
  if (!f) return {};
  return {f->data, f->size};
}

}  // namespace

const char* GetResString(int number) {
  StringPool& pool = Pool();
  std::lock_guard<std::mutex> guard(pool.lock);
  auto it = pool.texts.find(number);
  if (it == pool.texts.end()) it = pool.texts.emplace(number, LoadText(number)).first;
  return it->second ? it->second->c_str() : nullptr;
}

// The pool is ready at its first use, so texts fetched before start-up reaches this step
// stay valid.
void InitStringPool() { Pool(); }

// Texts handed out must stay valid for the whole run, also for code that runs after
// shutdown has begun, so nothing is let go here; the memory returns with the process.
void FreeStringPool() {}

RcData LoadRcData(int id) { return FindRcData("rcdata/" + std::to_string(id)); }

RcData LoadRcDataByName(const char* name) {
  if (!name) return {};
  return FindRcData(std::string("rcdata/") + name);
}

void ReleaseResource(RcData& holder) { holder = {}; }

}  // namespace calvora
