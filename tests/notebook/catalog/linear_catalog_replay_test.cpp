// The linear-text catalogue that ships beside the program: what it writes for a display tree
// of every template family, typed back through the notebook's key replay, is the expression
// that the linear text a user would type gives.
#include <gtest/gtest.h>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "display/templates/matrix.h"
#include "editing/encode_rewrites.h"
#include "notebook/catalog/catalog_text.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"
#include "catalog_text_fixture.h"
#include "catalog_trees.h"
#include "template_family_cases.h"

namespace calvora {
namespace {

using namespace test;

class LinearCatalog : public CatalogTest {
 protected:
  void SetUp() override {
    CatalogTest::SetUp();
    InstallEncodeRewrites();
    // Found whatever the case of its name, as the program finds it next to itself.
    ASSERT_TRUE(LoadCatalogFile(ActiveCatalog(), std::string(CALVORA_TEST_DATA) + "/../../data", "korvtext.cat"));
  }
  void TearDown() override {
    UninstallEncodeRewrites();
    CatalogTest::TearDown();
  }
  // The expression the text types as the one statement of a notebook.
  static std::string Replayed(const std::string& text) {
    const std::string file = "~v360 200\n~w143 5 289 549 0 0 0 0 ~A" + text + "~p0\n0 ~e\n";
    EditingKeySink sink;
    ReadReport report;
    std::unique_ptr<Notebook> nb;
    const int raised = RunGuarded([&] { nb = ReadNotebookText(file, sink, ReadOptions{}, report); });
    if (raised || !nb || ChildCount(nb->root) <= FirstProp(nb->root)) return "raised " + std::to_string(raised);
    return TreeText(GetChild(GetChild(nb->root, FirstProp(nb->root)), 0));
  }
};

TEST_F(LinearCatalog, EveryTemplateFamilyTypesBackAsItsExpression) {
  for (const TemplateFamilyCase& c : TemplateFamilyCases()) {
    const std::string text = GenerateCatalogText(*c.tree, {}, true);
    const std::string expected = Replayed(c.typed);
    ASSERT_EQ(expected.rfind("raised", 0), std::string::npos) << c.typed;
    EXPECT_EQ(Replayed(text), expected) << c.typed << " written as " << text;
  }
}

}  // namespace
}  // namespace calvora
